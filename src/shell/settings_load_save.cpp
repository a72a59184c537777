// When the settings are saved and loaded, which numbered version each step uses, and what a
// first start gets instead.
#include <algorithm>
#include <array>

#include "interpreter/command_line.h"
#include "view/view_state.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "launchers/launch_panel.h"
#include "launchers/prepost_strip.h"
#include "results/post_panel.h"
#include "runs/solver_settings.h"
#include "selection/strip_layout.h"
#include "shell/information_window_ops.h"
#include "view/axes.h"
#include "view/colour_dialog.h"
#include "view/launch_panel_motion.h"
#include "view/view_window.h"
#include "script_window/script_slots.h"
#include "shell/colour_set.h"
#include "shell/instance_control.h"
#include "shell/layout_settings.h"
#include "shell/redraw_interval.h"
#include "shell/settings_controls.h"
#include "shell/settings_file.h"
#include "shell/settings_reader.h"
#include "heat_exchanger/hx_state.h"
#include "shell/settings_versions.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "shell/window_colours.h"
#include "shell/work_folder.h"
#include "view/view_navigation.h"

namespace rv::settings {

namespace {

// Replaced by each call of Readfile_F2x, whether or not the file could be read. After a start that
// reads several files it therefore describes only the last one tried.
ReadReport g_last;
// Set at the very end of Readfile_F2, also after a first start or a damaged file: it says that
// start-up went through, not that a file was read.
bool g_loaded = false;

std::string text(const char* english, const char* japanese_utf8) {
  return ui_english ? std::string(english) : std::string(japanese_utf8);
}

// Takes UTF-8, while file names and error texts in this program are CP932; callers convert those
// pieces before joining them to the message.
void tell(const std::string& utf8, platform::MsgKind kind) {
  platform::message_box(utf8, "RodarUvur", kind, platform::MsgButtons::OK);
}

// A newest version that stopped the reading: the user is told which line of which file, the
// settings read so far stay in effect, and the file is moved aside so that the next start
// reads the version before it. Nothing is deleted.
void set_aside_damaged(const std::string& name, const ReadReport& report) {
  const std::string aside = name + kDamagedSuffix;
  const bool moved = platform::rename_file(name, aside);
  const std::string file = platform::cp932_to_utf8(name);
  const std::string where = std::to_string(report.stop_line);
  std::string message =
      text("The settings file ", "設定ファイル ") + file + text(" cannot be read from line ", " の ") + where +
      text("", " 行目から読めません") + " (" + report.stop_reason + ")" +
      text(". The settings read before that line are used.", "。その前までの設定で起動します。");
  // The new name is mentioned only when the rename worked. If it failed, the file still has its
  // old name and the next start will meet it again.
  if (moved) message += text(" The file was kept as ", " ファイルは次の名前で残しました: ") + platform::cp932_to_utf8(aside);
  tell(message, platform::MsgKind::Warning);
}

// Joins the warnings of one read into a single box, one to a line, so that several missing scripts
// do not make the user close several boxes.
void tell_warnings(const ReadReport& report) {
  if (report.warnings.empty()) return;
  std::string message = text("Settings file: ", "設定ファイル: ");
  for (const std::string& w : report.warnings) message += "\n" + platform::cp932_to_utf8(w);
  tell(message, platform::MsgKind::Warning);
}

// The launch-entry defaults, English and Japanese, with their further name variants.
struct LaunchDefault {
  // Unused places hold nullptr and are skipped. Order matters: define_Kiv_kidou lets a later name
  // win over an earlier one in the same folder.
  std::array<const char*, 2> english;
  std::array<const char*, 3> japanese;
};

// Launch entry k is element k - 1. The two languages of an entry need not name the same model:
// entry 30 is a gear in English and a pyramid in Japanese.
const std::array<LaunchDefault, 30>& launch_defaults() {
  static const std::array<LaunchDefault, 30> kDefaults = {{
      {{"Demo_Script\\kabegami_1", nullptr}, {"デモ版起動スクリプト\\壁紙_1", nullptr, nullptr}},
      {{"Molecular_script\\Molecular_Model", nullptr}, {"分子モデル_2\\分子モデル_2", nullptr, nullptr}},
      {{"BGA\\BGA_1", nullptr}, {"鉛フリーはんだデモ\\鉛フリーはんだ", nullptr, nullptr}},
      {{"BEARing\\BeaRing_1", nullptr}, {"ベアリング\\ベアリング_1", nullptr, nullptr}},
      {{"Vaper_coiL\\Vaper_coiL", nullptr}, {"蒸気コイル\\蒸気コイル", nullptr, nullptr}},
      {{"Molecular_script_2\\Molecular_Model_2", nullptr}, {"分子モデル\\分子モデル_1", nullptr, nullptr}},
      {{"Demo_Script\\cross", nullptr}, {"デモ版起動スクリプト\\十字型", nullptr, nullptr}},
      {{"Demo_Script\\Box_Layered", nullptr}, {"デモ版起動スクリプト\\段重ね", nullptr, nullptr}},
      {{"Heat_exchanger_e\\Heatex_2", nullptr}, {"デモ版起動スクリプト\\円錐_1", nullptr, nullptr}},
      {{"Demo_Script\\Rall_shaft", nullptr}, {"デモ版起動スクリプト\\分割領域", "デモ版起動スクリプト\\シャフトと輪", nullptr}},
      {{"Demo_Script\\300_ent", "Demo_Script\\4000_ent"},
       {"デモ版起動スクリプト\\300節点円筒モデル", "デモ版起動スクリプト\\4000節点円筒", "デモ版起動スクリプト\\8000節点円筒"}},
      {{"Demo_Script\\1000_ent", nullptr}, {"デモ版起動スクリプト\\1000節点円筒モデル", "デモ版起動スクリプト\\1000節点円筒", nullptr}},
      {{"Demo_Script\\300_Bar", "Demo_Script\\2000_Bar"}, {"デモ版起動スクリプト\\300節点棒モデル", nullptr, nullptr}},
      {{"Demo_Script\\1000_bar", nullptr}, {"デモ版起動スクリプト\\1000節点棒モデル", nullptr, nullptr}},
      {{"Demo_Script\\Ent_CALX_NEi", nullptr}, {"デモ版起動スクリプト\\円筒例題_CALX_NEi", nullptr, nullptr}},
      {{"Demo_Script\\Bar_NEi_CALX", nullptr}, {"デモ版起動スクリプト\\棒モデル_NEi_CALX", nullptr, nullptr}},
      {{"Demo_Script\\box_1", nullptr}, {"デモ版起動スクリプト\\四角穴", nullptr, nullptr}},
      {{"Demo_Script\\camm_shaft", nullptr}, {"デモ版起動スクリプト\\中空カムシャフト", nullptr, nullptr}},
      {{"Demo_Script\\Pipe_connect", nullptr}, {"デモ版起動スクリプト\\簡単な筒接合", "簡単筒接合\\簡単な筒接合", nullptr}},
      {{"Rainforced_concrete\\Rainforced_concrete", nullptr}, {"鉄筋コンクリート\\主筋補強筋_2", nullptr, nullptr}},
      {{"FIN_Pipe\\Fin_Pipe_FSTR", nullptr}, {"デモ版起動スクリプト\\台形", "伝熱例題Front\\フィン-パイプ-FSTR", nullptr}},
      {{"rail_Script\\RaiL_N50_N60", nullptr}, {"ラジエター\\ラジエター", "レールスクリプト\\レール_N50_N60", nullptr}},
      {{"rail_Script\\PC_rail", nullptr}, {"ラジエター2\\ラジエター2", "レールスクリプト\\PC枕木_1", nullptr}},
      {{"demo_script\\channel", nullptr}, {"デモ版起動スクリプト\\溝-構造", nullptr, nullptr}},
      {{"motor_script\\SPM_Motor", nullptr}, {"蒸気コイル\\シェル要素フィレット例", nullptr, nullptr}},
      {{"Demo_Script\\Magnet_1", nullptr}, {"歯車スクリプト\\歯車-1", nullptr, nullptr}},
      {{"Demo_Script\\Piramid_1", nullptr}, {"フレキ管_デモ\\フレキ管熱交", "モーターKiv\\SPMモーター", nullptr}},
      {{"Demo_Script\\Divided_Area", nullptr}, {"多管式熱交換器\\多管式熱交換器_2", nullptr, nullptr}},
      {{"Demo_Script\\conic_1", nullptr}, {"デモ版起動スクリプト\\コア磁石", nullptr, nullptr}},
      {{"Gear_1\\Gear_1", nullptr}, {"デモ版起動スクリプト\\ピラミッド_1", nullptr, nullptr}},
  }};
  return kDefaults;
}

// The parent folder of a folder path ending in a backslash, with its backslash.
std::string parent_folder(const std::string& folder) {
  if (folder.size() < 2) return folder;
  // The search starts before the closing backslash, which would otherwise be found itself:
  // "C:\A\B\" gives "C:\A\". A drive root such as "C:\" has no earlier backslash and comes back
  // unchanged.
  const std::size_t cut = folder.find_last_of('\\', folder.size() - 2);
  return cut == std::string::npos ? folder : folder.substr(0, cut + 1);
}

void default_launch_entries() {
  // Held around the whole loop, since each of the 30 entries tests up to three names in up to four
  // folders. Element 0 of the path table is not touched, as entries count from 1.
  const platform::FolderListingScope probes;
  for (int k = 1; k <= 30; ++k) scr_launch_path[static_cast<std::size_t>(k)] = TForm4::define_Kiv_kidou(k);
}

// The defaults of a first start, when no settings file exists.
void first_start_defaults() {
  const platform::ScreenSize s = platform::screen_size();
  ctl("Form1", "Cal_Mar_Nei_Iter_read").ItemIndex = 1;
  // Moves the check mark from the design entry 50 to 2000 and shows 2000 in the combo as well.
  TForm1::kankaku_set(2000);
  TForm18::Bsize_set(-1);
  // A screen 1280 wide gets 3 columns, 1400 gets 4 and 1500 gets 5. The combo's list starts at
  // "1", so its index is one less than the column count that Panel_set receives.
  const int columns = s.Width >= 1500 ? 5 : s.Width < 1300 ? 3 : 4;
  ctl("Form1", "combo_sentaku_num").ItemIndex = columns - 1;
  TForm4::Panel_set(columns);
  ctl("Form1", "para_tomo").Checked = true;
  ctl("Form1", "para_nomi").Checked = false;
  ctl("Form1", "para_nashi").Checked = false;
  platform::Form& main = *platform::find_form("Form1");
  platform::WidgetState& param = ctl("Form17", "Form17");
  // Uses the main window's position before the two lines below may move that window up and left.
  // Placing Form17 after them could give it another position.
  param.Left = main.Left - 50;
  param.Top = main.Top + main.Height - 200;
  // Only ever moves the window up or left: on a screen 1000 high a top of 700 becomes 500, while a
  // top of 200 stays.
  main.Top = std::min(main.Top, s.Height / 2);
  main.Left = std::min(main.Left, s.Width / 2);
  platform::WidgetState& strip = ctl("Form4", "Form4");
  platform::WidgetState& view = ctl("Form7", "Form7");
  strip.Top = s.Height <= 900 ? 50 : 70;
  view.Top = strip.Top;
  view.Left = 5;
  // Form4 stands directly at the right edge of Form7, so Form7's left edge has to be settled
  // first.
  strip.Left = view.Left + view.Width;
  TForm3::c_set();
  // The number of demonstration scripts found says nothing about the user's set-up: the exit
  // still asks and keeps the settings when fewer than 24 of them exist.
  default_launch_entries();
  view_rot_x = 10;
  view_rot_y = 160;
}

// A second copy without its own file stands beside the first copy's windows, in a theme five
// away from it.
void second_copy_offsets() {
  // The offsets are added to the positions already read from the first copy's file, so this must
  // run after that file is read, and only once in a start.
  platform::Form& main = *platform::find_form("Form1");
  main.Top = main.Top + 60;
  main.Left = main.Left + 120;
  main.Width = main.Width - 150;
  for (const char* form : {"Form4", "Form7"}) {
    platform::WidgetState& w = ctl(form, form);
    w.Top += 50;
    w.Left += 40;
  }
  // Themes above 9 go down by five, the others up by five but not past kThemes: 12 becomes 7 and 4
  // becomes 9.
  ui_color_theme = ui_color_theme > 9 ? ui_color_theme - 5 : std::min(ui_color_theme + 5, kThemes);
  TForm1::show_theme(ui_color_theme);
  TForm3::c_set();
  TForm4::Panel_set(std::clamp(ctl("Form1", "combo_sentaku_num").ItemIndex, 3, 4));
}

// Picks four sizes by screen width and shows them in the edit fields. The limits are uneven: 1300
// already belongs to the third set, and 1600 still does. A width of 1280 gives 90, 105, 90 and 35.
void screen_strip_sizes() {
  const int w = platform::screen_size().Width;
  if (w < 1100)
    ui_strip_size = {85, 100, 85, 33};
  else if (w < 1300)
    ui_strip_size = {90, 105, 90, 35};
  else if (w <= 1600)
    ui_strip_size = {95, 105, 95, 36};
  else
    ui_strip_size = {95, 105, 95, 40};
  // Same order as the entries of ui_strip_size; the loop below pairs them by index, so a change to
  // one needs the same change to the other.
  const char* const fields[4] = {"Edit24", "Edit26", "Edit37", "Edit_koum"};
  for (std::size_t i = 0; i < 4; ++i) ctl("Form1", fields[i]).Text = std::to_string(ui_strip_size[i]);
}

}  // namespace

const ReadReport& last_read() { return g_last; }
bool loaded_this_start() { return g_loaded; }
// Called by reset_parked_controls, so that resetting the controls also clears the report and the
// loaded mark of the start before.
void forget_loaded() {
  g_loaded = false;
  g_last = {};
}

void report_save_failure(const std::string& name, const std::string& error) {
  tell(text("The settings could not be saved to ", "設定を保存できません: ") + platform::cp932_to_utf8(name) +
           " (" + platform::cp932_to_utf8(error) + ")",
       platform::MsgKind::Error);
}

}  // namespace rv::settings

