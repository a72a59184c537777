/*
 * Looks for installed solvers in their usual folders and enters what it finds in the path fields
 * of the launch panel, together with the solver choice and a colour mark. Most searches begin by
 * keeping a field that already names something existing, then go through candidate paths in a
 * fixed order. A candidate is taken only if it exists and passes trusted_install. Paths here are
 * backslash program paths in CP932, while the fields hold UTF-8, and the real host path is used
 * only for permission checks. The work folder and program folder paths must be set before a
 * search, because the candidates are built from them.
 */
#include "shell/solver_detection.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "shell/information_window.h"
#include "launchers/launch_panel.h"
#include "launchers/launch_runs.h"
#include "shell/start_values.h"
#include "shell/startup.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "runs/batch_files.h"

namespace rv {

// Indexed by solver family, so element 0 is not a family. The settings writer rounds the values to
// whole numbers.
std::array<double, 11> run_solver_choice{};
std::string solver_probe_root = "Z:";

namespace {

// Must stay below the two variables it is built from: globals of one source file are initialised
// in the order of their definition.
const StartValues kSolverDetectionStart(run_solver_choice, solver_probe_root);

namespace fs = std::filesystem;
using platform::Widget;

constexpr platform::TColor kMissingMark = platform::rgb(0, 0, 155);

std::string path_of(const Widget& field) { return platform::utf8_to_cp932(field.Text); }
void set_path(Widget& field, const std::string& program_path) {
  field.Text = platform::cp932_to_utf8(program_path);
}

std::string root() { return path_work.substr(0, 3); }
std::string drive() { return path_work.substr(0, 2); }

// Only the text is lowered, so the suffix has to be given in lower case; the same holds for the
// sought text of contains_ci.
bool ends_with_ci(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         platform::ascii_lower(text.substr(text.size() - suffix.size())) == suffix;
}
// Recognises a choice that switches a solver off by its first two letters, in either case.
bool starts_no(const std::string& utf8) { return platform::ascii_lower(utf8.substr(0, 2)) == "no"; }
bool contains_ci(const std::string& text, std::string_view sought) {
  return platform::ascii_lower(text).find(sought) != std::string::npos;
}

// Owned by the user or the system, and writable by no one else.
bool private_to_owner(const struct stat& st) {
  // Mode 0755 passes, while 0775 fails because its group may write. User id 0 is root.
  return (st.st_uid == ::geteuid() || st.st_uid == 0) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Compares names only, so both paths must already have their links resolved. From /w, the path
// /w/a gives "a" and counts as inside, /x gives "../x" and does not, and /w itself gives "." and
// counts as inside.
bool inside(const fs::path& path, const fs::path& folder) {
  const auto rel = path.lexically_relative(folder);
  return !rel.empty() && *rel.begin() != "..";
}

// The first candidate that exists and may be taken, or nullopt.
std::optional<std::string> first_trusted(const std::vector<std::string>& candidates, bool folders = false) {
  // The order of the list is the order of preference; a candidate that exists but is refused does
  // not end the search.
  for (const std::string& c : candidates) {
    const bool exists = folders ? platform::dir_exists(c) : platform::file_exists(c);
    if (exists && trusted_install(c, folders)) return c;
  }
  return std::nullopt;
}

// "ccx" in every absolute folder of the PATH, in order.
std::vector<std::string> ccx_on_path() {
  std::vector<std::string> out;
  for (const fs::path& dir : platform::path_folders(std::getenv("PATH"), true))
    if (auto p = platform::program_path(dir / "ccx")) out.push_back(*p);
  return out;
}

// OpenFOAM as Debian installs it, then the versioned installations of OpenFOAM's own
// packages (newest name last, so that it wins).
std::vector<std::string> linux_openfoam_folders() {
  std::vector<std::string> out{solver_probe_root + "\\usr\\share\\openfoam"};
  for (const std::string& base : {solver_probe_root + "\\usr\\lib\\openfoam", solver_probe_root + "\\opt"}) {
    const auto entries = platform::list_dir(base);
    if (!entries) continue;
    for (const platform::DirEntry& e : *entries)
      if (e.is_dir && platform::ascii_lower(e.name).rfind("openfoam", 0) == 0)
        out.push_back(base + "\\" + e.name);
  }
  return out;
}

// The folder name alone is not enough: OpenFOAM sets up its environment from etc/bashrc, so that
// file must be there.
bool is_openfoam_folder(const std::string& folder) {
  return platform::file_exists(folder + "\\etc\\bashrc");
}

std::string parent_folder(const std::string& folder_with_slash) {
  std::string f = folder_with_slash;
  if (!f.empty() && f.back() == '\\') f.pop_back();
  const std::size_t cut = f.rfind('\\');
  return cut == std::string::npos || cut < 2 ? f.substr(0, 3) : f.substr(0, cut + 1);
}

// Red marks a usable path; the other colour covers a choice switched off, a path under ten
// characters and one that names no program.
void mark_calculix(Widget& path_field, const Widget& choice) {
  const std::string p = path_of(path_field);
  const bool good = !starts_no(choice.Text) && p.size() >= 10 && names_program(p);
  path_field.Font.Color = good ? platform::clRed : kMissingMark;
}

}  // namespace

// Answers whether a found program or folder may be entered in a field. It is refused when it has
// no host path, lies in the work folder, is of the wrong kind, or when it or the folder holding it
// belongs to another ordinary user or is writable by group or others.
bool trusted_install(const std::string& program_path, bool folder) {
  const auto host = platform::host_path(program_path);
  if (!host) return false;
  std::error_code ec;
  // Links are resolved first, so the tests below judge the file that would really run; a link
  // elsewhere that leads into the work folder is refused too.
  const fs::path real = fs::weakly_canonical(*host, ec);
  if (ec) return false;
  if (const auto work = platform::host_path(path_work)) {
    const fs::path real_work = fs::weakly_canonical(*work, ec);
    if (!ec && inside(real, real_work)) return false;
  }
  struct stat st {}, dir {};
  // The holding folder is examined as well, because whoever may write in a folder can replace the
  // files in it.
  if (::stat(real.c_str(), &st) != 0 || ::stat(real.parent_path().c_str(), &dir) != 0) return false;
  const bool kind_ok = folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
  return kind_ok && private_to_owner(st) && private_to_owner(dir);
}

// Windows programs are recognised by their ending and need no execute permission; a file with
// another name, such as a Linux ccx, must be executable by this process.
bool names_program(const std::string& program_path) {
  if (!platform::file_exists(program_path)) return false;
  if (ends_with_ci(program_path, ".exe") || ends_with_ci(program_path, ".bat")) return true;
  const auto host = platform::host_path(program_path);
  return host && ::access(host->c_str(), X_OK) == 0;
}

void reset_solver_detection() { kSolverDetectionStart.restore(); }

}  // namespace rv

namespace rv::TForm18 {


// Searches only when the field names no existing file; elf_set_m searches regardless and leaves
// the field alone if nothing is found.
void elf_set() {
  if (!platform::file_exists(path_of(TForm1::E_ELF))) elf_set_m();
}

void elf_set_m() {
  const std::string r = root();
  // Newest version first, since the first acceptable candidate is taken.
  if (auto hit = first_trusted({r + "elf450\\bin\\magh1450_64.exe", r + "elf440\\bin\\magh1440_64.exe",
                                r + "elf430\\bin\\magh1430_64.exe"}))
    set_path(TForm1::E_ELF, *hit);
}

// This field holds a folder rather than a program, hence the folder test.
void blue_set() {
  const std::string folder = path_of(TForm1::E_Blue);
  if (folder.empty() || !platform::dir_exists(folder)) blue_set_m();
}

void blue_set_m() {
  // Back to black before the search, so that blue afterwards means this search filled the field.
  TForm1::E_Blue.Font.Color = platform::clBlack;
  std::vector<std::string> candidates{drive() + "\\BlueCFD\\blueCFD-Core-2016",
                                      path_program_files + "\\BlueCFD\\blueCFD-Core-2016"};
  for (const std::string& f : linux_openfoam_folders())
    if (is_openfoam_folder(f)) candidates.push_back(f);
  // Every folder found replaces the one before: the last one wins.
  for (const std::string& c : candidates) {
    if (platform::dir_exists(c) && trusted_install(c, true)) {
      set_path(TForm1::E_Blue, c);
      TForm1::E_Blue.Font.Color = platform::clBlue;
    }
  }
}

// E_CAL has to be settled first, because the search for the second field passes over the program
// E_CAL names.
void cal_set() {
  if (!platform::file_exists(path_of(TForm1::E_CAL))) cal_set_bConv();
  if (!platform::file_exists(path_of(TForm1::E_Spooles))) Cal_Set_SPooles(false, 2);
  TForm5::calc_2_8_check(1);
  TForm5::calc_2_8_check(2);
}

void cal_set_bConv() {
  // Called for its effect on the panel; the answer is not used.
  pc64();
  std::vector<std::string> candidates;
  for (const std::string& base : {path_program_files + "\\", root(), path_program_files_x86 + "\\"}) {
    // Number 24 stands for the folder without a number, 25 for bConverged25. Versions rise within
    // each base folder and the first hit is taken, so the lowest installed one wins there.
    for (int v = 24; v <= 32; ++v) {
      const std::string form = v == 24 ? "bConverged" : "bConverged" + std::to_string(v);
      candidates.push_back(base + form + "\\CalculiX\\bin\\ccx.bat");
      candidates.push_back(base + form + "\\bConverged\\CalculiX\\bin\\ccx.bat");
    }
  }
  // Added last, so a ccx from the PATH is used only when no bConverged folder gives one.
  for (const std::string& c : ccx_on_path()) candidates.push_back(c);
  const auto hit = first_trusted(candidates);
  if (hit) set_path(TForm1::E_CAL, *hit);
  TForm5::calc_2_8_check(1);
  TForm5::calc_2_8_check(2);
  if (hit) TForm1::c_cal.ItemIndex = 0;
}

// With kx 1 the E_CAL field is searched for, otherwise E_Spooles; kyousei forces a search even
// though the field already names a program.
void Cal_Set_SPooles(bool kyousei, int kx) {
  Widget& field = kx == 1 ? static_cast<Widget&>(TForm1::E_CAL) : static_cast<Widget&>(TForm1::E_Spooles);
  Widget& check = kx == 1 ? static_cast<Widget&>(TForm1::p_cal) : static_cast<Widget&>(TForm1::P_spooles);
  const std::string p = path_of(field);
  // This early return leaves the choices and both path marks as they were.
  if (!kyousei && p.size() > 5 && names_program(p)) {
    check.Font.Color = platform::clBlack;
    return;
  }
  const std::string prog = program_folder();
  const std::string up1 = parent_folder(prog);
  // The work folder is not among the places searched: programs are never taken from it.
  const std::string bases[] = {prog, up1, parent_folder(up1),
                               path_program_files_x86 + "\\RodarUvur\\KIV_Ver15J\\"};
  static const char* const kNames[] = {
      "ccx213\\ccx_2.13_MT.exe", "ccx_29_210_Exodus\\ccx.exe", "calculix_212_win64_pard\\ccx.exe",
      "calculix_212_win64_mkl\\ccx.exe", "CalculiXLauncher-03beta_windows-64bit\\bin\\ccx\\ccx211.exe"};
  const std::string main_path = platform::ascii_lower(path_of(TForm1::E_CAL));
  std::optional<std::string> hit;
  // The first pass looks for each program in its package folder, the second for the bare file:
  // ccx213\ccx_2.13_MT.exe, then ccx_2.13_MT.exe. Names are the outer loop, so an earlier name in
  // a distant folder beats a later name in the program folder.
  for (int pass = 0; pass < 2 && !hit; ++pass) {
    for (const char* name : kNames) {
      std::string n = name;
      if (pass == 1) n = n.substr(n.rfind('\\') + 1);
      for (const std::string& base : bases) {
        const std::string c = base + n;
        // The second field is meant for another program than the main one; letter case is ignored
        // in the comparison.
        if (kx == 2 && platform::ascii_lower(c) == main_path) continue;
        if (platform::file_exists(c) && trusted_install(c)) {
          hit = c;
          break;
        }
      }
      // The break above leaves only the loop over folders; this one leaves the names, and the pass
      // loop ends on its own condition.
      if (hit) break;
    }
  }
  if (hit) {
    set_path(field, *hit);
    if (kx == 1) {
      TForm1::c_cal.ItemIndex = 0;
      TForm1::c_cal.Text = TForm1::c_cal.Items.empty() ? "" : TForm1::c_cal.Items[0];
    } else {
      TForm1::C_Spooles.ItemIndex = 3;
      TForm1::C_Spooles.Text = TForm1::C_Spooles.Items.size() > 3 ? TForm1::C_Spooles.Items[3] : "";
    }
    check.Enabled = true;
    check.Font.Color = platform::clBlack;
    run_solver_choice[3] = 4;
  }
  // Also covers a search without a hit: a path that stayed in the field still selects the fourth
  // entry if its text contains one of these names.
  if (kx == 2) {
    const std::string s = TForm1::E_Spooles.Text;
    if (contains_ci(s, "exodus") || contains_ci(s, "ccx211") || contains_ci(s, "ccx212") ||
        contains_ci(s, "ccx213")) {
      TForm1::C_Spooles.ItemIndex = 3;
      TForm1::C_Spooles.Text = TForm1::C_Spooles.Items.size() > 3 ? TForm1::C_Spooles.Items[3] : "";
      run_solver_choice[3] = 4;
    }
  }
  mark_calculix(TForm1::E_Spooles, TForm1::C_Spooles);
  mark_calculix(TForm1::E_CAL, TForm1::c_cal);
}

bool pc64() {
  // A 64-bit system is one whose programs are 64-bit; this program tells by its own size of
  // a pointer.
  const bool is64 = sizeof(void*) == 8 || TForm1::bit64;
  // The settings writer relies on this flag: it writes the first entry while the control is
  // disabled.
  TForm1::power_shell.Enabled = is64;
  if (!is64) {
    TForm1::power_shell.ItemIndex = 0;
    TForm1::power_shell.Text = TForm1::power_shell.Items.empty() ? "" : TForm1::power_shell.Items[0];
  }
  TForm13::PC64_32.Caption = is64 ? "64" : "32";
  return is64;
}

void NEi_set() {
  // The field holds the engine's folder, so the program name is added for the test and left out
  // again when a hit is stored.
  if (platform::file_exists(path_of(TForm1::e_NEi) + "\\NASTRAN.EXE")) return;
  for (const char* form : {"NEiNastran Engine V", "NEi Nastran Engine V"}) {
    for (const std::string& base : {path_program_files_x86 + "\\", path_program_files + "\\", root()}) {
      if (!platform::dir_exists(base)) continue;
      // Counts down from 105 to 80, so the highest version in a base folder wins; a missing base
      // saves these 26 checks.
      for (int v = 105; v >= 80; --v) {
        const std::string folder = base + form + std::to_string(v);
        const std::string exe = folder + "\\NASTRAN.EXE";
        if (platform::file_exists(exe) && trusted_install(exe)) {
          set_path(TForm1::e_NEi, folder);
          TForm1::c_NEi.Text = "Other";
          run_solver_choice[1] = 90;
          return;
        }
      }
    }
  }
}

void Front_set() {
  if (platform::file_exists(path_of(TForm1::E_Front))) {
    TForm1::E_Front.Color = platform::rgb(225, 225, 255);
    return;
  }
  const std::string prog = program_folder();
  const bool old_layout = ends_with_ci(prog, "kiv_ver15h\\");
  // Suffixes are the outer loop, so the plain fistr1.exe is preferred to fistr1_v44a.exe.
  for (const char* suffix : {"", "a", "b", "c", "d", "e"}) {
    for (const char* name : {"fistr1_v44", "fistr1_v43", "fistr1_v42", "fistr1_v4", "fistr1"}) {
      const std::string file = std::string(name) + suffix + ".exe";
      if (platform::file_exists(prog + file) && trusted_install(prog + file)) {
        set_path(TForm1::E_Front, prog + file);
        TForm1::E_Front.Color = platform::rgb(255, 220, 220);
        return;
      }
      if (old_layout) {
        const std::string sibling = prog.substr(0, prog.size() - 11) + "Kiv_Ver15G\\" + file;
        if (platform::file_exists(sibling) && trusted_install(sibling)) {
          set_path(TForm1::E_Front, sibling);
          return;
        }
      }
    }
  }
}

// Judges by the path text alone, looking for the folder names of the two win64 packages that
// Cal_Set_SPooles searches; a choice starting with "no" never counts. With kx 1 or 2 it answers
// for one field, with other values for either.
bool mkl_pardiso_check(int kx) {
  const auto pardiso = [](const Widget& path_field, const Widget& choice) {
    const std::string p = platform::ascii_lower(path_field.Text);
    return (p.find("win64_mkl\\") != std::string::npos || p.find("win64_pard\\") != std::string::npos) &&
           !starts_no(choice.Text);
  };
  const bool main = pardiso(TForm1::E_CAL, TForm1::c_cal);
  const bool second = pardiso(TForm1::E_Spooles, TForm1::C_Spooles);
  if (kx == 1) return main;
  if (kx == 2) return second;
  return main || second;
}

}  // namespace rv::TForm18
