#include "interpreter/command_line.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "decks/deck_file.h"
#include "decks/replay.h"
#include "decks/save_flows.h"
#include "interpreter/output_records.h"
#include "interpreter/run_entry.h"
#include "interpreter/run_loop.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/instance_lock.h"
#include "platform/paths.h"
#include "script_window/script_window.h"
#include "shell/file_names.h"
#include "shell/ui_flags.h"
#include "shell/startup.h"
#include "shell/work_folder.h"
#include "view/face_twins.h"
#include "view/main_window.h"
#include "platform/letter_case.h"

namespace rv {

namespace {

using words::J;

bool has_ideographic_space(const std::string& s) {
  for (std::size_t k = 0; k < s.size(); ++k) {
    const unsigned char b = static_cast<unsigned char>(s[k]);
    if (!platform::is_cp932_lead(b) || k + 1 >= s.size()) continue;
    if (b == 0x81 && static_cast<unsigned char>(s[k + 1]) == 0x40) return true;
    ++k;
  }
  return false;
}

std::string strip_enclosing(std::string s, const std::string& mark) {
  if (!mark.empty() && s.size() >= 2 * mark.size() && words::begins(s, mark) && words::ends(s, mark))
    s = s.substr(mark.size(), s.size() - 2 * mark.size());
  return s;
}

bool has_drive(const std::string& s) {
  if (s.size() < 2 || s[1] != ':') return false;
  const char d = platform::lower_letter(s[0]);
  return d >= 'c' && d <= 'z';
}

// An absolute host path ("/home/ann/job.kva") in its program form ("Z:\home\ann\job.kva");
// empty (with the reason in *error) when it has none.
std::string program_form(const std::string& name, std::string* error = nullptr) {
  if (name.empty() || name[0] != '/') return name;
  const auto path = platform::program_path(std::filesystem::path(platform::cp932_to_utf8(name)), error);
  return path ? *path : std::string();
}

// Steps 1 to 4 of the name checks: the full name, or empty after a refusal.
std::string full_name(int i, const std::string& buf, bool space_test) {
  std::string name = strip_enclosing(strip_enclosing(buf, "\""), ui_apostrophe);
  if (space_test && has_ideographic_space(name)) {
    TForm2::Write_Message(i, "ERROR ERROR unaceptable file name " + name,
            J("エラー　引数間の空欄は半角として下さい。全角スペースが用いられています") + name);
    return {};
  }
  std::string why;
  const std::string mapped = program_form(name, &why);
  if (mapped.empty() && !name.empty()) {
    TForm2::Write_Message(i, "ERROR illegar name " + name + ": " + why, J("エラー　不適切な名称です ") + name + ": " + why);
    return {};
  }
  name = mapped;
  if (!name.empty() && name[0] == '\\') {
    TForm2::Write_Message(i, "ERROR illegar name", J("エラー　不適切な名称です"));
    return {};
  }
  return has_drive(name) ? name : work_folder_path() + name;
}

bool folder_exists(int i, const std::string& full, bool always_report) {
  const std::string folder = TForm2::Dname_EN_nashi(full);
  if (!folder.empty() && platform::dir_exists(folder)) return true;
  if (i >= 1 || always_report)
    TForm2::Write_Message(i, "ERROR illegar name " + full + ": the folder " + folder + " does not exist",
                          J("エラー　不適切な名称です。　 フォルダ") + folder + J("が存在しません。"));
  return false;
}

// A name of at most three bytes must end in the extension; a longer one whose fourth byte
// from the end is a point must carry it.
bool extension_ok(std::string& name, const char* ext) {
  if (name.size() < 4) {
    name += ext;
    return true;
  }
  return name[name.size() - 4] != '.' || words::lower(name.substr(name.size() - 4)) == ext;
}

// A name with another extension than `ext`, which the message names.
void refuse_file_name(const std::string& name, const std::string& ext) {
  TForm2::Write_Message(1, "ERROR ERROR Unaceptable file Name " + name + " (the name must end in " + ext + ")",
                        J("エラー　不適切な名称です ") + name + J("（名前は ") + ext + J(" で終わる必要があります）"));
}

// The default log. A run takes it while no other run of the user writes it; otherwise the
// first free "LIST_<n>.txt" beside it, so that two runs at once never write into one file.
const char* const kDefaultLog = "LIST";
constexpr int kMaxDefaultLogs = 99;
std::optional<platform::InstanceLock> log_lock;

// Argument k (1 OUTPUT, 2 SCRIPT, 3 LOG) as a word of the messages.
const char* argument_word(int k) { return k == 1 ? "OUTPUT" : k == 2 ? "SCRIPT" : "LOG"; }

// False (with the message) when argument k holds characters that a program path cannot hold.
bool argument_held(int k) {
  if (cli_unheld_argument[static_cast<std::size_t>(k)].empty()) return true;
  const std::string shown = platform::ParamStr(k);
  TForm2::Write_Message(
      1, std::string("ERROR ") + argument_word(k) + " " + shown + ": the name holds characters outside Shift-JIS (CP932); rename it",
      J("エラー　") + argument_word(k) + " " + shown + J(" の名前に Shift-JIS (CP932) にない文字があります。名前を変えてください"));
  return false;
}

// The full name an argument will take, without any message (for comparing names before the
// checks that report).
std::string quiet_full_name(const std::string& arg) {
  std::string name = program_form(strip_enclosing(strip_enclosing(arg, "\""), ui_apostrophe));
  if (name.empty() || name[0] == '\\') return {};
  return has_drive(name) ? name : work_folder_path() + name;
}

// True when both program paths lead to the same host file (or would, once written).
bool same_file(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  const auto ha = platform::host_path(a), hb = platform::host_path(b);
  if (!ha || !hb) return false;
  std::error_code ea, eb;
  const std::filesystem::path ca = std::filesystem::weakly_canonical(*ha, ea), cb = std::filesystem::weakly_canonical(*hb, eb);
  return (ea || eb) ? *ha == *hb : ca == cb;
}

void refuse_same_file(const std::string& writer, const std::string& name, const std::string& kept) {
  TForm2::Write_Message(1, "ERROR " + writer + " " + name + " would replace " + kept + ": give it another name",
                        J("エラー　") + writer + " " + name + J(" が ") + kept + J(" を上書きします。別の名前にしてください"));
}

// The log must replace neither the script nor OUTPUT: checked before the log is created.
bool log_clear_of_inputs(const std::string& out_arg, const std::string& script_arg) {
  for (const auto& [arg, word] : {std::pair{script_arg, "SCRIPT"}, std::pair{out_arg, "OUTPUT"}}) {
    if (arg.empty()) continue;
    std::string full = quiet_full_name(arg);
    if (std::string_view(word) == "SCRIPT") extension_ok(full, ".kva");
    if (!same_file(TForm2::L_OUT, full)) continue;
    refuse_same_file("LOG", TForm2::L_OUT, std::string(word) + " " + full);
    return false;
  }
  return true;
}

// The default log of this run: LIST.txt, or the first LIST_<n>.txt no other run holds.
std::string free_default_log() {
  for (int n = 1; n <= kMaxDefaultLogs; ++n) {
    const std::string name = work_folder_path() + kDefaultLog + (n == 1 ? std::string() : "_" + std::to_string(n)) + ".txt";
    const auto host = platform::host_path(name);
    if (!host) return name;
    std::string error;
    log_lock = platform::InstanceLock::try_acquire("log " + host->string(), &error);
    if (!log_lock && error.empty()) continue;  // another run writes it (no lock at all: take it)
    if (n > 1) {
      const std::string said = ui_english ? "rodaruvur: another run writes the log " + work_folder_path() + kDefaultLog +
                                                ".txt; this run's log is " + name
                                          : J("rodaruvur: ログ ") + work_folder_path() + kDefaultLog +
                                                J(".txt は別の実行が使用中のため、この実行のログは ") + name + J(" です");
      std::fprintf(stderr, "%s\n", platform::cp932_to_utf8(said).c_str());
    }
    return name;
  }
  return work_folder_path() + kDefaultLog + ".txt";
}

// Creates the log.
bool open_log() {
  std::string error;
  if (TForm2::FF.open(TForm2::L_OUT, &error)) return true;
  TForm2::Write_Message(1, "ERROR the log " + TForm2::L_OUT + " cannot be written: " + error,
                        J("エラー　ログ ") + TForm2::L_OUT + J(" に書き込めません: ") + error);
  return false;
}

// A script saved as UTF-16 reads as nonsense: refused with a word on what to do.
bool utf16_text(const std::string& script) {
  const std::optional<std::string> bytes = platform::read_bytes_file(script);
  if (!bytes || bytes->empty()) return false;
  const std::string_view head = std::string_view(*bytes).substr(0, 4096);
  if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) return true;
  return head.find('\0') != std::string_view::npos;
}

// The private data folder (drive C:) and the work folder must exist or be made.
bool data_folder_ready() {
  const std::filesystem::path folder = platform::c_drive_folder();
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    const std::string shown = platform::utf8_to_cp932(folder.string());
    TForm2::Write_Message(1, "ERROR the data folder " + shown + " cannot be made: set XDG_DATA_HOME to a folder you can write",
                          J("エラー　データフォルダ ") + shown + J(" を作成できません。書き込めるフォルダを XDG_DATA_HOME に指定してください"));
    return false;
  }
  if (platform::dir_exists(work_folder_path()) || platform::make_dir(work_folder_path())) return true;
  TForm2::Write_Message(1, "ERROR the work folder " + work_folder_path() + " cannot be made",
                        J("エラー　作業フォルダ ") + work_folder_path() + J(" を作成できません"));
  return false;
}

