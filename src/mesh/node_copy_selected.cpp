// The copy of the selected nodes in rows (cell 1 the number of rows including the source row).
#include "mesh/node_copy_selected.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/model_queries.h"
#include "interpreter/run_state.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/coordinate_variables.h"
#include "mesh/grading.h"
#include "mesh/mesh_text.h"
#include "mesh/node_copy.h"
#include "mesh/node_copy_core.h"
#include "mesh/node_copy_selected_order.h"
#include "mesh/node_copy_selected_text.h"
#include "mesh/node_lines.h"
#include "mesh/node_table.h"
#include "mesh/progress.h"
#include "selection/node_scaling.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::cell_lower;
using mesh::CopyItems;
using mesh::num;
using mesh::say;
using words::J;

bool one_of(const std::string& word, std::initializer_list<const char*> list) {
  for (const char* w : list)
    if (word == w) return true;
  return false;
}

// The state of one copy of the selected nodes.
struct RowCopy {
  int i = 0;
  // Number of rows, the source row included: t = 3 asks for two new rows.
  int t = 0;
  // Node number step from row to row. Row W of a source with base number b gets (W - 1) * g + b,
  // so with g = 0 the copy falls on the source's own number.
  std::int64_t g = 0;
  bool automatic = false;
  double ratio = 1;
  bool carry = false;
  int kind = 0;
  CopyItems items;
  // First row that is written. 2 leaves the source row alone; 1 writes row 1 as well, which
  // changes the numbering, the band arguments and, with source numbers as base, the source nodes
  // themselves.
  int W0 = 2;
  double P = 1;
  // The node line: has_line, its positions n (or node_count without a line), the element form.
  bool has_line = false;
  int n = 0;
  int n12 = 0;
  bool ring = false;
  std::string order_text, system_en, system_ja, text_en, text_ja;
  // Numbers handed over: F (the first new node of the last row), the least and greatest base.
  std::int64_t B = 0, F = 0;
  bool F_set = false;
  // These two count only once any_base is set; until then the zeros are not real numbers.
  std::int64_t base_low = 0, base_high = 0;
  bool any_base = false;
};

// Steps before the copy that refuse the letters and expression words of cells 6 to 8.
bool items_accepted(RowCopy& c) {
  const CopyItems& it = c.items;
  const int i = c.i;
  if (it.expressions() || it.kais) {
    const bool any_letter = it.letter[0] || it.letter[1] || it.letter[2];
    if (it.sel && it.mot) {
      say(i, "error error. Use of both xmot and xsel is not acceptabl", J("エラー　混在はできません　どちらかに統一願います"));
      return false;
    }
    // Expression words need at least one letter here, except with automatic numbering or a number
    // step of 0.
    if (!c.automatic && c.g != 0 && !any_letter) {
      say(i, "error error. Input item 6 to 7 must be m or k", J("エラー　入力⑥⑦⑧いずれかは　m か k でなくてはなりません"));
      return false;
    }
    if (it.mirror) {
      say(i, "error error. Input item 6 to 7 must be m or k　　　Symmetry cannot be acceptabl",
          J("エラー　対称コピーでは利用できません"));
      return false;
    }
  }
  if (it.end_value && it.end_increment) {
    say(i, "ERROR ERROR X-Y-Z Additions are wrong", J("エラー　Z増分Y増分Z増分　設定にミスがあります"));
    return false;
  }
  if (c.kind == 11 && it.mirror && it.letter[0] != 'i') {
    say(i, "ERROR ERROR Symmetry copy is not acceptable", J("エラー　対称性の利用は円筒径はYとZのみ可能です"));
    return false;
  }
  if (it.modes_used() >= 2) {
    say(i, "ERROR ERROR X-Y-Z Additions are wrong", J("エラー　Z増分Y増分Z増分　設定にミスがあります　k と m または i の混在利用"));
    return false;
  }
  return true;
}

bool system_accepted(const RowCopy& c) {
  if (c.kind == 0 || c.kind == 11) return true;
  if (c.kind != 12) {
    say(c.i, "Error Error something is wrong at node copy. coordinate=" + num(c.kind),
        J("エラー　設定に問題があります　座標系=") + num(c.kind));
    return false;
  }
  // In a spherical system only the radius may change: the second and third cells must both hold
  // the letter of the form in use and the first must not.
  const auto& l = c.items.letter;
  const bool by_end = c.items.end_value && l[1] == 'm' && l[2] == 'm' && l[0] != 'm';
  const bool by_increment = c.items.end_increment && l[1] == 'k' && l[2] == 'k' && l[0] != 'k';
  if (!by_end && !by_increment) {
    say(c.i, "error error. 7&8th input must be m",
        J("エラー　球座標のコピーは、Ｒのみ可能です　7,8番目は m か ｋ i を指定願います。"));
    return false;
  }
  // The value is the radius of the last row, and the points are scaled by radius over distance. A
  // value of 0 would bring all nodes together in the centre. The negated comparison also refuses a
  // NaN.
  if (by_end && !(c.items.value[0] > 0)) {
    say(c.i, "error error. 6th input must be greater than 0",
        J("エラー　球座標のコピーは、Ｒのみ可能です　6番目コピー先X座標0は設定不可です"));
    return false;
  }
  return true;
}

