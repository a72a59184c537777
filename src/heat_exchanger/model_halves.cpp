/*
 * Keeps a copy of the current model, measures a half and decides whether the current and the kept
 * half fit together. elem_node_keep stores nodes, elements and sets, and elem_node_modoshi writes
 * them back, so a copy must be made before a placement can be undone. elem_node_info measures the
 * model in the node and element tables and fills one row of the information table and one row of
 * reference values. buffa_check compares those stored rows, not the meshes, so they must be filled
 * first. elem_to_node stands apart and removes nodes that no element uses.
 */
#include "heat_exchanger/model_halves.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "heat_exchanger/combined_mesh.h"
#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/hx_messages.h"
#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/import_panel.h"
#include "heat_exchanger/script_values.h"
#include "heat_exchanger/value_range.h"
#include "interpreter/run_state.h"
#include "interpreter/script_variables.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "script_window/script_window.h"
#include "selection/element_kinds.h"
#include "selection/selection_model.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

// Row 0 belongs to the current model and row 1 to the kept one. elem_node_info fills slot 0 with
// the nd4 value, 1 and 2 with the node and element counts, 3 with hx_title_v0, 5 with the fin
// count and 7 with the B points.
std::array<std::array<double, 8>, 2> hx_ref_values{};
hx::BodyCopy hx_model_copy, hx_kept_body;
bool hx_model_joined = false;
std::array<double, 20> hx_kept_pipe_values{};
double hx_kept_ddou_t = 0;
// Indexed by the half number, 1 for the current and 2 for the kept one, so the code here leaves
// entry 0 unused.
std::array<double, 3> hx_half_xmin{}, hx_half_xmax{}, hx_half_pipe{};
std::array<std::array<std::string, 10>, 3> hx_info_table;

namespace {

const StartValues kModelHalvesStart(hx_ref_values, hx_model_joined, hx_kept_pipe_values, hx_kept_ddou_t,
                                    hx_half_xmin, hx_half_xmax, hx_half_pipe, hx_info_table);

using words::J;
using hx::ValueRange;
using mesh::real;
using hx::show_message;
using hx::script_variable;

// An unknown label gives 0, which looks like a real coordinate; callers that must tell them apart
// test the label first, as define_uer does.
double node_coord(std::int32_t label, int c) {
  const std::int32_t s = hx::slot_of(label);
  return s ? node_xyz.at(s, c) : 0;
}

// Node slots 1 to 4 of every element of the properties, naming an existing node.
template <typename Visit>
void corner_nodes_of(bool (*wanted)(std::int32_t), Visit visit) {
  // A node is visited once for each element corner that names it, so shared nodes come up
  // repeatedly. That does no harm to a range, but a visitor must not count nodes this way.
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    if (!wanted(elem_rec[e].property)) continue;
    for (int c = 1; c <= 4; ++c)
      if (const std::int32_t s = hx::slot_of(elem_conn.at(e, c))) visit(s);
  }
}

bool body_prop(std::int32_t p) { return p == 3 || p == 4; }
bool case_prop(std::int32_t p) { return p == 100; }

bool script_named_12() {
  const auto& items = TForm2::List_file.Items;
  return !items.empty() && items.front().rfind("12", 0) == 0;
}

}  // namespace

// The sets are not copied here; elem_node_keep adds them. Column 4 of res_node_vec is read by node
// number, columns 0 and 1 by element number, so the one table serves both loops.
hx::BodyCopy hx::copy_of_model() {
  BodyCopy b;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    b.label.push_back(node_label[s]);
    b.xyz.push_back({node_xyz.at(s, 1), node_xyz.at(s, 2), node_xyz.at(s, 3)});
    b.value4.push_back(res_node_vec.at(s, 4));
  }
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    std::array<std::int32_t, 8> c{};
    for (int k = 0; k < 8; ++k) c[static_cast<std::size_t>(k)] = elem_conn.at(e, k + 1);
    b.conn.push_back(c);
    b.rec.push_back(elem_rec[e]);
    b.evals.push_back({res_node_vec.at(e, 0), res_node_vec.at(e, 1)});
  }
  return b;
}

void reset_model_halves() {
  kModelHalvesStart.restore();
  // The kept copies of the model give their memory back.
  hx_model_copy.clear();
  hx_kept_body.clear();
}

