/*
 * Fills the program fields of the solver settings panel and tests what they name. A double click
 * first passes a rule on the current choice and then opens a picker, which stores the chosen path
 * only when it fits. A check button holds a CheckScope, which locks the panel and selects the
 * family, while the handler examines the field and, for some families, starts the program briefly.
 * Choice controls can have a field filled automatically under the same lock. wire_solver_checks
 * ties the handlers to their widgets.
 */
#include "runs/solver_checks.h"

#include <filesystem>
#include <vector>

#include "decks/batch_slots.h"
#include "interpreter/waits.h"
#include "interpreter/words.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/program_check.h"
#include "runs/batch_files.h"
#include "runs/run_sequence.h"
#include "runs/run_texts.h"
#include "runs/solver_programs.h"
#include "runs/solver_settings.h"
#include "shell/file_names.h"
#include "shell/solver_detection.h"
#include "shell/start_values.h"
#include "shell/startup.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {

int solver_check_time_limit_ms = 5000;

namespace {

namespace fs = std::filesystem;
using runs::text;

using words::J;

// The start folder of the one file dialog that serves every picker (program path).
std::string g_dialog_start;

// Must stand below both variables: objects in one file are initialised in the order of their
// definitions, and this one takes the values that reset_solver_checks later restores.
const StartValues kSolverChecksStart(solver_check_time_limit_ms, g_dialog_start);

// A work folder that cannot be mapped to a host path becomes an empty path, not an error.
fs::path work_folder_host() {
  const auto host = platform::host_path(path_work);
  return host ? *host : fs::path();
}

// When the text is refused, problem can receive the reason; it is UTF-8, so callers convert it
// before they add it to a CP932 message.
std::optional<fs::path> accepted(const std::string& program_text, std::string* problem = nullptr) {
  return platform::locate_program(program_text, work_folder_host(), problem);
}

// Starts an accepted program for a check and lets it run at most the time limit.
platform::TimedRun start_for_check(const fs::path& program, const std::vector<std::string>& args = {}) {
  // The program is the first element and each argument stays one element of its own, so spaces in
  // a path need no quoting.
  std::vector<std::string> argv{program.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  // The callback keeps the window handling messages during the wait, so clicks can arrive in the
  // middle of a check; the lock that CheckScope takes keeps them from changing the family.
  return platform::run_with_time_limit(argv, std::chrono::milliseconds(solver_check_time_limit_ms),
                                       [] { platform::ProcessMessages(); });
}

// The canonical absolute form of a picked path (program text); the text itself when it
// cannot be mapped.
std::string canonical_text(const std::string& program_text) {
  const auto host = platform::host_path(program_text);
  if (!host) return program_text;
  std::error_code ec;
  // weakly_canonical resolves links and ".." in the part of the path that exists and treats the
  // rest as text, so a missing file is no error here. The error code form is used so that a
  // failure returns the picked text instead of throwing.
  const fs::path real = fs::weakly_canonical(*host, ec);
  if (ec) return program_text;
  const auto back = platform::program_path(real);
  return back ? *back : program_text;
}

// Cuts off as many bytes as Dname_path_ya returns, so it relies on that result being the leading
// part of path.
std::string file_part(const std::string& path) { return path.substr(TForm2::Dname_path_ya(path).size()); }

std::optional<std::string> pick(std::vector<std::string> filters, const char* default_ext = nullptr) {
  platform::FileDialogRequest req;
  req.initial_dir = g_dialog_start;
  req.filters = std::move(filters);
  (void)default_ext;
  return platform::open_file_dialog(req);
}

// The picker runs with the dialog opening in the folder of the field's full path.
template <class Fn>
void from_field_folder(const platform::Widget& field, bool rule, Fn picker) {
  // The start folder is shared by all pickers, so it is changed for this one call and then put
  // back. A field without a drive letter, such as an empty one or a hint text, leaves the dialog
  // at the shared folder. When rule is false no picker opens and nothing else changes.
  const std::string saved = g_dialog_start;
  const std::string t = text(field);
  if (t.size() >= 2 && t[1] == ':') g_dialog_start = TForm2::Dname_EN_nashi(t);
  if (rule) picker();
  g_dialog_start = saved;
}

// Takes the digits and dots after the first "Version" and any spaces: "Version 2.20p1" gives
// "2.20". The result is empty when the word is absent or no digit follows it, so a non-empty
// result starts with a digit.
std::string version_from(const std::string& output) {
  const std::size_t at = output.find("Version");
  if (at == std::string::npos) return {};
  std::size_t p = at + 7;
  while (p < output.size() && output[p] == ' ') ++p;
  std::size_t end = p;
  while (end < output.size() && (std::isdigit(static_cast<unsigned char>(output[end])) || output[end] == '.')) ++end;
  return end > p && std::isdigit(static_cast<unsigned char>(output[p])) ? output.substr(p, end - p) : std::string();
}

}  // namespace

// Starts the program and waits for it, so a call can take as long as the time limit.
std::optional<std::string> calculix_reported_version(const std::string& program_text) {
  const auto program = accepted(program_text);
  if (!program) return std::nullopt;
  const platform::TimedRun run = start_for_check(*program, {"-v"});
  const std::string v = version_from(run.output);
  if (v.empty()) return std::nullopt;
  return v;
}

void reset_solver_checks() { kSolverChecksStart.restore(); }

}  // namespace rv

