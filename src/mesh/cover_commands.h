// What the R cover and the square cover share around the ring builder: collecting the
// selected outline into the edge list with its checks, and the merge by number after a build.
#pragma once

#include <cstdint>
#include <string>

namespace rv::mesh {

// Puts the selected node slots, in table order, into edge list column 1 (edge_count = n) and
// checks them: the input system is cylindrical, at least `fewest` nodes (else the error
// too_few_english + n), at most 9999, all in one plane z = const of the system (smallest z
// into lowest_z). False after an error.
bool collect_cover_outline(int i, int fewest, const std::string& too_few_english, double& lowest_z);

// Nodes appended after slot `before` replace the older nodes of the same numbers: those are
// dropped, the later slots move down with their selection and sets, the number index is
// rebuilt.
void merge_cover_by_number(int i, std::int32_t before);

}  // namespace rv::mesh
