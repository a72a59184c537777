/*
 * Settles which folders and files the program works with. kivun_init sets the paths on drive C:,
 * makes the folders, writes a default start-up file if there is none, reads it and checks the work
 * folder it may have moved. init_file_set builds the settings file names from the resulting
 * path_work and ui_user_mode, so it belongs after kivun_init. Paths are held in CP932, and utf8()
 * converts them for messages and widgets. A folder that cannot be made is reported and clears
 * ui_confirm_exit.
 */
#include "shell/work_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "interpreter/waits.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/capacities.h"
#include "shell/instance_control.h"
#include "shell/model_scale.h"
#include "shell/start_values.h"
#include "shell/startup.h"
#include "shell/startup_ini.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

// The drive and work paths end with a backslash and the two program folders do not; code that
// appends a name relies on this.
std::string path_drive = "C:\\";
std::string path_program_files = "C:\\Program Files";
std::string path_program_files_x86 = "C:\\Program Files";
std::string path_work = "C:\\VEVUDUVID\\";
std::string path_work_default = "C:\\VEVUDUVID\\";
std::string path_startup_ini;
std::string path_settings;
std::string path_settings_task2;
std::int32_t ui_user_mode = 2;
std::string ui_apostrophe;

namespace {

std::string g_program_folder;  // empty: the executable's folder

const StartValues kWorkFolderStart(path_drive, path_program_files, path_program_files_x86,
                                   path_work, path_work_default, path_startup_ini, path_settings,
                                   path_settings_task2, ui_user_mode, ui_apostrophe,
                                   g_program_folder);

std::string utf8(const std::string& program_text) { return platform::cp932_to_utf8(program_text); }

// The language is chosen at the moment of the call, so messages shown before the start-up file is
// applied use the language set until then.
void show(const std::string& japanese_utf8, const std::string& english_utf8) {
  platform::message_box(ui_english ? english_utf8 : japanese_utf8);
}

// Creates `folder` when missing, announcing it first. False when it cannot be made.
bool create_announced(const std::string& folder) {
  // An existing folder returns at once, so the announcement appears only when something is really
  // to be made.
  if (platform::dir_exists(folder)) return true;
  show("フォルダ" + utf8(folder) + "　を作成します　　　　初回のみ", "Create Folda " + utf8(folder));
  if (platform::make_dir(folder)) return true;
  show(utf8(folder) +
           "が作成できません。　フォルダを手動作成するか、セキュリティソフトが効いてる場合は外してみて下さい",
       utf8(folder) + " cannot be created.");
  return false;
}

// Creates `folder` when missing; on failure shows "フォルダ " + shown + " を作成できません".
bool create_quiet(const std::string& folder, const std::string& shown_japanese,
                  const std::string& shown_english) {
  if (platform::dir_exists(folder) || platform::make_dir(folder)) return true;
  show("フォルダ " + utf8(shown_japanese) + " を作成できません",
       "Cannot create folda " + utf8(shown_english));
  ui_confirm_exit = 0;
  return false;
}

// A work folder the start-up file moved elsewhere must be the user's own and writable by
// no one else, since batch files are written to it and started from it.
bool is_private_folder(const std::string& folder) {
  // stat follows a symbolic link, so the folder the link leads to is the one judged. A path
  // without a host path, or one that cannot be examined, counts as not private.
  const auto host = platform::host_path(folder);
  struct stat st {};
  if (!host || ::stat(host->c_str(), &st) != 0) return false;
  // All three must hold: a folder, owned by the effective user, and no write bit for group or
  // others. Mode 755 passes, 775 does not.
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

int count_folders(const char* const* names, int n) {
  const std::string base = program_folder();
  // The names are converted to Shift-JIS because program_folder() returns a program path in that
  // encoding.
  return static_cast<int>(std::count_if(names, names + n, [&](const char* name) {
    return platform::dir_exists(base + platform::sjis(name));
  }));
}

void report_ini_problems(const StartupIniState& state) {
  for (const StartupIniProblem& p : state.problems) {
    const std::string line = std::to_string(p.line);
    show("起動設定ファイル " + utf8(path_startup_ini) + " の " + line + " 行目: 値 " + utf8(p.value) +
             " は大きすぎるため無視します",
         "Start-up file " + utf8(path_startup_ini) + ", line " + line + ": the value " +
             utf8(p.value) + " is too large and is ignored.");
  }
}

// Reads the start-up file into the program-wide values.
void read_and_apply_startup_ini(int& start_mode) {
  // The state starts from the values in force, so whatever the reader leaves untouched is written
  // back unchanged below.
  StartupIniState state;
  state.english = ui_english;
  state.user_mode = ui_user_mode;
  state.task_state = ui_task_state;
  state.start_mode = start_mode;
  state.work_folder = path_work;
  // The widget holds UTF-8 while the state holds program text, hence the conversion here and back
  // again on return.
  state.window_size = platform::utf8_to_cp932(TForm1::Edit32.Text);
  state.presets = cap_preset;
  const platform::TextReadResult file = platform::read_text_lines(path_startup_ini);
  if (!file.ok) {
    show("起動設定ファイルを読めません: " + utf8(file.error),
         "Cannot read the start-up file: " + utf8(file.error));
    // An unreadable file leaves all the values as they were.
    return;
  }
  read_startup_ini(file.lines, {TForm18::eng_check, TForm18::jap_check}, state);
  // Reported before ui_english is taken over, so these messages still use the earlier language.
  report_ini_problems(state);
  ui_english = state.english;
  ui_user_mode = state.user_mode;
  ui_task_state = state.task_state;
  start_mode = state.start_mode;
  path_work = state.work_folder;
  TForm1::Edit32.Text = utf8(state.window_size);
  cap_preset = state.presets;
  if (state.faces_item >= 0) {
    // An empty combo gives last = -1. The max with 0 keeps the upper bound from falling below the
    // lower one, which std::clamp does not allow; the index is then 0 and the text empty.
    const int last = static_cast<int>(TForm1::men_set_combo.Items.size()) - 1;
    TForm1::men_set_combo.ItemIndex = std::clamp(state.faces_item, 0, std::max(last, 0));
    TForm1::men_set_combo.Text = TForm1::men_set_combo.Items.empty()
                                     ? ""
                                     : TForm1::men_set_combo.Items[static_cast<std::size_t>(
                                           TForm1::men_set_combo.ItemIndex)];
  }
  if (state.presets_ticked) TForm1::scrip_sets.Checked = true;
  ui_edition_hx_startup = state.edition_hx ? 1 : 0;
  // The first three counts must each be at least 1 to show the capacity panel and NER2, and at
  // least 2 to show NER3 as well. Counts of 2, 1, 2 therefore show NER2 only. apply_start_mode
  // later looks at whether NER3 is visible.
  if (state.parametric && std::all_of(state.taken.begin(), state.taken.begin() + 3,
                                      [](int n) { return n >= 1; })) {
    TForm1::Capa_set_panel.Show();
    TForm1::Capa_set_panel.Font.Color = platform::clBlue;
    TForm1::NER2.Show();
    if (std::all_of(state.taken.begin(), state.taken.begin() + 3, [](int n) { return n >= 2; }))
      TForm1::NER3.Show();
    TForm18::menu_ok(false);
  }
}

// Keeps the work folder on drive C: unless the moved one exists (or can be made) and is
// private to the user.
void check_work_folder() {
  // Only a moved folder has to pass the ownership test; the default one is used without it.
  const bool moved = path_work != path_work_default;
  if (!platform::dir_exists(path_work) && !platform::make_dir(path_work)) {
    show("フォルダ " + utf8(path_work) + " を作成できません", "Cannot create folda " + utf8(path_work));
    ui_confirm_exit = 0;
  } else if (moved && !is_private_folder(path_work)) {
    show("フォルダ " + utf8(path_work) + " は他のユーザーも書き込めるため使用しません",
         "The folder " + utf8(path_work) + " is not private to you and is not used.");
    // Falls back to the default path, which kivun_init has already tried to create.
    path_work = path_work_default;
  }
}

void apply_start_mode(int start_mode) {
  // A mode outside 1 to 3 leaves the radio buttons and hyouji untouched.
  if (start_mode < 1 || start_mode > 3) return;
  // Mode 3 needs NER3; while that is hidden it is lowered to 2, so no invisible choice is ticked.
  if (!TForm1::NER3.Visible && start_mode > 2) start_mode = 2;
  platform::Widget* radios[] = {&TForm1::NER1, &TForm1::NER2, &TForm1::NER3};
  for (int r = 0; r < 3; ++r) radios[r]->Checked = (r == start_mode - 1);
  TForm1::hyouji.Hide();
}

}  // namespace

std::string program_folder() {
  // A folder given through set_program_folder takes precedence and is returned exactly as given,
  // so the caller has to supply the closing backslash.
  if (!g_program_folder.empty()) return g_program_folder;
  std::error_code ec;
  // On Linux this link leads to the running executable. If it cannot be read, or its folder has no
  // program path, the drive root is returned instead.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return path_drive;
  const auto folder = platform::program_path(exe.parent_path());
  if (!folder) return path_drive;
  return folder->back() == '\\' ? *folder : *folder + "\\";
}

void set_program_folder(std::string program_path) { g_program_folder = std::move(program_path); }

void reset_work_folder() { kWorkFolderStart.restore(); }

}  // namespace rv

