#include "results/display_values.h"

#include "results/openfoam_values.h"

#include <cmath>
#include <string>
#include <vector>

#include "decks/solver_code.h"
#include "import/import_entry.h"
#include "mesh/shell_presence.h"
#include "platform/encoding.h"
#include "results/abaqus_result.h"
#include "results/contour_range.h"
#include "results/elf_values.h"
#include "results/marc_result.h"
#include "results/nei_static_result.h"
#include "results/nisa_static_result.h"
#include "results/post_panel.h"
#include "selection/selection_list_window.h"
#include "shell/start_values.h"
#include "shell/model_tables.h"

namespace rv::results {

namespace {

// The value routine of a result kind; element_values: the values are element values carried
// to nodes, whose extremes are taken over the nodes of the shown elements of the chosen layer.
struct Registered {
  void (*routine)() = nullptr;
  bool element_values = false;
};

// The dispatch table by rounded result kind. A solver family's routine is entered here.
Registered routine_of(int k) {
  switch (k) {
    case 1: return {TForm11::Nisa_Static_set, false};
    case 2: case 3: case 12: case 56: case 57: return {TForm11::Nisa_Heat_set, false};
    case 11: return {TForm11::NEi_Static_set, false};
    case 20: return {TForm11::Marc_set, true};
    case 25: return {TForm11::Elf_Mag_set, false};
    case 30: return {TForm11::Abaqus_set, true};
    case 40: case 41: case 55: return {TForm11::CalculiX_set, true};
    case 70: return {TForm11::foam_set, false};
    default: return {};
  }
}

// Node slots that have a value of the item shown; empty: every node has one.
std::vector<std::uint8_t> present;
// While a routine runs: the slots it wrote.
std::vector<std::uint8_t> written;
bool collecting = false;
bool wrote_any = false;

const StartValues kDisplayValuesStart(present, written, collecting, wrote_any);

bool ends_with_frd(const std::string& path) {
  return path.size() >= 4 && platform::ascii_lower(path.substr(path.size() - 4)) == ".frd";
}

void status(std::size_t panel, const std::string& text) {
  auto& panels = TForm6::StatusBar1.Panels;
  if (panels.size() <= panel) panels.resize(panel + 1);
  panels[panel].Text = text;
}

// Runs the routine of the kind; the nodes it reached are those with a value. A routine that
// reached none (an item it does not know) leaves values and marks as they were.
void run_routine(const Registered& r) {
  written.assign(static_cast<std::size_t>(std::max(node_count, 0)) + 1, 0);
  collecting = true;
  wrote_any = false;
  r.routine();
  collecting = false;
  if (wrote_any) present.swap(written);
  written.clear();
}

// An expression item replaced the values of the flagged nodes: only they have a value.
void expression_values(int column) {
  present.assign(static_cast<std::size_t>(std::max(node_count, 0)) + 1, 0);
  for (std::int32_t i = 1; i <= node_count; ++i) present[static_cast<std::size_t>(i)] = node_flag.at(i, column) ? 1 : 0;
}

}  // namespace

void put_value(std::int32_t i, double v) {
  res_value.at(static_cast<std::size_t>(i)) = static_cast<float>(v);
  if (!collecting) return;
  if (static_cast<std::size_t>(i) < written.size()) written[static_cast<std::size_t>(i)] = 1;
  wrote_any = true;
}

void put_all_values() {
  if (!collecting) return;
  for (std::size_t i = 1; i < written.size(); ++i) written[i] = 1;
  wrote_any = true;
}

bool has_value(std::int32_t i) {
  return static_cast<std::size_t>(i) >= present.size() || present[static_cast<std::size_t>(i)] != 0;
}

int display_kind() {
  int k = static_cast<int>(std::lround(res_kind));
  if (k == 57 && ends_with_frd(path_data_file)) k = 40;
  return k;
}

void reset_display_values() { kDisplayValuesStart.restore(); }

}  // namespace rv::results

namespace rv::TForm11 {

void n_atai_set(int jj) {
  using namespace results;
  const int k = display_kind();
  status(0, "");
  bool element_mode = Form.Visible && ura_omo_combo.Visible && ura_omo_combo.Font.Color == platform::clRed;
  const Registered r = routine_of(k);
  if (r.routine) {
    element_mode = element_mode || r.element_values;
    run_routine(r);
  }
  const std::string& item = post_koumoku_combo.Text;
  status(0, "All the drawing datas are set to " + item);
  status(1, item);
  if (Enzan_atai_set(jj)) expression_values(jj == 11 ? 1 : 2);
  if (jj == 11) {
    if (element_mode) Define_Max_Min_ee();
    else Define_Max_Min_nn();
    TForm3::shell_check();
    Edit4.Color = platform::clWhite;
  } else {
    Edit4.Color = platform::rgb(220, 220, 220);
  }
}

void Nisa_Heat_set() {
  Layer = 1;
  for (std::int32_t i = 1; i <= node_count; ++i) results::put_value(i, res_node_vec.at(i, t4p));
}

}  // namespace rv::TForm11