bool TForm4::elem_node_keep() {
  hx_model_copy = hx::copy_of_model();
  hx_model_copy.sets = hx::sets_of_model();
  hx_model_joined = false;
  // The counts are stored here as well because elem_node_info returns at once with the edition
  // off, and writes to row 1 when res_layer_top is 1. elem_node_modoshi needs them in row 0.
  hx_ref_values[0][1] = hx_model_copy.nodes();
  hx_ref_values[0][2] = hx_model_copy.elems();
  elem_node_info(1);
  return true;
}

void TForm4::elem_node_modoshi() {
  // Taking the smaller of the stored count and the size of the copy keeps the loops below inside
  // the copy. A reference count of 0 restores an empty model.
  const std::int32_t n = std::min<std::int32_t>(static_cast<std::int32_t>(hx_ref_values[0][1]), hx_model_copy.nodes());
  const std::int32_t m = std::min<std::int32_t>(static_cast<std::int32_t>(hx_ref_values[0][2]), hx_model_copy.elems());
  // Tested before anything is written, so a copy too large for the tables leaves the present model
  // untouched.
  if (n > mesh::last_node_slot() || m > mesh::last_elem_slot()) return;
  node_count = n;
  for (std::int32_t s = 1; s <= n; ++s) {
    const auto k = static_cast<std::size_t>(s - 1);
    node_label[s] = hx_model_copy.label[k];
    for (int c = 0; c < 3; ++c) node_xyz.at(s, c + 1) = hx_model_copy.xyz[k][static_cast<std::size_t>(c)];
    res_node_vec.at(s, 4) = hx_model_copy.value4[k];
  }
  elem_count = m;
  for (std::int32_t e = 1; e <= m; ++e) {
    const auto k = static_cast<std::size_t>(e - 1);
    // The copy holds eight connection slots; any further ones are set to 0 so that nothing of the
    // joined model remains in them.
    for (std::size_t c = 1; c < elem_conn.width(); ++c) elem_conn.at(e, c) = c <= 8 ? hx_model_copy.conn[k][c - 1] : 0;
    elem_rec[e] = hx_model_copy.rec[k];
    res_node_vec.at(e, 0) = hx_model_copy.evals[k][0];
    res_node_vec.at(e, 1) = hx_model_copy.evals[k][1];
  }
  // The labels have moved to other slots, so the index must be rebuilt before labels are looked up
  // again.
  mesh::refresh_node_index();
  hx::put_sets(hx_model_copy.sets);
  hx_model_joined = false;
  TForm4::define_elem_0();
}

double TForm4::define_uer() {
  ValueRange y;
  // A missing label counts as height 100. If all five are missing, or all lie at one height, the
  // range has no extent and the result is -1; otherwise the z of node 905 is returned, provided
  // its y is 50 or more.
  for (std::int32_t label : {101, 201, 301, 401, 501}) y.add(mesh::node_slot(label) ? node_coord(label, 2) : 100.0);
  if (*y.lo == *y.hi) return -1;
  if (mesh::node_slot(905) && node_coord(905, 2) >= 50) return node_coord(905, 3);
  return -1;
}

// Gives the lowest x for true and the highest for false among nodes with y between 12 and 20 and z
// within a tenth of the node tolerance. Without such nodes it returns 1000 or -1000.
double TForm4::define_migi(bool migi) {
  ValueRange x;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    const double y = node_xyz.at(s, 2);
    if (y > 12 && y < 20 && std::abs(node_xyz.at(s, 3)) < node_tolerance / 10) x.add(node_xyz.at(s, 1));
  }
  if (!x.lo) return migi ? 1000.0 : -1000.0;
  return migi ? *x.lo : *x.hi;
}

double TForm4::define_pipe() {
  ValueRange x;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    const double y = node_xyz.at(s, 2);
    if (y > -10 && y < 10) x.add(node_xyz.at(s, 1));
  }
  // This is the sum of both ends, twice the middle: nodes from x = 10 to 30 give 40. The 0 for no
  // nodes is also what a range centred on 0 gives.
  return x.lo ? *x.lo + *x.hi : 0.0;
}

