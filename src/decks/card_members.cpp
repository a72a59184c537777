#include "decks/card_members.h"

#include <algorithm>
#include <cstdint>
#include <utility>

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

// Sorts keys, all different, by their upper 32 bits (the number), keeping the order of keys
// with the same number: a radix sort of three passes of 11 bits, in time linear in the keys,
// a pass skipped when every key has the same digit. Keys that come in rising order of their
// lower bits (the slots) so end in the order a full sort gives.
void sort_by_number(std::vector<std::uint64_t>& keys) {
  constexpr int kBits = 11;
  constexpr std::size_t kBuckets = std::size_t{1} << kBits;
  std::vector<std::uint64_t> other(keys.size());
  std::vector<std::size_t> start(kBuckets);
  for (int shift = 32; shift < 64; shift += kBits) {
    std::fill(start.begin(), start.end(), 0);
    for (const std::uint64_t k : keys) ++start[(k >> shift) & (kBuckets - 1)];
    if (std::find(start.begin(), start.end(), keys.size()) != start.end()) continue;
    std::size_t at = 0;
    for (std::size_t& s : start) at += std::exchange(s, at);
    for (const std::uint64_t k : keys) other[start[(k >> shift) & (kBuckets - 1)]++] = k;
    keys.swap(other);
  }
}

}  // namespace

std::vector<std::int32_t> set_node_slots(std::int32_t set, bool by_number) {
  std::vector<std::int32_t> slots;
  slots.reserve(static_cast<std::size_t>(std::max(node_count, 0)));
  for (std::int32_t s = 1; s <= node_count; ++s)
    if (is_set_member(s, set)) slots.push_back(s);
  const auto by_label = [](std::int32_t a, std::int32_t b) { return node_label[a] < node_label[b]; };
  // Slots already in strictly rising number order (a model made in order) have that order
  // only: the sort is skipped.
  const auto not_rising = [](std::int32_t a, std::int32_t b) { return node_label[a] >= node_label[b]; };
  if (!by_number || std::adjacent_find(slots.begin(), slots.end(), not_rising) == slots.end()) return slots;
  // Numbers and slots packed in one word sort without looking up the numbers; with every
  // number once (a sound model) that order is the only one.
  std::vector<std::uint64_t> keys;
  keys.reserve(slots.size());
  for (const std::int32_t s : slots)
    keys.push_back(static_cast<std::uint64_t>(static_cast<std::uint32_t>(node_label[s]) ^ 0x8000'0000u) << 32 |
                   static_cast<std::uint32_t>(s));
  sort_by_number(keys);
  const auto same_number = [](std::uint64_t a, std::uint64_t b) { return a >> 32 == b >> 32; };
  if (std::adjacent_find(keys.begin(), keys.end(), same_number) != keys.end()) {
    std::sort(slots.begin(), slots.end(), by_label);
    return slots;
  }
  for (std::size_t k = 0; k < keys.size(); ++k) slots[k] = static_cast<std::int32_t>(keys[k] & 0xFFFF'FFFFu);
  return slots;
}

void no_element_written(std::int32_t set) {
  platform::message_box("出力要素がありません。" + std::to_string(set));
}

}  // namespace rv::decks
