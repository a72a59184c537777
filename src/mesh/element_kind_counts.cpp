/*
 * Judges the model as a whole by scanning the element table. solid_only_check and konzai classify
 * each element through TForm1::define_nm and combine the results, the first into two shared flags
 * and the second into its return value. Exceed_limitation compares the node and element totals
 * with the table capacities and stops the run through scr_error_stop when one is reached.
 */
#include "mesh/element_kind_counts.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "decks/command_line_run.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "view/colour_dialog.h"
#include "view/model_counts.h"

namespace rv {

namespace TForm3 {

namespace {

// The width is tested first because a table may have fewer columns than the slot asked for, such
// as slot 9.
bool filled(std::int32_t e, std::size_t c) { return c < elem_conn.width() && elem_conn.at(e, c) >= 1; }

// A solid by its node count and attributes: four nodes with a negative property number, six
// or eight with a type number of 0 or more, ten nodes or a ninth slot in use.
bool solid(std::int32_t e) {
  if (filled(e, 9)) return true;
  const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
  switch (TForm1::define_nm(e)) {
    case 4: return r.property < 0;
    case 6:
    case 8: return r.type >= 0;
    default: return true;
  }
}

}  // namespace

void solid_only_check() {
  bool solids = false, shells = false;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    // Elements without a third and fourth node, such as bars, count for neither side.
    if (!filled(e, 3) || !filled(e, 4)) continue;
    (solid(e) ? solids : shells) = true;
  }
  // A mix of both kinds, or a model with neither, leaves both flags false.
  solid_only = solids && !shells;
  shell_only = shells && !solids;
}

bool konzai() {
  // The starting values differ on purpose: with no elements they stay 100 and 0 and the result is
  // true.
  int low = 100, high = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const int n = TForm1::define_nm(e);
    low = std::min(low, n);
    high = std::max(high, n);
  }
  return low != high;
}

}  // namespace TForm3

bool TForm2::Exceed_limitation() {
  using words::J;
  // This also keeps the index node_count - 1 below valid.
  if (node_count < 10) return false;
  // Only the last two labels are looked at, not the whole table, so a higher label further up goes
  // unnoticed here.
  const std::int64_t last_label = std::max(node_label[static_cast<std::size_t>(node_count)],
                                           node_label[static_cast<std::size_t>(node_count - 1)]);
  // With a capacity of 1000 the limit is reached at 599 nodes or elements. The sum is done in 64
  // bits.
  const std::int64_t near_capacity = static_cast<std::int64_t>(cap_count) - 401;
  const bool labels = last_label >= static_cast<std::int64_t>(cap_node_label) - 1;
  const bool nodes = node_count >= near_capacity, elements = elem_count >= near_capacity;
  if (!labels && !nodes && !elements) return false;
  std::string text;
  // Each later text replaces the earlier one, so when several limits are reached the element
  // message wins over the node message, and that over the label message.
  if (labels) text = mesh::en() ? "Node Number        Exceed Limitation." : J("節点番号が　上限オーバーです");
  if (nodes) text = mesh::en() ? "Number of Nodes    Exceed Limitation." : J("節点数が　  上限オーバーです");
  if (elements) text = mesh::en() ? "Number of Elements Exceed Limitation." : J("要素数が  　上限オーバーです");
  // A command line run gets no box, but the stop flag is set either way.
  if (!command_line_run()) platform::message_box(platform::cp932_to_utf8(text));
  scr_error_stop = 1;
  return true;
}

}  // namespace rv
