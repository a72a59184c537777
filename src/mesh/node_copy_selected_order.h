// How the copies of the selected nodes take their sources in order: the order word of cell 4
// ("x", "-y", "zz", "xj", "node", "xn", "-ynj", "y360", ...), or the numbers of the nodes that
// start a nearest-neighbour chain, and the node line built from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rv::mesh {

// An order word: the signed axis (1 to 3 a coordinate, 4 the node number), whether the
// coincidence report runs, whether a "j" asks for global coordinates, whether the line starts
// a nearest-neighbour chain at the node of least (greatest, for "-") coordinate, and whether
// the first node is appended again to close a ring.
struct OrderWord {
  int kx = 0;
  bool report = true;
  bool global = false;
  bool chain = false;
  bool ring = false;
};

// The order word `word` (lower case, leading "+" already removed). The ring words "y360",
// "360y" and their "-" forms need `rings`; the chain-ring words "yn360", "360yn" and their
// "-" forms need `chain_rings`.
std::optional<OrderWord> match_order_word(const std::string& word, bool rings, bool chain_rings);

// Removes a leading "+" from statement cell 4 itself.
void strip_plus_of_cell4();

// True for a cell that names no chain node: empty, "1" or "j" (any case).
bool no_chain_cell(const std::string& cell);

// Builds the line of an order word with the selected nodes: iw 1 (global) for the "j" words
// and when `cell5_j`, else the input-system kind `kind`. Chain words start at the selected node
// define_ntarget gives (returned in *start). Ring words append the first position again. Returns
// the number of positions.
int build_word_line(int i, const OrderWord& w, int kind, bool cell5_j, std::int32_t* start);

// The Japanese start-node text of the chain words: "最小 X 座標の節点が開始点)" and so on
// ("最大" for the descending words).
std::string chain_start_text(const OrderWord& w);

}  // namespace rv::mesh
