/*
 * Loads an OpenFOAM case from whichever of its files was chosen. The name of the folder holding
 * that file decides the way: a VTK folder, the system folder with its controlDict, or a time
 * folder. The mesh or VTK file is read completely before new_model() discards the old model, so a
 * failed read changes nothing in it. The times and the last time folder are shared through dtime
 * and dtime_folder, which are cleared at the start of each load and filled only by way of the
 * controlDict.
 */
#include "results/openfoam_result.h"

#include "results/post_panel.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "import/legacy_vtk.h"
#include "import/openfoam_case.h"
#include "import/polymesh_reader.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/line_stream.h"
#include "results/calculix_result.h"
#include "results/result_reading.h"
#include "results/result_state.h"
#include "results/result_steps.h"
#include "selection/named_sets.h"
#include "shell/capacities.h"
#include "shell/file_names.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"
#include "view/main_window.h"

namespace rv::TForm6 {

// Index 0 is not used by the reader; -1 in the last place means that no time folder has been
// found.
std::array<double, 6> dtime{0, 0, 0, 0, 0, -1};
std::string dtime_folder;

namespace {

// Has to stay below the two variables it takes, as objects of one file are constructed in the
// order of their declaration.
const StartValues kOpenfoamResultStart(dtime, dtime_folder);

}  // namespace

void reset_openfoam_result() { kOpenfoamResultStart.restore(); }

}  // namespace rv::TForm6

namespace rv::openfoam {

namespace {

struct Application {
  const char* name;  // as the panel shows it
  const char* program;
  double code;
};

// The names are compared exactly, capitals included, so they must agree with the captions that
// show_application() sets.
constexpr Application kApplications[] = {
    {"icofoam", "icoFoam", 70.0},           {"simplefoam", "simpleFoam", 70.1},
    {"pisofoam", "pisoFoam", 70.2},         {"pimplefoam", "pimpleFoam", 70.3},
    {"boundaryfoam", "boundaryFoam", 70.4}, {"shallowwaterfoam", "shallowWaterFoam", 70.5},
    {"nonNewtonianIcoFoam", "nonNewtonianIcoFoam", 70.6},
};

}  // namespace

std::string solver_program(const std::string& panel_name) {
  for (const Application& a : kApplications)
    if (panel_name == a.name) return a.program;
  return {};
}

}  // namespace rv::openfoam