// The node line of the order word or chain numbers of cells 4 and 5; false after a refusal.
bool make_line(RowCopy& c) {
  const int i = c.i;
  mesh::strip_plus_of_cell4();
  const std::string c4 = cell_lower(4), c5 = cell_lower(5);
  c.order_text = c4;
  // Cell 4 is tried in a fixed order: first as an order word, then as a start node number, and
  // only if it names no chain does cell 5 alone ask for a line. The line is left in
  // face_order[1..n], where sources reads it.
  const auto word = mesh::match_order_word(c4, true, false);
  if (word) {
    std::int32_t start = 0;
    c.ring = word->ring;
    c.n = mesh::build_word_line(i, *word, c.kind, c5 == "j", &start);
    c.has_line = true;
    if (word->chain) {
      c.system_en = " (" + c.system_en + mesh::chain_start_text(*word);
      c.system_ja = " (" + c.system_ja + mesh::chain_start_text(*word);
      c.order_text += J(" コピー元の開始節点=") + num(start);
    }
  } else if (!mesh::no_chain_cell(c4)) {
    const std::int32_t start = TForm2::Buf_to_Int(i, scr_field[4]);
    // A second node is optional and gives the chain its direction partner; 0 stands for a cell
    // that names none.
    const std::int32_t second = mesh::no_chain_cell(c5) ? 0 : TForm2::Buf_to_Int(i, scr_field[5]);
    if (scr_error_stop) return false;
    c.has_line = true;
    if (start >= 1) {
      c.order_text += J(" コピー元の開始節点=") + num(start);
      if (second >= 1) c.order_text += J(" コピー元２番目の節点=") + num(second);
      c.n = TForm4::narabi_node_kyori(i, start, second, 0, 2);
    } else if (start == 0) {
      c.n = TForm3::line_get_all(i, c.kind, 0, true);
    }
  } else if (!mesh::no_chain_cell(c5)) {
    c.has_line = true;
    c.n = TForm3::line_get_all(i, c.kind, 0, true);
  }
  if (c.has_line) {
    c.n12 = TForm2::Buf_to_Int(i, scr_field[12]);
    return true;
  }
  // Bands of elements need neighbours along a line, so without one a cell 12 of 1 or more is
  // refused instead of being ignored.
  if (!scr_field[12].empty() && TForm2::Buf_to_Int(i, scr_field[12]) >= 1) {
    say(i, "ERROR not acceptable use of 12th item",
        J("エラー　入力⑫は利用できません  ④にてnode,x,y,z　いずれか指定で利用可能になります"));
    return false;
  }
  // The count of all nodes, not of the selected ones: without a line the position of a source is
  // its slot number, so automatic numbering needs a step this wide to keep rows from overlapping.
  c.n = node_count;
  return true;
}

// Automatic numbering: g = n, first row W0, the base B and F.
void number_automatically(RowCopy& c, bool from_row_one) {
  c.g = c.n;
  c.B = TForm2::Nodemax();
  if (from_row_one) c.W0 = 1;
  c.B -= static_cast<std::int64_t>(c.W0 - 1) * c.n;
  c.F = c.B + 1 + static_cast<std::int64_t>(c.t - 1) * c.n;
  c.F_set = true;
  c.order_text += " kaisi=" + num(c.B) + " nnew_s" + num(c.F);
}

// The source slots in copy order with their positions p: the line, or the selected slots.
std::vector<std::pair<std::int32_t, std::int32_t>> sources(const RowCopy& c) {
  std::vector<std::pair<std::int32_t, std::int32_t>> v;
  if (c.has_line) {
    for (std::int32_t p = 1; p <= c.n; ++p) v.emplace_back(p, face_order[static_cast<std::size_t>(p)]);
  } else {
    for (std::int32_t s = 1; s <= node_count; ++s)
      if (node_flag.at(static_cast<std::size_t>(s), 2)) v.emplace_back(s, s);
  }
  return v;
}

