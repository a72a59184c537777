// The NEi Nastran solver line of the run batch and the two modified copies of NEi Nastran's
// settings file "nastran.ini" it may name: the VSS copy (heat runs) and the VSN copy (static
// runs), kept in the "rodaruvur" folder of the work folder and named after the version that
// ends the NEi Nastran folder's name (C:\NEI_V100 gives nastran_vss_v100.ini).
#include <string>
#include <vector>

#include "interpreter/waits.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "runs/batch_files.h"
#include "runs/run_texts.h"
#include "shell/file_names.h"
#include "shell/solver_detection.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {

namespace {

using words::J;

// The NEi Nastran folder with its trailing backslash.
std::string nei_folder() {
  const std::string f = runs::text(TForm1::e_NEi);
  return !f.empty() && f.back() == '\\' ? f : f + "\\";
}

// Characters 2 and 3 of the NEi Nastran folder are ":\": an absolute path on a drive.
bool nei_on_drive() { return runs::text(TForm1::e_NEi).substr(1, 2) == ":\\"; }

// The version that ends the name of `folder` (trailing backslash included): the one to three
// characters after a "v" or "V" two to four places before the backslash; empty without.
std::string version_of(const std::string& folder) {
  std::string version;
  for (std::size_t i = 2; i <= 4; ++i) {
    if (folder.size() < i + 1) break;
    const std::size_t at = folder.size() - 1 - i;
    if (folder[at] == 'v' || folder[at] == 'V') version = folder.substr(at + 1, i - 1);
  }
  return version;
}

std::string copy_name(const std::string& path, const char* kind) {
  const std::string version = version_of(TForm2::Dname_path_ya(path));
  if (version.empty()) {
    const std::string m = J("NEIは規定インスト推奨です。 ProgramFiles以外へのNastranインスト時　NASTRANインストフォルダは　"
                            "_V100 _V92　等で終わる名前に設定願います　C:\\NEI_V100 等");
    runs::show_message(m, m);
    return {};
  }
  return path_work_default + "rodaruvur\\nastran_" + kind + "_v" + version + ".ini";
}

// May the solver line name a copy: vsn_use is not on "No use".
bool copies_wanted() {
  return TForm1::vsn_use.ItemIndex != 1 && !runs::contains_ci(runs::text(TForm1::vsn_use), "no");
}

// The solver line with its marker: the VSN copy for a static run, the VSS copy for a heat run.
std::string solver_line(int k, bool heat) {
  const std::string F = nei_folder();
  const std::string ktemp = "\"" + path_work + "ktemp.nas\"";
  if (!nei_on_drive() || !copies_wanted()) return "-\"" + F + "nastran\" \"" + F + "nastran.ini\" " + ktemp;
  std::string copy;
  if (!heat) {
    copy = TForm4::Define_VSN_Name(F);
  } else if (batch_slot_exists(k)) {
    const double code = run_solver_code[static_cast<std::size_t>(k)];
    if (code == 12 || code == -12) copy = TForm4::Define_VSS_Name(F);
  }
  return "*\"" + F + "nastran\" \"" + copy + "\" " + ktemp;
}

// Replaces a setting that starts at one of the first ten places of an ini line.
std::string changed_line(std::string line, bool vss) {
  static const std::string kAuto = "DECOMPMETHOD=AUT", kFormat = "MODLDATAFORMAT=3";
  for (std::size_t p = 0; p < 10 && p < line.size(); ++p) {
    if (vss && line.compare(p, kAuto.size(), kAuto) == 0) line = line.substr(0, p) + "DECOMPMETHOD=VSS";
    if (line.compare(p, kFormat.size(), kFormat) == 0) line = "MODLDATAFORMAT=1";
  }
  return line;
}

bool write_copy(const std::string& path, const std::vector<std::string>& ini, bool vss) {
  std::vector<std::string> lines;
  lines.reserve(ini.size());
  for (const std::string& l : ini) lines.push_back(changed_line(l, vss));
  std::string error;
  platform::make_dir(TForm2::Dname_EN_nashi(path));
  if (platform::write_text_file(path, lines, &error)) return true;
  runs::show_message(error, error);
  return false;
}

}  // namespace

}  // namespace rv

namespace rv::TForm4 {

std::string define_buf6f(int k) { return solver_line(k, false); }
std::string define_buf6t(int k) { return solver_line(k, true); }

std::string Define_VSN_Name(const std::string& path) { return copy_name(path, "vsn"); }
std::string Define_VSS_Name(const std::string& path) { return copy_name(path, "vss"); }

}  // namespace rv::TForm4

namespace rv::TForm5 {

std::string auto_vss_hozon() {
  const std::string F = nei_folder();
  const std::string version = version_of(F);
  std::string result;
  if (version.empty()) {
    const std::string m = J("ProgramFiles以外へのNastranインスト時　NASTRANインストールフォルダは　_V100 _V92　"
                            "等で終わる名前に設定願います　C:\\NEI_V100 等  (後からフォルダ名変更でも行ける気配です))");
    runs::show_message(m, m);
    return result;
  }
  result = "nastran_vss_v" + version + ".ini";
  if (platform::file_exists(F + "nastran.exe") && nei_on_drive())
    result = TForm2::Aname_A(vssn_hozon(runs::text(TForm1::e_NEi)));
  if (runs::ends_ci(runs::text(TForm1::c_NEi), "64") &&
      !platform::dir_exists(path_drive.substr(0, 3) + "Program Files (x86)")) {
    runs::show_message(J("本PCは64bit機でありません"), J("本PCは64bit機でありません"));
    run_solver_choice[1] = 4;
    if (TForm1::c_NEi.Items.size() > 4) TForm1::c_NEi.ItemIndex = 4;
    TForm1::c_NEi.Text = "V10.0_32";
  }
  return result;
}

std::string vssn_hozon(const std::string& folder_or_ini) {
  std::string ini = folder_or_ini;
  if (!runs::ends_ci(ini, ".ini")) ini += (!ini.empty() && ini.back() == '\\' ? "" : "\\") + std::string("nastran.ini");
  const std::string vss = TForm4::Define_VSS_Name(ini), vsn = TForm4::Define_VSN_Name(ini);
  if (vss.empty() || vsn.empty()) return vss;
  const bool need_vss = !platform::file_exists(vss), need_vsn = !platform::file_exists(vsn);
  if (!need_vss && !need_vsn) return vss;
  const platform::TextReadResult read = platform::read_text_lines(ini);
  if (!read.ok) {
    // A copy made from nothing would lose every setting of the solver.
    runs::show_message(read.error, read.error);
    return vss;
  }
  TForm1::Memo_macro_2.Lines.clear();
  for (const std::string& l : read.lines) TForm1::Memo_macro_2.Lines.push_back(platform::cp932_to_utf8(l));
  if (need_vss && write_copy(vss, read.lines, true)) TForm4::WaitTime_2(-0.25);
  if (need_vsn && write_copy(vsn, read.lines, false)) TForm4::WaitTime_2(-0.15);
  TForm1::BitBtn8.Enabled = false;
  TForm4::WaitTime(-0.9);
  const std::string report = runs::text_of(vss + " and " + vsn + J("　was saved"), vss + J(" と ") + vsn + J("　を保存しました。"));
  runs::set_status(TForm1::StatusBar4, 0, report);
  runs::show_message(report, report);
  return vss;
}

}  // namespace rv::TForm5
