// The output sets of the two heat-exchanger halves. A script run records the members of its
// output sets by table slot; a half keeps them by node number and element index, so that they
// survive the dropping of unused nodes, and the joined model's sets hold what the sets of
// both halves named, followed through the join's cuts, label shift and node merge.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace rv::hx {

// Output sets 1 .. n of a half: entry s - 1 of each vector is set s.
struct HalfSets {
  std::vector<std::uint8_t> of_nodes;               // 1: node set, 0: element set
  std::vector<std::vector<std::int32_t>> members;   // node numbers or element indexes (from 1)
};

// The output sets 1 .. out_set_count of the model in the tables, read from out_member.
HalfSets sets_of_model();
// Writes the sets back into out_member for the model in the tables (node numbers looked up
// in the label index, element indexes as slots); members the model lacks are left out.
void put_sets(const HalfSets& sets);

// Where the join took the halves' nodes and elements.
struct JoinTrace {
  std::int32_t shift = 0;  // added to the kept body's node numbers
  // Per element slot of the joined model: the current half's element index (> 0), minus the
  // kept body's element index (< 0), or 0 for an element the join made.
  std::vector<std::int32_t> origin;
  // Node numbers the merge replaced, with their survivor.
  std::unordered_map<std::int32_t, std::int32_t> merged;
};

// Output sets 1 .. out_set_count of the joined model in the tables: the members that set s
// of the current half or of the kept body named, where they are now.
void put_joined_sets(const HalfSets& current, const HalfSets& kept, const JoinTrace& trace);

}  // namespace rv::hx
