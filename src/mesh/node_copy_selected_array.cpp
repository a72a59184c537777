// The copy of the selected nodes whose rows take one coordinate from consecutive values of a
// script array (Cartesian input system only).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/model_queries.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_copy_array_terms.h"
#include "mesh/node_copy_core.h"
#include "mesh/node_copy_selected.h"
#include "mesh/node_copy_selected_order.h"
#include "mesh/node_lines.h"
#include "mesh/node_table.h"
#include "mesh/progress.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::cell_lower;
using mesh::num;
using mesh::say;
using words::J;

// State of one command run, filled in stages: the counts, the array and its start, the node line,
// and, for automatic numbering, the row step and first number. Later stages read what earlier ones
// stored, so the order of the calls in run_array_copy matters.
struct SelectedArrayCopy {
  int i = 0;
  int t = 0;
  // Row step of the node numbers: row r of a source gets base + (r - 1) * g. With automatic
  // numbering it stays 0 until the number of sources is known.
  std::int64_t g = 0;
  bool automatic = false;
  int axis = 0;           // 1 to 3: the coordinate the array gives
  std::int32_t array = 0;
  std::string name;
  std::int32_t size = 0;  // first dimension
  double sign = 1;
  bool increment = false;  // "k", "kk": the source row stays and the values are offsets
  int u = 1;               // -1 for the doubled letters
  std::int64_t B = 1;      // first array position
  double Z = 0;            // value subtracted: the value at B for "k", "kk"
  bool has_line = false;
  int n = 0;
  int n12 = 0;
  // B0 is the highest node number before the copy and is used by automatic numbering. F is the
  // number the first source has in the last row, and F_set keeps it from being computed again.
  std::int64_t B0 = 0, F = 0;
  bool F_set = false;
  std::string head_en, head_ja;
};

// The position is narrowed to 32 bits here, so callers must have checked it against the array size
// first.
double value_at(const SelectedArrayCopy& c, std::int64_t position) {
  return array_element(c.array, static_cast<std::int32_t>(position));
}

// Reads the number of rows from the count cell and the row step from cell 2. Returns false when
// the command must end; a count of -2 ends it without a message from this function.
bool read_array_counts(SelectedArrayCopy& c) {
  const int i = c.i;
  c.t = mesh::read_copy_count(i);
  if (scr_error_stop || c.t == -2) return false;
  if (c.t < 1) {
    say(i, "Eror Error quit node generation because value of the first input is less than 0",
        J("エラー１番目の値 ") + num(c.t) + J(" が２以上でないため、処理できません。"));
    return false;
  }
  c.automatic = mesh::is_auto_word(scr_field[2]);
  if (!c.automatic) {
    c.g = TForm2::Buf_to_Int(i, scr_field[2]);
    // The increment form starts at row 2, so a count of 1 would make nothing. With step 0 it is
    // raised to 2, and the row made gets base + 1 * 0, the source's own number.
    if (c.g == 0 && c.t == 1) c.t = 2;
  }
  return !scr_error_stop;
}

// Finds which coordinate the array gives, then the array, its sign, its mode and its first
// position. It needs the row count from read_array_counts, both for the size test and for the
// default start.
bool read_array(SelectedArrayCopy& c) {
  const int i = c.i;
  c.axis = TForm4::hairetu_check_A(i);
  if (c.axis < 1) return false;
  c.array = TForm4::hairetu_check_k(i, c.axis + 5);
  if (c.array < 1) return false;
  c.name = var_array_name[static_cast<std::size_t>(c.array)];
  c.size = var_array_dims[static_cast<std::size_t>(c.array)].size[1];
  if (c.size < c.t) {
    say(i, "ERROR ERROR ARRAY " + c.name + " must be greater than  " + num(c.t),
        J("エラー　配列　") + c.name + J("　は、配列数が不足しています　コピー数=") + num(c.t));
    return false;
  }
  const std::string term = scr_field[static_cast<std::size_t>(c.axis + 5)];
  // A leading minus in the array's own cell negates the values, or the offsets in the increment
  // form.
  c.sign = !term.empty() && term[0] == '-' ? -1 : 1;
  // The array occupies the cell of its own coordinate (6, 7 or 8), so the mode letter comes from
  // another one: cell 7 when the array gives x, cell 6 otherwise. An empty cell is harmless below,
  // since index 0 of an empty string reads as the null character.
  const std::string letter = cell_lower(c.axis == 1 ? 7 : 6);
  c.increment = letter[0] == 'k';
  c.u = letter.size() == 2 ? -1 : 1;
  // Without a start in cell 9, forward reading begins at 1 and backward reading at t, so both use
  // positions 1 to t. With t = 4 the backward order is 4, 3, 2, 1.
  c.B = scr_field[9].empty() ? (c.u < 0 ? c.t : 1) : TForm2::Buf_to_Int(i, scr_field[9]);
  if (scr_error_stop) return false;
  // The size test above covers a start at 1 only, so the position of each row is tested here
  // before a value is read from it. Start 3 with t = 4 going forward uses 3 to 6 and needs a size
  // of at least 6.
  for (int r = 1; r <= c.t; ++r) {
    const std::int64_t position = c.B + static_cast<std::int64_t>(r - 1) * c.u;
    if (position < 1 || position > c.size) {
      say(i, "ERROR ERROR use of ARRAY Number ", J("エラー　配列の利用が不適切です"));
      return false;
    }
  }
  // Subtracting the value at the start makes the offset of row 1 zero, which is the source row
  // itself. Values 10, 15, 25 give offsets 0, 5, 15.
  c.Z = c.increment ? value_at(c, c.B) : 0;
  return true;
}

