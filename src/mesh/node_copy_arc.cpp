// The arc copy keeping the width ("j" or "jw" in cell 8): a row of nodes is carried onto a
// circle of radius |R| about the axis of the cylindrical input system, each node keeping its
// distance from the plane through the axis at the row's middle angle ("j"), or spread at an
// equal pitch of 360 / p degrees ("jw"); rows in between lie on the straight lines from the
// sources to their targets, evenly or graded.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/model_queries.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/element_bands.h"
#include "mesh/grading.h"
#include "mesh/mesh_text.h"
#include "mesh/node_copy.h"
#include "mesh/node_copy_core.h"
#include "mesh/node_lines.h"
#include "mesh/node_table.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::num;
using mesh::real;
using mesh::say;
using words::J;

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// One place of the row: the slot of its source (0: the number does not exist) and its number.
struct Place {
  std::int32_t slot = 0;
  std::int64_t number = 0;
};

struct Arc {
  int t = 0;
  double R = 0, a = 0, p = 0, ratio = 1;
  int n12 = 0;
  bool pitch = false, selected = false, automatic = false;
  std::int64_t g = 0, B = 0, F = 0;
  int sign = 1;                 // direction of the order word (selected form)
  std::vector<Place> row;       // places 1 .. n in row[0 .. n-1]
  double TH1 = 0, TH2 = 0, W = 0, S = 1, s = 0;
  int D = 1;
  int W0 = 2;
  mesh::SourceRange range;      // range form
  std::string kakud;            // angle of the first target (range form)
};

double angle_of(std::int32_t slot) { return mesh::point_in_system(slot, 11)[1]; }

// The angle of a node on the continuous side of the seam at ±180°: θ or θ - 360.
double seam_angle(double theta) {
  double turned = theta + 180;
  if (turned > 180) turned -= 360;
  return turned - 180;
}

// Angles of the row as the middle angle sees them: every angle moved off the seam when a node
// of the row lies below -135°.
std::vector<double> row_angles(const std::vector<std::int32_t>& slots) {
  std::vector<double> th;
  bool near_seam = false;
  for (std::int32_t s : slots) {
    th.push_back(angle_of(s));
    near_seam = near_seam || th.back() < -135;
  }
  if (near_seam)
    for (double& v : th) v = seam_angle(v);
  return th;
}

bool near_angle(double w, double th, double tol) {
  return std::abs(w - th) < tol || std::abs(w - th - 360) < tol || std::abs(w - th + 360) < tol;
}

// Steps 8 to 11: middle place, snapping, opening angle and direction.
void settle_angles(Arc& c) {
  const int n = static_cast<int>(c.row.size());
  c.S = (n + 1) / 2.0;
  const double tol = node_tolerance * 0.1;
  if (near_angle(c.W, c.TH1, tol)) c.W = c.TH1, c.S = 1;
  if (near_angle(c.W, c.TH2, tol)) c.W = c.TH2, c.S = n;
  c.s = c.sign * c.a;
  if (c.TH2 > c.TH1 && c.sign == 1 && c.TH1 > -90 && c.TH1 < 0) c.s = -c.a;
  if (c.TH2 < c.TH1 && c.sign == -1 && c.TH1 > 0 && c.TH1 < 90) c.s = c.a;
  c.D = 1;  // also when both ends lie at one angle
  if (c.TH2 > c.TH1) c.D = c.TH2 - c.TH1 > 180 ? -1 : 1;
  if (c.TH2 < c.TH1) c.D = c.TH1 - c.TH2 > 180 ? 1 : -1;
}

// Target point of place q (1-based) for a source at slot a; false when the width of the
// node does not fit the radius.
bool target_of(int i, const Arc& c, int q, std::int32_t a, std::array<double, 3>& T, double& angle) {
  const int n = static_cast<int>(c.row.size());
  const auto rtz = mesh::point_in_system(a, 11);
  double Y;
  if (c.pitch) {
    Y = (q - c.S) * 360.0 / c.p * c.D;
  } else {
    const double w = rtz[0] * std::sin((rtz[1] - c.W) * kDegree);
    if (std::abs(w) > std::abs(c.R)) {
      say(i, "ERROR ERROR node " + num(node_label[a]) + " lies " + real(std::abs(w)) + " from the middle plane, beyond R=" + real(std::abs(c.R)),
          J("エラー　節点 ") + num(node_label[a]) + J(" の中央面からの距離 ") + real(std::abs(w)) + J(" が半径Ｒ=") +
              real(std::abs(c.R)) + J(" を超えるため、円弧上に置けません"));
      return false;
    }
    Y = std::asin(w / std::abs(c.R)) / kDegree;
    if (n > 1) Y += (c.S - q) * 2 * c.s / (n - 1);
  }
  angle = c.W + Y;
  T = mesh::system_to_global({std::abs(c.R), angle, rtz[2]}, 11);
  return true;
}

