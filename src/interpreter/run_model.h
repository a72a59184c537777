// What a run does to the model tables: the counts it reads, the clearing at run start, the
// made-before flags of a chained file and the relabelling after a run.
#pragma once

#include <cstdint>

namespace rv::run_model {

// Node and element counts of the model.
std::int32_t nodes();
std::int32_t elems();
// Sets the element count (the end-of-run check drops an overfull element table).
void set_elems(std::int32_t n);

// Run start: empties the model tables over the range that can hold data.
void clear_for_run();
// A chained file starts: every node and element made so far is marked as made before it;
// the marks of slots above the counts, up to the highest counts seen, are cleared.
void mark_made_before_file(int& nodes_seen, int& elems_seen);
// After a run: every node and element in the evaluation region, every element labelled
// with its table index.
void region_and_labels_after_run();

// Element select base and the lowest node number of nearest searches (1 at run start and
// end).
void reset_select_floors();

}  // namespace rv::run_model
