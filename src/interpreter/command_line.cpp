#include "interpreter/command_line.h"

#include <cstdio>
#include <filesystem>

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
#include "platform/paths.h"
#include "script_window/script_window.h"
#include "shell/file_names.h"
#include "shell/ui_flags.h"
#include "shell/startup.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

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
  const char d = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
  return d >= 'c' && d <= 'z';
}

// An absolute host path ("/home/ann/job.kva") in its program form ("Z:\home\ann\job.kva").
std::string program_form(const std::string& name) {
  if (name.empty() || name[0] != '/') return name;
  const auto path = platform::program_path(std::filesystem::path(platform::cp932_to_utf8(name)));
  return path ? *path : name;
}

// Steps 1 to 4 of the name checks: the full name, or empty after a refusal.
std::string full_name(int i, const std::string& buf, bool space_test) {
  std::string name = strip_enclosing(strip_enclosing(buf, "\""), ui_apostrophe);
  if (space_test && has_ideographic_space(name)) {
    TForm2::Write_Message(i, "ERROR ERROR unaceptable file name " + name,
            J("エラー　引数間の空欄は半角として下さい。全角スペースが用いられています") + name);
    return {};
  }
  name = program_form(name);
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
    TForm2::Write_Message(i, "ERROR illegar name", J("エラー　不適切な名称です。　 フォルダ") + folder + J("が存在しません。"));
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

void refuse_name(const std::string& name) {
  TForm2::Write_Message(1, "ERROR ERROR Unaceptable file Name " + name, J("エラー　不適切な名称です ") + name);
}

void open_log() {
  std::string error;
  if (!TForm2::FF.open(TForm2::L_OUT, &error))
    std::fprintf(stderr, "rodaruvur: cannot open the log %s: %s\n",
                 platform::cp932_to_utf8(TForm2::L_OUT).c_str(), platform::cp932_to_utf8(error).c_str());
}

}  // namespace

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
  TForm2::L_OUT = out_arg.empty() ? std::string() : work_folder_path() + "LIST.txt";
  if (!log_arg.empty()) {
    std::string name = out_chok_inpout(1, log_arg);
    if (name.empty()) return;
    if (!extension_ok(name, ".txt")) {
      refuse_name(name);
      return;
    }
    TForm2::L_OUT = name;
  }
  if (!TForm2::L_OUT.empty()) open_log();
  if (!out_arg.empty()) {
    out_file_name[1] = out_chok_inpout(1, out_arg);
    if (out_file_name[1].empty()) return;
  }
  if (script_arg.empty()) return;
  std::string script = out_chok_inpout(1, script_arg);
  if (script.empty()) return;
  if (!extension_ok(script, ".kva")) {
    refuse_name(script);
    return;
  }
  scr_launch_path[1] = script;
  if (!platform::file_exists(script))
    TForm2::Write_Message(1, "ERROR ERROR ERROR SCRIPT " + script + " DOES NOT EXTST",
            J("エラー　不適切な名称です。 スクリプト") + script + J("が存在しません。"));
}

namespace {

// The command-line script, once the start-up sequence has checked the arguments and opened
// the log: true when the run ended at its "end" line without an error.
bool run_command_line_script() {
  if (ui_stop || scr_error_written || scr_launch_path[1].empty()) {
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
  if (!scr_end_reached || scr_error_written || scr_error_stop) return false;
  if (out_count > 0) {
    name_further_output_files();
    if (!TForm1::hozon()) {
      std::fprintf(stderr, "rodaruvur: %s was not written: %s\n", platform::cp932_to_utf8(out_file_name[1]).c_str(),
                   platform::cp932_to_utf8(save_failure).c_str());
      return false;
    }
    if (!save_failure.empty())
      std::fprintf(stderr, "rodaruvur: %s: %s\n", platform::cp932_to_utf8(out_file_name[1]).c_str(),
                   platform::cp932_to_utf8(save_failure).c_str());
  }
  return true;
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
  if (status != 0) return status;
  return ok ? kExitRunOk : kExitRunFailed;
}

}  // namespace rv
