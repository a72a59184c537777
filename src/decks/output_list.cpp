/*
 * Holds the state that output commands fill while a script runs and that a save reads back: file
 * ranges, texts, set members, card tables and constraints. Tables are 1-based, with entry 0
 * unused, and are sized from capacities known only at run time. A run start clears what belongs to
 * a single run, while reset_output_tables empties everything and then goes through the same run
 * start. The two kind tests have to agree with the branches of the replay, because set numbers are
 * counted again there.
 */
#include "decks/output_list.h"

#include <algorithm>

#include "decks/card_template.h"
#include "decks/solver_code.h"
#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/refill.h"
#include "shell/start_values.h"
#include "view/main_window.h"

namespace rv {

using words::J;

std::array<OutputFileRange, 4> out_file_range{};
std::array<std::string, 3> run_deck_stem;
std::string run_deck_ext = ".nas";
std::vector<std::string> out_text;
std::vector<OutputSetInfo> out_set_info;
std::vector<NodeFormat> out_user_format;
std::vector<std::string> out_card_text;
std::int32_t out_card_group_count = 0;
std::vector<CardFlags> out_card_flags;
std::int32_t out_node_card_last = 0;
std::int32_t out_elem_card_last = 0;
std::int32_t out_after_boundary = 0;
double out_zero_below = 0;
double out_card_temp = 0;
std::array<double, 4> out_card_disp{};
std::array<std::int32_t, 11> out_card_elem_nodes{};
std::vector<NodeConstraint> node_constraint;
std::int32_t node_constraint_count = 0;

namespace {

// Has to stay below the five variables it names: globals of one source file are initialised in
// order of definition, so their start values are in place when this object is constructed.
const StartValues kOutputCardsStart(run_deck_ext, out_zero_below, out_card_temp, out_card_disp,
                                    out_card_elem_nodes);

constexpr std::int32_t kCardTextEntries = 8000;
constexpr std::int32_t kCardsPerGroup = 6;
constexpr std::size_t kFormatRowsClearedAtRunStart = 100;

// Sizes a 1-based table to `last` + 1 entries once the capacity is known.
template <class T>
void size_table(std::vector<T>& table, std::int32_t last) {
  // A capacity of 100 gives 101 entries, and a negative one is taken as 0 and gives a single
  // entry, so the table is not left empty.
  const std::size_t n = static_cast<std::size_t>(std::max<std::int32_t>(last, 0)) + 1;
  // A table that already has the right size keeps its contents. A caller that needs blank entries
  // has to clear them itself, as start_output_tables_for_run does for the card flags.
  if (table.size() != n) table.assign(n, T{});
}

// A 1-based table of `last` + 1 entries, every entry T{}, as a table emptied and then sized
// by size_table holds; only the entries that differ are written.
template <class T>
void start_table(std::vector<T>& table, std::int32_t last) {
  refill(table, static_cast<std::size_t>(std::max<std::int32_t>(last, 0)) + 1, T{});
}

}  // namespace

std::int32_t out_card_text_limit() {
  // The fixed 8000 entries hold up to a capacity of 1333 sets (6 x 1333 = 7998); from 1334 sets
  // the product, 8004, takes over.
  return std::max(kCardTextEntries, kCardsPerGroup * cap_out_set);
}

std::int32_t node_constraint_limit() { return std::max<std::int32_t>(cap_count, 0); }

std::int32_t current_record_kind() {
  return out_count >= 1 && static_cast<std::size_t>(out_count) < out_list.size() ? out_list[out_count].kind : 0;
}

bool kind_writes_lines(std::int32_t kind, double code) {
  switch (kind) {
    case kOutFileStart: case kOutNodeSet: case kOutNodeCard: case kOutElemCard:
    case kOutNisa: case kOutQuad4: case kOutQuadr: case kOutCQuad4: case kOutCQuadr:
    case kOutHexa8: case kOutPenta6: case kOutPenta15: case kOutHexa20: case kOutTetra4:
    case kOutTetra10: case kOutAnsys: case kOutAbaqus: case kOutAbaqusTemp:
    case kOutMarcFixed: case kOutMarcComma: case kOutMarcNodeCard: case kOutMarcElemCard:
      return true;
    // The same solver numbers as the deck-writing branches of heat_transfer in the replay. Numbers
    // 55 to 58 give false there and here alike, since their conditions go into a separate control
    // file and need no open deck.
    case kOutHeatTransfer: {
      const int solver = solver_number(code);
      return solver == 0 || solver == 2 || solver == 3 || solver == 11 || solver == 50;
    }
    default:
      return false;
  }
}

// Has to list exactly the kinds for which the replay advances out_set_count, or later sets would
// be saved with another set's members. The two ELF kinds belong here although kind_writes_lines is
// false for them.
bool kind_defines_set(std::int32_t kind) {
  switch (kind) {
    case kOutNodeSet: case kOutNodeCard: case kOutElemCard: case kOutNisa: case kOutQuad4:
    case kOutQuadr: case kOutCQuad4: case kOutCQuadr: case kOutHexa8: case kOutElfNode:
    case kOutPenta6: case kOutPenta15: case kOutHexa20: case kOutTetra4: case kOutTetra10:
    case kOutAnsys: case kOutElfElem: case kOutAbaqus: case kOutAbaqusTemp:
    case kOutMarcFixed: case kOutMarcComma: case kOutMarcNodeCard: case kOutMarcElemCard:
    case kOutHeatTransfer:
      return true;
    default:
      return false;
  }
}

bool no_output_file(int i) {
  if (out_file_count != 0) return false;
  TForm2::Write_Message(i, J("ERROR　ERROR.　Solver is not defined yet."),
                        J("エラー　ソルバー設定を行って下さい"));
  return true;
}

void move_output_range() {
  // A file count of 0 counts as file 1 and one above 2 as file 2, so f + 1 is at most 3 and stays
  // inside the four entries. With file 1 current and out_count 12, file 1 ends at record 12 and
  // file 2 begins at 13; the next accepted statement moves both marks on.
  const std::size_t f = static_cast<std::size_t>(std::clamp(out_file_count, 1, 2));
  out_file_range[f].last = out_count;
  out_file_range[f + 1].first = out_count + 1;
}

bool record_output_set(int i, OutputSetOf of, const std::string& word_prefix,
                       const std::string& item) {
  const std::int32_t s = out_set_count;
  // The set number is also a column of out_member, so the table's real width is tested as well as
  // the capacity.
  if (s < 1 || s > cap_out_set || static_cast<std::size_t>(s) >= out_member.width()) {
    TForm2::Write_Message(i, "Error Error. Over limitation.  Limit number=" + words::num(cap_out_set),
                          J("エラー、節点・要素出力 節点・要素出力カード　は、利用制限回数上限があります。上限=") +
                              words::num(cap_out_set));
    return false;
  }
  const bool nodes = of == OutputSetOf::Nodes;
  const RowTable<std::uint8_t>& flags = nodes ? node_flag : elem_flag;
  const std::int32_t count = nodes ? node_count : elem_count;
  const std::size_t last = std::min<std::size_t>(std::max(count, 0), std::min(flags.rows(), out_member.rows()) - 1);
  // The bytes are copied, so a later change of the selection does not alter a set already defined.
  for (std::size_t slot = 1; slot <= last; ++slot) out_member.at(slot, s) = flags.at(slot, 2);
  size_table(out_set_info, cap_out_set);
  out_set_info[s] = {scr_msg_count, current_record_kind(), i, nodes};
  const std::string entry = words::num(s) + " " + word_prefix + scr_field[0] + " " +
                            TForm2::blunk(item);
  TForm1::Combo_OUT.Add(platform::cp932_to_utf8(entry));
  return true;
}

bool TForm2::set_kousoku_xyz(int i, std::int32_t code) {
  size_table(node_constraint, node_constraint_limit());
  const std::size_t last = std::min<std::size_t>(std::max(node_count, 0), node_flag.rows() - 1);
  for (std::size_t slot = 1; slot <= last; ++slot) {
    if (node_flag.at(slot, 2) == 0) continue;
    // Tested for each node, so when the list fills up midway the nodes added before that stay in
    // it. A node selected in two calls gets two entries.
    if (node_constraint_count >= node_constraint_limit()) {
      Write_Message(i, "Error Error. Constraint list is full.  Limit=" + words::num(node_constraint_limit()),
                    J("エラー、拘束点の数が上限を超えました。上限=") + words::num(node_constraint_limit()));
      return false;
    }
    // The count is raised before it is used, which puts the first constraint in entry 1.
    node_constraint[++node_constraint_count] = {node_label[slot], code};
  }
  return true;
}

void start_output_tables_for_run() {
  // The text tables get their entries as they are stored (an unused entry reads as empty):
  // a run that stores none does not make tens of thousands of empty texts. Stored texts stay
  // from run to run.
  size_table(out_set_info, cap_out_set);
  size_table(out_user_format, cap_out_set);
  if (!out_card_text.empty()) size_table(out_card_text, out_card_text_limit());
  size_table(out_card_flags, cap_out_set);
  // size_table leaves a table of unchanged size as it was, so the flags of the previous run are
  // wiped here.
  refill(out_card_flags, out_card_flags.size(), CardFlags{});
  const std::size_t rows = std::min(out_user_format.size(), kFormatRowsClearedAtRunStart + 1);
  for (std::size_t r = 0; r < rows; ++r)
    for (std::string& piece : out_user_format[r]) piece.clear();
  // Each range becomes first 1, last 0, which is empty: replaying it visits no record.
  out_file_range = {};
  out_card_group_count = 0;
  out_node_card_last = out_elem_card_last = out_after_boundary = 0;
  run_deck_stem = {};
  node_constraint_count = 0;
}

void reset_output_tables() {
  out_text.clear();
  // The tables sized for a run start empty: set back in place, writing only the entries a
  // run wrote, rather than freed and made anew.
  start_table(out_set_info, cap_out_set);
  start_table(out_user_format, cap_out_set);
  out_card_text.clear();
  start_table(out_card_flags, cap_out_set);
  node_constraint.clear();
  start_output_tables_for_run();
  // The run start leaves these values alone, so a deck extension set by one run is still there for
  // the next until this reset.
  kOutputCardsStart.restore();
  TForm1::Combo_OUT.Clear();
}

}  // namespace rv
