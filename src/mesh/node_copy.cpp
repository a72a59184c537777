/*
 * Makes rows of new nodes from a numbered range of sources. Set_Node_Copy reads the cells into a
 * CopyRequest and a CopyItems, sends the special forms elsewhere, and works through the refusals
 * before anything is written. RangeCopy then goes source by source, computing a number and a point
 * for each row and passing them to the NodeCopyWriter. Only after a full run come writer.keep(),
 * the element bands, the two result variables and the report. Lookups by number rely on
 * ensure_node_index having run, and scr_error_stop is tested after cells are read because a failed
 * expression shows up there.
 */
#include "mesh/node_copy.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/model_queries.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/coordinate_variables.h"
#include "mesh/element_bands.h"
#include "mesh/grading.h"
#include "mesh/mesh_text.h"
#include "mesh/node_copy_core.h"
#include "mesh/node_table.h"
#include "selection/selection_model.h"
#include "shell/number_text.h"

namespace rv {

namespace {

using mesh::CopyItems;
using mesh::num;
using mesh::real;
using mesh::say;
using mesh::SourceRange;
using words::J;

// An item equal to this value makes read_request end the command without a message.
constexpr std::int32_t kMissing = -123456789;

// What the cells of the command give.
struct CopyRequest {
  int kind = 0;      // input system
  // With t = 3 and W0 = 2, two rows are made, W = 2 and W = 3.
  int t = 0;         // rows including the source row
  // Distance between the numbers of one source in neighbouring rows.
  std::int64_t g = 0;
  SourceRange range;
  std::int64_t u = 1;  // source places
  int n12 = 0;         // element form
  bool automatic = false;
  std::int64_t B = 0;  // base of automatic numbering
  // 2 leaves the source row alone; 1 places row 1 as well, for automatic numbering and for "kais"
  // end values.
  int W0 = 2;          // first row made
  double ratio = 1;
  double P = 1;        // weight of the source coordinate in "kais" copies
  // Number of source place k in row W. Automatic with B = 100 and u = 5: place 2 gets 102 in row 1
  // and 107 in row 2. Otherwise source 11 with g = 20 gets 51 in row 3, and row 1 is the source's
  // own number.
  std::int64_t number(std::int64_t k, std::int64_t s, int W) const {
    return automatic ? B + k + static_cast<std::int64_t>(W - 1) * u : s + static_cast<std::int64_t>(W - 1) * g;
  }
};

std::string copy_value_text(double v) { return TForm1::henkan_xxx_keta_e2(v, 10, 2); }

// The description of the items; numbers as the report writes them.
std::string describe_items(const CopyItems& it) {
  const bool en = mesh::en();
  const std::string s = it.expressions() || it.kais ? (en ? std::string(" from calculation ") : J(" 算術計算")) : " ";
  static const char* const axis[] = {"X", "Y", "Z"};
  std::string d;
  // Without letters the three values are increments from row to row; with letters each axis is
  // described separately.
  if (!it.letter_mode()) {
    if (en) {
      d = "(X,Y,Z) Add (Coordinate set to ";
      for (double v : it.value) d += copy_value_text(v) + ",";
      return d + ") at Each Copy ";
    }
    d = J(" 座標増分=(");
    for (double v : it.value) d += copy_value_text(v) + ",";
    return d + ")";
  }
  if (en) d = "Coordinate set to ";
  for (int a = 0; a < 3; ++a) {
    const std::string x = axis[a];
    if (it.keep[a]) {
      d += en ? x + " Original " : x + J("座標は元の値 ");
      continue;
    }
    const std::string v = copy_value_text(it.value[a]) + s;
    if (it.end_value) d += en ? x + " " + v : x + J("座標は") + v;
    if (it.mirror) d += en ? x + " Mirror at " + v : x + J("座標対称値は") + v;
    if (it.end_increment) d += en ? x + " Add " + v : J("最終") + x + J("座標増分 ") + v;
  }
  return d;
}

// Reads cells 1 to 5, 9 and 12; false when the command ends quietly (an expression error, a
// missing item, an error on show).
bool read_request(int i, CopyRequest& q) {
  q.kind = mesh::input_system_kind();
  q.n12 = scr_field[12].empty() ? 0 : TForm2::Buf_to_Int(i, scr_field[12]);
  if (scr_error_stop) return false;
  q.t = mesh::read_copy_count(i);
  if (scr_error_stop) return false;
  q.range.n1 = TForm2::Buf_to_Int(i, scr_field[3]);
  if (scr_error_stop) return false;
  // An empty cell 4 means a single source node.
  q.range.n2 = scr_field[4].empty() ? q.range.n1 : TForm2::Buf_to_Int(i, scr_field[4]);
  if (scr_error_stop) return false;
  q.range.h = scr_field[5].empty() ? 1 : TForm2::Buf_to_Int(i, scr_field[5]);
  if (scr_error_stop) return false;
  // A step of 0 becomes 1, because places() and the remainder check divide by |h|.
  if (q.range.h == 0) q.range.h = 1;
  if (mesh::run_stopped()) return false;
  return q.t != kMissing && q.range.n1 != kMissing && q.range.n2 != kMissing && q.range.h != kMissing;
}

// Hands the copy over to the normal-offset form, or refuses a misplaced "n".
void normal_offset(int i, const CopyRequest& q, const CopyItems& it) {
  const bool placed = it.letter[0] != 'n' && it.letter[1] == 'n' && it.letter[2] == 'n';
  if (placed && q.kind == 11) {
    TForm2::Set_Node_copy_n(i, q.t, static_cast<int>(q.g), static_cast<int>(q.range.n1), static_cast<int>(q.range.n2),
                            static_cast<int>(q.range.h), q.n12, it.value[0]);
    return;
  }
  std::string en, ja;
  if (!placed) en += "Error illegurar use of n. ", ja += J("エラー y,z増分を n とします。");
  if (q.kind != 11) en += "Error Please set cylindrcal coordinate.", ja += J("エラー 中心付近に向かう円筒系を指定願います");
  say(i, en, ja);
}

// The refusals of the item combinations; false after one.
bool check_items(int i, const CopyRequest& q, const CopyItems& it) {
  if (it.expressions() || it.kais) {
    if (it.sel && it.mot) {
      say(i, "error error. Use of both xmot and xsel is not acceptable", J("エラー　混在はできません　どちらかに統一願います"));
      return false;
    }
    if (it.mirror) {
      say(i, J("error error. Input item 6 to 7 must be m or k　　　Symmetry cannot be acceptabl"), J("エラー 対称コピーでは利用できません"));
      return false;
    }
    // The comparison with an empty array is true when none of the three items has a letter. Such a
    // "kais" copy passes only with a number increment of 0.
    if (it.kais && q.g != 0 && it.letter == std::array<char, 3>{}) {
      say(i, "error error. Input item 6to7 must be m or k", J("エラー　入力⑥⑦⑧いずれかは　m か k でなくてはなりません"));
      return false;
    }
  }
  if (it.modes_used() > 1) {
    say(i, "ERROR ERROR X-Y-Z Additions are wrong", J("エラー　Z増分Y増分Z増分　設定にミスがあります　kとmの混在利用"));
    return false;
  }
  // In the cylindrical system mirroring is for θ and z, so the first item must carry the letter i.
  if (q.kind == 11 && it.mirror && it.letter[0] != 'i') {
    say(i, "ERROR ERROR Symmetry copy is not acceptable", J("エラー　対称性の利用は円筒径はYとZのみ可能です"));
    return false;
  }
  if (q.kind == 12) {
    // A spherical copy changes only the distance from the centre: the last two items must both be
    // m or both be k, and the first item, which gives the radius, must not have that same letter.
    const bool m = it.letter[1] == 'm' && it.letter[2] == 'm' && it.letter[0] != 'm';
    const bool k = it.letter[1] == 'k' && it.letter[2] == 'k' && it.letter[0] != 'k';
    if (!m && !k) {
      say(i, "error error. 7&8th input must be m",
          J("エラー　球座標のコピーは、Ｒのみ可能です　7,8番目は m か ｋ を指定願います。"));
      return false;
    }
    // The negated comparison also refuses NaN.
    if (!(it.value[0] > 0)) {
      say(i, "error error. value o 6th input must be greater than 0",
          J("エラー　球座標のコピーは、Ｒのみ可能です　6番目コピー先X座標0は設定不可です"));
      return false;
    }
  }
  return true;
}

// Rows of the copy; false (after its message) when the copy ends with an error.
class RangeCopy {
 public:
  // The request, items and writer are held by reference and must outlive this object. The items
  // are not const because they are evaluated again during the run.
  RangeCopy(int i, const CopyRequest& q, CopyItems& it, mesh::NodeCopyWriter& w) : i_(i), q_(q), it_(it), w_(w) {}