void refuse_no_argument(const char* word) {
  TForm2::Write_Message(1, std::string("ERROR ERROR no ") + word + " given: rodaruvur OUTPUT SCRIPT [LOG]",
                        J("エラー　") + word + J(" が指定されていません: rodaruvur OUTPUT SCRIPT [LOG]"));
}

}  // namespace

std::array<std::string, 4> cli_unheld_argument;

std::string TForm4::out_chok_inpout(int i, const std::string& buf) {
  const std::string full = full_name(i, buf, true);
  if (full.empty() || !folder_exists(i, full, false)) return {};
  if (full.size() <= 3 && full.find('.') != std::string::npos)
    TForm2::Write_Message(1, "ERROR ERROR  " + full + " Wrong File Name", J("エラー　不適切な名称です。 ") + full + J("　不適切名称です"));
  return full;
}

std::string TForm4::out_chok_jpeg(int i, const std::string& buf) {
  const std::string full = full_name(i, buf, false);
  if (full.empty()) return {};
  const std::string low = words::lower(full);
  if (!words::ends(low, ".jpg") && !words::ends(low, ".jpeg")) return {};
  if (!folder_exists(i, full, true)) return {};
  return full;
}

void TForm4::hikisuu_check() {
  const std::string out_arg = platform::ParamStr(1), script_arg = platform::ParamStr(2),
                    log_arg = platform::ParamStr(3);
  const bool command_line = !out_arg.empty() || !script_arg.empty();
  TForm2::L_OUT = command_line ? work_folder_path() + kDefaultLog + ".txt" : std::string();
  if (!log_arg.empty()) {
    if (!argument_held(3)) return;
    std::string name = out_chok_inpout(1, log_arg);
    if (name.empty()) return;
    if (!extension_ok(name, ".txt")) {
      refuse_file_name(name, ".txt");
      return;
    }
    TForm2::L_OUT = name;
  }
  if (TForm2::L_OUT.empty() || !data_folder_ready()) return;
  if (log_arg.empty()) TForm2::L_OUT = free_default_log();
  if (!log_clear_of_inputs(out_arg, script_arg) || !open_log()) return;
  if (out_arg.empty()) return refuse_no_argument("OUTPUT");
  if (!argument_held(1)) return;
  out_file_name[1] = out_chok_inpout(1, out_arg);
  if (out_file_name[1].empty()) return;
  if (script_arg.empty()) return refuse_no_argument("SCRIPT");
  if (!argument_held(2)) return;
  std::string script = out_chok_inpout(1, script_arg);
  if (script.empty()) return;
  if (!extension_ok(script, ".kva")) {
    refuse_file_name(script, ".kva");
    return;
  }
  scr_launch_path[1] = script;
  if (!platform::file_exists(script)) {
    TForm2::Write_Message(1, "ERROR ERROR ERROR SCRIPT " + script + " DOES NOT EXTST",
                          J("エラー　不適切な名称です。 スクリプト") + script + J("が存在しません。"));
  } else if (same_file(out_file_name[1], script)) {
    refuse_same_file("OUTPUT", out_file_name[1], "SCRIPT " + script);
  } else if (utf16_text(script)) {
    TForm2::Write_Message(1, "ERROR SCRIPT " + script + " is UTF-16 text: save it as Shift-JIS (CP932) or UTF-8",
                          J("エラー　スクリプト") + script + J(" は UTF-16 の文字です。Shift-JIS (CP932) か UTF-8 で保存してください"));
  }
}

