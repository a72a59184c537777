/*
 * Applies the step typed in Iter: apply_chosen_step picks a loader by the kind of the loaded
 * result, and the loader refreshes the panel's item list. For CalculiX the step is read first and
 * the node tables are then scanned for their largest magnitudes, because the list offers only
 * quantities that are nonzero somewhere; the scan therefore has to follow the read. iter_before
 * remembers the last CalculiX step applied, while iter_previous and iter_current keep the last two
 * steps of any kind.
 */
#include "results/result_steps.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "platform/work_sharing.h"
#include "results/calculix_result.h"
#include "results/marc_result.h"
#include "results/nei_static_result.h"
#include "results/nisa_static_result.h"
#include "results/fixed_fields.h"
#include "results/post_panel.h"
#include "results/result_state.h"
#include "shell/information_window.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"

namespace rv::TForm11 {

namespace {

struct StepExtremes {
  double disp = 0, temp = 0, stress = 0;  // largest magnitudes
};

// Largest magnitudes over nodes first .. last.
StepExtremes extremes_of(std::int32_t first, std::int32_t last) {
  StepExtremes m;
  // Component c sits in column c * layers + 1: a width of 20 gives 2 layers and columns 3, 5, 7,
  // 9, 11 and 13.
  const std::size_t layers = res_node_stress.width() / 10;
  for (std::int32_t i = first; i <= last; ++i) {
    const auto r = static_cast<std::size_t>(i);
    for (std::size_t c = 1; c <= 3; ++c) m.disp = std::max(m.disp, std::fabs(res_node_vec.at(r, c)));
    m.temp = std::max(m.temp, std::fabs(res_node_vec.at(r, t4p)));
    // The stress table may have fewer rows than there are nodes; nodes past its end add nothing.
    if (r < res_node_stress.rows())
      for (std::size_t c = 1; c <= 6; ++c) m.stress = std::max(m.stress, std::fabs(res_node_stress.at(r, c * layers + 1)));
  }
  return m;
}

// Below this many nodes the search runs on the calling thread alone.
constexpr std::size_t kNodesForHelpers = 50000;

// Largest magnitudes over the nodes: a result whose values are all zero or below still
// offers its items (a signed maximum would hide them). A large model's nodes are shared out
// among a few threads.
StepExtremes extremes() {
  const auto nodes = static_cast<std::size_t>(std::max(node_count, 0));
  const std::size_t runs = platform::sharing_threads(nodes, kNodesForHelpers);
  // One element per run: each run writes only its own, so no lock is needed, and the merge below
  // relies on run_shared_slots returning after the last run is done.
  std::vector<StepExtremes> found(runs);
  platform::run_shared_slots(node_count, runs, [&](std::size_t p, std::int32_t first, std::int32_t last) {
    found[p] = extremes_of(first, last);
  });
  StepExtremes m;
  for (const StepExtremes& f : found) {
    m.disp = std::max(m.disp, f.disp);
    m.temp = std::max(m.temp, f.temp);
    m.stress = std::max(m.stress, f.stress);
  }
  return m;
}

void calculix_items(const StepExtremes& m) {
  Node_Elem.Text = ui_english ? "Node" : "節点";
  Node_Elem.Enabled = false;
  post_koumoku_combo.Clear();
  // With stress present the list begins with ten entries (six components, MISES, three principals)
  // and temperature and displacement follow, so an item's position depends on what the step holds.
  if (m.stress > 0) {
    static const char* const kPrefix[] = {"SXX ", "SYY ", "SZZ ", "SXY ", "SYZ ", "SZX "};
    for (int k = 1; k <= 6; ++k)
      post_koumoku_combo.Add(std::string(kPrefix[k - 1]) + (ui_english ? "" : "応力") + std::to_string(k));
    post_koumoku_combo.Add(ui_english ? "MISES" : "ミーゼス");
    for (int k = 1; k <= 3; ++k)
      post_koumoku_combo.Add((ui_english ? "Principal-" : "主応力 ") + std::to_string(k));
    post_koumoku_combo.Enabled = true;
    ura_omo_combo.Enabled = true;
    post_koumoku_combo.Top = 8;
    ura_omo_combo.Top = post_koumoku_combo.Top + post_koumoku_combo.Height + 3;
    Node_Elem.Top = ura_omo_combo.Top + ura_omo_combo.Height + 3;
  }
  if (m.temp > 0) post_koumoku_combo.Add(ui_english ? "Temperature" : "温度");
  if (m.disp > 0)
    for (const char* item : {"UX", "UY", "UZ"}) post_koumoku_combo.Add(item);
  post_koumoku_combo.Text = post_koumoku_combo.Items.empty() ? std::string() : post_koumoku_combo.Items.front();
  // With all three magnitudes at 0 the list is empty and -1 leaves nothing selected.
  post_koumoku_combo.ItemIndex = post_koumoku_combo.Items.empty() ? -1 : 0;
  Bpanel2.Visible = m.disp > 0;
}

}  // namespace

bool data_set_Iter_CalculiX(int j) {
  // A refused read returns before the item list and iter_before change, so choosing the same step
  // again tries the file again.
  if (j != iter_before && j >= 1 && data_iter.front() < 1) {
    if (!TForm3::Read_Result_CalculiX_frd(j)) return false;
  }
  calculix_items(extremes());
  if (j >= 1) iter_before = j;
  return true;
}

void data_set_Iter_vtk(int /*j*/) {
  post_koumoku_combo.Clear();
  for (const char* item : {"P", "U", "V", "W", "Velocity", "Velocity-vector"}) post_koumoku_combo.Add(item);
  post_koumoku_combo.Text = "P";
}

void apply_chosen_step() {
  std::int32_t j = 0;
  if (!results::parse_int(Iter.Text, j)) return;
  // Three lower-case bytes decide: "CalculiX" gives "cal". A kind that matches none of the tests
  // loads nothing but still moves the step history below.
  const std::string kind = platform::ascii_lower(platform::utf8_to_cp932(TForm13::Data_Type.Text).substr(0, 3));
  if (kind == "cal") data_set_Iter_CalculiX(j);
  if (kind == "vtk" || kind == "ope") data_set_Iter_vtk(j);
  if (kind == "mar") data_set_Iter_Marc(j);
  if (kind == "nis") data_set_Iter_Nisa(j);
  if (kind == "nei") data_set_Iter_NEinastran(j);
  iter_previous = iter_current;
  iter_current = j;
}

}  // namespace rv::TForm11