// Places the rows of every existing place; false after the message of an error.
bool place_arc_rows(int i, Arc& c, mesh::NodeCopyWriter& w) {
  const int n = static_cast<int>(c.row.size());
  const bool graded = c.ratio != 1.0 && c.t > 2;
  for (int q = 1; q <= n; ++q) {
    Place& place = c.row[static_cast<std::size_t>(q - 1)];
    const std::int32_t a = place.slot;
    if (a == 0) continue;
    std::array<double, 3> T;
    double angle;
    if (!target_of(i, c, q, a, T, angle)) return false;
    if (c.kakud.empty() && !c.selected) c.kakud = " kakud=" + real(angle);
    const auto src = mesh::node_position(a);
    if (graded)
      for (int k = 0; k < 3; ++k) TForm2::Fill_Node_Fill_KX(k + 1, c.t - 2, src[k], T[k], c.ratio);
    for (int W = c.W0; W <= c.t; ++W) {
      const std::int64_t label =
          c.automatic ? c.B + q + static_cast<std::int64_t>(W - 1) * n : place.number + static_cast<std::int64_t>(W - 1) * c.g;
      std::array<double, 3> p = src;
      if (graded && W > 1) {
        for (int k = 0; k < 3; ++k) p[k] = mesh::graded(W - 1, k + 1);
      } else if (c.t > 1) {
        const double f = double(W - 1) / double(c.t - 1);
        for (int k = 0; k < 3; ++k) p[k] = (1 - f) * src[k] + f * T[k];
      }
      std::int32_t slot = 0;
      const mesh::PlaceError e = w.place(label, a, p, &slot);
      if (e == mesh::PlaceError::label_too_high) {
        say(i, "ERROR ERROR Exceed limitation node number " + num(cap_node_label),
            J("エラー　節点番号上限 ") + num(cap_node_label) + J(" を超えました"));
        return false;
      }
      if (e == mesh::PlaceError::table_full) {
        say(i, "Error Error Total number of nodes exceed limitation ", J("エラー　節点数が") + num(cap_count) + J("を超えています。"));
        return false;
      }
      if (e != mesh::PlaceError::none) {
        mesh::say_place_error(i, e);
        return false;
      }
      if (c.selected && c.automatic && W == 1) face_order[static_cast<std::size_t>(q)] = slot;
    }
  }
  return true;
}

// Range form: the places n1, n1 + h, ..., n2 and the middle angle; false after a refusal.
bool range_row(int i, Arc& c) {
  mesh::SourceRange& r = c.range;
  r.n1 = TForm2::Buf_to_Int(i, scr_field[3]);
  r.n2 = scr_field[4].empty() ? r.n1 : TForm2::Buf_to_Int(i, scr_field[4]);
  r.h = scr_field[5].empty() ? 1 : TForm2::Buf_to_Int(i, scr_field[5]);
  if (r.h == 0) r.h = 1;
  if (scr_error_stop || !mesh::check_range_steps(i, r, mesh::kCopyRangeTexts) || !mesh::range_has_sources(i, r)) return false;
  std::vector<std::int32_t> existing;
  for (std::int64_t k = 1; k <= r.places(); ++k) {
    const std::int64_t s = r.number(k);
    const std::int32_t a = s > 0 ? mesh::node_slot(s) : 0;
    c.row.push_back({a, s});
    if (a) existing.push_back(a);
  }
  const std::vector<double> th = row_angles(existing);
  double TH1 = th.front(), TH2 = th.back();
  const std::string expression = scr_field[2].size() > 4 && mesh::is_auto_word(scr_field[2]) ? scr_field[2].substr(4) : "";
  if (!expression.empty()) {
    c.W = TForm2::Buf_To_Float(i, expression);
    if (scr_error_stop) return false;
  } else {
    if (TH2 - TH1 > 240) TH2 -= 360;
    if (TH1 - TH2 > 240) TH1 -= 360;
    c.W = (TH1 + TH2) / 2;
  }
  // The end angles are the plain angles of the first and the last existing source.
  c.TH1 = angle_of(existing.front());
  c.TH2 = angle_of(existing.back());
  return true;
}

