/*
 * Builds the NISA thermal-stress deck as a list of text lines in memory and writes it in one go at
 * the end. Output_Stress_nisaFile settles the deck name first, then refreshes the node index that
 * stress_fixed_points needs, then appends the sections in deck order. Material values and fixed
 * points are computed apart from their text, in functions that return plain data. real_mat_set_Rv
 * stands alone: it rewrites the material numbers in the shared element table, which the element
 * and pressure lines read.
 */
#include "heat_exchanger/thermal_stress_deck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/element_regions.h"
#include "heat_exchanger/heat_cards_common.h"
#include "heat_exchanger/hx_messages.h"
#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/temperature_sensors.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "params/output_item_text.h"
#include "platform/files.h"
#include "shell/file_names.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"

namespace rv {

double hx_title_v0_code = 0, hx_title_v3 = 0, hx_title_v4 = 0, hx_title_v8 = 0, hx_title_v9 = 0, hx_title_v10 = 0,
       hx_title_v12 = 0;
std::vector<std::string> out_nisa_head;

namespace hx {

std::string stress_deck_name(const std::string& data) {
  const std::string n = words::lower(TForm2::Aname(data));
  if (data.size() < 8 || n.size() < 4) return {};
  const std::string tail = n.substr(n.size() - 4);
  if (tail != "heat" && tail != "neih") return {};
  // The eight characters cut are the four-letter ending, the dot and a three-letter extension:
  // "tankHeat.nas" becomes "tankNisa.nis".
  return data.substr(0, data.size() - 8) + "Nisa.nis";
}

StressMaterial stress_material(int k) {
  const double f = hx_title_v12 <= 0.001 ? 1 : hx_title_v12;
  // The magnitudes are the values themselves; the sign of hx_title_v8 serves as a switch in the
  // tests below.
  StressMaterial m{std::fabs(hx_title_v8), std::fabs(hx_title_v10), std::fabs(hx_title_v9)};
  // Later tests override earlier ones, so their order matters. With hx_title_v8 = -70300 material
  // 1 keeps 70300 while 2 to 200 get 196000; with -196000 material 1 gets 70300 and the rest
  // 196000.
  if (k == 2 || k == 6) m.e = std::fabs(hx_title_v8 * f / 1000);
  if (k == 2 && hx_title_v13 <= -10000) m.e = std::fabs(hx_title_v8);
  if (k >= 2 && hx_title_v8 <= -70200) {
    m.e = 196000;
    m.alpha = 1.04e-05;
  }
  if (k == 1 && hx_title_v8 <= -190000) {
    m.e = 70300;
    m.alpha = 2.35e-05;
  }
  return m;
}

namespace {

double node_y(std::int64_t label) {
  const std::int32_t s = mesh::node_slot(label);
  // An unknown label reads as height 0, so two missing nodes count as level with each other.
  return s > 0 ? node_xyz.at(static_cast<std::size_t>(s), 2) : 0;
}

}  // namespace

std::vector<FixedPoint> stress_fixed_points() {
  // Nodes 1 and 101 at the same height select the smaller numbering step and offset.
  const bool one_row = std::fabs(node_y(1) - node_y(101)) <= 0.01;
  const std::int64_t w = one_row ? 500 : 1500, a = one_row ? 1100 : 3300;
  const std::int64_t r = round_count(sv(0) - 1);
  const std::int64_t v13 = round_count(hx_title_v13);
  // With one row, sv(0) = 3, hx_title_v3 = 5 and hx_title_v4 = 20: r = 2, so n1 = 2102, n2 = 2105
  // and n3 = 2125.
  std::int64_t n1 = r * w + a + 2, n2 = a + r * w + round_count(hx_title_v3), n3 = n2 + round_count(hx_title_v4);
  std::int64_t n4 = round_count(hx_title_v0_code);
  // Only these two exact values replace n1 to n3 by fixed labels; every negative value replaces n4
  // below.
  if (v13 == -10000) {
    n1 = 16996;
    n2 = 16086;
    n3 = 31838;
  } else if (v13 == -20000) {
    n1 = 16086;
    n2 = 16996;
    n3 = 32748;
  }
  if (hx_title_v13 < 0) n4 = round_count(hx_fin_no) == 1 ? 123143 : 132887;
  // These entries must number kTranslationPoints, since fixed_points finds the start of the
  // rotations by that index.
  std::vector<FixedPoint> out = {{n1, "UX"}, {n1, "UX"}, {n2, "UX"}, {n2, "UY"}, {n3, "UX"}, {n3, "UY"}, {n4, "UZ"}, {n4, "UZ"}};
  // Nodes of the property-5 elements between the bottom row (node 1 + 0.5) and y = -10 lose
  // their rotations.
  const double floor = node_y(1) + 0.5;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (elem_rec[static_cast<std::size_t>(e)].property != 5) continue;
    for (int c = 1; c <= 8; ++c) {
      const std::int32_t s = corner_slot(e, c);
      if (s == 0) continue;
      const double y = node_xyz.at(static_cast<std::size_t>(s), 2);
      // Both limits are exclusive: with node 1 at y = -100 the band runs from -99.5 to -10, which
      // leaves out the bottom row. A node shared by several elements is listed once for each.
      if (!(y > floor && y < -10)) continue;
      for (const char* axis : {"ROTX", "ROTY", "ROTZ"}) out.push_back({node_label[static_cast<std::size_t>(s)], axis});
    }
  }
  return out;
}

}  // namespace hx