// The values at positions 1 to t must rise (or fall) by at least the tolerance at each step.
bool values_monotonic(const SelectedArrayCopy& c) {
  const double v1 = value_at(c, 1), v2 = value_at(c, 2);
  if (v1 == v2) return true;
  const bool rising = v2 > v1;
  for (int b = 1; b < c.t; ++b) {
    // The step is measured in the direction set by the first two values, so one test serves both
    // cases: 10, 7, 3 falls by 3 and then by 4.
    const double step = rising ? value_at(c, b + 1) - value_at(c, b) : value_at(c, b) - value_at(c, b + 1);
    if (step >= node_tolerance) continue;
    const std::string ja = rising ? J("エラー　配列　") + c.name + J("　に格納された値は、次第に大きくなる必要があります　k=")
                                  : J("エラー　配列　") + c.name + J("　に格納された値は、次第に小さくなる必要があります  k=");
    say(c.i, "ERROR ERROR ARRAY " + c.name + " must be　greater", ja + num(b) + c.head_ja);
    return false;
  }
  return true;
}

// The node line of the order word or chain numbers of cells 4 and 5; false after a refusal.
bool make_array_line(SelectedArrayCopy& c) {
  const int i = c.i;
  mesh::strip_plus_of_cell4();
  const std::string c4 = cell_lower(4), c5 = cell_lower(5);
  // Ring words are switched off for this form, so "y360" is not recognised as an order word here.
  const auto word = mesh::match_order_word(c4, false, false);
  std::int32_t K = 0, L = 0;
  if (!word) {
    K = mesh::no_chain_cell(c4) ? 0 : TForm2::Buf_to_Int(i, scr_field[4]);
    L = mesh::no_chain_cell(c5) ? 0 : TForm2::Buf_to_Int(i, scr_field[5]);
    if (scr_error_stop) return false;
    if (K > 0 && K == L) {
      TForm2::Write_Message(i, J("エラー 　入力④と⑤　最初のコピー元節点番号　2番目の節点番号が重複です"));
      return false;
    }
  }
  c.has_line = word || !mesh::no_chain_cell(c4) || !mesh::no_chain_cell(c5);
  // A chain word only supplies the start node K, and the chain itself is built below just as for
  // typed numbers. Other words build their line at once and leave K at 0, so the chain call does
  // not replace it.
  if (word && word->chain) K = TForm3::define_ntarget(i, word->global ? 1 : 0, word->kx);
  else if (word) c.n = TForm3::line_get_all(i, word->global ? 1 : 0, word->kx, word->report);
  if (K > 0) c.n = TForm4::narabi_node_kyori(i, K, L, 0, 2);
  // Cell 12 chooses the quadrilaterals, which join neighbouring positions of a line. Without a
  // line a value of 1 or more is therefore refused.
  if (c.has_line) {
    c.n12 = TForm2::Buf_to_Int(i, scr_field[12]);
    return !scr_error_stop;
  }
  if (!scr_field[12].empty() && TForm2::Buf_to_Int(i, scr_field[12]) >= 1) {
    say(i, "ERROR not acceptable use of 12th item",
        J("エラー　入力⑫は利用できません  ④にてnode,x,y,z　いずれか指定で利用可能になります"));
    return false;
  }
  return true;
}

