#include "mesh/node_merge.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/output_records.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_rows.h"
#include "mesh/node_table.h"
#include "mesh/progress.h"
#include "mesh/renumber_table.h"
#include "platform/application.h"
#include "results/post_panel.h"
#include "selection/named_sets.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "shell/capacities.h"
#include "shell/merge_sort.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/projection.h"

namespace rv {

namespace {

using mesh::num;
using mesh::real;
using mesh::say;
using words::J;

// What the command keeps between its steps.
struct MergeRun {
  std::int32_t before = 0;           // node count before the merge
  bool carry_results = false;        // the post-processing panel shows results of these nodes
  std::vector<std::int32_t> labels;  // labels of slots 1 .. before, before the merge
};

// Result values move with their nodes when a result is on show (the post-processing panel is
// open) and a result routine, not a script line, asked for the merge.
bool carries_results(int i) { return TForm11::Form.Visible && i <= 0 && i != mesh::kMergeInternal; }

mesh::NodeRowData moved_data(bool carry_results) {
  mesh::NodeRowData d;
  d.selection = true;
  d.result_col4 = true;
  d.result_values = carry_results;
  return d;
}

// Refusals of the command form; true when the merge may run.
bool command_allows_merge(int i) {
  mesh::refresh_node_index();
  if (out_set_count >= 1) {
    say(i, "ERROR ERROR Node Merge must be done befor output Nodes irElements",
        J("エラー 重複節点削除処理は、節点・要素　出力処理前に実施してください 　出力数=") + num(out_set_count));
    return false;
  }
  const double save_only = scr_field[2].empty() ? 0.0 : TForm2::Buf_To_Float(i, scr_field[2]);
  if (scr_error_stop) return false;
  if (save_only != 0 && !scr_save_run) {
    say(i, "Omit Merge-Node process. Process may active while saving input files.   Merge node all time require inout 2",
        J(" 節点マージ（重複節点削除）は、形状保存時のみ行います。"));
    return false;
  }
  return true;
}

// Tolerance of field 1, or the selection tolerance; NaN after an error.
double read_tolerance(int i) {
  if (scr_field[1].empty()) return std::abs(node_tolerance);
  const double t = TForm2::Buf_To_Float(i, scr_field[1]);
  if (scr_error_stop) return std::nan("");
  if (!std::isfinite(t)) {
    say(i, "ERROR ERROR  tolerance is not a number: " + scr_field[1], J("エラー　判定距離が数値になりません: ") + scr_field[1]);
    return std::nan("");
  }
  return std::abs(t);
}

// Sorts the node slots by depth key and rewrites the table in that order; false (after an
// error of line i) when the sort arrays cannot hold the nodes.
bool sort_nodes_by_key(int i, const MergeRun& run) {
  const std::int32_t n = node_count;
  if (static_cast<std::size_t>(n) >= std::min(face_depth.size(), face_order.size()) ||
      static_cast<std::size_t>(n) > std::min(sort_key_buffer.size(), node_color_key.size())) {
    say(i, "ERROR ERROR Node Merge: the sort tables hold fewer than " + num(n) + " nodes",
        J("エラー　節点マージ：ソート領域が節点数 ") + num(n) + J(" より小さいです"));
    return false;
  }
  TForm1::Kaiten_Zbuf(2, 2, 2);
  TForm1::MergeSort_Perfect(1, n);
  std::vector<std::int32_t> order(face_order.begin() + 1, face_order.begin() + 1 + n);
  mesh::move_node_rows(order, run.before, moved_data(run.carry_results));
  return true;
}

// Sorts the kept nodes back by number.
void sort_nodes_by_label(const MergeRun& run) {
  std::vector<std::int32_t> order(static_cast<std::size_t>(node_count));
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [](std::int32_t a, std::int32_t b) { return node_label[a] < node_label[b]; });
  mesh::move_node_rows(order, node_count, moved_data(run.carry_results));
}

// Coordinates and keys of the nodes in key order, copied for a tight search loop.
struct SearchTable {
  std::vector<double> key, x, y, z;
  std::vector<std::uint8_t> selected;
  explicit SearchTable(std::int32_t n) : key(n + 1), x(n + 1), y(n + 1), z(n + 1), selected(n + 1) {
    for (std::int32_t s = 1; s <= n; ++s) {
      key[s] = face_depth[s];
      x[s] = node_xyz.at(s, 1);
      y[s] = node_xyz.at(s, 2);
      z[s] = node_xyz.at(s, 3);
      selected[s] = node_flag.at(s, 2) != 0;
    }
  }
  double distance2(std::int32_t a, std::int32_t b) const {
    const double dx = x[a] - x[b], dy = y[a] - y[b], dz = z[a] - z[b];
    return dx * dx + dy * dy + dz * dz;
  }
};

// The group search: survivor[s] is the label that slot s merges into (0: s stays). Groups
// form around their first node in key order; a chain through other members is not followed.
// False when the Stop button ended the search.
bool find_groups(std::int32_t n, double tolerance, std::vector<std::int32_t>& survivor) {
  const SearchTable t(n);
  const double tol2 = tolerance * tolerance;
  std::vector<std::uint8_t> marked(static_cast<std::size_t>(n) + 1, 0);
  std::vector<std::int32_t> group;
  const std::int32_t step = std::max(n / 4, 2);
  for (std::int32_t v = 1; v < n; ++v) {
    if (v % step == 0 || v % 65536 == 0) {
      mesh::progress_at(v);
      platform::ProcessMessages();
      if (ui_stop) return false;
    }
    if (!t.selected[v] || marked[v]) continue;
    group.clear();
    std::int32_t smallest = node_label[v];
    for (std::int32_t w = v + 1; w <= n && t.key[w] - t.key[v] <= tolerance; ++w) {
      if (!t.selected[w] || marked[w] || t.distance2(v, w) >= tol2) continue;
      marked[w] = 1;
      group.push_back(w);
      smallest = std::min(smallest, node_label[w]);
    }
    if (group.empty()) continue;
    group.push_back(v);
    marked[v] = 1;
    for (std::int32_t g : group)
      if (node_label[g] != smallest) survivor[g] = smallest;
  }
  return true;
}

std::string merge_report(std::int32_t deleted, double tolerance, std::int32_t selected) {
  if (mesh::en()) return "Number of Nodes deleted(merge)=" + num(deleted) + " distance=" + real(tolerance);
  return J("節点削除しました　削除点数=") + num(deleted) + J(" 判定距離=") + real(tolerance) + J("  マージ後選択点数=") +
         num(selected - deleted) + J(" 総節点数=") + num(node_count);
}

// Points elements at the survivors: node_index_of_label of a deleted number holds the
// negated survivor while the elements are rewritten.
void remap_elements(const std::vector<std::int32_t>& deleted, const std::vector<std::int32_t>& survivors) {
  for (std::size_t k = 0; k < deleted.size(); ++k)
    if (mesh::label_in_range(deleted[k])) node_index_of_label[deleted[k]] = -survivors[k];
  mesh::remap_merged_labels();
  for (std::int32_t label : deleted)
    if (mesh::label_in_range(label)) node_index_of_label[label] = 0;
}

}  // namespace

