// The array copy over a node range: one coordinate of each row taken from a one-dimensional
// script array ("a[]" or "-a[]" in one of cells 6 to 8), as the coordinate itself ("m", "mm")
// or as an increment over the start element ("k", "kk"); doubled letters run backwards.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/model_queries.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/element_bands.h"
#include "mesh/mesh_text.h"
#include "mesh/node_copy.h"
#include "mesh/node_copy_array_terms.h"
#include "mesh/node_copy_core.h"
#include "mesh/node_table.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"

namespace rv {

namespace {

using mesh::num;
using mesh::say;
using words::J;

// Set_Node_copy_h gives up without a message when the count, the number step or one of the three
// range values equals this number.
constexpr std::int32_t kArrayMissing = -123456789;

const mesh::RangeTexts kArrayRangeTexts = {
    "Eror Error value of the 3rd input must be smaller than 4th. because step(5th input) is plus",
    ") のため、３番目の値＜＝４番目の値　でないといけません。",
    "Eror Error value of the 4th input must be smaller than 3rd. because step(5th input) is minus",
    ") のため、４番目の値＜＝３番目の値　でないといけません。",
    "Eror Error 5th input is wrong.  cannot be Divided by step",
    "エラー　５番目の値に問題があります。割り切れません",
};

// State of one copy, filled by Set_Node_copy_h before the checks run. A row coordinate is P ×
// source + (element − b) × sigma: value mode has P = 0 and b = 0, increment mode P = 1 and b = the
// start element. Automatic numbers count up from B, g is the number step between rows, and F is
// the number handed over through cell 10.
struct NodeArrayCopy {
  int axis = 0;          // 0, 1, 2 for x, y, z (r, θ, z)
  std::int32_t array = 0;
  double sigma = 1;
  int t = 0, n12 = 0, kind = 0;
  std::int64_t g = 0, B = 0, F = 0, u = 1;
  bool automatic = false, end_value = false;
  int delta = 1;
  std::int64_t e0 = 1;
  double P = 1, b = 0;
  mesh::SourceRange range;