// Takes 1 for the current half and 2 for the kept one; -1 or -2 empties cells of that row. Either
// way it measures the model now in the tables, so the half must be loaded there when this is
// called.
void TForm4::elem_node_info(int m) {
  if (!ui_edition_hx) return;
  auto& table = hx_info_table;
  if (m < 0) {
    for (int c = 1; c <= 7; ++c) table[static_cast<std::size_t>(-m)][static_cast<std::size_t>(c)].clear();
    TForm1::fname_torikomi.Caption.clear();
    hx::show_info_table();
    return;
  }
  if (m != 1 && m != 2) return;
  ValueRange body, burner;
  corner_nodes_of(body_prop, [&](std::int32_t s) { body.add(node_xyz.at(s, 2)); });
  corner_nodes_of(case_prop, [&](std::int32_t s) { burner.add(node_xyz.at(s, 2)); });
  // Without matching elements the low values become 100 and the high one -100, so the table still
  // gets numbers.
  const double body_low = body.lo.value_or(100.0), body_high = body.hi.value_or(-100.0);
  const double yc = burner.lo.value_or(100.0);
  ValueRange xc;
  corner_nodes_of(case_prop, [&](std::int32_t s) {
    // Only case nodes more than 10 below the body count, so with the body starting at y = 5 a node
    // must lie under -5.
    if (node_xyz.at(s, 2) < body_low - 10) xc.add(node_xyz.at(s, 1));
  });
  const double t = node_tolerance <= 0.001 ? 0.001 : node_tolerance;
  int b_points = 0;
  // The B points share the lowest such x and the lowest case height, differing in z. They are
  // counted over the node table and not over elements, so a shared node counts once.
  if (xc.lo)
    for (std::int32_t s = 1; s <= node_count; ++s)
      if (std::abs(node_xyz.at(s, 1) - *xc.lo) <= t && std::abs(node_xyz.at(s, 2) - yc) <= t) ++b_points;
  const bool no_variables = var_count == 0;
  std::string corner = "*", flange = "*", mesh_count = "*";
  double nd4 = 0;
  if (no_variables) {
    const double uer = define_uer();
    // A star means no value, and halves_fit passes over it. The -1 from define_uer stays below 0.3
    // and so leaves the star in place.
    if (uer >= 0.3) corner = real(uer);
  } else {
    corner = real(script_variable("uer").value_or(0));
    flange = real(script_variable("rhz_sho").value_or(0));
    nd4 = script_variable(script_named_12() && scr_version > 1.718 ? "nd4_mae" : "nd4").value_or(0);
    mesh_count = real(nd4);
  }
  // With res_layer_top at 1 the values of half 1 go to row 1 in place of row 0; half 2 uses row 1
  // in both cases. The table row below still follows m.
  const std::size_t col = res_layer_top == 1 && m == 1 ? 1 : static_cast<std::size_t>(m - 1);
  auto& ref = hx_ref_values[col];
  ref[0] = nd4;
  ref[1] = node_count;
  ref[2] = elem_count;
  ref[3] = hx_title_v0;
  ref[5] = hx_fin_count();
  ref[7] = b_points;
  hx_half_xmin[static_cast<std::size_t>(m)] = define_migi(true);
  hx_half_xmax[static_cast<std::size_t>(m)] = define_migi(false);
  hx_half_pipe[static_cast<std::size_t>(m)] = define_pipe();
  const char* captions[] = {"", "ケ-ス", "胴下", "胴上", "熱長", "Ｆ枚", "角Ｒ", "B点", "フラZ", "Y点"};
  for (int c = 1; c <= 9; ++c) table[0][static_cast<std::size_t>(c)] = J(captions[c]);
  table[1][0] = J("現在");
  table[2][0] = J("取込");
  auto& row = table[static_cast<std::size_t>(m)];
  row[1] = real(yc);
  row[2] = real(body_low);
  row[3] = real(body_high);
  row[4] = real(hx_exch_length());
  row[5] = real(hx_fin_count());
  row[6] = corner;
  row[7] = real(b_points);
  row[8] = flange;
  row[9] = mesh_count;
  hx::show_info_table();
  // Called without messages, to recolour the strip after the row is written.
  buffa_check(false);
  TForm4::define_elem_0();
}

namespace {

// The colours of the information strip: reddish when the halves fit, bluish when not.
bool fit_colours(bool fit) {
  TForm1::StringGrid2.Color = fit ? platform::rgb(255, 230, 230) : platform::rgb(230, 255, 255);
  TForm1::Fname_FT.Color = fit ? platform::rgb(255, 210, 210) : platform::rgb(210, 255, 255);
  TForm1::fin_FT2.Color = TForm1::Fname_FT.Color;
  for (platform::Label* l : {&TForm1::fname_genzai, &TForm1::fname_torikomi, &TForm1::fname_t})
    l->Color = TForm1::StringGrid2.Color;
  return fit;
}

bool halves_fit(bool show);

}  // namespace

