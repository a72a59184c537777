// The label shift of the element copy command: every label back to its index, then an
// increment added to the labels of the selected elements, the last N or a range.
#include <cstdint>
#include <limits>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/element_copy.h"
#include "mesh/mesh_text.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv {

namespace {

using mesh::num;
using mesh::say;
using words::J;

// The elements field 3 (and field 4) choose, or false after the refusal of field 3 or 4.
bool chosen_elements(int i, std::vector<std::int32_t>& chosen, std::int64_t& first, std::int64_t& last) {
  // The word picks the elements flagged in column 2; first and last then keep the caller's zeros,
  // which the caller does not use for this form.
  if (mesh::cell_lower(3) == "sall") {
    for (std::int32_t e = 1; e <= elem_count; ++e)
      if (elem_flag.at(e, 2)) chosen.push_back(e);
    return true;
  }
  first = TForm2::Buf_to_Int(i, scr_field[3]);
  last = TForm2::Buf_to_Int(i, scr_field[4]);
  if (scr_error_stop) return false;
  // A negative number means the last N elements, so N may equal the element count but not pass it:
  // with 10 elements -10 takes them all and -11 is refused.
  if (first == 0 || -first > elem_count) {
    TForm2::Write_Message(i, J("エラー、3番目の設定値が不適切です。"));
    return false;
  }
  if (first < 0) {
    // With 10 elements and a field of -3 this runs from 8 to 10.
    for (std::int64_t e = elem_count + first + 1; e <= elem_count; ++e) chosen.push_back(static_cast<std::int32_t>(e));
    return true;
  }
  // Together with first being at least 1 here, these two tests also refuse a first number beyond
  // the table, since first <= last <= elem_count.
  if (last < first || last > elem_count) {
    TForm2::Write_Message(i, J("エラー、3番目,4番目の設定値が不適切です。"));
    return false;
  }
  for (std::int64_t e = first; e <= last; ++e) chosen.push_back(static_cast<std::int32_t>(e));
  return true;
}

}  // namespace

void TForm2::Set_Elem_Copy_eshift(int i) {
  const std::int64_t inc = Buf_to_Int(i, scr_field[2]);
  if (scr_error_stop) {
    TForm1::Edit11.Visible = true;
    return;
  }
  constexpr std::int64_t kTop = std::numeric_limits<std::int32_t>::max();
  // elem_count + inc is the highest label the shift could produce, so testing it in 64 bits covers
  // the narrowing cast for each chosen element.
  if (inc == 0 || elem_count + inc > kTop) {
    Write_Message(i, J("エラー、2番目の設定値が不適切です。"));
    return;
  }
  std::vector<std::int32_t> chosen;
  std::int64_t first = 0, last = 0;
  if (!chosen_elements(i, chosen, first, last)) return;
  // Labels go back to the index for all elements, chosen or not, so shifts do not add up: after
  // increments of 100 and then 50, element 7 is labelled 57, not 157. This comes after the
  // refusals, so a refused command leaves the labels alone.
  for (std::int32_t e = 1; e <= elem_count; ++e) elem_rec[e].label = e;
  for (const std::int32_t e : chosen) elem_rec[e].label = static_cast<std::int32_t>(e + inc);
  if (mesh::cell_lower(3) == "sall") {
    say(i, "Element number  has added.  " + num(inc), J("要素番号を") + num(inc) + J("ＵＰさせました"));
  } else if (first < 0) {
    say(i, "Element number  has added.  " + num(inc),
        J("最後に生成された要素から順に、　要素番号を") + num(inc) + J("ＵＰさせました  変換個数＝") + num(-first));
  } else {
    say(i, "Element number " + num(first) + " to " + num(last) + "   has Up " + num(inc),
        J("要素番号") + num(first) + J("～") + num(last) + J(" を") + num(inc) + J("ＵＰさせました"));
  }
}

}  // namespace rv
