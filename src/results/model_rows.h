// How a result reader puts the model of its file into the model tables: node after node behind
// the nodes before it, and the node slots of each element from its first nodes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rv::results {

// Appends node `label` at `xyz` behind the model's nodes and enters it in the label index;
// returns its slot.
std::int32_t append_model_node(std::int32_t label, const std::array<double, 3>& xyz);
// The node slots of element slot e: the first `kept` of `nodes`, zeros behind them.
void fill_element_nodes(std::int32_t e, const std::int32_t* nodes, std::size_t kept);

}  // namespace rv::results
