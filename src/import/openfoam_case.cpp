/*
 * Works out from a chosen path or from the panel's folder what an OpenFOAM case contains, and sets
 * the panel's controls to match. check_polymesh judges by the folder names around the file and
 * then by the mesh files on disk, while check_3files and show_vtk_button start from the folder in
 * VTK_E2. Button states are shared: show_vtk_button reads VTK_S as check_polymesh left it, so it
 * belongs after that call. Paths are CP932 text, and messages become UTF-8 just before display.
 */
#include "import/openfoam_case.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "import/import_messages.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/line_stream.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::openfoam {

std::string case_folder() {
  std::string f = platform::utf8_to_cp932(TForm1::VTK_E2.Text);
  while (f.size() > 3 && f.back() == '\\') f.pop_back();
  return f;
}

std::string case_name(const std::string& folder) {
  std::string f = folder;
  while (!f.empty() && f.back() == '\\') f.pop_back();
  const std::size_t cut = f.rfind('\\');
  return cut == std::string::npos ? f : f.substr(cut + 1);
}

// from_chars takes no leading plus, so one is removed first. The end test makes the number cover
// the entire word: +1.5e-3 gives 0.0015, while 1.5x fails although v is already 1.5, so v counts
// only after true.
bool real_word(std::string_view word, double& v) {
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  if (word.empty()) return false;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  return ec == std::errc() && end == word.data() + word.size();
}

}  // namespace rv::openfoam

namespace rv::TForm3 {

namespace {

using platform::sjis;

// The tail must be given in lower case, as only s is lowered.
bool ends_with_ci(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && platform::ascii_lower(std::string_view(s).substr(s.size() - tail.size())) == tail;
}

// A folder name that is a time: a real number as the solver writes it.
bool time_name(std::string_view name, double& t) {
  // The first character is tested because from_chars would also accept inf and nan. 0.5 and 1e-05
  // pass; 0.orig fails on the text left over.
  if (name.empty() || !((name[0] >= '0' && name[0] <= '9') || name[0] == '.' || name[0] == '-')) return false;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), t);
  return ec == std::errc() && end == name.data() + name.size();
}

void say(const std::string& english, const std::string& japanese) {
  if (import::interactive_start()) platform::message_box(platform::cp932_to_utf8(ui_english ? english : japanese));
}