// The first source settles F unless automatic numbering already did: base 5 with g = 100 and t = 3
// gives 205. The first base also replaces the zeros in base_low and base_high, since a minimum
// taken against 0 would stay 0.
void note_base(RowCopy& c, std::int64_t base) {
  if (!c.F_set) {
    c.F = static_cast<std::int64_t>(c.t - 1) * c.g + base;
    c.F_set = true;
  }
  c.base_low = c.any_base ? std::min(c.base_low, base) : base;
  c.base_high = c.any_base ? std::max(c.base_high, base) : base;
  c.any_base = true;
}

// Sets the expression variables of source slot a and evaluates the items again.
bool evaluate_for_source(RowCopy& c, std::int32_t a) {
  if (c.items.sel) TForm2::Set_hensuu_zah1(c.i, a);
  if (c.items.mot) TForm2::Set_hensuu_zah2(c.i, a);
  // With "kais" the items depend on the row too, so their evaluation is left to the row loop of
  // copy_rows, after the row variable is set.
  if (c.items.expressions() && !c.items.kais) return mesh::evaluate_items_in_copy(c.i, c.items);
  return true;
}

// The Cartesian and cylindrical copy; false after an error (the writer then undoes it all).
bool copy_rows(RowCopy& c, mesh::NodeCopyWriter& writer) {
  const bool graded = mesh::copy_is_graded(c.items, c.t, c.ratio);
  std::int32_t q = 0;
  // A copy of the order, taken before anything is placed. The loop overwrites face_order with new
  // slots and adds nodes to the table, and neither may alter the list being walked.
  const auto list = sources(c);
  // Progress is shown at about every third of the slots, for 9000 nodes at 3000, 6000 and 9000.
  // The minimum of 2 keeps the modulo below from dividing by 0 in a small model.
  const std::int64_t every = std::max<std::int64_t>(node_count / 3, 2);
  for (const auto& [p, a] : list) {
    if (!c.has_line && p % every == 0) mesh::progress_at(p);
    ++q;
    if (static_cast<std::size_t>(q) < node_color_key.size()) node_color_key[static_cast<std::size_t>(q)] = node_label[static_cast<std::size_t>(a)];
    if (!evaluate_for_source(c, a)) return false;
    // Automatic numbers follow the position in the line or, without a line, the slot, so gaps in
    // the selection leave gaps in the numbers. Otherwise the source's own number is the base.
    const std::int64_t base = c.automatic ? c.B + p : node_label[static_cast<std::size_t>(a)];
    note_base(c, base);
    std::array<double, 3> S = mesh::point_in_system(a, c.kind);
    if (graded) mesh::grade_copy_source(c.items, S, c.t, c.ratio);
    for (int W = c.W0; W <= c.t; ++W) {
      if (c.items.kais) {
        TForm4::Set_hensuu_kai(c.i, W);
        S = mesh::point_in_system(a, c.kind);  // a row written on the source itself moves it on
        if (!mesh::evaluate_items_in_copy(c.i, c.items)) return false;
      }
      const auto point = mesh::copy_row_point(c.items, S, W, c.t, graded, c.P);
      std::int32_t slot = 0;
      const auto e = writer.place(static_cast<std::int64_t>(W - 1) * c.g + base, a, mesh::system_to_global(point, c.kind), &slot);
      if (e != mesh::PlaceError::none) {
        mesh::say_selected_place_error(c.i, e, c.kind == 11);
        return false;
      }
      // Records the slots of the first written row in line order; make_bands runs afterwards and
      // relies on this. Later rows are not stored.
      if (W == c.W0 && c.has_line) face_order[static_cast<std::size_t>(q)] = slot;
    }
  }
  return true;
}