namespace {

// A save-time failure of the command-line run, after the script ran: written like a run
// error (log, stderr) with the name of OUTPUT.
void report_output_failure(const std::string& english, const std::string& japanese) {
  TForm2::Write_Message(0, "ERROR OUTPUT " + out_file_name[1] + ": " + english,
                        J("エラー　OUTPUT ") + out_file_name[1] + ": " + japanese);
}

// Names the further decks beside OUTPUT; false when one would replace OUTPUT, the script or
// the log.
bool further_decks_named() {
  name_further_output_files();
  for (int k = 2; k <= out_file_count; ++k) {
    const std::string& deck = out_file_name[static_cast<std::size_t>(k)];
    for (const auto& [kept, word] : {std::pair{out_file_name[1], "OUTPUT"}, std::pair{scr_launch_path[1], "SCRIPT"},
                                     std::pair{TForm2::L_OUT, "LOG"}}) {
      if (!same_file(deck, kept)) continue;
      refuse_same_file("the deck of output file " + std::to_string(k), deck, std::string(word) + " " + kept);
      return false;
    }
  }
  return true;
}

bool output_written() {
  for (const std::string& name : out_text_file.written())
    if (same_file(name, out_file_name[1])) return true;
  for (const StagedCopy& c : replay_staged_copies)
    if (same_file(c.deck, out_file_name[1])) return true;
  return false;
}

// Saves the decks of the run; true when OUTPUT and everything beside it was written.
bool save_output() {
  if (out_count <= 0) {
    report_output_failure("the script has no output statement, so nothing was written",
                          J("スクリプトに出力命令がないため、何も書き込まれませんでした"));
    return false;
  }
  if (!further_decks_named()) return false;
  // The display after the save is never seen and the program ends after it: the twin faces
  // of a solid model (a search over every face) are not searched for it.
  TForm2::twins_unwatched = true;
  const bool saved = TForm1::hozon();
  TForm2::twins_unwatched = false;
  if (!saved) {
    report_output_failure("was not written: " + save_failure, J("書き込まれませんでした: ") + save_failure);
    return false;
  }
  if (!output_written()) {
    report_output_failure("was not written: the output list holds no lines for it",
                          J("書き込まれませんでした: 出力する行がありません"));
    return false;
  }
  if (!save_failure.empty()) {
    report_output_failure(save_failure, save_failure);
    return false;
  }
  return true;
}

// The command-line script, once the start-up sequence has checked the arguments and opened
// the log: true when the run ended at its "end" line without an error and saved OUTPUT.
bool run_command_line_script() {
  if (ui_stop || scr_error_written || scr_launch_path[1].empty() || out_file_name[1].empty()) {
    if (!scr_error_written)
      TForm2::Write_Message(1, "ERROR ERROR no script to run", J("エラー　実行するスクリプトがありません"));
    return false;
  }
  scr_slot_path[1] = scr_launch_path[1];
  path_script = scr_launch_path[1];
  path_script_folder = TForm2::Dname_EN_nashi(path_script);
  TForm2::tandoku.Checked = true;
  TForm2::renzoku.Checked = false;
  TForm2::tandoku_post.Checked = false;
  TForm2::Macro_jikkou();
  if (!scr_end_reached || scr_error_written || scr_error_stop) {
    if (!scr_error_written)
      TForm2::Write_Message(0, "ERROR the run of " + path_script + " stopped before its end line",
                            J("エラー　") + path_script + J(" の実行は end 行の前で止まりました"));
    return false;
  }
  return save_output();
}

}  // namespace

int run_command_line() {
  cli_end_requested = false;
  bool ok = false;
  // The start-up sequence reads the arguments (TForm4.hikisuu_check) and opens the log; the
  // script then runs in place of the message loop.
  const int status = program_main([&ok] {
    ok = run_command_line_script();
    if (!TForm1::Form.closed()) TForm1::Form.Close();
  });
  TForm2::FF.close();
  log_lock.reset();
  if (status != 0) return status;
  if (!scr_log_error.empty()) return kExitRunFailed;
  return ok ? kExitRunOk : kExitRunFailed;
}

}  // namespace rv