// Order words of cell 4 for the selected-nodes form: the ordering key (1 to 3 a global
// coordinate, 4 the node number) and the direction.
bool order_word(const std::string& word, int& key, int& sign) {
  static const struct {
    const char* word;
    int key, sign;
  } orders[] = {{"node", 4, 1}, {"+node", 4, 1}, {"-node", 4, -1}, {"x", 1, 1},  {"+x", 1, 1},  {"-x", 1, -1},
                {"y", 2, 1},    {"+y", 2, 1},    {"-y", 2, -1},    {"z", 3, 1},  {"+z", 3, 1},  {"-z", 3, -1}};
  for (const auto& o : orders)
    if (word == o.word) {
      key = o.key;
      sign = o.sign;
      return true;
    }
  return false;
}

// Selected-nodes form: the row is the node line of the selected nodes; false after a refusal.
bool selected_row(int i, Arc& c) {
  int key = 0;
  if (!order_word(mesh::cell_lower(4), key, c.sign)) {
    say(i, "ERROR ERROR sellected Nodes numbers are not good for constructing elements",
        J("エラー　選択点の、節点番号並びが不規則で、要素を作成できません　　入力④を設定するか、他の方法で作成願います"));
    return false;
  }
  std::vector<std::int32_t> selected;
  for (std::int32_t s = 1; s <= node_count; ++s)
    if (node_flag.at(s, 2)) selected.push_back(s);
  const int n = selected.empty() ? 0 : TForm3::line_get_all(i, 0, key * c.sign, true);
  if (n < 1) {
    say(i, "ERROR ERROR No Nodes Selected", J("エラー　(sall) コピー元、節点が存在しません"));
    return false;
  }
  const std::vector<double> th = row_angles(selected);
  double TH1 = *std::min_element(th.begin(), th.end()), TH2 = *std::max_element(th.begin(), th.end());
  for (int q = 1; q <= n; ++q) {
    const std::int32_t slot = face_order[static_cast<std::size_t>(q)];
    c.row.push_back({slot, node_label[slot]});
  }
  if (!scr_field[5].empty()) {
    c.W = TForm2::Buf_To_Float(i, scr_field[5]);
  } else {
    if (TH2 - TH1 > 240) TH2 -= 360;
    c.W = (TH1 + TH2) / 2;
  }
  c.TH1 = angle_of(c.row.front().slot);
  c.TH2 = angle_of(c.row.back().slot);
  return true;
}

// Bands between the node line and its copies.
void selected_bands(int i, const Arc& c) {
  TForm3::elem_set_node_copy_s(i, c.t, static_cast<int>(c.g), c.n12, static_cast<int>(c.row.size()));
}

// Element rows of the range form: a radius of 0 or less leaves out the band next to the
// source row when the rows are numbered by cell 2.
int band_rows(const Arc& c) { return c.automatic || c.R > 0 ? c.t : -(c.t - 1); }

// Room for the bands in the element table, checked before any node is written.
bool arc_band_room(int i, const Arc& c) {
  const int n = static_cast<int>(c.row.size());
  if (c.selected) {
    if (mesh::elem_room(mesh::band_element_count(c.t, n))) return true;
    mesh::say_elem_table_full(i);
    return false;
  }
  const mesh::SourceRange rows = c.automatic ? mesh::SourceRange{c.B + 1, c.B + n, 1} : c.range;
  return mesh::band_room(i, band_rows(c), rows, c.n12);
}