namespace rv::TForm1 {

// Works in stages: missing file, refused file, unreadable file, then the parse. Each early way out
// stores its report and answers false before any setting is changed. The parse itself applies
// settings as it goes, so a false answer from there can leave part of the file in effect.
bool Readfile_F2x(const std::string& name, int mode) {
  settings::ReadReport report;
  // A missing file is an ordinary case, as for a version before the newest that was never written,
  // so no box appears.
  if (!platform::file_exists(name)) {
    settings::g_last = report;
    return false;
  }
  if (const auto problem = platform::private_file_problem(name)) {
    report.warnings.push_back(*problem + "; it is not read");
    settings::g_last = report;
    settings::tell_warnings(report);
    return false;
  }
  platform::TextReadResult text = platform::read_text_lines(name);
  if (!text.ok) {
    report.warnings.push_back(text.error);
    settings::g_last = report;
    settings::tell_warnings(report);
    return false;
  }
  report.opened = true;
  // The lines are moved into the reader; text.lines must not be used after this.
  settings::SettingsReader reader(std::move(text.lines), mode);
  report.complete = reader.run(report);
  settings::g_last = report;
  // Only a newest version is moved aside. Mode 2 reads the older version underneath it, which
  // stays in place and whose warnings are not shown, as the newest version is read right after it
  // and reports its own.
  if (!report.complete && (mode == 3 || mode == -3)) settings::set_aside_damaged(name, report);
  if (mode != 2) settings::tell_warnings(report);
  return report.complete;
}

// A second copy, marked by state -2, saves under its own base name and so leaves the first copy's
// versions alone. An empty base means there is nowhere to save. The extra copy through
// hundred_copy is made only for the first copy, and only after the write succeeded.
void Wsetfile_F2() {
  const bool second = ui_task_state == -2;
  const std::string& base = second ? path_settings_task2 : path_settings;
  if (base.empty()) return;
  const std::string name = TForm4::Define_Setf2(base, 1);
  if (Wsetfile_F2k(name) && !second) settings::hundred_copy(base, name);
}

// Runs in three steps whose order matters: start values, then the files on top of them, then the
// calls that bring windows and solver choices into line with the result. A start value set after
// the reads would overwrite what the user saved.
void Readfile_F2() {
  using settings::ctl;
  const platform::ScreenSize screen = platform::screen_size();
  TForm3::zahyou_set(-2);
  TForm13::haba_takasa(true);
  ctl("Form13", "edit26").Text = (ui_english ? " Init.=" : " 設定=") + std::to_string(ui_user_mode);
  ctl("Form13", "Edit32").Text = " **** ";
  ctl("Form1", "Location_Teikei").ItemIndex = screen.Width < 1300 ? 1 : 0;
  ctl("Form1", "Rireki_group").ItemIndex = 1;
  if (ui_user_mode <= 0) {
    ctl("Form13", "edit26").Font.Color = platform::clRed;
  } else {
    ctl("Form1", "zah_set_hozon").Font.Color = platform::rgb(150, 150, 150);
    ctl("Form3", "Panel5").Font.Color = platform::rgb(150, 150, 150);
    // Settings saved at exit: the colour window has no save button, its reset button widens.
    ctl("Form3", "Panel5").Visible = false;
    platform::WidgetState& reset = ctl("Form3", "Panel2");
    reset.Width = ctl("Form3", "shut").Left - reset.Left;
    ctl("Form13", "edit26").Font.Color = platform::clBlack;
    ctl("Form1", "N38").Enabled = false;
  }
  for (std::size_t j = 2; j <= 4; ++j) run_solver_other_path[j].clear();
  // Slot 1 starts with an instruction to the user instead of a path, while slots 2 to 4 start
  // empty. Code that takes a path from slot 1 has to expect this text.
  run_solver_other_path[1] = ui_english ? "Double Click and Read Nastran.EXE --> Set"
                                        : platform::sjis("ダブルクリックでNASTRAN.EXE読込で設定可");
  TForm11::Form.Left = TForm7::Form.Left;
  TForm11::Form.Top = TForm7::Form.Top + TForm7::Form.Height;
  shoki_color_rgb();
  shoki_color(0);
  // The theme a second copy shifts from when the files set no other one; it would then show theme
  // 9.
  ui_color_theme = 4;
  show_theme(4);
  platform::WidgetState& sample = ctl("Form3", "p_pa1");
  sample.BevelOuter = platform::Bevel::Lowered;
  sample.BevelWidth = 3;
  sample.Font.Color = platform::clRed;
  ctl("Form1", "View_touroku_win").ItemIndex = 1;
  ctl("Form1", "Front_Adv_Keikoku").ItemIndex = 0;
  ctl("Form1", "RodarUvur_HO").Enabled = false;
  ctl("Form1", "out_kiv_2").Enabled = false;
  settings::screen_strip_sizes();

  // Both names are fixed before either file is read, because reading a damaged newest version
  // renames it.
  const std::string newest = TForm4::Define_Setf2(path_settings, 0);
  const std::string before = TForm4::Define_Setf2(path_settings, -1);
  if (!path_settings.empty() && platform::file_exists(newest)) {
    Readfile_F2x(before, 2);
    Readfile_F2x(newest, 3);
    if (ui_task_state == -2) {
      const std::string own = TForm4::Define_Setf2(path_settings_task2, 0);
      if (platform::file_exists(own)) {
        // Read on top of the first copy's settings, so whatever this file does not set stays as
        // the first copy had it.
        Readfile_F2x(own, -3);
        // The launch entries come from the first copy's file and are never written back to
        // it by this copy: a copy that finds few of them uses the default scripts.
        if (TForm3::kidou_check() <= 24) settings::default_launch_entries();
      } else {
        settings::second_copy_offsets();
      }
    }
  } else {
    settings::first_start_defaults();
  }
  Macro_panel_size_set();
  Kiv_pane_text_set();
  // Zero counts as not set and becomes 4.0; any other value from the files is kept.
  if (hx_heat_solver == 0) hx_heat_solver = 4.0;
  Kpanel_Set();
  zahyou_marc();
  solve_set_b();
  // The stored family choice decides the deck and result extensions and the solver captions.
  solve_color_set();
  TForm3::con_set();
  settings::g_loaded = true;
}

}  // namespace rv::TForm1

