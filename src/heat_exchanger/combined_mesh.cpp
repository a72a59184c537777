// The join of the current half and the kept body in one body ("一体"): the kept body placed
// beside the current half across the pipe distance, what reaches past each seam cut away, the
// seam nodes made to meet, the gap closed (mode 1: the body plates refined across it; mode 2:
// a gap mesh), the labels renumbered, unused nodes dropped and coincident nodes merged; then
// the body plate corrected (mode 1) or the packing shells closed (mode 2). The output sets of
// the joined model hold the members that the sets of both halves named.
//
// The join checks first that both halves have seam columns of the same length with their
// next layer, and refuses with a message, the current half restored, when they do not or the
// tables cannot hold the joined model.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "heat_exchanger/combined_mesh.h"
#include "heat_exchanger/half_output_sets.h"
#include "heat_exchanger/hx_messages.h"
#include "heat_exchanger/import_panel.h"
#include "heat_exchanger/model_halves.h"
#include "interpreter/command_routines.h"
#include "interpreter/model_queries.h"
#include "interpreter/statement_fields.h"
#include "interpreter/waits.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_merge.h"
#include "mesh/node_table.h"
#include "selection/element_kinds.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv {

namespace {

using words::J;
using mesh::real;

// The inputs of a join, read once at its start.
struct JoinInput {
  bool migi = true;
  int mode = 2;          // 1: plates refined across the gap, 2: gap mesh
  double d = 40;         // pipe distance
  double t = 0.01;       // seam tolerance
  double a = 0;          // cut allowance
  std::int32_t c = 0;    // shift of the kept body's labels
  hx::SeamRange h12, h34;
  std::int32_t k1 = 0, k2 = 0;
  double xc = 0, s = 0, xm = 0, xi = 0;
};

double pipe_distance() {
  const std::string text = hx::pipe_distance_text();
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  const bool whole = !text.empty() && end && *end == '\0' && std::isfinite(v);
  return whole ? v : 40.0;
}

int join_mode() {
  const std::string text = hx::combine_text();
  const char last = text.empty() ? '\0' : text.back();
  return last == '1' || last == 'a' || last == 'A' ? 1 : 2;
}

bool always_kept(std::int32_t p, bool kept_body) {
  return p == 1 || (p >= 10 && p <= 40) || (p >= 160 && p <= 190) || (kept_body && p == 2);
}

int corners(std::int32_t e) { return hx::corner_count(e); }

using hx::slot_of;

// True when every node of element e lies on the kept side of the cut.
bool inside_cut(std::int32_t e, double limit, bool keep_above) {
  for (int c = 1; c <= corners(e); ++c) {
    const std::int32_t s = slot_of(elem_conn.at(e, c));
    if (s == 0) continue;
    const double x = node_xyz.at(s, 1);
    if (keep_above ? x < limit : x > limit) return false;
  }
  return true;
}

void move_element(std::int32_t from, std::int32_t to, std::vector<std::int32_t>& origin) {
  if (from == to) return;
  origin[static_cast<std::size_t>(to)] = origin[static_cast<std::size_t>(from)];
  for (std::size_t c = 0; c < elem_conn.width(); ++c) elem_conn.at(to, c) = elem_conn.at(from, c);
  elem_rec[to] = elem_rec[from];
  res_node_vec.at(to, 0) = res_node_vec.at(from, 0);
  res_node_vec.at(to, 1) = res_node_vec.at(from, 1);
}

// Keeps, compacting after `first_kept`, the elements first_kept + 1 .. elem_count that are
// always kept or lie wholly on the kept side; returns the new element count. The origin of
// each element slot moves with it.
std::int32_t cut(std::int32_t first_kept, double limit, bool keep_above, bool kept_body, std::vector<std::int32_t>& origin) {
  std::int32_t kept = first_kept;
  for (std::int32_t e = first_kept + 1; e <= elem_count; ++e) {
    if (!always_kept(elem_rec[e].property, kept_body) && !inside_cut(e, limit, keep_above)) continue;
    move_element(e, ++kept, origin);
  }
  return kept;
}

// Mode 1: nodes on the cut x below the fin base and away from the middle band go to xm.
void pull_to_gap_centre(std::int32_t s, const JoinInput& in, double xcut) {
  const double y = node_xyz.at(s, 2);
  if (std::abs(node_xyz.at(s, 1) - xcut) <= in.t && (y <= -8 || y >= 18)) node_xyz.at(s, 1) = in.xm;
}

// Both seam columns hold the same number of labels.
std::string seam_problem(const JoinInput& in) {
  if (in.h12.last - in.h12.first == in.h34.last - in.h34.first) return {};
  return J("エラー　継ぎ目の節点番号の数が両側で異なります　現在側=") + real(in.h12.first) + "-" + real(in.h12.last) +
         J("　取込側=") + real(in.h34.first - in.c) + "-" + real(in.h34.last - in.c);
}

// Every seam label of both halves, and the same label on the next layer, names a node.
std::string missing_seam_node(const JoinInput& in) {
  auto missing = [&](std::int64_t label, bool kept_side) {
    return J("エラー　継ぎ目の節点がありません　") + (kept_side ? J("取込側 節点番号=") + real(static_cast<double>(label - in.c))
                                                           : J("現在側 節点番号=") + real(static_cast<double>(label)));
  };
  for (std::int32_t h = in.h12.first; h <= in.h12.last; ++h) {
    const std::int64_t partner = h - in.h12.first + in.h34.first;
    for (std::int64_t label : {static_cast<std::int64_t>(h), static_cast<std::int64_t>(h) + in.k1})
      if (slot_of(label) == 0) return missing(label, false);
    for (std::int64_t label : {partner, partner + in.k2})
      if (slot_of(label) == 0) return missing(label, true);
  }
  return {};
}

bool refuse(const std::string& text) {
  hx::show_message(text);
  TForm4::elem_node_modoshi();
  return false;
}

// Both seams meet: each pair of seam nodes takes the mean of its coordinates (z only in
// mode 2); in mode 1 both then stand at the gap centre.
void meet_at_seam(const JoinInput& in) {
  auto meet = [&](std::int64_t a, std::int64_t b) {
    const std::int32_t sa = slot_of(a), sb = slot_of(b);
    for (int c = in.mode == 1 ? 1 : 3; c <= 3; ++c) {
      const double mean = 0.5 * (node_xyz.at(sa, c) + node_xyz.at(sb, c));
      node_xyz.at(sa, c) = node_xyz.at(sb, c) = mean;
    }
    if (in.mode == 1) node_xyz.at(sa, 1) = node_xyz.at(sb, 1) = in.xm;
  };
  for (std::int32_t h = in.h12.first; h <= in.h12.last; ++h) {
    const std::int64_t partner = h - in.h12.first + in.h34.first;
    meet(h, partner);
    meet(static_cast<std::int64_t>(h) + in.k1, partner + in.k2);
  }
}

// Appends the kept body behind Nc nodes and e1 elements, labels shifted by c and x by s.
void append_kept_body(const JoinInput& in, std::int32_t nc, std::int32_t e1) {
  const hx::BodyCopy& kb = hx_kept_body;
  for (std::int32_t w = 1; w <= kb.nodes(); ++w) {
    const auto k = static_cast<std::size_t>(w - 1);
    const std::int32_t s = nc + w;
    node_label[s] = kb.label[k] + in.c;
    node_xyz.at(s, 1) = kb.xyz[k][0] + in.s;
    node_xyz.at(s, 2) = kb.xyz[k][1];
    node_xyz.at(s, 3) = kb.xyz[k][2];
    res_node_vec.at(s, 4) = kb.value4[k];
  }
  for (std::int32_t w = 1; w <= kb.elems(); ++w) {
    const auto k = static_cast<std::size_t>(w - 1);
    const std::int32_t e = e1 + w;
    const auto& st = kb.conn[k];
    const int n = st[2] >= 1 && st[3] >= 1 ? (st[6] >= 1 && st[7] >= 1 ? 8 : 4) : 2;
    for (std::size_t c = 1; c < elem_conn.width(); ++c) elem_conn.at(e, c) = 0;
    for (int c = 1; c <= n; ++c) elem_conn.at(e, c) = st[static_cast<std::size_t>(c - 1)] + in.c;
    elem_rec[e] = kb.rec[k];
    res_node_vec.at(e, 0) = kb.evals[k][0];
    res_node_vec.at(e, 1) = kb.evals[k][1];
  }
  node_count = nc + kb.nodes();
  elem_count = e1 + kb.elems();
  mesh::refresh_node_index();
}

// Reads the measures of both halves; an empty text when the join can go on.
std::string read_input(JoinInput& in, const hx::BodyCopy& current) {
  const hx::BodyCopy& kept = hx_kept_body;
  const std::optional<hx::SeamRange> h12 = hx::seam_range(current, in.migi);
  // The kept body stands on the other side of the gap: its seam is the side that faces it.
  const std::optional<hx::SeamRange> h34 = hx::seam_range(kept, !in.migi);
  if (!h12 || !h34)
    return J("エラー　継ぎ目の節点が見つかりません　") + (h12 ? J("（取込側）") : J("（現在側）"));
  in.h12 = *h12;
  in.h34 = {h34->first + in.c, h34->last + in.c};
  in.k1 = hx::layer_step(current);
  in.k2 = hx::layer_step(kept);
  std::optional<double> spacing;
  for (const hx::BodyCopy* b : {&current, &kept})
    if (const auto g = hx::column_spacing(*b)) spacing = spacing ? std::min(*spacing, *g) : *g;
  in.a = std::max(0.0, spacing.value_or(0.0) - 0.001);
  if (in.migi) {
    in.xc = hx_half_xmin[1];
    in.s = -(in.d + hx_half_pipe[2]);
    in.xm = -0.5 * in.d;
    in.xi = -(in.d + hx_half_xmin[2]);
  } else {
    in.xc = hx_half_xmax[1];
    in.s = hx_half_pipe[1] + in.d;
    in.xm = 0.5 * in.d + hx_half_pipe[1];
    in.xi = in.d + hx_half_xmin[2] + hx_half_pipe[1];
  }
  return seam_problem(in);
}

bool room_for_kept_body(std::int32_t nc, std::int32_t e1, const JoinInput& in) {
  const hx::BodyCopy& kb = hx_kept_body;
  std::int32_t highest = 0;
  for (std::int32_t l : kb.label) highest = std::max(highest, std::abs(l));
  return static_cast<std::int64_t>(nc) + kb.nodes() <= mesh::last_node_slot() &&
         static_cast<std::int64_t>(e1) + kb.elems() <= mesh::last_elem_slot() &&
         mesh::label_in_range(static_cast<std::int64_t>(highest) + in.c);
}

// Merges the coincident nodes; `merged` learns each node number the merge replaced and its
// survivor (read from the element slots, which keep their order).
void merge_coincident_nodes(std::unordered_map<std::int32_t, std::int32_t>& merged) {
  std::vector<std::int32_t> before;
  before.reserve(static_cast<std::size_t>(elem_count) * 8);
  for (std::int32_t e = 1; e <= elem_count; ++e)
    for (int c = 1; c <= 8; ++c) before.push_back(elem_conn.at(e, c));
  for (std::int32_t s = 1; s <= node_count; ++s) selection::set_node_selected(s, true);
  TForm4::WaitTime_2(0.2);
  scr_field[1] = "0.1";
  TForm2::Set_Node_Merge(mesh::kMergeInternal);
  std::size_t k = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e)
    for (int c = 1; c <= 8; ++c, ++k) {
      const std::int32_t was = std::abs(before[k]), now = std::abs(elem_conn.at(e, c));
      if (was != now && was != 0) merged.emplace(was, now);
    }
}

}  // namespace

