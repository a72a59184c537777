/*
 * Carries output sets between out_member, a table of slots by sets, and lists that do not depend
 * on node slots. sets_of_model reads the table into a HalfSets; put_sets writes one such list
 * back, and put_joined_sets rebuilds the table from two of them with the help of a JoinTrace. Node
 * sets travel as node numbers and need a current label index, so both writers refresh it first.
 * Element sets travel as element indexes.
 */
#include "heat_exchanger/half_output_sets.h"

#include <algorithm>
#include <cstdlib>

#include "decks/output_list.h"
#include "mesh/node_table.h"
#include "shell/model_tables.h"

namespace rv::hx {

namespace {

std::int32_t set_count() {
  // Column 0 holds no set, hence one less than the width; the clamp keeps an out_set_count beyond
  // the table from reaching past its last column.
  const auto columns = static_cast<std::int32_t>(out_member.width()) - 1;
  return std::clamp(out_set_count, 0, std::max(columns, 0));
}

bool set_of_nodes(std::int32_t s) {
  // A set without an entry in out_set_info is treated as an element set.
  return static_cast<std::size_t>(s) < out_set_info.size() && out_set_info[static_cast<std::size_t>(s)].of_nodes;
}

std::int32_t last_slot(std::int32_t count) {
  return std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(out_member.rows()) - 1);
}

// Clears column s over the slots the model uses.
void clear_column(std::int32_t s) {
  // The larger count is used because the column may have held nodes or elements before.
  const std::int32_t last = last_slot(std::max(node_count, elem_count));
  for (std::int32_t slot = 1; slot <= last; ++slot) out_member.at(static_cast<std::size_t>(slot), static_cast<std::size_t>(s)) = 0;
}

void mark(std::int32_t slot, std::int32_t s) {
  // Slots outside the table are ignored, including the 0 that survivor returns for a number out of
  // range.
  if (slot >= 1 && slot < static_cast<std::int32_t>(out_member.rows()))
    out_member.at(static_cast<std::size_t>(slot), static_cast<std::size_t>(s)) = 1;
}

// Set s of a half as a byte per element index (empty when the half has no such set).
std::vector<std::uint8_t> element_bytes(const HalfSets& h, std::int32_t s) {
  std::vector<std::uint8_t> bytes;
  if (static_cast<std::size_t>(s) > h.members.size()) return bytes;
  const auto& m = h.members[static_cast<std::size_t>(s - 1)];
  // The list is sized by its largest member: elements 3 and 5 give six bytes with 1 at positions 3
  // and 5. Byte 0 stays 0 as long as indexes start at 1.
  const std::int32_t top = m.empty() ? 0 : *std::max_element(m.begin(), m.end());
  bytes.assign(static_cast<std::size_t>(top) + 1, 0);
  for (std::int32_t e : m) bytes[static_cast<std::size_t>(e)] = 1;
  return bytes;
}

bool has(const std::vector<std::uint8_t>& bytes, std::int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < bytes.size() && bytes[static_cast<std::size_t>(index)];
}

}  // namespace

HalfSets sets_of_model() {
  HalfSets h;
  const std::int32_t n = set_count();
  for (std::int32_t s = 1; s <= n; ++s) {
    const bool nodes = set_of_nodes(s);
    std::vector<std::int32_t> members;
    const std::int32_t last = last_slot(nodes ? node_count : elem_count);
    for (std::int32_t slot = 1; slot <= last; ++slot) {
      if (!out_member.at(static_cast<std::size_t>(slot), static_cast<std::size_t>(s))) continue;
      members.push_back(nodes ? node_label[slot] : slot);
    }
    // Both vectors grow together, once per set, so entry s - 1 describes the same set in each.
    h.of_nodes.push_back(nodes ? 1 : 0);
    h.members.push_back(std::move(members));
  }
  return h;
}

void put_sets(const HalfSets& sets) {
  mesh::refresh_node_index();
  const std::int32_t n = std::min(set_count(), static_cast<std::int32_t>(sets.members.size()));
  for (std::int32_t s = 1; s <= n; ++s) {
    clear_column(s);
    const bool nodes = sets.of_nodes[static_cast<std::size_t>(s - 1)] != 0;
    for (std::int32_t m : sets.members[static_cast<std::size_t>(s - 1)]) {
      // An element index above elem_count is dropped here, since the table can have more rows than
      // the model has elements.
      if (nodes) mark(mesh::node_slot(m), s);
      else if (m <= elem_count) mark(m, s);
    }
  }
}

void put_joined_sets(const HalfSets& current, const HalfSets& kept, const JoinTrace& trace) {
  mesh::refresh_node_index();
  // The range is tested in 64 bits before narrowing, as a shifted number may not fit. The merge is
  // followed for one step only, so the map must lead straight to the final survivor.
  auto survivor = [&](std::int64_t label) -> std::int32_t {
    if (!mesh::label_in_range(label)) return 0;
    const auto l = static_cast<std::int32_t>(label);
    const auto it = trace.merged.find(l);
    return mesh::node_slot(it == trace.merged.end() ? l : it->second);
  };
  const std::int32_t n = set_count();
  for (std::int32_t s = 1; s <= n; ++s) {
    clear_column(s);
    const bool nodes = set_of_nodes(s);
    if (nodes) {
      for (const HalfSets* h : {&current, &kept}) {
        if (static_cast<std::size_t>(s) > h->members.size() || !h->of_nodes[static_cast<std::size_t>(s - 1)]) continue;
        // Only the kept body's numbers are shifted: with a shift of 1000, its node 12 is looked up
        // as 1012. The keys of the merge map must therefore be numbers after the shift.
        const std::int64_t shift = h == &kept ? trace.shift : 0;
        for (std::int32_t label : h->members[static_cast<std::size_t>(s - 1)]) mark(survivor(std::llabs(label) + shift), s);
      }
      continue;
    }
    // A half that lacks set s, or has it as a node set, contributes an empty list here.
    const auto half_of = [&](const HalfSets& h) {
      return static_cast<std::size_t>(s) <= h.of_nodes.size() && !h.of_nodes[static_cast<std::size_t>(s - 1)]
                 ? element_bytes(h, s)
                 : std::vector<std::uint8_t>{};
    };
    const std::vector<std::uint8_t> in_current = half_of(current), in_kept = half_of(kept);
    const std::int32_t last = std::min(elem_count, static_cast<std::int32_t>(trace.origin.size()) - 1);
    for (std::int32_t e = 1; e <= last; ++e) {
      const std::int32_t o = trace.origin[static_cast<std::size_t>(e)];
      // An origin of 7 asks for element 7 of the current half, -7 for element 7 of the kept body.
      // An element made by the join has origin 0 and reads byte 0 of the kept list, which is never
      // set, so it joins no set.
      if (o > 0 ? has(in_current, o) : has(in_kept, -o)) mark(e, s);
    }
  }
}

}  // namespace rv::hx