namespace rv::TForm1 {

std::string startup_ini_name() {
  return bit64 ? "VEVUDUVID\\RODARUVUR\\RodarUvur_64H.ini" : "VEVUDUVID\\RODARUVUR\\RodarUvur_32H.ini";
}

// Sets the user mode and writes the default start-up file for it, replacing the file at
// path_startup_ini. That path must have been set before, as kivun_init does.
void kivun_init_s(std::int32_t mode) {
  ui_user_mode = mode;
  std::string error;
  if (!platform::write_text_file(path_startup_ini, default_startup_ini(mode, bit64), &error))
    show("起動設定ファイルを書けません: " + utf8(error), "Cannot write the start-up file: " + utf8(error));
}

// The order matters: paths first, then the folders, then the start-up file, and last the checks
// that depend on what it said. The values set at the top are the defaults that the file may
// replace.
void kivun_init() {
  ui_user_mode = 2;
  Edit32.Text = "900-600";
  ui_task_state = 1;
  int start_mode = 1;
  // The work drive is the user's private drive C:.
  path_drive = "C:\\";
  const std::string root = path_drive;
  path_program_files_x86 = platform::dir_exists(root + "Program Files (x86)\\")
                               ? root + "Program Files (x86)"
                               : root + "Program Files";
  path_program_files = root + "Program Files";
  path_work = path_work_default = root + "VEVUDUVID\\";
  path_startup_ini = root + startup_ini_name();
  // The parent folder comes first, and && skips the second one when the first cannot be made.
  if (create_announced(root + "VEVUDUVID") && create_announced(root + "VEVUDUVID\\RodarUvur")) {
    // The mark is taken from the menu caption before the caption is cleared; swapping the two
    // lines would lose it.
    ui_apostrophe = menu_komma.Caption.substr(0, 1);
    menu_komma.Caption.clear();
    // Gives the later presets the values of preset 1 before the file is read, so that the file's
    // own presets are not overwritten.
    for (std::size_t r = 2; r < cap_preset.size(); ++r) cap_preset[r] = cap_preset[1];
    if (!platform::file_exists(path_startup_ini)) {
      kivun_init_s(ui_user_mode);
      TForm4::WaitTime_2(0.6);
    }
    // Only NER1 is offered at first; reading the file may show the other two, so this has to come
    // before it.
    NER1.Show();
    NER2.Hide();
    NER3.Hide();
    read_and_apply_startup_ini(start_mode);
    cap_face = -4 * cap_count;
    knn_set();
  } else {
    ui_confirm_exit = 0;
  }
  check_work_folder();
  // Shown after the check, since that may have put the default folder back.
  Edit22.Text = utf8(path_work);
  apply_start_mode(start_mode);
}

// Each insertion replaces the last four characters, the extension, and brings its own:
// "_V15J1.ini" becomes "_V15J1_eng.ini" in English and then "_V15J1_eng_64.ini" in a 64-bit
// program. A name shorter than four characters is returned unchanged.
std::string henkan_f2f_eng64(const std::string& name) {
  std::string n = name;
  const auto insert = [&n](const char* what) {
    if (n.size() >= 4) n = n.substr(0, n.size() - 4) + what;
  };
  if (ui_english) insert("_eng.ini");
  if (bit64) insert("_64.ini");
  return n;
}

std::string CMM_GetUserName() {
  const struct passwd* pw = ::getpwuid(::geteuid());
  // A user without a password entry gives an empty name.
  std::string name = pw && pw->pw_name ? pw->pw_name : "";
  name = name.substr(0, std::min<std::size_t>(name.size(), 50));
  // Cuts at the first blank; without one, find returns npos and the whole name stays.
  name = name.substr(0, name.find(' '));
  return platform::utf8_to_cp932(name);
}

// Chooses the settings files by user mode, whose sign is ignored. Mode 1 uses a folder below the
// user's documents, mode 2 one common file, modes 3 and 4 a file marked with the user part. For
// any other mode both settings paths keep their values.
void init_file_set() {
  const std::string login = CMM_GetUserName();
  const std::int32_t mode = ui_user_mode < 0 ? -ui_user_mode : ui_user_mode;
  std::string user_part;
  // Mode 3 knows only two kinds of user. The first 13 characters, the length of "administrator",
  // are compared without regard to case; other modes take the first three characters, so "tanaka"
  // gives "tan".
  if (ui_user_mode == 3 || ui_user_mode == -3)
    user_part = platform::ascii_lower(login.substr(0, 13)) == "administrator" ? "Admi" : "User";
  else
    user_part = login.substr(0, 3);
  const std::string work_drive = path_work.substr(0, 2);
  if (mode == 1) {
    const std::string user_folder = path_drive.substr(0, 2) + "\\Documents and Settings\\" + user_part;
    if (platform::dir_exists(user_folder) && platform::set_current_folder(user_folder)) {
      if (!platform::dir_exists(user_folder + "\\RodarUvur") &&
          !platform::make_dir(user_folder + "\\RodarUvur")) {
        show("フォルダ" + utf8(user_folder) + "\\RodarUvurを作成できません",
             "Cannot create folda " + utf8(user_folder) + "\\RodarUvur");
        ui_confirm_exit = 0;
      }
    } else {
      // Without a usable user folder the common file of mode 2 is taken. Only ui_user_mode changes
      // here; mode keeps its old value for the tests below.
      ui_user_mode = 2;
    }
  }
  if (mode >= 1)
    create_quiet(work_drive + "\\VEVUDUVID\\", work_drive + "\\VEVUDUVID ", work_drive + "\\VEVUDUVID ");
  if (mode >= 2)
    create_quiet(work_drive + "\\VEVUDUVID\\RODARUVUR", work_drive + "\\VEVUDUVID\\RODARUVUR ",
                 work_drive + "\\VEVUDUVID\\RODARUVUR ");
  Read_Kiv.Hide();
  const std::string suffix = henkan_f2f_eng64("_V15J1.ini");
  const std::string suffix_task2 = henkan_f2f_eng64("_V15J1_2T.ini");
  // Without this folder the settings paths stay as they were.
  if (!platform::dir_exists(work_drive + "\\VEVUDUVID\\RODARUVUR")) return;
  // Taken afresh, because the fallback above may have turned mode 1 into 2.
  const std::int32_t final_mode = ui_user_mode < 0 ? -ui_user_mode : ui_user_mode;
  std::string base;
  if (final_mode == 1)
    base = "\\RodarUvur\\Kivun_set";
  else if (final_mode == 2)
    base = work_drive + "\\VEVUDUVID\\RODARUVUR\\Kivun_set";
  else if (final_mode == 3 || final_mode == 4)
    base = work_drive + "\\VEVUDUVID\\RODARUVUR\\Kivun_set_" + user_part;
  else
    return;
  // In mode 2 with the work folder on C:, a Japanese 32-bit program gets
  // C:\VEVUDUVID\RODARUVUR\Kivun_set_V15J1.ini, and the second path ends in _V15J1_2T.ini.
  path_settings = base + suffix;
  path_settings_task2 = base + suffix_task2;
}

}  // namespace rv::TForm1

namespace rv::TForm18 {

bool eng_check() {
  static const char* const kFolders[] = {"Demo_Script",      "Vaper_CoiL",       "Rainforced_concrete",
                                         "RaiL_Script",      "Molecular_Script", "Heat_exchanger_e",
                                         "BEARING",          "BGA"};
  // One of the eight folders may be missing, whereas jap_check wants all of its eight.
  return count_folders(kFolders, 8) >= 7;
}

bool jap_check() {
  static const char* const kFolders[] = {"デモ版起動スクリプト", "ベアリング",       "モーターKIV",
                                         "ラジエター",           "蒸気コイル",       "鉄筋コンクリート",
                                         "鉛フリーはんだデモ",   "レールスクリプト"};
  return count_folders(kFolders, 8) == 8;
}

}  // namespace rv::TForm18