void TForm5::refine_node() { TForm4::elem_to_node(); }

std::int32_t hx::slot_of(std::int64_t label) { return mesh::node_slot(std::llabs(label)); }

int hx::corner_count(std::int32_t e) {
  if (elem_conn.at(e, 3) == 0 || elem_conn.at(e, 4) == 0) return 2;
  return elem_conn.at(e, 5) != 0 && elem_conn.at(e, 8) != 0 ? 8 : 4;
}

namespace {
// The import panel is red while the join works and takes the colour of j_panel after it.
struct RedPanel {
  RedPanel() { TForm1::torikomi.Color = platform::clRed; }
  ~RedPanel() { TForm1::torikomi.Color = TForm1::j_panel.Color; }
};
}  // namespace

bool TForm4::Buffa_out_ittai(bool migi, int) {
  const RedPanel red;
  JoinInput in;
  in.migi = migi;
  in.d = pipe_distance();
  in.t = node_tolerance < 0.01 ? node_tolerance : 0.01;
  in.mode = join_mode();
  const double fin_base = hx_ref_values[0][3];
  // The current half's output sets, taken from the run that built it unless the tables
  // already hold a join.
  if (!hx_model_joined) hx_model_copy.sets = hx::sets_of_model();
  TForm4::elem_node_modoshi();
  in.c = TForm2::Nodemax();
  const hx::BodyCopy current = hx::copy_of_model();
  if (const std::string problem = read_input(in, current); !problem.empty()) return refuse(problem);

  // The current half, cut at its seam.
  hx::JoinTrace trace;
  trace.shift = in.c;
  trace.origin.assign(static_cast<std::size_t>(elem_count) + static_cast<std::size_t>(hx_kept_body.elems()) + 1, 0);
  for (std::int32_t e = 1; e <= elem_count; ++e) trace.origin[static_cast<std::size_t>(e)] = e;
  const std::int32_t e1 = cut(0, migi ? in.xc - in.a : in.xc + in.a, migi, false, trace.origin);
  elem_count = e1;
  double ymin = 0;
  bool first = true;
  for (std::int32_t s = 1; s <= node_count; ++s) {
    ymin = first ? node_xyz.at(s, 2) : std::min(ymin, node_xyz.at(s, 2));
    first = false;
    if (in.mode == 1 && node_label[s] < fin_base) pull_to_gap_centre(s, in, in.xc);
  }
  TForm5::refine_node();
  const std::int32_t nc = node_count;
  if (!room_for_kept_body(nc, e1, in)) return refuse(J("エラー　節点数オーバーでデータを保持できません"));

  // The kept body behind it, cut at its own seam.
  append_kept_body(in, nc, e1);
  for (std::int32_t w = 1; w <= hx_kept_body.elems(); ++w) trace.origin[static_cast<std::size_t>(e1 + w)] = -w;
  elem_count = cut(e1, migi ? in.xi + in.a : in.xi - in.a, !migi, true, trace.origin);
  trace.origin.resize(static_cast<std::size_t>(elem_count) + 1);
  if (in.mode == 1)
    for (std::int32_t e = e1 + 1; e <= elem_count; ++e) {
      if (always_kept(elem_rec[e].property, false)) continue;
      for (int c = 1; c <= corners(e); ++c)
        if (const std::int32_t s = slot_of(elem_conn.at(e, c))) pull_to_gap_centre(s, in, in.xi);
    }
  if (const std::string missing = missing_seam_node(in); !missing.empty()) return refuse(missing);

  meet_at_seam(in);
  if (in.mode == 1) {
    TForm3::refine_dou_fr(in.xm);
  } else {
    hx::GapInput gap{in.h12, in.h34, in.k1, in.k2, migi, ymin, in.t};
    if (!TForm4::Aida_sakusei(gap)) return refuse(J("エラー　節点数オーバーでデータを保持できません"));
  }
  for (std::int32_t e = 1; e <= elem_count; ++e) elem_rec[e].label = e;
  TForm5::refine_node();
  merge_coincident_nodes(trace.merged);
  if (in.mode == 2) {
    const std::int32_t s2 = slot_of(in.h12.last), s4 = slot_of(in.h34.last);
    TForm4::pakkin_to_dou(s2 ? node_xyz.at(s2, 1) : in.xc, s4 ? node_xyz.at(s4, 1) : in.xi, 0);
  } else if (!TForm5::Dfr_shuusei(in.xm)) {
    return refuse(J("エラー　節点数オーバーでデータを保持できません"));
  }
  mesh::refresh_node_index();
  hx::put_joined_sets(hx_model_copy.sets, hx_kept_body.sets, trace);
  hx_model_joined = true;
  TForm4::define_elem_0();
  return true;
}

}  // namespace rv