// Source slots in copy order: the line, or the selected slots in table order.
std::vector<std::int32_t> array_sources(const SelectedArrayCopy& c) {
  std::vector<std::int32_t> v;
  if (c.has_line) {
    for (std::int32_t p = 1; p <= c.n; ++p) v.push_back(face_order[static_cast<std::size_t>(p)]);
  } else {
    for (std::int32_t s = 1; s <= node_count; ++s)
      if (node_flag.at(static_cast<std::size_t>(s), 2)) v.push_back(s);
  }
  return v;
}

void say_place_error(const SelectedArrayCopy& c, mesh::PlaceError e, std::int64_t label) {
  switch (e) {
    case mesh::PlaceError::none: return;
    case mesh::PlaceError::label_too_high:
      TForm2::Write_Message(c.i, J("エラー　節点番号上限 ") + num(cap_node_label) + J(" を超えました　増分値=") + num(c.g) +
                                     J("生成節点の番号=") + num(label));
      return;
    case mesh::PlaceError::label_not_positive:
      say(c.i, "Error error node number must be greater than zer0", J("エラー　節点番号は正の整数でなくてはなりません。"));
      return;
    case mesh::PlaceError::table_full:
      TForm2::Write_Message(c.i, J("エラー　節点番号数が上限 ") + num(cap_count) + J(" を超えました"));
      return;
  }
}

// The bands join the rows actually made: from the first row made on, with the sources in
// node_color_key when the source row stays.
std::int64_t band_elements(const SelectedArrayCopy& c) {
  // These arguments must agree with the elem_set_node_copy_s calls in run_array_copy, or the room
  // test would count other bands than those made. With t = 4 and 10 sources the increment form
  // passes 3 and -10, the other form 4 and 10.
  return c.increment ? mesh::band_element_count(c.t - 1, -c.n) : mesh::band_element_count(c.t, c.n);
}

// Works source by source and makes the rows of one source before going to the next. On failure it
// reports and returns false, and the caller then leaves without keeping the writer's work.
bool copy_selected_array(SelectedArrayCopy& c, mesh::NodeCopyWriter& writer, std::int64_t& last) {
  const auto list = array_sources(c);
  // The lower limit of 2 keeps the divisor of the progress test from being 0 in a table of fewer
  // than 6 nodes.
  const std::int64_t every = std::max<std::int64_t>(node_count / 6, 2);
  for (std::size_t k = 0; k < list.size(); ++k) {
    const std::int32_t a = list[k];
    const std::int64_t p = static_cast<std::int64_t>(k) + 1;
    if (!c.has_line && a % every == 0) mesh::progress_at(a);
    // The source numbers are recorded by line position for bands that start at the source row.
    // Positions beyond the end of the table are skipped.
    if (static_cast<std::size_t>(p) < node_color_key.size()) node_color_key[static_cast<std::size_t>(p)] = node_label[static_cast<std::size_t>(a)];
    // Automatic numbers follow the highest existing one in copy order: with B0 = 500 the first
    // source has base 501 and the second 502. Otherwise the source's own number is the base.
    const std::int64_t base = c.automatic ? c.B0 + p : node_label[static_cast<std::size_t>(a)];
    if (!c.F_set) {
      c.F = static_cast<std::int64_t>(c.t - 1) * c.g + base;
      c.F_set = true;
    }
    // The coordinates are held by value, so a row placed on the source's own number (step 0) does
    // not change what the later rows of that source start from.
    const auto S = mesh::node_position(a);
    const int first_row = c.increment ? 2 : 1;
    for (int r = first_row; r <= c.t; ++r) {
      const std::int64_t position = c.B + static_cast<std::int64_t>(r - 1) * c.u;
      std::array<double, 3> point = S;
      const int x = c.axis - 1;
      // The other two coordinates stay those of the source. For a source at 100 and values 10, 15,
      // 25, the increment form gives 105 and 115 from row 2 on, while the replacing form gives 10,
      // 15 and 25.
      point[static_cast<std::size_t>(x)] = (c.increment ? S[static_cast<std::size_t>(x)] : 0.0) + c.sign * (value_at(c, position) - c.Z);
      const std::int64_t label = static_cast<std::int64_t>(r - 1) * c.g + base;
      std::int32_t slot = 0;
      const auto e = writer.place(label, a, point, &slot);
      if (e != mesh::PlaceError::none) {
        say_place_error(c, e, label);
        return false;
      }
      last = label;
      // From here on the line position refers to the first new node instead of the source, as the
      // band maker expects.
      if (r == first_row && c.has_line) face_order[static_cast<std::size_t>(p)] = slot;
    }
  }
  return true;
}

