#include "decks/card_members.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "mesh/node_table.h"
#include "mesh/progress.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"

namespace rv::decks {

bool is_set_member(std::int32_t slot, std::int32_t set) {
  if (slot < 1 || set < 1 || static_cast<std::size_t>(slot) >= out_member.rows() ||
      static_cast<std::size_t>(set) >= out_member.width())
    return false;
  return out_member.at(static_cast<std::size_t>(slot), static_cast<std::size_t>(set)) == 1;
}

std::int32_t fifth_step(std::int64_t count) { return static_cast<std::int32_t>(std::max<std::int64_t>(1, count / 5)); }

bool writer_stopped(const CardSink& out) { return ui_stop || out.failed(); }

std::int32_t walk_set_elements(const CardSink& out, std::int32_t set, std::int32_t step,
                               const std::function<void(std::int32_t)>& write) {
  mesh::progress_start(elem_count);
  std::int32_t written = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (e % step == 1 % step) {
      mesh::progress_at(e);
      platform::ProcessMessages();
      if (writer_stopped(out)) break;
    }
    if (!is_set_member(e, set)) continue;
    write(e);
    ++written;
  }
  return written;
}

namespace {

// Sorts slots by their node numbers, keeping the order of slots with the same number: a radix
// sort of three passes of 11 bits, in time linear in the slots, a pass skipped when every
// number has the same digit there.
void sort_by_number(large_vector<std::int32_t>& slots) {
  constexpr int kBits = 11;
  constexpr std::uint32_t kBuckets = 1u << kBits;
  const auto digit = [](std::int32_t s, int shift) {
    return ((static_cast<std::uint32_t>(node_label[static_cast<std::size_t>(s)]) ^ 0x8000'0000u) >> shift) & (kBuckets - 1);
  };
  large_vector<std::int32_t> other(slots.size());
  std::vector<std::size_t> start(kBuckets);
  for (int shift = 0; shift < 32; shift += kBits) {
    std::fill(start.begin(), start.end(), 0);
    for (const std::int32_t s : slots) ++start[digit(s, shift)];
    if (std::find(start.begin(), start.end(), slots.size()) != start.end()) continue;
    std::size_t at = 0;
    for (std::size_t& first : start) at += std::exchange(first, at);
    for (const std::int32_t s : slots) other[start[digit(s, shift)]++] = s;
    slots.swap(other);
  }
}

// The member slots of `set` in the order of their numbers, walked through the number index
// from 1 to `highest`, the highest number among them: one pass, no sort. Applies when the
// numbers lie close enough together to walk and every member has a number of its own that
// the index holds (a model made by copies, whose slots run in another order than their
// numbers); false otherwise, `slots` unchanged. Each slot the walk finds is a member of its
// own number, so as many as there are members are all of them.
bool order_by_number_index(large_vector<std::int32_t>& slots, std::int32_t set, std::int32_t highest) {
  if (static_cast<std::size_t>(highest) > 4 * slots.size() + 1024) return false;
  mesh::ensure_node_index();
  large_vector<std::int32_t> ordered;
  ordered.reserve(slots.size());
  for (std::int32_t label = 1; label <= highest; ++label) {
    const std::int32_t s = mesh::node_slot(label);
    if (s != 0 && is_set_member(s, set)) ordered.push_back(s);
  }
  if (ordered.size() != slots.size()) return false;
  slots.swap(ordered);
  return true;
}

}  // namespace

large_vector<std::int32_t> set_node_slots(std::int32_t set, bool by_number) {
  large_vector<std::int32_t> slots;
  slots.reserve(static_cast<std::size_t>(std::max(node_count, 0)));
  std::int32_t highest = 0;
  for (std::int32_t s = 1; s <= node_count; ++s)
    if (is_set_member(s, set)) {
      slots.push_back(s);
      highest = std::max(highest, node_label[s]);
    }
  // Slots already in strictly rising number order (a model made in order) have that order
  // only: the sort is skipped.
  const auto not_rising = [](std::int32_t a, std::int32_t b) { return node_label[a] >= node_label[b]; };
  if (!by_number || std::adjacent_find(slots.begin(), slots.end(), not_rising) == slots.end()) return slots;
  if (order_by_number_index(slots, set, highest)) return slots;
  // With every number once (a sound model) the order by number is the only one.
  sort_by_number(slots);
  const auto same_number = [](std::int32_t a, std::int32_t b) { return node_label[a] == node_label[b]; };
  if (std::adjacent_find(slots.begin(), slots.end(), same_number) != slots.end()) {
    // A number used twice: the order of slots of one number is the one the sort by number
    // alone gives, from the slots in their own order.
    std::sort(slots.begin(), slots.end());
    std::sort(slots.begin(), slots.end(), [](std::int32_t a, std::int32_t b) { return node_label[a] < node_label[b]; });
  }
  return slots;
}

void no_element_written(std::int32_t set) {
  platform::message_box("出力要素がありません。" + std::to_string(set));
}

}  // namespace rv::decks