  bool run() {
    for (std::int64_t k = 1; k <= q_.u; ++k) {
      const std::int64_t s = q_.range.number(k);
      const std::int32_t a = s > 0 ? mesh::node_slot(s) : 0;
      // A missing source is skipped, but k still counts it. With automatic numbering from B = 100
      // and the second of three sources missing, row 1 gets 101 and 103, so the numbers keep the
      // pattern of the range.
      if (a == 0) continue;
      if (!(q_.kind == 12 ? spherical_source(k, s, a) : source(k, s, a))) return false;
    }
    return true;
  }
  std::int64_t first_of_last_row() const { return F_; }

 private:
  // Turns a writer error into its message; the false result stops the whole copy.
  bool place(std::int64_t label, std::int32_t a, const std::array<double, 3>& p) {
    const mesh::PlaceError e = w_.place(label, a, p);
    if (e == mesh::PlaceError::none) return true;
    mesh::say_place_error(i_, e);
    return false;
  }

  void note_last_row(std::int64_t label, int W) {
    // F_ keeps the first label met in row t. With B = 100, u = 5 and t = 3 that is 111, or 112
    // when the first source does not exist.
    if (q_.automatic && W == q_.t && F_ == 0) F_ = label;
  }

  bool source(std::int64_t k, std::int64_t s, std::int32_t a) {
    // These two calls take the source's slot and must come before the items are evaluated, which
    // happens anew for each source.
    if (it_.sel) TForm2::Set_hensuu_zah1(i_, a);
    if (it_.mot) TForm2::Set_hensuu_zah2(i_, a);
    if (it_.expressions() && !it_.kais && !mesh::evaluate_copy_items(i_, it_)) return false;
    if (scr_error_stop) return false;
    // Rows are worked out in the input system and converted to global only when placed, so a
    // cylindrical copy steps in r, θ and z.
    const std::array<double, 3> S = mesh::point_in_system(a, q_.kind);
    const bool graded = mesh::copy_is_graded(it_, q_.t, q_.ratio);
    // Prepared once per source, before the row loop uses it.
    if (graded) mesh::grade_copy_source(it_, S, q_.t, q_.ratio);
    for (int W = q_.W0; W <= q_.t; ++W) {
      const std::int64_t label = q_.number(k, s, W);
      note_last_row(label, W);
      if (it_.kais) {
        // "kais" items depend on the row, so the row number is set before each evaluation.
        TForm4::Set_hensuu_kai(i_, W);
        if (!mesh::evaluate_copy_items(i_, it_)) return false;
      }
      const auto p = mesh::copy_row_point(it_, S, W, q_.t, graded, q_.P);
      if (!place(label, a, mesh::system_to_global(p, q_.kind))) return false;
    }
    return true;
  }