namespace rv::TForm6 {

namespace {

// Characters `from` (1-based) to r - 1 of the line, every blank removed.
std::string time_text(std::string_view line, std::size_t from, std::size_t r) {
  // For "deltaT 0.005;" from is 7 and r is 13, the place of the semicolon, which leaves "0.005".
  std::string out;
  for (std::size_t k = from; k < r && k <= line.size(); ++k)
    if (line[k - 1] != ' ' && line[k - 1] != '\t' && line[k - 1] != '\r') out += line[k - 1];
  return out;
}

void show_application(const std::string& line) {
  const std::string l = platform::ascii_lower(line);
  // The loop goes on after a match on purpose: "nonNewtonianIcoFoam" also contains "icofoam", and
  // only the last entry, coming later, puts the right name on the panel.
  for (const auto& a : {std::pair{"icofoam", 70.0}, {"simplefoam", 70.1}, {"pisofoam", 70.2}, {"pimplefoam", 70.3},
                        {"boundaryfoam", 70.4}, {"shallowwaterfoam", 70.5}, {"nonNewtonianIcoFoam", 70.6}}) {
    if (l.find(platform::ascii_lower(a.first)) == std::string::npos) continue;
    TForm1::Foa_sol_panel.Caption = a.first;
    TForm1::Foa_sol_panel.Font.Color = a.second == 70.0 ? platform::rgb(0, 0, 255) : platform::rgb(255, 0, 0);
    if (a.second > 60) TForm1::Foa_sol_panel.Color = TForm1::VTK_E2.Color;
  }
}

// The last time folder of the case: among its folders whose names are numbers, those at the
// start time plus a whole number of time steps (at most 10000, up to the end time), the
// largest. Folder names are compared as numbers, so 0.3 is found however the steps add up.
void find_last_time(const std::string& case_folder) {
  const double start = dtime[1], step = dtime[3];
  // Number of steps to the end time: start 0, end 1 and step 0.1 give 10. With a step of 0 only
  // the start time itself can match.
  const long n = step != 0 ? std::min(10000L, std::lround((dtime[2] - start) / step)) : 0;
  const auto entries = platform::list_dir(case_folder);
  if (!entries) return;
  double best = -1;
  std::string best_name;
  for (const platform::DirEntry& e : *entries) {
    double t = 0;
    if (!e.is_dir || !openfoam::real_word(e.name, t)) continue;
    // Position of the folder in steps. For folder 0.3 and step 0.1 the division may give
    // 2.9999999999999996; rounding to 3 and allowing 1e-6 accepts it, while 0.35 is left out.
    const double k = step != 0 ? (t - start) / step : (t == start ? 0 : -1);
    const double whole = std::round(k);
    if (whole < 0 || whole > static_cast<double>(n) || std::fabs(k - whole) > 1e-6) continue;
    // The test for an empty name lets the first match in even if its time is below the initial -1.
    if (best_name.empty() || t > best) {
      best = t;
      best_name = e.name;
    }
  }
  // Without a match both variables stay as they are, which is why Read_result_Openfoam() resets
  // them beforehand.
  if (best_name.empty()) return;
  dtime[5] = best;
  dtime_folder = best_name;
}

std::string utf8(const std::string& cp932) { return platform::cp932_to_utf8(cp932); }

void clear_values() {
  // Covers the larger of the two counts, plus the unused row 0; the loops stop at the end of each
  // table.
  const auto rows = static_cast<std::size_t>(std::max(node_count, elem_count)) + 1;
  for (std::size_t r = 0; r < rows && r < res_node_vec.rows(); ++r)
    for (std::size_t c = 0; c < res_node_vec.width(); ++c) res_node_vec.at(r, c) = 0;
  for (std::size_t r = 0; r < rows && r < res_elem_stress.rows(); ++r)
    for (std::size_t c = 0; c < res_elem_stress.width(); ++c) res_elem_stress.at(r, c) = 0;
}

// The model is replaced: nothing of the old one stays. An OpenFOAM result is one step.
void new_model() {
  results::prepare_result_model();
  // Must come before the counts are set to 0, because clear_values() takes the number of rows to
  // clear from them.
  clear_values();
  node_count = elem_count = set_count = 0;
  TForm1::Combo_NE.Clear();
  TForm11::Iter.Clear();
  TForm11::Iter.Add("1");
  TForm11::Iter.Text = "1";
}

bool load_vtk(const std::string& path) {
  import::VtkError error;
  const auto file = import::read_legacy_vtk(path, false, std::max(0, cap_count - 2), std::max(0, cap_count - 1), &error);
  if (!file) {
    results::report_result_error(utf8(error.english), utf8(error.japanese));
    return false;
  }
  // Cell values start at row 1, hence the extra row. A file without cell data needs none of these
  // rows and is not refused.
  if (file->cells() + 1 > res_elem_stress.rows() && !file->cell_data.empty()) {
    results::report_result_error("The cell values of " + utf8(path) + " exceed the result tables (" + std::to_string(cap_result) + ")",
                                 utf8(path) + " のセルの値が結果の上限 " + std::to_string(cap_result) + " を超えています");
    return false;
  }
  // Both refusals lie above this call; after it the old model is gone.
  new_model();
  // The first step is shown only if the import reports success with the file's values.
  if (import::put_legacy_vtk(*file, true)) TForm11::data_set_Iter_vtk(0);
  return true;
}

bool load_polymesh(const std::string& folder) {
  import::PolyMeshError error, notice;
  const auto mesh = import::read_polymesh(folder, std::max(0, cap_count - 2), &error, &notice);
  if (!mesh) {
    results::report_result_error(utf8(error.english), utf8(error.japanese));
    return false;
  }
  // Called only once the mesh is complete in memory, so an unreadable polyMesh leaves the old
  // model in place.
  new_model();
  import::put_polymesh(*mesh);
  TForm3::neset_visible();
  return true;
}

}  // namespace

bool Read_controlDict(const std::string& data) {
  // Set before the file is opened, so a missing file or an unknown application leaves no older
  // name on the panel.
  TForm1::Foa_sol_panel.Caption = "***";
  // The stream opens a file only (never a folder), so the open alone tells that it exists.
  platform::LineStream in;
  if (!in.open(data)) return false;
  // Cuts off "system\controlDict", which is 18 characters, and keeps the separator before it.
  const std::string case_folder = data.size() > 18 ? data.substr(0, data.size() - 18) : std::string();
  std::string_view line;
  // The first 15 lines are taken as the file header and not searched for entries; a shorter file
  // simply ends here.
  for (int k = 0; k < 15; ++k)
    if (!in.next(line)) break;
  static const struct {
    const char* word;
    int index;
  } kTimes[] = {{"starttime", 1}, {"endtime", 2}, {"deltat", 3}, {"writeinterval", 4}};
  while (in.next(line)) {
    if (line.size() < 10) continue;
    const std::string l = platform::ascii_lower(line);
    const std::size_t semi = line.rfind(';');
    const std::size_t r = semi == std::string_view::npos ? line.size() : semi + 1;
    // Keywords are matched in lower case and from the first column, so an indented entry is not
    // recognised.
    if (l.starts_with("appli") || l.starts_with("aplic")) {
      show_application(std::string(line));
      continue;
    }
    for (const auto& t : kTimes) {
      const std::size_t n = std::string_view(t.word).size();
      if (!l.starts_with(t.word)) continue;
      const std::string text = time_text(line, n + 1, r);
      double v = 0;
      if (!openfoam::real_word(text, v)) {
        results::report_result_error(
            "The time \"" + utf8(text) + "\" is not a number: " + utf8(data) + ", line " + std::to_string(in.line_number()),
            "時間 \"" + utf8(text) + "\" が数値ではありません: " + utf8(data) + ", " + std::to_string(in.line_number()) + " 行");
        return false;
      }
      dtime[static_cast<std::size_t>(t.index)] = v;
    }
  }
  // Waits for the end of the file because start, end and step may stand in any order.
  find_last_time(case_folder);
  return true;
}

bool Read_result_Openfoam() {
  dtime = {0, 0, 0, 0, 0, -1};
  dtime_folder.clear();
  const std::string& path = path_data_file;
  const std::string data_folder = TForm2::Dname_EN_nashi(path);
  const std::string data_name = openfoam::case_name(data_folder);
  const std::string case_folder = TForm2::Dname_path_ya(data_folder);
  const std::string name = platform::ascii_lower(data_name);
  bool vtk_file = false, found = false;
  double t = 0;
  // Each branch decides whether the file belongs to a case; a folder of any other name is refused
  // below.
  if (name == "vtk") {
    vtk_file = platform::ascii_lower(path).ends_with(".vtk");
    found = platform::dir_exists(case_folder + "constant");
  } else if (name == "system") {
    if (platform::file_exists(data_folder + "\\controlDict") && !Read_controlDict(data_folder + "\\controlDict")) return false;
    // If the controlDict is missing, no time folder is known and the case is refused.
    found = !dtime_folder.empty() && platform::dir_exists(case_folder + dtime_folder);
  } else if (openfoam::real_word(data_name, t)) {
    found = true;
  }
  if (!found) {
    results::report_result_error("No OpenFOAM case holds " + utf8(path), utf8(path) + " は OpenFOAM のケースにありません");
    return false;
  }
  const bool vtk_folder = platform::dir_exists(case_folder + "VTK");
  // Other files in the VTK folder do not take this way and lead to the polyMesh of the case.
  if (vtk_file && vtk_folder) return load_vtk(path);
  const std::string mesh = case_folder + "constant\\polyMesh\\";
  if (platform::file_exists(mesh + "points") && TForm3::check_polymesh(mesh + "points") == -100) return load_polymesh(mesh);
  results::report_result_error("The case of " + utf8(path) + " has no complete polyMesh",
                               utf8(path) + " のケースに polyMesh がそろっていません");
  return false;
}

}  // namespace rv::TForm6
