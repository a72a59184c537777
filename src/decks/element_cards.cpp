/*
 * Builds the element lines of the NISA, ABAQUS, Marc and ANSYS decks as text and leaves the
 * writing to the caller. The connectivity slots in use tell the shape of an element, and that
 * shape picks the slots to print. Numbers follow the digit settings in force at the call.
 * AnsysLines alone remembers the element before, so its elements must be passed in the order they
 * are written.
 */
#include "decks/element_cards.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "interpreter/expression.h"
#include "interpreter/output_records.h"
#include "selection/element_kinds.h"
#include "shell/model_tables.h"
#include "shell/number_append.h"
#include "shell/number_text.h"
#include "view/main_window.h"

namespace rv::decks {

namespace {

bool filled(std::int32_t e, int c) { return conn_slot(e, c) >= 1; }
bool third_repeated(std::int32_t e) { return conn_slot(e, 3) == conn_slot(e, 4); }

// The nodes of the slots, each followed by `after`.
std::string nodes_followed(std::int32_t e, const std::vector<int>& slots, const char* after) {
  std::string text;
  for (const int c : slots) text += card_int(conn_slot(e, c)) + after;
  return text;
}

std::vector<int> slots_1_to(int last) {
  std::vector<int> slots;
  for (int c = 1; c <= last; ++c) slots.push_back(c);
  return slots;
}

// The slots of an ANSYS "E" command: slots 1 to ElemKind, but all eight slots of a wedge,
// which ANSYS takes as a brick with its repeated nodes.
std::vector<int> ansys_slots(std::int32_t kind) { return slots_1_to(kind == 6 ? 8 : kind); }

}  // namespace

// Outside the table the answer is 0, the same as an empty slot, so the shape tests can ask for any
// slot without checking the width.
std::int32_t conn_slot(std::int32_t e, int c) {
  if (e < 0 || static_cast<std::size_t>(e) >= elem_conn.rows()) return 0;
  if (c < 0 || static_cast<std::size_t>(c) >= elem_conn.width()) return 0;
  return elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(c));
}

std::int32_t nisa_marc_class(std::int32_t e) {
  if (!filled(e, 3) || !filled(e, 4)) return 2;
  // Slots 5 and 8 filled mean a solid, and a third node repeated in slot 4 marks the collapsed
  // shape: 11, 12, 13, 13 alone is a triangle (3), and with the upper slots filled it is a wedge
  // (6).
  if (filled(e, 5) && filled(e, 8)) return third_repeated(e) ? 6 : 8;
  return third_repeated(e) ? 3 : 4;
}

std::int32_t card_node_class(std::int32_t e) {
  if (!filled(e, 3) || !filled(e, 4)) return 2;
  // Later tests override earlier ones, so their order matters. Slot 5 without 6 gives 5, slot 7
  // without 8 gives 7, and 7 with 8 gives 6 or 8. The triangle test comes last and applies only if
  // the class is still 4.
  std::int32_t c = 4;
  if (filled(e, 5) && !filled(e, 6)) c = 5;
  if (filled(e, 7)) c = 7;
  if (filled(e, 7) && filled(e, 8)) c = third_repeated(e) ? 6 : 8;
  if (c == 4 && third_repeated(e)) c = 3;
  return c;
}

std::vector<int> slots_of_class(std::int32_t node_class) {
  // A wedge is stored like a brick with slot 4 repeating slot 3, so slots 4 and 8 are left out.
  if (node_class == 6) return {1, 2, 3, 5, 6, 7};
  return slots_1_to(node_class);
}

std::string card_int(std::int32_t n) { return TForm1::Num_keta(n, out_int_digits); }

std::string card_real(double x) { return TForm1::henkan_xxx_keta_e2(x, out_real_digits, out_exp_digits); }

std::vector<std::string> nisa_lines(std::int32_t e) {
  const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
  std::string head = card_int(r.label) + "," + card_int(std::abs(r.material)) + "," +
                     card_int(std::abs(r.type)) + "," + card_int(std::abs(r.property)) + ",";
  return {head, nodes_followed(e, slots_of_class(nisa_marc_class(e)), ",")};
}

std::string abaqus_line(std::int32_t e) {
  std::string text;
  text.reserve(12 * 11);
  append_abaqus_line(text, e);
  return text;
}

void append_abaqus_line(std::string& text, std::int32_t e) {
  const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
  const std::int32_t kind = selection::elem_kind(e);
  const bool wedge = kind == 6 || (kind == 7 && selection::drawn_kind(kind, r.property, r.type) == 4);
  // The label and at most ten nodes, put together in place and appended once.
  char line[11 * (kNumKetaRoom + 1)];
  char* at = put_num_keta(line, r.label, out_int_digits);
  const auto add = [&](int c) {
    *at++ = ',';
    at = put_num_keta(at, conn_slot(e, c), out_int_digits);
  };
  if (wedge) {
    for (const int c : {1, 2, 3, 5, 6, 7}) add(c);
  } else {
    for (int c = 1; c <= kind && c <= 10; ++c) add(c);
  }
  text.append(line, static_cast<std::size_t>(at - line));
}