// The language follows mesh::en() and not the caller, so run_array_copy appends the same text to
// both of its heads.
std::string report_text(const SelectedArrayCopy& c) {
  static const char* const set_en[] = {" Xcoordinate has set to array start=", " Ycoordinate has set to array start=",
                                       " Zcoordinate has set to array start="};
  static const char* const add_en[] = {" Xcoordinate has add by array start=", " Ycoordinate has add by array start=",
                                       " Zcoordinate has add by array start="};
  static const char* const set_ja[] = {" Ｘ座標を配列値に置換えました 配列開始番号=", " Ｙ座標を配列値に置換えました 配列開始番号=",
                                       " Ｚ座標を配列値に置換えました 配列開始番号="};
  static const char* const add_ja[] = {" Ｘ座標に配列値を追加しました 配列開始番号=", " Ｙ座標に配列値を追加しました 配列開始番号=",
                                       " Ｚ座標に配列値を追加しました 配列開始番号="};
  const int a = c.axis - 1;
  if (mesh::en()) return (c.increment ? add_en[a] : set_en[a]) + num(c.B);
  return J(c.increment ? add_ja[a] : set_ja[a]) + num(c.B);
}

// Checks the input, builds the line, fixes the numbering, places the nodes and then makes the
// bands. The refusals up to the writer come before any node is placed.
void run_array_copy(int i) {
  if (TForm2::Nsel_s() == 0) {
    say(i, "ERROR ERROR No Nodes Selected", J("エラー　(sall) コピー元、節点が存在しません"));
    return;
  }
  if (mesh::input_system_kind() != 0) {
    say(i, "ERROR ERROR should  be use on golobal coordinate", J("エラー　直交全体座標系のみ利用可能です"));
    return;
  }
  SelectedArrayCopy c;
  c.i = i;
  if (!read_array_counts(c) || !read_array(c)) return;
  c.head_en = "Node copy  =" + num(c.t) + "  　Add=" + num(c.g) + ")";
  c.head_ja = J("節点コピー（コピー数=") + num(c.t) + J("  節点増分=") + num(c.g) + J("）");
  if (!values_monotonic(c)) return;
  mesh::ensure_node_index();
  const mesh::ProgressShown progress(node_count);
  if (!make_array_line(c)) return;
  if (c.automatic) {
    // With the number of sources as step, the rows are consecutive blocks that do not overlap. For
    // B0 = 500, 10 sources and t = 3, row 2 starts at 511 and row 3 at 521, which is F.
    c.g = c.has_line ? c.n : TForm2::Nsel_s();
    c.B0 = TForm2::Nodemax();
    c.F = c.B0 + static_cast<std::int64_t>(c.t - 1) * c.g + 1;
    c.F_set = true;
  }
  const bool bands = c.has_line && c.n12 >= 1 && c.n12 <= 4;
  // Room for the elements is tested before the nodes are placed, so a full element table ends the
  // command with the node table untouched.
  if (bands && !mesh::elem_room(band_elements(c))) {
    mesh::say_elem_table_full(i);
    return;
  }
  std::int64_t last = 0;
  {
    // The return on failure leaves this block without keep(). The block also ends the writer
    // before the elements are made from the new nodes.
    mesh::NodeCopyWriter writer(false, true);
    if (!copy_selected_array(c, writer, last)) return;
    writer.keep();
  }
  if (bands) {
    if (c.increment) TForm3::elem_set_node_copy_s(i, c.t - 1, static_cast<int>(c.g), c.n12, -c.n);
    else TForm3::elem_set_node_copy_s(i, c.t, static_cast<int>(c.g), c.n12, c.n);
  }
  std::string variables_en, variables_ja;
  // Cell 10 receives the first source's number in the last row and cell 11 the last number placed:
  // 521 and 530 in a case of 3 rows of 10 from 501. An empty name means that nothing is added to
  // the report.
  for (const auto& [cell, value] : {std::pair<int, std::int64_t>{10, c.F}, {11, last}}) {
    const std::string name = mesh::hand_over_number(i, cell, value, false);
    if (name.empty()) continue;
    variables_en += "  Temporary " + name + "=" + num(value);
    variables_ja += J("  変数 ") + name + "=" + num(value);
  }
  const std::string head_ja = J("節点コピー（配列利用　選択点から） コピー数=") + num(c.t) + J("  節点増分=") + num(c.g) +
                              J("  符号=") + num(static_cast<long long>(c.sign)) + J("対象=") + num(c.axis);
  say(i, c.head_en + report_text(c) + variables_en, head_ja + report_text(c) + variables_ja);
}

}  // namespace

void TForm3::Set_Node_copy_sh(int i) { run_array_copy(i); }

}  // namespace rv