  bool spherical_source(std::int64_t k, std::int64_t s, std::int32_t a) {
    const auto S = mesh::node_position(a);
    const auto& C = scr_csys.origin;
    const double d = std::hypot(S[0] - C[0], S[1] - C[1], S[2] - C[2]);
    // A source at the centre has no direction, and d is a divisor below.
    if (d == 0) {
      TForm2::Write_Message(i_, J("エラー　節点座標が、球座標中心と一致するので、処理できません。"));
      return false;
    }
    const double R = it_.value[0];
    const bool graded = q_.ratio != 1.0 && q_.t > 2;
    if (graded)
      for (int c = 0; c < 3; ++c) TForm2::Fill_Node_Fill_KX(c + 1, q_.t - 2, S[c], C[c] + (S[c] - C[c]) * R / d, q_.ratio);
    for (int W = q_.W0; W <= q_.t; ++W) {
      const std::int64_t label = s + static_cast<std::int64_t>(W - 1) * q_.g;
      note_last_row(label, W);
      std::array<double, 3> p;
      if (graded && W > 1) {
        for (int c = 0; c < 3; ++c) p[c] = mesh::graded(W - 1, c + 1);
      } else {
        // The fraction runs from 0 at row 1 to 1 at row t; t = 5 and W = 3 give 0.5. The divisor
        // is not 0, because Set_Node_Copy returns earlier for counts below 2.
        p = mesh::spherical_row_point(S, C, d, R, double(W - 1) / double(q_.t - 1));
      }
      if (!place(label, a, p)) return false;
    }
    (void)k;
    return true;
  }