namespace rv::TForm1 {

namespace {

// Every check runs in the check lock, with its family selected.
class CheckScope {
 public:
  // The lock comes first: auto_mode(true) raises all check buttons, so a handler may press its own
  // only afterwards, and select_family records the family as the locked one only while the lock is
  // on. solve_color_set then follows the new selection.
  explicit CheckScope(platform::RadioButton& family) {
    auto_mode(true);
    select_family(family);
    solve_color_set();
  }
  // Runs on every return path of a handler. auto_mode(false) ends the lock and widens the bevel of
  // the button that was pressed meanwhile.
  ~CheckScope() { auto_mode(false); }
  CheckScope(const CheckScope&) = delete;
  CheckScope& operator=(const CheckScope&) = delete;
};

void press_check(platform::Widget& button) { button.BevelOuter = platform::Bevel::Lowered; }

void reset_work_panel() {
  runs::set_text(Edit23, J("未使用"));
  Edit25.Text = "kivun_bat.bat";
}

// Passes one text for both languages, so it looks the same whatever the interface language is.
void tell(const std::string& cp932) { runs::show_message(cp932, cp932); }

std::string batch_notice() {
  return path_work.substr(0, 2) +
         J("\\VEVUDUVID\\RODARUVUR　内の　バッチ編集ファイル　により、バッチ計算指定を行います。");
}

// The first three characters of the work folder, "c:\" for "c:\work\".
std::string work_root() { return path_work.substr(0, 3); }

// Looks for a drive letter only: "c:\ccx.exe" passes, while a bare "ccx" or a network path
// beginning with two backslashes does not.
bool full_path(const std::string& t) { return t.size() >= 2 && t[1] == ':'; }

// Sets index and text together, because other code here reads either of them. A list too short for
// k leaves the control unchanged; k must not be negative.
void select_first(platform::Widget& combo, int k) {
  if (k < static_cast<int>(combo.Items.size())) {
    combo.ItemIndex = k;
    combo.Text = combo.Items[static_cast<std::size_t>(k)];
  }
}

// Shows the version a CalculiX program reports when its path tells none; the version
// number for the bit-width warning.
double reported_version(int jj, double v) {
  // A version already known from the path saves starting the program. Otherwise the program is
  // asked, and its answer is shown in the version field; a program that reports nothing leaves v
  // as it was.
  if (v >= 2.1) return v;
  platform::Edit& field = jj == 1 ? E_CAL : E_Spooles;
  const auto version = calculix_reported_version(text(field));
  if (!version) return v;
  platform::Edit& shown = jj == 1 ? VE_cal : VE_cal2;
  shown.Text = " " + *version;
  shown.Font.Color = jj == 1 ? platform::clRed : platform::clGreen;
  shown.Color = jj == 1 ? platform::rgb(255, 220, 220) : platform::rgb(220, 255, 220);
  try {
    // stod reads the leading number only, so "2.20" becomes 2.2 and "2.20.1" does too.
    return std::stod(*version);
  } catch (...) {
    return v;
  }
}

// Checks one of the two CalculiX programs: jj 1 is the E_CAL field, jj 2 the E_Spooles field. The
// file has to be present and also be accepted as a program; only then is the button pressed and
// the version looked at.
void calculix_check(int jj) {
  CheckScope scope(rsol_cal);
  double v = TForm5::calc_2_8_check(jj);
  platform::Edit& field = jj == 1 ? E_CAL : E_Spooles;
  const bool present = jj == 1 ? solver_ex_check(40) : platform::file_exists(text(field));
  std::string problem;
  const bool executable = accepted(text(field), &problem).has_value();
  const bool passed = present && executable;
  if (passed) {
    press_check(jj == 1 ? static_cast<platform::Widget&>(p_cal) : P_spooles);
    reset_work_panel();
    v = reported_version(jj, v);
    // A match changes only the message, since the button is already pressed by now: v = 2.2 gives
    // the warning when pc64() and bit64 are both false, and the OK message otherwise.
    const bool risky = (v >= 2.1 && v <= 2.25) || v >= 210;
    if (!TForm18::pc64() && risky && !bit64)
      runs::show_message("64bit CalculiX cannot work",
                         J("64bit CalculiX 動作しない可能性が高いです  32bit 機は 32bit版 CalculiX 利用願います"));
    else
      runs::show_message("Setting of CalculiX-2 is OK", J("OKです"));
    return;
  }
  // "No Setting" needs both fields to lack a drive path. If either has one, the message says that
  // the application file was not found and adds the reason for the refusal, if there is one.
  if (!full_path(text(E_CAL)) && !full_path(text(E_Spooles))) {
    runs::show_message("No Setting.", J("設定が、なされていません"));
  } else {
    const std::string why = problem.empty() ? std::string() : " (" + platform::utf8_to_cp932(problem) + ")";
    runs::show_message("No aplication file." + why, J("アプリケーションファイルが確認できません") + why);
  }
}

}  // namespace

// ---- pickers ----

void set_Nei() {
  const auto path = pick({"Nastran Execute file (*nastran.exe)|*NASTRAN.EXE"});
  if (!path || path->size() < 12) return;
  // "nastran.exe" has 11 characters; the field gets the path without the last 12, which drops the
  // separator too. So "c:\nei\nastran.exe" is stored as "c:\nei", and P_NEiClick joins the two
  // again.
  if (platform::ascii_lower(path->substr(path->size() - 11)) != "nastran.exe") return;
  runs::set_text(e_NEi, canonical_text(path->substr(0, path->size() - 12)));
}

void set_Blue2016() {
  const auto path = pick({"blueCFD Execute file (*.bat)|*.bat"});
  if (!path) return;
  const std::string name = "blueCFD-Core-2016";
  // Any batch file below the installation will do, because the path is cut right after the folder
  // name: "c:\blueCFD-Core-2016\x\y.bat" gives "c:\blueCFD-Core-2016". The search is
  // case-sensitive and takes the last occurrence.
  const std::size_t at = path->rfind(name);
  if (at == std::string::npos) {
    runs::show_message("Please do not change folda name " + name,
                       name + J("下のファイルを(何でも可)を読込ませます　フォルダ名 改変せず実施願います。"));
    return;
  }
  runs::set_text(E_Blue, canonical_text(path->substr(0, at + name.size())));
}

void set_Elf1430() {
  const auto path = pick({"ELF Execute file (*.exe)|*.exe"});
  // The file name decides, not the folder; with another name or no choice the field keeps its old
  // text.
  if (path && runs::begins_ci(file_part(*path), "magh")) runs::set_text(E_ELF, canonical_text(*path));
}

void set_Frontistr() {
  const auto path = pick({"FrontISTR Execute file (*.exe)|*.exe"});
  if (path && runs::begins_ci(file_part(*path), "fist")) runs::set_text(E_Front, canonical_text(*path));
}

void set_CalculiX_spooles() {
  const auto path = pick({"CalculiX Execute files (*.exe)|*.exe", "CalculiX Batch files (*.bat)|*.bat"}, "exe");
  // Programs on this system carry no ".exe": an executable file is taken as well.
  if (path && (runs::ends_ci(*path, ".exe") || runs::ends_ci(*path, ".bat") || accepted(*path)))
    runs::set_text(E_Spooles, canonical_text(*path));
  // This and the next call run even when nothing was chosen, so the check for field 2 is repeated
  // for whatever the field holds.
  TForm4::WaitTime_2(-0.5);
  TForm5::calc_2_8_check(2);
}

void set_CalculiX() {
  const std::string current = text(E_CAL);
  std::vector<std::string> filters = {"CalculiX Execute files (*.exe)|*.exe", "CalculiX batch files (*.bat)|*.bat"};
  // The kind of file already in the field is offered first.
  if (current.size() >= 5 && runs::ends_ci(current, ".bat"))
    filters = {"CalculiX batch files (*.bat)|*.bat", "CalculiX Execute files (*.exe)|*.exe"};
  const auto path = pick(filters);
  // Three forms are taken: a batch file named exactly ccx.bat, a program ending in "mt.exe", and
  // any file whose name starts with "ccx", such as "ccx_2.20.exe". Letter case does not matter.
  if (path && (runs::ends_ci(*path, "\\ccx.bat") || runs::ends_ci(*path, "mt.exe") ||
               runs::begins_ci(file_part(*path), "ccx")))
    runs::set_text(E_CAL, canonical_text(*path));
  TForm4::WaitTime_2(-0.5);
  TForm5::calc_2_8_check(1);
}

// ---- double clicks ----

void e_NEiDblClick() {
  // The picker opens only for the "other" choice, in Japanese or English; the numbered choices
  // have their folder filled in by solve_set.
  const std::string t = c_NEi.Text;
  if (t.rfind("そ", 0) == 0 || runs::begins_ci(t, "ot")) set_Nei();
}

void E_FrontDblClick() {
  const bool rule = C_Front.ItemIndex == 0 || C_Front.ItemIndex == 2 || C_Front.Text.rfind('f', 0) == 0;
  from_field_folder(E_Front, rule, set_Frontistr);
}

void E_CALDblClick() {
  const bool rule = runs::begins_ci(c_cal.Text, "ccx") || runs::begins_ci(c_cal.Text, "rea");
  from_field_folder(E_CAL, rule, set_CalculiX);
}

void c_calDblClick() { E_CALDblClick(); }

void E_SpoolesDblClick() {
  const std::string t = text(C_Spooles);
  // The text is CP932 here, where a kanji takes two bytes, so bytes 2 and 3 are the second
  // character of a Japanese choice.
  const bool rule = C_Spooles.ItemIndex == 0 || C_Spooles.ItemIndex == 2 || (t.size() >= 4 && t.substr(2, 2) == J("先"));
  from_field_folder(E_Spooles, rule, set_CalculiX_spooles);
}

void E_ELFDblClick() {
  const bool rule = c_elf.ItemIndex == 0 || c_elf.ItemIndex == 2 || runs::begins_ci(c_elf.Text, "e");
  from_field_folder(E_ELF, rule, set_Elf1430);
}

void E_BlueDblClick() { from_field_folder(E_Blue, C_Blue.ItemIndex == 0, set_Blue2016); }

// ---- check buttons ----

void P_NEiClick() {
  CheckScope scope(rsol_nei);
  std::string folder = text(e_NEi);
  // The field may hold the folder with or without its final backslash.
  if (folder.empty() || folder.back() != '\\') folder += "\\";
  const std::string exe = folder + "nastran.exe";
  const std::string name = TForm5::auto_vss_hozon();
  std::string vss;
  // The later test wins: a file in the rodaruvur folder under the work folder takes precedence
  // over one in the solver's folder.
  if (platform::file_exists(folder + name)) vss = folder + name;
  if (platform::file_exists(path_work + "rodaruvur\\" + name)) vss = path_work + "rodaruvur\\" + name;
  const std::string note = vss.empty() ? J(" VSS　設定なし") : J(" VSS　設定あり ") + vss;
  std::string problem;
  if (const auto program = accepted(exe, &problem)) {
    // What the run returns is not looked at; being accepted as a program is what passes this
    // check.
    start_for_check(*program);
    platform::ProcessMessages();
    press_check(P_NEi);
    tell(J("OKです ") + note + J("  VSS設定用ファイル=") + name);
  } else {
    // Tells a missing file from one that exists but was refused; the reason is added only for the
    // latter.
    const bool exists = platform::file_exists(exe);
    tell(exe + J("　が、存在しません") + (exists ? " (" + platform::utf8_to_cp932(problem) + ")" : std::string()));
  }
  reset_work_panel();
}

void P_NisClick() {
  CheckScope scope(Rsol_Nis);
  // Only the batch choice presses the button, and it replaces the field's text with a notice;
  // other choices just reset the work panel.
  if (C_NIS.Text.rfind("バッチ", 0) == 0) {
    press_check(P_Nis);
    path_batch_make = TForm4::Define_Batch_Make_file(0);
    runs::set_text(E_Nis, batch_notice());
  } else {
    reset_work_panel();
  }
}

void P_MarcClick() {
  CheckScope scope(Rsol_Marc);
  path_batch_make = TForm4::Define_Batch_Make_file(0);
}

void P_ABAQClick() {
  CheckScope scope(Rsol_ABAQ);
  std::string command = text(E_ABAQ);
  // Completes a bare command name, so "abq682" is looked up as "abq682.bat". A full path does not
  // begin with "abq68" and stays as typed.
  if (runs::begins_ci(command, "abq68") && !runs::ends_ci(command, ".exe") && !runs::ends_ci(command, ".bat"))
    command += ".bat";
  if (!solver_ex_check(30)) return;
  if (const auto program = accepted(command)) start_for_check(*program);
  if (C_ABAQ.Text.rfind("バッチ", 0) == 0) {
    path_batch_make = TForm4::Define_Batch_Make_file(0);
  } else {
    press_check(P_ABAQ);
    reset_work_panel();
  }
}

void p_calClick() { calculix_check(1); }
void P_spoolesClick() { calculix_check(2); }

void p_frontClick() {
  CheckScope scope(Rsol_Front);
  press_check(p_front);
  // The field test comes first, and accepted is asked only when it succeeds.
  const auto program = TForm4::front_exe_check() ? accepted(text(E_Front)) : std::nullopt;
  if (program) {
    start_for_check(*program);
    tell(J("OKです"));
    return;
  }
  // The field is overwritten with a hint to double-click, and choosing item 0 makes that work,
  // since E_FrontDblClick opens its picker for item 0.
  runs::set_text(E_Front, J("fistr1.exe　を　ダブルクリックで読み込ませます"));
  select_first(C_Front, 0);
}

void P_ELFClick() {
  CheckScope scope(rsol_elf);
  // Judged by the program field alone; the program is not started here.
  if (TForm4::elf_exe_check()) {
    press_check(P_ELF);
    runs::show_message("OK.  After the calculation  Number of CPU Core can be checked using " + path_work + "Ktemp.MAO",
                       J("OKです。　利用コア数は、") + path_work + J("Ktemp.MAO(RodarUvur終了で消去) にて確認可能"));
    return;
  }
  // The hint begins with a drive path, so the picker opened by a double click on it looks for its
  // start folder there.
  runs::set_text(E_ELF, work_root() + J("ELF430\\bin\\magh1430_64.exe　を　ダブルクリックで読込ませます"));
  select_first(c_elf, 0);
}

void P_blueClick() {
  CheckScope scope(Rsol_Blue);
  const std::string folder = text(E_Blue);
  // An OpenFOAM installation of this system (its etc\bashrc) passes as well as a blueCFD one.
  const bool openfoam = platform::file_exists(folder + "\\etc\\bashrc");
  // The folder must exist and either have "bluecfd" somewhere in its path, in any letter case, or
  // contain etc\bashrc.
  if ((runs::contains_ci(folder, "bluecfd") || openfoam) && platform::dir_exists(folder)) {
    press_check(P_blue);
    tell(J("OKです"));
    return;
  }
  runs::set_text(E_Blue, work_root() + J("blueCFD にインストールすると　自動設定されます"));
  select_first(C_Blue, 0);
}

// ---- automatic set-up ----

namespace {
// Calls message_box directly, so unlike show_message it also appears when the program was started
// with command-line arguments.
bool asked_yes(const std::string& english, const std::string& japanese) {
  return platform::message_box(platform::cp932_to_utf8(runs::text_of(english, japanese)), "RodarUvur",
                               platform::MsgKind::Information, platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
}
}  // namespace

void c_calClick() {
  // The lock is taken before the question and released after either answer; a No changes no
  // setting but leaves the check buttons raised.
  if (runs::begins_ci(c_cal.Text, "auto")) {
    auto_mode(true);
    if (asked_yes("Set Automaticcally using bCconverged at Program files OK ?", J("自動設定を行います　良いですか ?"))) {
      TForm18::cal_set_bConv();
      TForm5::calc_2_8_check(1);
    }
    auto_mode(false);
    return;
  }
  // An ordinary choice is stored like those of the other families: select first, because solve_set
  // ends by colouring the selected one.
  select_family(rsol_cal);
  solve_set();
}

void C_SpoolesClick() {
  // Other items need no action at the click; solve_set reads them from the control when it next
  // runs.
  if (!runs::begins_ci(C_Spooles.Text, "auto")) return;
  auto_mode(true);
  if (asked_yes("Set Automaticcally OK ?", J("自動設定を行います　良いですか ?"))) {
    TForm18::Cal_Set_SPooles(true, 2);
    TForm5::calc_2_8_check(2);
  }
  auto_mode(false);
}

void c_elfClick() {
  // Item 1 is the automatic entry; the other items do nothing here.
  if (c_elf.ItemIndex != 1) return;
  auto_mode(true);
  tell(J("自動設定を実行します"));
  TForm18::elf_set_m();
  auto_mode(false);
}

void C_BlueClick() {
  if (C_Blue.ItemIndex != 1) return;
  auto_mode(true);
  tell(J("自動設定を実行します"));
  TForm18::blue_set_m();
  auto_mode(false);
}

void wire_solver_checks() {
  using W = platform::Widget;
  e_NEi.OnDblClick = [](W&) { e_NEiDblClick(); };
  c_NEi.OnDblClick = [](W&) { e_NEiDblClick(); };
  E_Front.OnDblClick = [](W&) { E_FrontDblClick(); };
  E_CAL.OnDblClick = [](W&) { E_CALDblClick(); };
  c_cal.OnDblClick = [](W&) { c_calDblClick(); };
  E_Spooles.OnDblClick = [](W&) { E_SpoolesDblClick(); };
  E_ELF.OnDblClick = [](W&) { E_ELFDblClick(); };
  E_Blue.OnDblClick = [](W&) { E_BlueDblClick(); };
  P_NEi.OnClick = [](W&) { P_NEiClick(); };
  P_Nis.OnClick = [](W&) { P_NisClick(); };
  P_Marc.OnClick = [](W&) { P_MarcClick(); };
  P_ABAQ.OnClick = [](W&) { P_ABAQClick(); };
  p_cal.OnClick = [](W&) { p_calClick(); };
  P_spooles.OnClick = [](W&) { P_spoolesClick(); };
  p_front.OnClick = [](W&) { p_frontClick(); };
  P_ELF.OnClick = [](W&) { P_ELFClick(); };
  P_blue.OnClick = [](W&) { P_blueClick(); };
  c_cal.OnClick = [](W&) { c_calClick(); };
  // d_cal shares the handler, which reads the text of c_cal and not that of d_cal.
  d_cal.OnClick = [](W&) { c_calClick(); };
  C_Spooles.OnClick = [](W&) { C_SpoolesClick(); };
  c_elf.OnClick = [](W&) { c_elfClick(); };
  C_Blue.OnClick = [](W&) { C_BlueClick(); };
}

}  // namespace rv::TForm1