namespace {

// The kind (6 or 8) whose mid-side nodes the whole-model second-order conversion gave element
// e, or 0.
bool conversion_marked() {
  // The width of 13 covers columns 1 to 12, from which abaqus_lines reads the mid-side nodes.
  return TForm1::Panel44.Visible && TForm1::Panel44.Font.Color == platform::clYellow && res_elem_stress.width() >= 13;
}

std::int32_t converted_kind(std::int32_t e) {
  const auto row = static_cast<std::size_t>(e);
  // A node number in column 1 shows that this very element was converted; others in the same model
  // keep their plain line.
  const bool converted = conversion_marked() && row < res_elem_stress.rows() && res_elem_stress.at(row, 1) >= 1;
  const std::int32_t kind = converted ? selection::elem_kind(e) : 0;
  return kind == 6 || kind == 8 ? kind : 0;
}

}  // namespace

bool abaqus_single_line(std::int32_t e) { return converted_kind(e) == 0; }

// Answers for the whole model without visiting elements. False only means that some element may
// need more than one line; abaqus_single_line tells which.
bool abaqus_lines_all_single() { return !conversion_marked(); }

std::vector<std::string> abaqus_lines(std::int32_t e) {
  const auto row = static_cast<std::size_t>(e);
  const std::int32_t kind = converted_kind(e);
  if (kind == 0) return {abaqus_line(e)};
  // Corner slots, then the second-order entries in the solvers' edge order.
  static constexpr int kHexCorners[] = {1, 2, 3, 4, 5, 6, 7, 8}, kHexMids[] = {1, 2, 3, 4, 9, 10, 11, 12, 5, 6, 7, 8};
  static constexpr int kWedgeCorners[] = {1, 2, 3, 5, 6, 7}, kWedgeMids[] = {1, 2, 3, 7, 8, 9, 4, 5, 6};
  std::vector<std::int32_t> nodes;
  for (int c : kind == 8 ? std::span<const int>(kHexCorners) : std::span<const int>(kWedgeCorners)) nodes.push_back(conn_slot(e, c));
  // The table holds doubles, so each node number is rounded back to an integer.
  for (int k : kind == 8 ? std::span<const int>(kHexMids) : std::span<const int>(kWedgeMids))
    nodes.push_back(static_cast<std::int32_t>(std::llround(res_elem_stress.at(row, static_cast<std::size_t>(k)))));
  std::vector<std::string> lines{card_int(elem_rec[row].label)};
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    // The first line takes the label and 15 nodes, then ends in a comma to be continued. A brick's
    // 20 nodes split into 15 and 5; a wedge has exactly 15 and stays on one line.
    if (k == 15) {
      lines.back() += ",";
      lines.push_back(card_int(nodes[k]));
      continue;
    }
    lines.back() += "," + card_int(nodes[k]);
  }
  return lines;
}

// The element number printed is the slot e, not the label. Without commas nothing separates the
// numbers, so the columns rest on the width card_int gives.
std::string marc_line(std::int32_t e, std::int32_t unit, bool comma) {
  const char* sep = comma ? "," : "";
  return card_int(e) + sep + card_int(unit) + sep + nodes_followed(e, slots_of_class(nisa_marc_class(e)), sep);
}

std::vector<std::string> AnsysLines::element(std::int32_t e) {
  const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
  std::vector<std::string> lines;
  // The comparisons must come before the stored values are replaced. An element with the same
  // property, material and type as the one before yields just its "E" line.
  const bool property_changed = first_ || r.property != property_;
  const bool material_changed = first_ || r.material != material_;
  const bool type_changed = first_ || r.type != type_;
  first_ = false;
  property_ = r.property;
  material_ = r.material;
  type_ = r.type;
  const std::int32_t kind = selection::elem_kind(e);
  if (property_changed && kind == 4 && r.property >= 0) {
    lines.push_back("SECTYPE," + card_int(r.property) + ",SHELL,");
    const double thickness = TForm2::Buf_To_Float(line_, "SECDATA[" + std::to_string(std::abs(r.property)) + "]");
    lines.push_back("SECDATA," + card_real(thickness));
    // Written as a negation so that a thickness that is not a number is noted as well as zero or a
    // negative one. The notes stop growing once the count reaches 21, but the lines are still
    // produced.
    if (!(thickness > 0) && note_count_ < 21) {
      ++note_count_;
      notes_ += " Real=" + std::to_string(r.property) + " Elem=" + std::to_string(e) +
                " Type=" + std::to_string(std::abs(r.type)) + " ";
    }
  }
  if (material_changed) lines.push_back("Mat," + card_int(r.material));
  if (type_changed) lines.push_back("Type," + card_int(r.type));
  lines.push_back("E," + nodes_followed(e, ansys_slots(kind), ","));
  return lines;
}

}  // namespace rv::decks