bool vtk_of_case(const std::string& folder) {
  const std::string name = openfoam::case_name(folder);
  const std::string vtk = folder + "\\VTK\\";
  if (platform::file_exists(vtk + name + "_0.vtk")) return true;
  // foamToVTK names its files by time index: any converted time of the case will do.
  const auto entries = platform::list_dir(vtk);
  if (!entries) return false;
  const std::string head = platform::ascii_lower(name + "_");
  for (const platform::DirEntry& e : *entries) {
    const std::string n = platform::ascii_lower(e.name);
    // The length test asks for at least one character between head and extension. For
    // cavity_20.vtk the index has 13 - 7 - 4 = 2 characters, and cavity_.vtk has none.
    if (e.is_dir || !n.starts_with(head) || !n.ends_with(".vtk") || n.size() <= head.size() + 4) continue;
    const std::string_view index = std::string_view(n).substr(head.size(), n.size() - head.size() - 4);
    // Digits alone are accepted, which keeps out names such as cavity_inlet_20.vtk.
    if (index.find_first_not_of("0123456789") == std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

double check_polymesh(const std::string& path) {
  // The buttons start disabled, so every path through the tests leaves them off unless the mesh
  // proves complete.
  TForm1::foam_s.Enabled = false;
  TForm1::VTK_S.Enabled = TForm1::Foam_mesh_ReadB.Enabled = false;
  double code = 0;
  bool constant_found = false, mesh_found = false, other = false;
  std::string mesh_folder;
  for (std::string_view tail : {"allrun", "allclean"}) {
    if (!ends_with_ci(path, tail)) continue;
    const std::string folder = path.substr(0, path.size() - tail.size());
    if (platform::dir_exists(folder + "constant\\polyMesh\\")) {
      constant_found = mesh_found = true;
      mesh_folder = folder + "constant\\polyMesh\\";
    }
    code = -108;
  }
  const std::size_t last = path.rfind('\\');
  // Position 0 is excluded because last - 1 would wrap to the largest size_t and rfind would
  // search the whole path.
  if (last != std::string::npos && last > 0) {
    const std::size_t second = path.rfind('\\', last - 1);
    if (second != std::string::npos) {
      const std::string parent = path.substr(second + 1, last - second - 1);
      const std::string lp = platform::ascii_lower(parent);
      double t = 0;
      if (lp == "polymesh") {
        mesh_folder = path.substr(0, last + 1);
        mesh_found = true;
        code = -100;
      } else if (lp == "system") {
        // A file in the system folder, or in a time folder below, says nothing about the mesh, so
        // this flag keeps the messages about missing folders quiet.
        other = true;
        code = -200;
      } else if (lp == "constant") {
        if (platform::dir_exists(path.substr(0, last + 1) + "polyMesh")) constant_found = true;
        mesh_folder = path.substr(0, last + 1) + "polyMesh\\";
        mesh_found = true;
        code = -105;
      } else if (time_name(parent, t)) {
        other = true;
        code = t;
      }
      // For constant\polyMesh\faces the parent has set mesh_found, and the folder above it sets
      // constant_found here. Both are needed before the five files are looked for.
      if (second > 0) {
        const std::size_t third = path.rfind('\\', second - 1);
        if (third != std::string::npos && platform::ascii_lower(path.substr(third + 1, second - third - 1)) == "constant") constant_found = true;
      }
    }
  }
  std::string message_en, message_jp;
  if (constant_found && mesh_found) {
    std::string missing;
    int count = 0;
    for (const char* f : {"boundary", "faces", "neighbour", "owner", "points"})
      if (!platform::file_exists(mesh_folder + f)) {
        missing += std::string(",") + f;
        ++count;
      }
    if (count == 0) TForm1::foam_s.Enabled = true;
    else {
      message_en = (count == 1 ? "File " : "Files ") + missing + " does not exist";
      message_jp = sjis("ファイル ") + missing + sjis(" が存在しません");
    }
  } else if (!other) {
    if (!mesh_found) {
      message_en = "polymesh folda does not exist.";
      message_jp = sjis("polymesh フォルダが存在しません()");
    }
    if (!constant_found) {
      message_en += "construct folda does not exist.";
      message_jp += sjis("construct フォルダが存在しません()");
    }
  }
  // foam_s now carries the verdict on the mesh files, and the other controls copy it so that they
  // cannot disagree.
  TForm1::VTK_S.Enabled = TForm1::Foam_mesh_ReadB.Enabled = TForm1::foam_s.Enabled;
  TForm1::vtk_combo.Visible = TForm1::VTK_S.Enabled;
  if (message_en.size() >= 3) say(message_en, message_jp);
  return code;
}

bool check_3files() {
  const std::string folder = openfoam::case_folder();
  const std::string system = folder + "\\system";
  if (!platform::dir_exists(folder) || !platform::dir_exists(system)) {
    say("Directry " + system + " does not Exist", sjis("フォルダ ") + system + sjis(" がありません"));
    return false;
  }
  // All absent names are gathered first, so one message shows the complete list.
  std::string missing;
  for (const char* f : {"\\system\\controlDict", "\\system\\fvSchemes", "\\system\\fvSolution"})
    if (!platform::file_exists(folder + f)) missing += std::string(" ") + f;
  if (missing.empty()) return true;
  say("File " + missing + " does not Exist", sjis("ファイル ") + missing + sjis(" がありません"));
  return false;
}

// The first line naming either application decides, whatever its letter case: runApplication
// blockMesh gives blockmesh. A file that cannot be opened gives the same answer as a script
// without a match.
std::string check_allrun(const std::string& path) {
  platform::LineStream in;
  if (!in.open(path)) return "***";
  std::string_view line;
  while (in.next(line)) {
    const std::string l = platform::ascii_lower(line);
    if (l.find("blockmesh") != std::string::npos) return "blockmesh";
    if (l.find("fluentmeshtofoam") != std::string::npos) return "fluentmeshtofoam";
  }
  return "***";
}

void show_vtk_button() {
  TForm1::Read_VTKG2.Hide();
  const std::string folder = openfoam::case_folder();
  if (folder.size() >= 2 && folder[1] == ':' && vtk_of_case(folder)) TForm1::Read_VTKG2.Show();
  const bool no_app = !TForm1::Foa_sol_panel.Caption.empty() && TForm1::Foa_sol_panel.Caption[0] == '*';
  TForm1::vtk_tcombo.Visible = !no_app;
  // The panel ends where its right-hand neighbour begins. With its Left at 100 and vtk_tcombo.Left
  // at 340 the width is 240.
  TForm1::vtks_panel.Width = (no_app ? TForm1::foam_s.Left : TForm1::vtk_tcombo.Left) - TForm1::vtks_panel.Left;
  // Has to follow the Show above, whose result it reads: converted results or a complete mesh are
  // each enough to offer the choice.
  TForm1::vtk_combo.Visible = TForm1::Read_VTKG2.Visible || TForm1::VTK_S.Enabled;
  TForm1::ControlDict_B.Enabled = platform::file_exists(folder + "\\system\\controlDict");
}

}  // namespace rv::TForm3
