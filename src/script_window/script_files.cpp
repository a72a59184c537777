/*
 * Moves script text between the file named by path_script and the editor. Read_macrof loads the
 * file and adds a blank last line; a save passes the editor lines through script_file_lines, which
 * strips prefixes and cuts the tail, and then through write_script_lines into CP932.
 * scr_text_changed and henkou_keikoku_panel mark unsaved edits: memo_macroChange sets them, a
 * completed load or save clears them. Because Save_macro writes to path_script, may_replace_editor
 * has to be asked before path_script is pointed at another script.
 */
#include "script_window/script_files.h"

#include <algorithm>
#include <cctype>

#include "interpreter/editor_text.h"
#include "interpreter/interpreter_services.h"
#include "interpreter/loop_blocks.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script_window/current_file_field.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "shell/file_names.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::TForm2 {

namespace {

constexpr int kEmptyScriptWritten = 10;  // lines 0 .. 10 are written when no line holds text
constexpr int kPrePostNumbers = 15;

// The characters of a UTF-8 line (one entry per code point).
std::vector<std::string> line_characters(const std::string& utf8) {
  std::vector<std::string> out;
  for (std::size_t k = 0; k < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[k]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    out.push_back(utf8.substr(k, n));
    k += n;
  }
  return out;
}

std::size_t line_char_count(const std::string& utf8) { return line_characters(utf8).size(); }

// The first four characters are not checked: a line with "| " in fifth and sixth place counts as
// numbered whatever stands before it.
bool numbered(const std::vector<std::string>& chars) {
  return chars.size() >= 6 && chars[4] == "|" && chars[5] == " ";
}

// Strips one kind of prefix, not both: with numbers shown "0003| abc" becomes "abc" and a leading
// "@" stays; without them "@abc" becomes "abc".
std::string written_line(const std::string& line, bool numbers_shown) {
  const std::vector<std::string> chars = line_characters(line);
  std::size_t from = 0;
  if (numbers_shown) {
    if (numbered(chars)) from = 6;
  } else if (!chars.empty() && chars[0] == "@") {
    from = 1;
  }
  std::string out;
  for (std::size_t k = from; k < chars.size(); ++k) out += chars[k];
  return out;
}

std::string u(const std::string& cp932) { return platform::cp932_to_utf8(cp932); }

bool solver_running() { return TForm1::b_teisi_2.Visible; }

void refuse_protected_folder() {
  platform::message_box("保存できません　スクリプトを　Program Files 以外の場所にコピーして、実施して下さい");
}

bool ask(const std::string& question) {
  return platform::message_box(question, {}, platform::MsgKind::Confirmation, platform::MsgButtons::YesNo) ==
         platform::MsgResult::Yes;
}

// Measured from the end, since a folder may come first: "prepost_7.kva" has 13 characters and
// "prepost_12.kva" has 14, so "prepost_" is looked for at both distances.
bool is_prepost_path(const std::string& path) {
  const std::string p = platform::ascii_lower(path);
  const std::size_t L = p.size();
  if (L >= 13 && p.compare(L - 13, 13, "prepost_1.kva") == 0) return true;
  if (L >= 13 && p.compare(L - 13, 8, "prepost_") == 0) return true;
  return L >= 14 && p.compare(L - 14, 8, "prepost_") == 0;
}

bool script_written(const std::vector<std::string>& lines) {
  for (std::size_t k = 1; k <= 20 && k < lines.size(); ++k)
    if (line_char_count(lines[k]) >= 3) return true;
  return false;
}

// The lowest free "Prepost_<n>.kva" in `folder` (program path with trailing backslash).
std::string free_prepost_name(const std::string& folder) {
  // When all 15 numbers are taken the result is number 1, an existing file; Save1Click asks before
  // it overwrites one.
  for (int n = 1; n <= kPrePostNumbers; ++n) {
    const std::string name = folder + "Prepost_" + std::to_string(n) + ".kva";
    if (!platform::file_exists(name)) return name;
  }
  return folder + "Prepost_1.kva";
}

void tell_prepost_saved(const std::string& path) {
  const std::string l = platform::ascii_lower(path);
  const bool routine = l.size() >= 15 && (l.ends_with("post_10.kva") || l.ends_with("post_13.kva") ||
                                          l.ends_with("post_16.kva"));
  const std::string name = u(Aname_A(path));
  if (!routine) {
    platform::message_box(u(path));
  } else if (ui_english) {
    platform::message_box("Please push Script button at main window then New " + name + " Button appear.");
  } else {
    platform::message_box("メイン画面の、スクリプト起動ボタンを押すと、" + name + "ボタンが表示されます");
  }
}

}  // namespace