// The spherical copy: every selected node moved along the ray from the centre towards radius R.
bool copy_spherical(RowCopy& c, mesh::NodeCopyWriter& writer) {
  const std::array<double, 3> C = scr_csys.origin;
  const double R = c.items.value[0];
  const bool graded = c.ratio != 1 && c.t > 2;
  for (std::int32_t a = 1; a <= node_count; ++a) {
    if (!node_flag.at(static_cast<std::size_t>(a), 2)) continue;
    const std::int64_t base = node_label[static_cast<std::size_t>(a)];
    note_base(c, base);
    const auto S = mesh::node_position(a);
    const double d = std::hypot(S[0] - C[0], S[1] - C[1], S[2] - C[2]);
    // A node in the centre has no ray to move along, and R / d would divide by zero.
    if (d == 0) {
      TForm2::Write_Message(c.i, J("エラー　節点座標が、球座標中心と一致するので、処理できません。"));
      return false;
    }
    // Fills the t - 2 points between the source and its end point, one axis at a time, and the row
    // loop reads them back for this source. With the centre at 0, a source at x = 2 and R = 10,
    // the end point is 2 * 10 / 2 = 10.
    if (graded)
      for (int k = 0; k < 3; ++k) TForm2::Fill_Node_Fill_KX(k + 1, c.t - 2, S[k], C[k] + (S[k] - C[k]) * R / d, c.ratio);
    for (int W = 2; W <= c.t; ++W) {
      // Share of the way covered by row W: for t = 3, row 2 gets 0.5 and row 3 gets 1, so the last
      // row lies at the full distance.
      const double f = double(W - 1) / double(c.t - 1);
      const auto point = graded ? std::array<double, 3>{mesh::graded(W - 1, 1), mesh::graded(W - 1, 2), mesh::graded(W - 1, 3)}
                                : mesh::spherical_row_point(S, C, d, R, f);
      const auto e = writer.place(static_cast<std::int64_t>(W - 1) * c.g + base, a, point);
      if (e != mesh::PlaceError::none) {
        mesh::say_selected_place_error(c.i, e, c.kind == 11);
        return false;
      }
    }
  }
  return true;
}

// The elements of the line; the room was checked before the copy.
void make_bands(const RowCopy& c, std::int32_t q) {
  if (c.n12 < 1 || c.n12 > 4 || !c.has_line) return;
  if (c.kind == 12) {
    say(c.i, "ERROR not acceptable use of 12th item", J("入力⑫は利用できません"));
    return;
  }
  // With W0 = 1 all t rows are new and q is passed as it is; with W0 = 2 there are t - 1 new rows
  // and q is passed negative. band_room counts with the same pairs, so both must be changed
  // together.
  if (c.W0 == 1) TForm3::elem_set_node_copy_s(c.i, c.t, static_cast<int>(c.g), c.n12, q);
  else TForm3::elem_set_node_copy_s(c.i, c.t - 1, static_cast<int>(c.g), c.n12, -q);
}

// Asked before any node is placed, so that a full element table ends the command with the model
// unchanged. The first test lets through the cases in which make_bands makes no elements.
bool band_room(const RowCopy& c) {
  if (c.n12 < 1 || c.n12 > 4 || !c.has_line || c.kind == 12) return true;
  const std::int64_t made = c.W0 == 1 ? mesh::band_element_count(c.t, c.n) : mesh::band_element_count(c.t - 1, -c.n);
  if (mesh::elem_room(made)) return true;
  mesh::say_elem_table_full(c.i);
  return false;
}

// With a line the first and last new numbers are handed over, without one the lowest and highest
// base moved to the last row: bases 3 to 8 with g = 100 and t = 3 give 203 and 208.
void hand_over_rows(RowCopy& c, std::int64_t last) {
  const std::int64_t rows = static_cast<std::int64_t>(c.t - 1) * c.g;
  const std::int64_t first = c.has_line ? c.F : c.base_low + rows;
  const std::int64_t second = c.has_line ? last : c.base_high + rows;
  for (const auto& [cell, value] : {std::pair<int, std::int64_t>{10, first}, {11, second}}) {
    const std::string name = mesh::hand_over_number(c.i, cell, value, true);
    if (name.empty()) continue;
    c.text_en += "  Temporary " + name + "=" + num(value);
    c.text_ja += J("  変数 ") + name + "=" + num(value);
  }
}

void report(RowCopy& c) {
  c.text_en += "  start2=" + num(c.W0);
  c.text_ja += "  start2=" + num(c.W0);
  const std::string en = "NodeCopy (copy=" + num(c.t) + "   node addtion=" + num(c.g) + " " + c.order_text;
  const std::string ja = J("節点コピー（コピー数=") + num(c.t) + J(" 　節点増分=") + num(c.g) + " " + c.order_text;
  say(c.i, en + c.system_en + " " + c.text_en, ja + c.system_ja + " " + c.text_ja);
}

