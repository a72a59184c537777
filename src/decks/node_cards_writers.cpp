/*
 * Turns the coordinates of an output set's nodes into deck lines. Save_Node passes the current set
 * number to save_nodes, which gathers the node slots and takes one of two routes: a loop that
 * writes line by line, or save_node_block, which makes the lines on several processors. Both
 * routes report progress and look for a stop at the same line numbers, so a change to one has to
 * be matched in the other.
 */
#include <cmath>

#include "decks/block_text.h"
#include "decks/card_members.h"
#include "decks/deck_writers.h"
#include "decks/node_cards.h"
#include "mesh/progress.h"
#include "platform/application.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"

namespace rv {

namespace decks {

namespace {

// Writes into node_xyz itself, so the model keeps the zeros after the save. The limit applies to
// the stored coordinate, before the division by out_coord_scale: with a limit of 0.001 a stored
// 0.0005 becomes 0 whatever the scale.
void zero_small_coordinates(double below) {
  for (std::int32_t s = 1; s <= node_count; ++s)
    for (std::size_t c = 1; c <= 3; ++c)
      if (std::fabs(node_xyz.at(static_cast<std::size_t>(s), c)) < below) node_xyz.at(static_cast<std::size_t>(s), c) = 0.0;
}

const NodeFormat& format_of(std::int32_t set) {
  // A set number outside the table gets five empty pieces. The object is static so that the
  // returned reference stays valid.
  static const NodeFormat none{};
  return set >= 1 && static_cast<std::size_t>(set) < out_user_format.size() ? out_user_format[static_cast<std::size_t>(set)]
                                                                           : none;
}

// save_nodes' loop with the lines made on several processors (decks/block_text.h).
void save_node_block(CardSink& out, const large_vector<std::int32_t>& slots, const NodeFormat& format, std::int32_t step,
                     unsigned helpers) {
  const std::size_t count = slots.size();
  BlockText text(count, [&](std::size_t k, std::string& t) {
    const auto s = static_cast<std::size_t>(slots[k]);
    append_node_line(t, format, node_label[s], node_xyz.at(s, 1) / out_coord_scale, node_xyz.at(s, 2) / out_coord_scale,
                     node_xyz.at(s, 3) / out_coord_scale);
    // These lines leave through write_text, not write_line, so each carries its own line end.
    t.append("\r\n", 2);
  }, helpers);
  const auto write = [&out](std::string_view piece) { out.write_text(piece); };
  // Item k - 1 is line k; the pumps and stop checks come where the single loop has them.
  for (std::size_t k = 1; k <= count; k += static_cast<std::size_t>(step)) {
    mesh::progress_at(static_cast<std::int64_t>(k));
    text.pump_before(k - 1);
    if (writer_stopped(out)) return;
    text.take(k - 1, k - 1 + static_cast<std::size_t>(step), write);
  }
}

}  // namespace

bool named_node_set_exists() {
  for (std::int32_t s = 1; s <= set_count && static_cast<std::size_t>(s) < set_kind.size(); ++s)
    if (set_kind[static_cast<std::size_t>(s)] == 1) return true;
  return false;
}

void save_nodes(CardSink& out, std::int32_t set) {
  if (out_zero_below > 0) zero_small_coordinates(out_zero_below);
  const large_vector<std::int32_t> slots = set_node_slots(set, !named_node_set_exists());
  const NodeFormat& format = format_of(set);
  const std::int64_t count = static_cast<std::int64_t>(slots.size());
  const std::int32_t step = fifth_step(count);
  mesh::progress_start(count);
  if (const unsigned helpers = out.takes_text() ? BlockText::helpers_for(static_cast<std::size_t>(count)) : 0)
    return save_node_block(out, slots, format, step, helpers);
  std::string line;
  for (std::int64_t k = 1; k <= count; ++k) {
    if (k % step == 1 % step) {
      mesh::progress_at(k);
      platform::ProcessMessages();
      if (writer_stopped(out)) return;
    }
    const std::size_t s = static_cast<std::size_t>(slots[static_cast<std::size_t>(k - 1)]);
    line.clear();
    append_node_line(line, format, node_label[s], node_xyz.at(s, 1) / out_coord_scale,
                     node_xyz.at(s, 2) / out_coord_scale, node_xyz.at(s, 3) / out_coord_scale);
    out.write_line(line);
  }
}

}  // namespace decks

// Takes out_set_count as it stands, so the replay must advance it before the call.
void TForm1::Save_Node() {
  decks::DeckSink deck;
  decks::save_nodes(deck, out_set_count);
}

}  // namespace rv