  int i_;
  const CopyRequest& q_;
  CopyItems& it_;
  mesh::NodeCopyWriter& w_;
  std::int64_t F_ = 0;
};

std::string system_word(int kind) {
  const bool en = mesh::en();
  if (kind == 11) return en ? " (Cylindrical)" : J(" (円筒系)");
  if (kind == 12) return en ? " (spherical)" : J(" (球座標系)");
  return en ? " (Global)" : J(" (直交系)");
}

std::string report_head(const CopyRequest& q, const CopyItems& it) {
  const SourceRange& r = q.range;
  if (!mesh::en())
    return J("節点コピー（コピー数=") + num(q.t) + J(" 節点増分=") + num(q.g) + J(" 節点番号") + num(r.n1) + J("～") +
           num(r.n2) + J("　選択区切=") + num(r.h) + ")";
  std::string head = "Node copy  =" + num(q.t) + (it.end_value ? "   Node Number " : "  Node Number ") + num(r.n1) +
                     " to " + num(r.n2) + " Step=" + num(r.h) + J("　Add=") + num(q.g);
  // The increments are left out for end values, which the description states per axis.
  if (!it.end_value)
    head += J("　 Add at (xyz)=(") + real(it.value[0]) + ", " + real(it.value[1]) + ", " + real(it.value[2]) + ")";
  return head;
}

}  // namespace

// The entries follow the field order of RangeTexts. The Japanese tails begin with the closing
// bracket because check_range_steps writes the step value before them.
const mesh::RangeTexts mesh::kCopyRangeTexts = {
    "Error Error value of the 3rd input must be smaller than 4th input. because step(5th input) is plus",
    ") のため、入力３番目＜＝入力４番目　でないといけません。",
    "Error Error value of the 4th input must be smaller than 3rd input. because step(5th input) is minus",
    ") のため、入力４番目＜＝入力３番目　でないといけません。",
    "Error Error value of the 5th input is wrong.  cannot be divided by step",
    "エラー　５番目の値に問題があります。割り切れません",
};

// Needs h other than 0. From 10 to 2 with step -4 this is 8 / 4 + 1 = 3 places: 10, 6 and 2.
std::int64_t mesh::SourceRange::places() const { return std::llabs(n2 - n1) / std::llabs(h) + 1; }

bool mesh::check_range_steps(int i, const SourceRange& r, const RangeTexts& texts) {
  if (r.h > 0 && r.n2 < r.n1) {
    say(i, texts.plus_en, J("エラー　ステップ値が正(") + num(r.h) + J(texts.plus_ja_tail));
    return false;
  }
  if (r.h < 0 && r.n1 < r.n2) {
    say(i, texts.minus_en, J("エラー　ステップ値が負(") + num(r.h) + J(texts.minus_ja_tail));
    return false;
  }
  // The last place must fall exactly on n2: 1 to 10 with step 4 is refused, since 9 % 4 is 1. A
  // single node passes with any step but 0.
  if (std::llabs(r.n2 - r.n1) % std::llabs(r.h) != 0) {
    say(i, texts.divide_en, J(texts.divide_ja));
    return false;
  }
  return true;
}

// One existing source is enough; the copy skips the missing ones. The node index must be ready
// before this call.
bool mesh::range_has_sources(int i, const SourceRange& r) {
  const std::int64_t u = r.places();
  for (std::int64_t k = 1; k <= u; ++k) {
    const std::int64_t s = r.number(k);
    if (s > 0 && node_slot(s) != 0) return true;
  }
  say(i, "Error Error node " + num(r.n1) + " to " + num(r.n2) + " step=" + num(r.h) + " does not exist.",
      J("エラー　コピー元、節点") + num(r.n1) + J("～") + num(r.n2) + J("が存在しません。　ステップ=") + num(r.h));
  return false;
}

bool mesh::band_room(int i, int ngen, const SourceRange& r, int n12) {
  if (n12 < 1 || n12 > 4) return true;
  // The sign of ngen is ignored. Three rows of five places need 2 * 4 = 8 elements.
  const std::int64_t rows = std::llabs(static_cast<std::int64_t>(ngen)) - 1;
  if (rows < 1 || elem_room(rows * (r.places() - 1))) return true;
  say_elem_table_full(i);
  return false;
}

void TForm2::Set_Node_Copy(int i) {
  // Tested before any other cell is read, because the arc form reads the cells in its own way.
  const std::string cell8 = mesh::cell_lower(8);
  if (cell8 == "j" || cell8 == "jw") {
    TForm3::Set_Node_copy_r(i);
    return;
  }
  CopyRequest q;
  if (!read_request(i, q)) return;
  SourceRange& r = q.range;
  q.u = r.places();
  std::int64_t F = 0;
  if (mesh::is_auto_word(scr_field[2])) {
    // Automatic numbering goes on from Nodemax() and makes row 1 too, so the sources themselves
    // are copied under new numbers. F must wait for the run, because the first source may be
    // missing.
    q.automatic = true;
    q.g = std::llabs(r.n2 - r.n1) + 1;
    q.B = Nodemax();
    q.W0 = 1;
  } else {
    q.g = Buf_to_Int(i, scr_field[2]);
    if (scr_error_stop) return;
    // First number of the last row: t = 3, g = 20 and n1 = 11 give 51.
    F = static_cast<std::int64_t>(q.t - 1) * q.g + r.n1;
  }
  // With g = 0 the rows use the sources' own numbers, so a count of 1 is raised to 2 for one row
  // to be made. F above stays right, because g = 0 makes it n1 for any count.
  if (q.g == 0 && q.t == 1) q.t = 2;
  if (r.n2 == r.n1 && r.h != 1) {
    say(i, "Error Error 5th input is wrong.  cannot be step", J("エラー　５番目の値に問題があります。割り切れません"));
    return;
  }
  if (q.t <= 0) {
    if (q.t == -2)
      Set_Node_Copy_m2(i);
    else
      say(i, "Error Error quit node generation because first input is less than 0", J("エラー１番目の値が不適です。処理しません。"));
    return;
  }
  // Grading needs at least one row between source and target, hence t > 2. A ratio of 0 is taken
  // as 1, which means even spacing.
  if (!scr_field[9].empty() && q.t > 2) {
    q.ratio = Buf_To_Float(i, scr_field[9]);
    if (scr_error_stop) return;
    if (q.ratio == 0) q.ratio = 1;
  }
  CopyItems it = mesh::read_copy_items();
  // Plain items are evaluated once here; expressions wait for each source and "kais" items for
  // each row.
  if (!it.expressions() && !it.kais && !mesh::evaluate_copy_items(i, it)) return;
  if (it.normal) {
    normal_offset(i, q, it);
    return;
  }
  if (!check_items(i, q, it)) return;
  // The lookups by number in range_has_sources and RangeCopy depend on this.
  mesh::ensure_node_index();
  if (!mesh::check_range_steps(i, r, mesh::kCopyRangeTexts)) return;
  std::string description = describe_items(it);
  if (q.t == 1) {
    say(i, "Omit Copy process because copy number eq. to 1", J("コピー数１です　コピーは実施しません"));
    return;
  }
  if (!mesh::range_has_sources(i, r)) return;
  // Here the evaluated values are the positions themselves, so the source coordinate gets weight 0
  // and row 1 is computed too.
  if (it.kais && it.end_value) q.P = 0, q.W0 = 1;
  // Checked before the writer exists, so a full element table refuses the copy with no node
  // written.
  if (q.automatic ? !mesh::band_room(i, q.t, {q.B + 1, q.B + q.u, 1}, q.n12) : !mesh::band_room(i, q.t, r, q.n12)) return;

  mesh::NodeCopyWriter writer(scr_temp_mark && q.kind != 12, false);
  RangeCopy copy(i, q, it, writer);
  // A failed run returns before writer.keep(), the bands and the variables.
  if (!copy.run()) return;
  if (q.automatic) F = copy.first_of_last_row();
  description += system_word(q.kind);
  writer.keep();
  if (q.n12 >= 1 && q.n12 <= 4 && q.t > 1) {
    if (q.automatic)
      TForm3::elem_set_node_copy(i, std::abs(q.t), static_cast<int>(q.u), static_cast<int>(q.B + 1),
                                 static_cast<int>(q.B + q.u), 1, q.n12);
    else
      TForm3::elem_set_node_copy(i, q.t, static_cast<int>(q.g), static_cast<int>(r.n1), static_cast<int>(r.n2),
                                 static_cast<int>(r.h), q.n12);
  }
  const std::int64_t last = writer.last_label();
  // Cells 10 and 11 can name variables for F and the last number; an empty name adds nothing to
  // the report.
  if (const std::string name = mesh::hand_over_number(i, 10, F, true); !name.empty())
    description += mesh::variable_text(1, name, F);
  if (const std::string name = mesh::hand_over_number(i, 11, last, true); !name.empty())
    description += mesh::variable_text(2, name, last);
  Write_Message(i, report_head(q, it) + " " + description);
}

}  // namespace rv