// Reads cells 1, 2 and 9; false when the command ends here (another form ran, or a refusal).
bool read_counts(RowCopy& c, bool& scale) {
  const int i = c.i;
  const std::string c1 = cell_lower(1);
  // The scale word takes the place of the count, so cell 1 is not read as a number then.
  scale = one_of(c1, {"sunpou", "scale"});
  c.t = scale ? 2 : mesh::read_copy_count(i);
  if (scr_error_stop) return false;
  if (c.t == -2) {
    TForm2::Set_Node_Copy_s2(i, -2);
    return false;
  }
  // Grading needs a row between the source and the last one, so the ratio is read only above two
  // rows; a ratio of 0 counts as 1, which means even spacing.
  if (!scr_field[9].empty() && c.t > 2) {
    c.ratio = TForm2::Buf_To_Float(i, scr_field[9]);
    if (c.ratio == 0) c.ratio = 1;
  }
  c.carry = scr_temp_mark;
  c.kind = mesh::input_system_kind();
  c.automatic = one_of(cell_lower(2), {"auto", "autor", "auton", "autoa"});
  if (!c.automatic) {
    c.g = TForm2::Buf_to_Int(i, scr_field[2]);
    if (c.g == 0) {
      // With no number step the copy rewrites the source nodes. A count of 1 is raised to 2 so
      // that run does not leave it out as a copy without new rows.
      if (c.t == 1) c.t = 2;
      if (one_of(cell_lower(4), {"sunpou", "scale"})) scale = true;
    }
  }
  return !scr_error_stop;
}

// Checks come first, then the line, the numbers and the element room, and only then are nodes
// placed. That order matters: the numbering needs n from the line, band_room needs the final W0,
// and the refusals before the writer leave the nodes untouched.
void run(int i) {
  const std::string c8 = cell_lower(8);
  if (c8 == "j" || c8 == "jw") {
    TForm3::Set_Node_copy_r(i);
    return;
  }
  if (TForm2::Nsel_s() == 0) {
    say(i, "ERROR ERROR No Nodes Selected", J("エラー　(sall) コピー元、節点が存在しません"));
    return;
  }
  RowCopy c;
  c.i = i;
  bool scale = false;
  if (!read_counts(c, scale)) return;
  c.items = mesh::read_copy_items();
  mesh::keep_letters(c.items, "mki");
  if (scale) {
    if (c.items.expressions()) {
      say(i, "Error Error wrong　usage of sunpou or xmot", J("エラー　sunpou　利用したとき　xmot　等は使えません"));
      return;
    }
    TForm5::set_node_copy_scale(i, c.kind);
    return;
  }
  if (c.t < 1) {
    say(i, "Error Error quit node generation because first input value is less than 0",
        J("エラー１番目の値が２以上でないため、処理しません。"));
    return;
  }
  // Items with expression words or "kais" are evaluated for every source or row instead.
  if (!c.items.expressions() && !c.items.kais && !mesh::evaluate_copy_items(i, c.items)) return;
  if (!items_accepted(c)) return;
  if (c.kind == 0) {
    c.system_en = " Global";
    c.system_ja = J(" 全体系");
  } else if (c.kind == 11) {
    c.system_en = " Circle";
    c.system_ja = J(" 円筒系");
  }
  if (!system_accepted(c)) return;
  mesh::ensure_node_index();
  mesh::describe_row_items(c.items, c.text_en, c.text_ja);
  // With end values or mirroring in a "kais" copy, row 1 is computed and written like the others.
  // Its number is (1 - 1) * g + base, the source itself when numbering is not automatic, which is
  // why copy_rows reads the source again for each row.
  if (c.items.kais && (c.items.end_value || c.items.mirror)) {
    c.P = 0;
    c.W0 = 1;
  }
  if (c.t == 1) {
    say(i, "Omit Copy process because copy number eq. to 1", J("コピー数１です　コピーは実施しません"));
    return;
  }
  const mesh::ProgressShown progress(node_count);
  if (!make_line(c)) return;
  // "autoa" always starts the new numbers at row 1, plain "auto" only in side block mode; the
  // other automatic words keep the W0 already set.
  if (c.automatic) number_automatically(c, cell_lower(2) == "autoa" || (cell_lower(2) == "auto" && scr_side_block_mode));
  if (!band_room(c)) return;
  mesh::NodeCopyWriter writer(c.carry && c.kind != 12, true);
  const std::int32_t q = c.has_line ? c.n : 0;
  // Leaving here skips keep(), so a copy that failed halfway is taken back by the writer. Bands,
  // variables and the message follow only after a complete copy.
  if (!(c.kind == 12 ? copy_spherical(c, writer) : copy_rows(c, writer))) return;
  writer.keep();
  c.text_en += c.kind == 12 ? " (spherical)" : c.kind == 11 ? " (cylindrycal)" : " (Global)";
  c.text_ja += c.kind == 12 ? J(" (球座標)") : c.kind == 11 ? J(" (円筒系)") : J(" (直交系)");
  make_bands(c, q);
  hand_over_rows(c, writer.last_label());
  report(c);
}

}  // namespace

void TForm2::Set_Node_Copy_s(int i) { run(i); }

}  // namespace rv