namespace rv::TForm4 {

// Answers the full path with its ".kva" ending. The search does not stop at the first hit, so the
// last existing candidate wins, and a later folder outranks any name in an earlier one. Numbers
// outside 1 to 30 and entries with no existing script give an empty text.
std::string define_Kiv_kidou(int i) {
  if (i < 1 || i > 30) return {};
  const settings::LaunchDefault& d = settings::launch_defaults()[static_cast<std::size_t>(i - 1)];
  std::vector<std::string> names;
  if (ui_english) {
    for (const char* n : d.english)
      if (n != nullptr) names.emplace_back(n);
  } else {
    for (const char* n : d.japanese)
      if (n != nullptr) names.push_back(platform::sjis(n));
  }
  // Listed from weakest to strongest. The program's own folder comes last and so wins, but it
  // takes part only when the version text does not contain "15H".
  std::vector<std::string> folders = {settings::parent_folder(program_folder()), path_drive + "Kiv_Ver15H\\",
                                      path_drive + "Kiv_Ver15J\\"};
  if (ui_version_text.find("15H") == std::string::npos) folders.push_back(program_folder());
  std::string answer;
  for (const std::string& folder : folders)
    for (const std::string& name : names)
      if (platform::file_exists(folder + name + ".kva")) answer = folder + name + ".kva";
  return answer;
}

// Cuts at the separator: "a_$$_b_$$_" gives "a" and "b", and text after a second separator is
// dropped. Entry numbers outside 1 to 30 change nothing.
void set_sub_file(int k, const std::string& line) {
  if (k < 1 || k > 30) return;
  constexpr std::string_view kSeparator = "_$$_";
  const std::size_t first = line.find(kSeparator);
  auto& chain = scr_launch_chain[static_cast<std::size_t>(k)];
  // Without a separator, first is npos and substr takes the whole line. The second script is then
  // cleared, so that none is left over from an earlier setting.
  chain[0] = line.substr(0, first);
  if (first == std::string::npos) {
    chain[1].clear();
    return;
  }
  const std::size_t from = first + kSeparator.size();
  const std::size_t second = line.find(kSeparator, from);
  chain[1] = line.substr(from, second == std::string::npos ? std::string::npos : second - from);
}

}  // namespace rv::TForm4