namespace {

using std::int64_t;
using words::J;
using hx::round_count;

std::string r10(double x) { return TForm1::henkan_xxx_keta_e2(x, 10, 1); }
using words::num;
using mesh::real;
using hx::tell;

void nisa_node_lines(std::vector<std::string>& out) {
  out.push_back("*NODES");
  for (std::int32_t s = 1; s <= node_count; ++s) {
    const auto row = static_cast<std::size_t>(s);
    out.push_back(num(node_label[row]) + ",,,," + r10(node_xyz.at(row, 1)) + "," + r10(node_xyz.at(row, 2)) + "," +
                  r10(node_xyz.at(row, 3)) + ", 0");
  }
}

void nisa_element_lines(std::vector<std::string>& out) {
  out.push_back("*ELEMENTS");
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const auto row = static_cast<std::size_t>(e);
    const ElemRecord& r = elem_rec[row];
    out.push_back(num(e) + "," + num(r.material) + "," + num(r.type) + "," + num(r.property));
    // Eight nodes are written only when both 5 and 8 are filled; otherwise the line holds the
    // first four.
    const int n = elem_conn.at(row, 5) != 0 && elem_conn.at(row, 8) != 0 ? 8 : 4;
    std::string nodes;
    for (int c = 1; c <= n; ++c) nodes += num(elem_conn.at(row, static_cast<std::size_t>(c))) + ",";
    out.push_back(nodes);
  }
}

void material_lines(std::vector<std::string>& out) {
  out.push_back("**MATERILAL  PROPERTIES DATA**");
  out.push_back("*MATERIAL");
  // All 200 numbers get their cards, whether or not an element uses them.
  for (int k = 1; k <= 200; ++k) {
    const hx::StressMaterial m = hx::stress_material(k);
    out.push_back("EX," + num(k) + ",0," + r10(m.e));
    out.push_back("NUXY," + num(k) + ",0," + r10(m.nu));
    out.push_back("ALPX," + num(k) + ",0," + r10(m.alpha));
  }
}

void fixed_points(std::vector<std::string>& out) {
  out.push_back("*SPDISP");
  const std::string tail = ", 0.00000E+00,,,,,,,,     0";
  const std::vector<hx::FixedPoint> points = hx::stress_fixed_points();
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (k == hx::kTranslationPoints) out.push_back("*** jondo[1]=" + real(hx_title_v13));
    out.push_back(num(points[k].label) + "," + points[k].dof + (k < hx::kTranslationPoints ? "  " : "") + tail);
  }
  // Without rotations the loop ends before reaching that index, so the separating line is added
  // here.
  if (points.size() == hx::kTranslationPoints) out.push_back("*** jondo[1]=" + real(hx_title_v13));
}