// Index 7 gives "0007| ", the six characters that numbered() expects.
std::string line_number_prefix(int index) {
  std::string digits = std::to_string(index);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return digits + "| ";
}

bool line_numbers_shown() { return ghyouji.Font.Color == platform::clRed; }

// Lines of one character or none at the end are cut off, among them the " " that Read_macrof adds,
// so that line does not reach the file.
int last_saved_line(const std::vector<std::string>& editor) {
  for (int k = static_cast<int>(editor.size()) - 1; k >= 0; --k)
    if (line_char_count(editor[k]) >= 2) return k;
  return kEmptyScriptWritten;
}

std::string without_number_prefix(const std::string& line) {
  const std::vector<std::string> chars = line_characters(line);
  if (!numbered(chars)) return line;
  std::string out;
  for (std::size_t k = 6; k < chars.size(); ++k) out += chars[k];
  return out;
}

std::vector<std::string> script_file_lines(const std::vector<std::string>& editor, bool numbers_shown) {
  const int last = last_saved_line(editor);
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(last) + 2);
  // last can lie past the end of the editor when no line has two characters; the lines beyond it
  // are written empty. An editor of three empty lines gives 11 empty lines.
  for (int k = 0; k <= last; ++k)
    out.push_back(k < static_cast<int>(editor.size()) ? written_line(editor[k], numbers_shown) : std::string());
  if (last < static_cast<int>(editor.size()) && platform::ascii_lower(editor[last]) == "end") out.emplace_back();
  return out;
}

// Replaces the editor text without asking about unsaved edits; callers settle that first. Whatever
// way it ends, edit10check runs.
void Read_macrof() {
  if (platform::ascii_lower(path_script).ends_with("qui")) {
    TForm4::edit10check();
    return;
  }
  const std::int64_t started = platform::clock().now_ms();
  std::string error;
  // A script that loads exists; only a failed load asks whether there is a file at all (a
  // missing one is passed over in silence), so the usual case looks the path up once.
  const bool loaded = script_text::load(path_script, &error);
  if (!loaded && !platform::file_exists(path_script)) {
    TForm4::edit10check();
    return;
  }
  Save2.Enabled = Save1.Enabled = SaveBtn.Enabled = true;
  if (!loaded) {
    platform::message_box(u(error), {}, platform::MsgKind::Error);
    TForm4::edit10check();
    return;
  }
  // Memo_pick skips the last editor line; with this one added, the script's own last line can
  // still find its message.
  memo_macro.Lines.push_back(" ");
  memo_macro.SelStart = 0;
  memo_macro.SelLength = 0;
  const int n = static_cast<int>(memo_macro.Lines.size());
  // The first line for which Line_check returns false ends the pass; the lines below it are not
  // visited.
  for (int k = 0; k < n; ++k)
    if (!Line_check(k, script_text::line(k))) break;
  loop_check(0);
  scr_text_changed = 0;
  henkou_keikoku_panel.Hide();
  scr_phase_time[1] += platform::clock().now_ms() - started;
  TForm4::edit10check();
}

bool write_script_lines(const std::string& path, const std::vector<std::string>& lines) {
  std::vector<std::string> cp932;
  cp932.reserve(lines.size());
  for (const std::string& l : lines) cp932.push_back(platform::utf8_to_cp932(l));
  std::string error;
  if (platform::write_text_file(path, cp932, &error)) return true;
  platform::message_box(u(error), {}, platform::MsgKind::Error);
  return false;
}

// The marks for unsaved edits are cleared after the write has succeeded, so a refused or failed
// save keeps them and may_replace_editor still asks. Pre and Post are unchecked before the write;
// a caller that needs their state must read it first.
bool Save_macro() {
  if (TForm3::progra_check(path_script)) {
    refuse_protected_folder();
    return false;
  }
  Pre.Checked = Post.Checked = false;
  if (!write_script_lines(path_script, script_file_lines(memo_macro.Lines, line_numbers_shown()))) return false;
  scr_text_changed = 0;
  henkou_keikoku_panel.Hide();
  return true;
}