// Bands between the rows of the range form. A radius of 0 or less leaves out the band next
// to the source row when the rows are numbered by cell 2.
void range_bands(int i, const Arc& c) {
  const mesh::SourceRange& r = c.range;
  const int n = static_cast<int>(c.row.size());
  if (c.automatic) {
    TForm3::elem_set_node_copy(i, c.t, n, static_cast<int>(c.B + 1), static_cast<int>(c.B + n), 1, c.n12);
    return;
  }
  TForm3::elem_set_node_copy(i, band_rows(c), static_cast<int>(c.g), static_cast<int>(r.n1), static_cast<int>(r.n2),
                             static_cast<int>(r.h), c.n12);
}

}  // namespace

void TForm3::Set_Node_copy_r(int i) {
  Arc c;
  const std::string cell8 = mesh::cell_lower(8);
  const std::string cell7 = mesh::cell_lower(7);
  c.pitch = cell8 == "jw";
  if (cell7 != "j") (c.pitch ? c.p : c.a) = TForm2::Buf_To_Float(i, scr_field[7]);
  if (mesh::run_stopped()) return;
  if (mesh::input_system_kind() != 11) {
    say(i, "ERROR ERROR please set to  cylind coordinate.  ", J("エラー　円筒系に設定されていません"));
    return;
  }
  c.pitch = c.pitch && std::abs(c.p) > 1;
  c.t = mesh::read_copy_count(i);
  c.R = TForm2::Buf_To_Float(i, scr_field[6]);
  if (scr_error_stop) return;
  if (!(std::abs(c.R) >= node_tolerance)) {
    say(i, "ERROR ERROR R is not deined. ", J("エラー　半径Ｒを設定願います"));
    return;
  }
  mesh::ensure_node_index();
  if (!scr_field[9].empty() && c.t > 2) {
    c.ratio = TForm2::Buf_To_Float(i, scr_field[9]);
    if (c.ratio == 0) c.ratio = 1;
  }
  c.n12 = scr_field[12].empty() ? 0 : TForm2::Buf_to_Int(i, scr_field[12]);
  if (scr_error_stop) return;
  c.automatic = mesh::is_auto_word(scr_field[2]);
  if (!c.automatic) {
    c.g = TForm2::Buf_to_Int(i, scr_field[2]);
    if (scr_error_stop) return;
  }
  c.selected = mesh::cell_lower(3) == "sall";
  if (c.selected) {
    if (!selected_row(i, c)) return;
  } else if (!range_row(i, c)) {
    return;
  }
  settle_angles(c);
  const int n = static_cast<int>(c.row.size());
  if (c.automatic) {
    c.B = TForm2::Nodemax();
    c.g = n;
    c.F = c.B + static_cast<std::int64_t>(c.t - 1) * n + 1;
  } else {
    c.F = static_cast<std::int64_t>(c.t - 1) * c.g + c.row.front().number;
  }
  c.W0 = c.selected || c.automatic ? 1 : 2;
  const bool bands = c.n12 >= 1 && c.n12 <= 4 && c.t > 1;
  if (bands && !arc_band_room(i, c)) return;
  mesh::NodeCopyWriter writer(false, true);
  if (!place_arc_rows(i, c, writer)) return;
  writer.keep();
  if (bands) c.selected ? selected_bands(i, c) : range_bands(i, c);
  std::string variables;
  if (const std::string name = mesh::hand_over_number(i, 10, c.F, true); !name.empty())
    variables += mesh::variable_text(1, name, c.F);
  const std::int64_t last = writer.last_label();
  if (const std::string name = mesh::hand_over_number(i, 11, last, true); !name.empty())
    variables += mesh::variable_text(2, name, last);
  std::string report;
  if (c.selected)
    report = J("選択点の幅そのまま、円弧コピー　　コピー先のＲ=") + real(std::abs(c.R)) + " TH1=" + real(c.TH1) + " TH2=" +
             real(c.TH2) + " TH3=" + real(c.W) + " naka=" + real(c.S);
  else
    report = J("節点") + num(c.range.n1) + J("～") + num(c.range.n2) + J("を、幅そのままで、円弧コピー　　コピー先のＲ=") +
             real(std::abs(c.R)) + " TH1=" + real(c.TH1) + " TH2=" + real(c.TH2) + " TH3=" + real(c.W) +
             " naka=" + real(c.S) + " dami=" + num(c.D) + " kizami=" + real(c.p) + c.kakud;
  TForm2::Write_Message(i, report + J(" 追加開き角度=") + real(c.s) + " " + variables);
}

}  // namespace rv