void mesh::remap_merged_labels() {
  auto mapped = [](std::int64_t label) -> std::int32_t {
    if (!label_in_range(label)) return 0;
    const std::int32_t entry = node_index_of_label[label];
    return entry < 0 ? -entry : 0;
  };
  const std::int32_t width = std::min<std::int32_t>(elem_conn_width, static_cast<std::int32_t>(elem_conn.width()) - 1);
  const std::int32_t last = std::min(elem_count, last_elem_slot());
  for (std::int32_t e = 1; e <= last; ++e)
    for (std::int32_t c = 1; c <= width; ++c)
      if (const std::int32_t to = mapped(elem_conn.at(e, c))) elem_conn.at(e, c) = to;
  if (!TForm1::Panel44.Visible || res_elem_stress.width() < 13) return;
  const std::int32_t rows = std::min<std::int32_t>(last, static_cast<std::int32_t>(res_elem_stress.rows()) - 1);
  for (std::int32_t e = 1; e <= rows; ++e)
    for (int c = 1; c <= 12; ++c)
      if (const std::int32_t to = mapped(std::llround(res_elem_stress.at(e, c)))) res_elem_stress.at(e, c) = to;
}

std::string TForm2::Node_Merge_V(int i, double tolerance) {
  const std::int32_t n = node_count;
  const mesh::ProgressShown progress(n);
  std::int32_t selected = 0;
  for (std::int32_t s = 1; s <= n; ++s) {
    if (mesh::label_in_range(node_label[s])) node_index_of_label[node_label[s]] = 0;
    if (node_flag.at(s, 2)) ++selected;
  }
  if (selected == 0) {
    say(i, "ERROR ERROR  Nodes are not selected", J("エラー、節点が選択されていません。"));
    return {};
  }
  std::vector<std::int32_t> survivor(static_cast<std::size_t>(n) + 1, 0);
  if (!find_groups(n, tolerance, survivor)) return {};
  std::vector<std::int32_t> kept, deleted, survivors;
  kept.reserve(static_cast<std::size_t>(n));
  for (std::int32_t s = 1; s <= n; ++s) {
    if (survivor[s] == 0) {
      kept.push_back(s);
    } else {
      deleted.push_back(node_label[s]);
      survivors.push_back(survivor[s]);
    }
  }
  mesh::move_node_rows(kept, n, moved_data(carries_results(i)));
  const std::string report = merge_report(static_cast<std::int32_t>(deleted.size()), tolerance, selected);
  remap_elements(deleted, survivors);
  return report;
}

int TForm2::Set_Node_Merge(int i) {
  const std::int64_t started = platform::clock().now_ms();
  MergeRun run;
  run.before = std::max(node_count, 0);
  mesh::prepare_renumber_table(run.before);
  run.labels = mesh::record_node_labels();
  std::string report;
  if (run.before > 0 && (i == mesh::kMergeInternal || command_allows_merge(i))) {
    const double tolerance = read_tolerance(i);
    run.carry_results = carries_results(i);
    if (!std::isnan(tolerance) && sort_nodes_by_key(i, run)) {
      report = Node_Merge_V(i, tolerance);
      if (!run.carry_results) sort_nodes_by_label(run);
    }
  }
  mesh::rebuild_node_index(run.labels);
  scr_field[3] = "2";
  TForm4::node_sakujyo_fromset(i, run.before, 1);
  const std::string text = report + TForm4::buf_atai;
  if (!text.empty()) TForm2::Write_Message(i, text);
  mesh::rebuild_node_index(run.labels);
  scr_phase_time[3] += platform::clock().now_ms() - started;
  return run.before - std::max(node_count, 0);
}

}  // namespace rv
