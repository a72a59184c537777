// The element output commands: an output set of the selected elements with the solver card
// type they are written as (NISA, ANSYS, NEi Nastran cards, ABAQUS / CalculiX / FrontISTR,
// ELF, Marc connectivity).
#include <cstdint>

#include "decks/output_list.h"
#include "interpreter/command_routines.h"
#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "selection/element_kinds.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "view/model_counts.h"

namespace rv {

namespace {

using words::J;
using words::num;

// Column 2 of elem_flag holds 1 for a selected element; other values do not count. Element slots
// run from 1 to elem_count, and each comparison adds 0 or 1 to the sum.
std::int32_t selected_elements() {
  std::int32_t n = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) n += elem_flag.at(static_cast<std::size_t>(e), 2) == 1;
  return n;
}

// Steps 1 and 3: a solver is set, the range moves, some element is selected.
bool element_set_possible(int i) {
  if (no_output_file(i)) return false;
  // The range moves before the selection is counted, so a command refused for an empty selection
  // has already moved it.
  move_output_range();
  if (selected_elements() > 0) return true;
  TForm2::Write_Message(i, "ERROR ERROR No node Sellcted", J("エラー、要素選択されていません"));
  return false;
}

// The selected elements share one node class (define_nm).
bool one_node_class(int i) {
  // 0 means no selected element has been met yet. The first one fixes the class and the later ones
  // are compared with it: classes 4, 4, 3 are refused at the third element.
  int first = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (elem_flag.at(static_cast<std::size_t>(e), 2) != 1) continue;
    const int n = TForm1::define_nm(e);
    if (first == 0) first = n;
    if (n == first) continue;
    TForm2::Write_Message(i, "ERROR ERROR Mixing of Different element type is not arrowed", J("エラー、要素タイプが異なります"));
    return false;
  }
  // An empty selection also gets here; the caller rules that out by running element_set_possible
  // first.
  return true;
}

std::string counts_english() {
  return J(" 　　Output Number=") + num(out_set_count) + " ( Limit=" + num(cap_out_set) + ")";
}

std::string counts_japanese() {
  return J("出力記述回数=【") + num(out_set_count) + J("】【上限") + num(cap_out_set) + J("】");
}

void element_set_message(int i) {
  TForm2::Write_Message(i, "Output Element " + scr_field[1] + counts_english(),
                        scr_field[1] + J(" 要素を出力します 　　　節点・要素　　") + counts_japanese());
}

void record_elements(int i) { record_output_set(i, OutputSetOf::Elements, "", scr_field[1]); }

}  // namespace

// Neither the element type nor the node class is checked here, so a selection of mixed classes is
// accepted.
void TForm2::Set_eout_ansys(int i) {
  if (!element_set_possible(i)) return;
  element_set_message(i);
  record_elements(i);
}

void TForm2::Set_eout_Quad4(int i) {
  // Asked before elem_type_check, and once more inside element_set_possible ahead of the range
  // move. The class comparison comes last because it needs a selection that is not empty.
  if (no_output_file(i)) return;
  if (!TForm4::elem_type_check(i)) return;
  if (!element_set_possible(i) || !one_node_class(i)) return;
  element_set_message(i);
  record_elements(i);
}

void TForm2::Set_eout_Marc(int i, int knum, int kType) {
  if (no_output_file(i)) return;
  if (!TForm4::elem_type_check(i)) return;
  if (!element_set_possible(i)) return;
  const std::string unit = num(knum);
  // Here the unit and kType only shape the message: 60 gives the fixed-format wording, any other
  // value the comma-separated one.
  Write_Message(i, "Output Element " + scr_field[1] + J(" 　UnitNumber=") + unit + J("　　Output Number=") +
                       num(out_set_count) + " ( Limit=" + num(cap_out_set) + ")",
                scr_field[1] + J(" 要素を出力します 　ユニットナンバー") + unit +
                    (kType == 60 ? J("    固定フォーマット") : J("    コンマ区切り　フリーフォーマット")) + J("　　節点・要素　　") +
                    counts_japanese());
  record_elements(i);
}

}  // namespace rv