void Save2Click() {
  if (solver_running()) return;
  const std::string name = u(Aname_A(path_script));
  const std::string question = ui_english ? "Write Down  " + name + " OK ?　"
                                          : "「 " + name + " 」　に、書き込んでよいですか？。　";
  if (ask(question)) Save_macro();
}

// A Prepost file is asked about even when its text has changed. For other paths the editor must
// hold some script text before a changed script is saved at once or an unchanged one asked about.
void Macro_Save_Keikoku() {
  if (solver_running() || TForm1::ProgressBar1.Visible) return;
  const std::string full = u(path_script);
  const std::string question = ui_english ? "Over write to " + full + " ?" : full + "　　に、上書きして　よいですか？。　";
  if (TForm3::progra_check(path_script)) {
    refuse_protected_folder();
    return;
  }
  if (is_prepost_path(path_script)) {
    if (ask(question)) Save_macro();
    return;
  }
  if (path_script.empty()) return;
  if (!script_written(memo_macro.Lines)) {
    platform::message_box(ui_english ? "No Script has written" : "スクリプトが、記載されていません");
    return;
  }
  if (scr_text_changed || ask(question)) Save_macro();
}

void Save1Click() {
  if (solver_running()) return;
  platform::FileDialogRequest request{.title = ui_english ? "Save Rename" : "名前変更して保存",
                                      .initial_dir = Dname_EN_nashi(path_script),
                                      .initial_name = path_script,
                                      .filters = {"Kva|*.kva"}};
  int slot = 4;
  if (Post.Checked || macrok6.Checked) {
    request.initial_name = free_prepost_name(Dname_path_ya(path_script));
    Renzoku_c(6);
    slot = 6;
  }
  // Read here because Save_macro unchecks Post before the message at the end needs it.
  const bool prepost = Post.Checked || macrok6.Checked;
  std::optional<std::string> chosen = platform::save_file_dialog(request);
  if (!chosen) return;
  std::string name = *chosen;
  // A name without a dot gets the extension: "abc" becomes "abc.kva", while "abc.txt" stays as
  // typed.
  if (!platform::ascii_lower(name).ends_with(".kva") && Aname_A(name).find('.') == std::string::npos) name += ".kva";
  if (TForm3::progra_check(name)) {
    refuse_protected_folder();
    return;
  }
  const bool exists = platform::file_exists(name);
  // With SaveBtn disabled, an existing file or the current name is refused outright; otherwise the
  // two questions below decide.
  if (!SaveBtn.Enabled && (exists || name == path_script)) {
    platform::message_box("登録済みスクリプトと同一名称のため　 保存できません　　　名前を変え　再度実施して下さい");
    return;
  }
  if (exists && !ask("上書きします よろしいですか？　")) return;
  if (!exists && name == path_script && !ask("同一名称です よろしいですか？　")) return;
  path_script = name;
  if (!Save_macro()) return;
  if (prepost && name.size() >= 15) tell_prepost_saved(name);
  // Kirikae_macro takes its path from the slot, so the slot is filled first; the saved file is
  // then loaded back into the editor.
  register_slot(slot, name);
  Kirikae_macro(slot);
}

bool keikoku_jikkou_read_para() {
  if (memo_macro.Lines.size() >= 5) return true;
  platform::message_box(std::string(ui_english ? "Please Push Script Panel (Located at lower left of main window) and Execute the Script.("
                                               : "左下ボタン押して　スクリプトを起動してください  (") + "1" + ")");
  return false;
}

// Yes permits the replacement only when the save succeeds. No leaves the changed mark set until
// the following load clears it. Cancel, or any other answer, refuses. With an empty path_script
// there is no file to save to, so nothing is asked.
bool may_replace_editor() {
  if (!scr_text_changed || path_script.empty()) return true;
  const std::string name = u(Aname_A(path_script));
  const std::string question = ui_english ? "The script " + name + " has changed. Save it before another file is shown?"
                                          : "「 " + name + " 」は変更されています。別のファイルを表示する前に保存しますか？";
  switch (platform::message_box(question, {}, platform::MsgKind::Confirmation, platform::MsgButtons::YesNoCancel)) {
    case platform::MsgResult::Yes: return Save_macro();
    case platform::MsgResult::No: return true;
    default: return false;
  }
}

void memo_macroChange() {
  scr_text_changed = 1;
  henkou_keikoku_panel.Show();
}

}  // namespace rv::TForm2