void temperature_and_pressure_lines(std::vector<std::string>& out) {
  out.push_back("*NDTEMP");
  for (std::int32_t s = 1; s <= node_count; ++s)
    out.push_back(num(node_label[static_cast<std::size_t>(s)]) + ",TEMP," + r10(res_value[static_cast<std::size_t>(s)]) + ",,, 0");
  out.push_back("*PRESSURE");
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
    // Groups 8 to 37 and 41 to 45 differ in the fourth field, 1 or 2; groups 38 to 40 get no
    // pressure line.
    const std::int32_t group = hx_title_v13 < 0 ? r.property : r.material;
    if (group >= 8 && group <= 37) out.push_back(num(e) + ",,,1,0,0," + real(hx_title_v5));
    if (group >= 41 && group <= 45) out.push_back(num(e) + ",,,2,0,0," + real(hx_title_v5));
  }
  out.push_back("*ENDDATA");
}

}  // namespace

}  // namespace rv

void rv::hx::tell_unfit_result_name(const std::string& data) {
  tell(J("データ名    ") + TForm2::Aname(data) + J(" が不適切です。データ＝") + data);
}

bool rv::hx::write_stress_deck_lines(const std::string& deck, const std::vector<std::string>& lines) {
  std::string error;
  if (platform::write_text_file(deck, lines, &error)) return true;
  tell(J("熱応力解析用入力ファイルを書けません ") + deck + " " + error);
  return false;
}

bool rv::TForm1::Output_Stress_nisaFile(const std::string& data) {
  const std::string deck = hx::stress_deck_name(data);
  if (deck.empty()) {
    hx::tell_unfit_result_name(data);
    return false;
  }
  // stress_fixed_points looks nodes up by label, so the index must match the current node table.
  mesh::refresh_node_index();
  std::vector<std::string> out = {"PROBLEM=THERMAL_STRESS", "MEMORY=10000000", "ANALYSIS=STATIC", "FILE=KTEMP",
                                  "SOLVER=ITER,1.E-5", "*TITLE", out_title};
  out.insert(out.end(), out_nisa_head.begin(), out_nisa_head.end());
  nisa_node_lines(out);
  nisa_element_lines(out);
  material_lines(out);
  out.push_back("*LDCASE, ID=     1");
  out.push_back(" 0, 1, 1, 0,-1, 1, 0," + real(hx_ref_temp) + ",   0.000");
  fixed_points(out);
  temperature_and_pressure_lines(out);
  return hx::write_stress_deck_lines(deck, out);
}

void rv::TForm2::real_mat_set_Rv() {
  if (!ui_edition_hx) return;
  // The limits start reversed, so the first material in range replaces both.
  std::int32_t lo = 100, hi = -100;
  bool m45 = false, any = false;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const std::int32_t m = elem_rec[static_cast<std::size_t>(e)].material;
    if (m >= 10 && m <= 38) {
      lo = std::min(lo, m);
      hi = std::max(hi, m);
      any = true;
    }
    m45 = m45 || (m >= 41 && m <= 45);
  }
  // Without a material of 10 .. 38 there is no range to give property 9: nothing changes, so
  // no element ever gets a negative material number.
  if (!any || hi - lo >= 4) return;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
    const std::int32_t c = r.property;
    std::int32_t m = c;
    // hi comes from the finished first loop, as this one overwrites the materials it was taken
    // from.
    if (c == 9) m = hi;
    // Properties 125 and 175 both give material 25. With a material of 41 to 45 present, 145 and
    // 195 both give 45; without one they keep their own number, like any property outside these
    // ranges.
    if (c >= 110 && c <= 140) m = c - 100;
    if (c >= 160 && c <= 190) m = c - 150;
    if (m45 && c >= 140 && c <= 150) m = c - 100;
    if (m45 && c >= 190 && c <= 200) m = c - 150;
    r.material = m;
  }
}