  // With several rows, row W picks the element and all sources share it; with a single row, source
  // k picks its own. For e0 = 4 and delta = -1, row 3 reads element 4 − 2 = 2.
  std::int64_t index(std::int64_t k, int W) const { return t == 1 ? e0 + (k - 1) * delta : e0 + (W - 1) * delta; }
  std::int32_t first_dimension() const { return var_array_dims[static_cast<std::size_t>(array)].size[1]; }
  const std::string& name() const { return var_array_name[static_cast<std::size_t>(array)]; }
  double value(std::int64_t j) const { return array_element(array, static_cast<std::int32_t>(j)); }
};

std::string array_summary(const NodeArrayCopy& c) {
  const mesh::SourceRange& r = c.range;
  return J("  節点コピー（コピー数=") + num(c.t) + J(" 節点番号") + num(r.n1) + J("～") + num(r.n2) + J("　節点区切") +
         num(r.h) + J(" 節点増分=") + num(c.g) + J("）");
}

// Letters of the two cells beside the array: form, direction and start element.
bool read_letters(int i, NodeArrayCopy& c) {
  // The axis cell holds the array term, so only its neighbours are read; hairetu_check_A has
  // already required them to carry the same letters.
  for (int a = 0; a < 3; ++a) {
    if (a == c.axis) continue;
    const std::string l = mesh::cell_lower(a + 6);
    c.end_value = c.end_value || l == "m" || l == "mm";
    if (l == "mm" || l == "kk") c.delta = -1;
  }
  // Without a start in cell 9, four backward rows read elements 4, 3, 2, 1. The default depends on
  // t, so t must be final before this call.
  c.e0 = scr_field[9].empty() ? (c.delta == 1 ? 1 : c.t) : TForm2::Buf_to_Int(i, scr_field[9]);
  return !scr_error_stop;
}

// The element indexes a copy reads must lie in the array: above 0 and within the first dimension.
bool check_indexes(int i, const NodeArrayCopy& c) {
  // Must match index(): one element per source for a single row, otherwise one per row. Both ends
  // are tested because a backward copy reaches its lowest element last: four rows back from
  // element 3 end at 0 and are refused.
  const std::int64_t rows = c.t == 1 ? c.u : c.t;
  const std::int64_t first = c.e0, last = c.e0 + (rows - 1) * c.delta;
  if (std::min(first, last) <= 0) {
    say(i, "ERROR ERROR use of ARRAY Number ", J("エラー　配列の利用が不適切です"));
    return false;
  }
  // The monotony check reads elements 1 to t, the rows elements first to last.
  const std::int64_t need = std::max<std::int64_t>({first, last, c.t});
  // Four forward rows from element 3 need element 6. The message adds that number only when it
  // exceeds the copy count already shown.
  if (need > c.first_dimension()) {
    const std::string beyond = need > c.t ? J(" 配列番号=") + num(need) : std::string();
    say(i, "ERROR ERROR ARRAY " + c.name() + " must be greater than  " + num(need),
        J("エラー　配列　") + c.name() + J("　は、配列数が不足しています　コピー数=") + num(c.t) + beyond);
    return false;
  }
  return true;
}

// Elements 1 to t must rise (or fall) strictly, by at least the tolerance.
bool check_monotony(int i, const NodeArrayCopy& c) {
  if (c.t < 2) return true;
  // The first two elements fix the direction for the rest, wherever the copy itself starts. Equal
  // ones take the falling branch, where a positive tolerance refuses them.
  const bool rising = c.value(2) > c.value(1);
  for (std::int64_t k = 2; k <= c.t; ++k) {
    const double step = c.value(k) - c.value(k - 1);
    if (rising ? step >= node_tolerance : -step >= node_tolerance) continue;
    const char* ja = rising ? "　に格納された値は、次第に大きくなる必要があります k=" : "　に格納された値は、次第に小さくなる必要があります k=";
    say(i, "ERROR ERROR ARRAY " + c.name() + J(" must be　greater") + array_summary(c),
        J("エラー　配列　") + c.name() + J(ja) + num(k - 1) + array_summary(c));
    return false;
  }
  return true;
}

// Places every row; false after the message of the error that ended the copy.
bool place_array_rows(int i, NodeArrayCopy& c, mesh::NodeCopyWriter& w) {
  for (std::int64_t k = 1; k <= c.u; ++k) {
    const std::int64_t s = c.range.number(k);
    const std::int32_t a = s > 0 ? mesh::node_slot(s) : 0;
    // A source number absent from the node table is skipped, but k still advances, so automatic
    // numbering leaves its places empty.
    if (a == 0) continue;
    // Increment mode leaves the source row alone and starts at row 2. Value mode also writes row
    // 1, which under given numbering is the source node itself.
    for (int W = c.end_value ? 1 : 2; W <= c.t; ++W) {
      // With B = 100 and u = 3, source 2 gets 102 in row 1 and 105 in row 2.
      const std::int64_t label = c.automatic ? c.B + k + static_cast<std::int64_t>(W - 1) * c.u : s + static_cast<std::int64_t>(W - 1) * c.g;
      // Keeps the last-row number of the first source found; given numbering has set F beforehand.
      if (c.automatic && W == c.t && c.F == 0) c.F = label;
      // The source is read again for each row, even after row 1 has rewritten it; value mode is
      // unaffected on the array axis because P = 0 drops the old coordinate.
      std::array<double, 3> p = mesh::point_in_system(a, c.kind);
      // For elements 0, 2, 5 from start 1 and a source at 10, increment mode gives 12 and 15 in
      // rows 2 and 3, or 8 and 5 with "-a[]"; value mode gives 0, 2, 5.
      p[c.axis] = c.P * p[c.axis] + (c.value(c.index(k, W)) - c.b) * c.sigma;
      const mesh::PlaceError e = w.place(label, a, mesh::system_to_global(p, c.kind));
      if (e == mesh::PlaceError::none) continue;
      if (e == mesh::PlaceError::label_too_high)
        TForm2::Write_Message(i, J("エラー　節点番号上限 ") + num(cap_node_label) + J(" を超えました"));
      else if (e == mesh::PlaceError::table_full)
        TForm2::Write_Message(i, J("エラー　節点番号数が上限 ") + num(cap_count) + J(" を超えました"));
      else
        mesh::say_place_error(i, e);
      // Leaving before keep() makes the writer's destructor take back the rows already placed.
      return false;
    }
  }
  return true;
}

std::string description(const NodeArrayCopy& c) {
  static const char* const en_axis[] = {"X", "Y", "Z"};
  static const char* const ja_axis[] = {"Ｘ", "Ｙ", "Ｚ"};
  if (mesh::en())
    return std::string(" ") + en_axis[c.axis] + (c.end_value ? "coordinate has set to array start=" : "coordinate has add by array start=") +
           num(c.e0);
  return " " + J(ja_axis[c.axis]) + J(c.end_value ? "座標を配列値に置換えました 配列開始番号=" : "座標に配列値を追加しました 配列開始番号=") +
         num(c.e0);
}

}  // namespace

// Reads and checks the statement before the writer places its first node, so a refusal on the way
// writes none. The steps build on each other: the array, the range and numbering, the letters,
// then the element checks that need all of these.
void TForm3::Set_Node_copy_h(int i) {
  NodeArrayCopy c;
  c.kind = mesh::input_system_kind();
  if (c.kind == 12) {
    say(i, "ERROR ERROR should  be use on golobal coordinate", J("エラー　直交全体座標系　または　円筒系　のみ利用可能です"));
    return;
  }
  const int A = TForm4::hairetu_check_A(i);
  if (A < 1) return;
  // A runs from 1 to 3, so cell A + 5 is the array cell and A − 1 the axis index.
  c.axis = A - 1;
  c.array = TForm4::hairetu_check_k(i, A + 5);
  if (c.array < 1) return;
  c.sigma = words::begins(scr_field[A + 5], "-") ? -1 : 1;
  mesh::SourceRange& r = c.range;
  c.t = mesh::read_copy_count(i);
  r.n1 = TForm2::Buf_to_Int(i, scr_field[3]);
  r.n2 = scr_field[4].empty() ? r.n1 : TForm2::Buf_to_Int(i, scr_field[4]);
  r.h = scr_field[5].empty() ? 1 : TForm2::Buf_to_Int(i, scr_field[5]);
  if (r.h == 0) r.h = 1;
  c.n12 = scr_field[12].empty() ? 0 : TForm2::Buf_to_Int(i, scr_field[12]);
  if (scr_error_stop) return;
  c.u = r.places();
  if (mesh::is_auto_word(scr_field[2])) {
    c.automatic = true;
    // Stepping by the number of places puts each row's block of numbers right after the previous
    // one.
    c.g = c.u;
    c.B = TForm2::Nodemax();
  } else {
    c.g = TForm2::Buf_to_Int(i, scr_field[2]);
    if (scr_error_stop) return;
    // For t = 3, g = 100 and n1 = 1 this gives 201, the number of the first source in the last
    // row.
    c.F = static_cast<std::int64_t>(c.t - 1) * c.g + r.n1;
  }
  // A zero step would put all rows on the source's own number, so one row remains. F needs no
  // update, since g = 0 already made it n1.
  if (c.g == 0) c.t = 1;
  if (c.t == kArrayMissing || c.g == kArrayMissing || r.n1 == kArrayMissing || r.n2 == kArrayMissing ||
      r.h == kArrayMissing)
    return;
  if (!read_letters(i, c)) return;
  c.P = c.end_value ? 0 : 1;
  // With at least one row, this has to pass before value() reads the start element below and
  // check_monotony reads elements 1 to t.
  if (c.t >= 1 && !check_indexes(i, c)) return;
  c.b = c.end_value ? 0 : c.value(c.e0);
  if (!check_monotony(i, c) || mesh::run_stopped()) return;
  if (r.n1 == r.n2 && r.h != 1) {
    say(i, kArrayRangeTexts.divide_en, J(kArrayRangeTexts.divide_ja));
    return;
  }
  // A count of -2 hands the statement to another copy routine; other counts below 1 end with a
  // message.
  if (c.t <= 0) {
    if (c.t == -2)
      TForm2::Set_Node_Copy_m2(i);
    else
      say(i, "Eror Error quit node generation because value of the first input is less than 0",
          J("エラー１番目 ") + num(c.t) + J(" の値が不適です。処理しません。"));
    return;
  }
  // The source lookups by number that follow rely on the node index.
  mesh::ensure_node_index();
  if (!mesh::check_range_steps(i, r, kArrayRangeTexts) || !mesh::range_has_sources(i, r)) return;
  const bool bands = c.n12 >= 1 && c.n12 <= 4 && c.t > 1;
  // Element room is tested before any node is placed, so a shortage ends the command with the
  // nodes unchanged. Bands need a second row to connect to.
  if (bands && !mesh::band_room(i, c.t, c.automatic ? mesh::SourceRange{c.B + 1, c.B + c.u, 1} : r, c.n12)) return;
  // This copy carries no result values and leaves the selection flag of new slots as it is.
  mesh::NodeCopyWriter writer(false, false);
  if (!place_array_rows(i, c, writer)) return;
  writer.keep();
  if (bands) {
    if (c.automatic)
      elem_set_node_copy(i, c.t, static_cast<int>(c.u), static_cast<int>(c.B + 1), static_cast<int>(c.B + c.u), 1, c.n12);
    else
      elem_set_node_copy(i, c.t, static_cast<int>(c.g), static_cast<int>(r.n1), static_cast<int>(r.n2), static_cast<int>(r.h), c.n12);
  }
  std::string variables;
  // hand_over_number overwrites cells 1 and 2, so this must come after the last use of those
  // cells; the messages below take their numbers from c instead.
  const auto variable = [&](int cell, std::int64_t value) {
    const std::string name = mesh::hand_over_number(i, cell, value, false);
    if (!name.empty()) variables += (mesh::en() ? std::string(" Temporary ") : J(" 変数 ")) + name + "=" + num(value);
  };
  variable(10, c.F);
  variable(11, writer.last_label());
  const std::string head = "Node copy  =" + num(c.t) + (c.end_value ? "   Node Number " : "  Node Number ") + num(r.n1) +
                           " to " + num(r.n2) + " Step=" + num(r.h) + J("　Add=") + num(c.g) +
                           (c.end_value ? "  coordinate=" : ")");
  say(i, head + variables,
      J("節点コピー（コピー数=") + num(c.t) + J(" 節点番号") + num(r.n1) + J("～") + num(r.n2) + J("　節点区切") + num(r.h) +
          J(" 節点増分=") + num(c.g) + J(" 符号=") + num(static_cast<long long>(c.sigma)) + J("）") + description(c) + variables);
}

}  // namespace rv