// The colours change on every call; show decides only whether a mismatch is also reported in a
// message.
bool TForm4::buffa_check(bool show) { return fit_colours(halves_fit(show)); }

namespace {

bool halves_fit(bool show) {
  const double f = hx_ref_values[0][5], g = hx_ref_values[1][5];
  // Both fin counts must be at least 8. An unfilled half has 0 and fails here without a message.
  if (std::min(f, g) < 8) return false;
  // Differing fin counts are refused only for separate bodies: 60 against 58 stops here with that
  // setting, but goes on to the other comparisons without it.
  if (std::nearbyint(f - g) != 0 && hx::combine_text() == J("分離")) {
    if (show) show_message(J("フィン枚数が不適切です  (1,2)=(") + real(f) + "," + real(g));
    return false;
  }
  const char* messages[] = {"",
                            "バーナケース高さが不一致です",
                            "熱交下部高さが不一致です",
                            "熱交上部高さが不一致です",
                            "熱交長さが不一致です",
                            "フィン枚数が不一致です",
                            "（パラメータ入力２行目）熱交コーナーＲが不一致です",
                            "バーナケース分割数が不一致です",
                            "バーナケースフランジ幅　（Z方向）が不一致です",
                            "胴板メッシュ数（Y方向）が不一致です"};
  for (int c = 1; c <= 9; ++c) {
    if (c == 5 || c == 9) continue;  // both compared as 0
    const std::string& a = hx_info_table[1][static_cast<std::size_t>(c)];
    const std::string& b = hx_info_table[2][static_cast<std::size_t>(c)];
    // A cell without a value (a half without script variables) is not compared.
    if (a.empty() || b.empty() || a == "*" || b == "*") continue;
    // The displayed texts are compared as numbers, so a difference lost in formatting does not
    // count. The first column that differs by more than the node tolerance ends the check.
    const double r1 = std::strtod(a.c_str(), nullptr), r2 = std::strtod(b.c_str(), nullptr);
    if (std::abs(r1 - r2) <= node_tolerance) continue;
    // Selects the differing column in the current half's row, even when no message is wanted.
    TForm1::StringGrid2.Col = c;
    TForm1::StringGrid2.Row = 1;
    if (show) {
      std::string text = J(messages[c]);
      if (c == 7) text += real(r1) + "  " + real(r2);
      show_message(text);
    }
    return false;
  }
  return true;
}

}  // namespace

// Marks the nodes named by element corners, then closes the gaps in the node table. Elements name
// nodes by label and not by slot, so their connections need no change.
void TForm4::elem_to_node() {
  std::vector<std::uint8_t> used(static_cast<std::size_t>(std::max(node_count, 0)) + 1, 0);
  // The marking looks labels up through the index, so it must match the node table before the loop
  // starts.
  mesh::refresh_node_index();
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const bool two = elem_conn.at(e, 3) == 0 || elem_conn.at(e, 4) == 0;
    const bool eight = elem_conn.at(e, 5) != 0 && elem_conn.at(e, 8) != 0;
    const int slots = two ? 2 : eight ? 8 : 4;
    for (int c = 1; c <= slots; ++c)
      if (const std::int32_t s = hx::slot_of(elem_conn.at(e, c))) used[static_cast<std::size_t>(s)] = 1;
  }
  std::int32_t kept = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    if (!used[static_cast<std::size_t>(s)]) continue;
    ++kept;
    if (kept == s) continue;
    // Moving in place is sound because kept never passes s. With slots 2 and 4 of five unused,
    // slot 3 moves to 2 and slot 5 to 3, and the count becomes 3.
    node_label[kept] = node_label[s];
    for (int c = 1; c <= 3; ++c) node_xyz.at(kept, c) = node_xyz.at(s, c);
    res_node_vec.at(kept, 4) = res_node_vec.at(s, 4);
  }
  // The old labels beyond the new end are cleared while node_count still gives the old end;
  // lowering it first would leave them there.
  for (std::int32_t s = kept + 1; s <= node_count; ++s) node_label[s] = 0;
  node_count = kept;
  mesh::refresh_node_index();
}

}  // namespace rv
