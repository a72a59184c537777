// Members of an output set (column `set` of out_member) as the card writers walk them:
// element slots in ascending order with the window kept alive and the stop button tested,
// node slots in slot or node-number order.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "decks/card_sink.h"
#include "shell/zeroed_vector.h"

namespace rv::decks {

bool is_set_member(std::int32_t slot, std::int32_t set);

// Calls write(e) for every element slot of the set, ascending. Every `step` slots (from slot
// 1) the progress bar moves, window messages run and a stop (ui_stop, or a deck that failed)
// ends the walk. Returns the number of elements written.
std::int32_t walk_set_elements(const CardSink& out, std::int32_t set, std::int32_t step,
                               const std::function<void(std::int32_t)>& write);

// True when the writer must stop: ui_stop, or a deck that cannot take more lines.
bool writer_stopped(const CardSink& out);

// The step of the progress and stop tests: a fifth of the count, at least 1.
std::int32_t fifth_step(std::int64_t count);

// Node slots of the set in slot order, or by node number ascending.
large_vector<std::int32_t> set_node_slots(std::int32_t set, bool by_number);

// The message box of a writer that wrote no element: "出力要素がありません。" and the set.
void no_element_written(std::int32_t set);

}  // namespace rv::decks
