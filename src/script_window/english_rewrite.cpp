/*
 * Passes the editor text through the English translators and serves the menu commands for new
 * scripts and for closing. Both rewrites take one path: editor_program_text turns the lines into
 * CP932, a translator changes them, and put_editor_program_text turns them back and stores them
 * only if they differ. A stored rewrite sets scr_text_changed, whereas new_script clears it, as
 * its text is a fresh template.
 */
#include "script_window/english_rewrite.h"

#include "interpreter/command_translation.h"
#include "interpreter/run_state.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "script_window/line_numbers.h"
#include "script_window/run_navigation.h"
#include "script_window/script_files.h"
#include "script_window/script_window.h"
#include "shell/ui_flags.h"
#include "view/information_displays.h"
#include "view/main_window.h"

namespace rv {

namespace {

constexpr std::size_t kTemplateLines = 21;
constexpr int kTemplateSelectedLine = 1;

// The editor's lines as program text and back.
std::vector<std::string> editor_program_text() {
  std::vector<std::string> out;
  for (const std::string& l : TForm2::memo_macro.Lines) out.push_back(platform::utf8_to_cp932(l));
  return out;
}

// Puts rewritten lines into the editor; a rewrite that changed the text marks the script
// changed, so that the save warning still guards it.
void put_editor_program_text(const std::vector<std::string>& lines) {
  std::vector<std::string> utf8;
  for (const std::string& l : lines) utf8.push_back(platform::cp932_to_utf8(l));
  // This comparison has to come before the move below, after which the content of utf8 can no
  // longer be relied on.
  if (utf8 == TForm2::memo_macro.Lines) return;
  TForm2::memo_macro.Lines = std::move(utf8);
  scr_text_changed = 1;
  TForm2::henkou_keikoku_panel.Show();
  TForm2::memo_macro_selset_form2();
}

const std::vector<std::string>& english_command_list() {
  // Built at the first call and then kept, so the reference handed out stays valid.
  static const std::vector<std::string> list{
      "Temp",  "Parameter", "Draw_Parameter", "Changed_parameter", "*", "Node", "Node_copy", "Node_fill",
      "Node_delete", "Node_merge", "Node_sel", "*", "Global", "Cylind_cordinate", "*", "Rcover_ij", "Rcover", "*",
      "Elem", "Elem_copy", "Elem_sel", "Elem_Check", "Elem_delete", "*", "Input_file", "Tolerance", "Set_solver",
      "Parameterfile", "Format", "Define_dimension", "Format", "*", "Real", "Type", "Mat", "*", "Output",
      "Output_node", "Output_node_card", "Output_elem", "Output_elem_card", "*", "Draw", "Item", "Error"};
  return list;
}

}  // namespace

void TForm16::henkan_text() {
  std::vector<std::string> lines = editor_program_text();
  // Each result replaces its own line, so the order and number of entries do not change.
  for (std::size_t k = 0; k < lines.size(); ++k) lines[k] = henkan_line(static_cast<int>(k), lines[k]);
  put_editor_program_text(lines);
}

// The translator gets all lines at once, since an indent depends on the blocks around a line.
void TForm4::translate_english() { put_editor_program_text(translate_english_lines(editor_program_text())); }

namespace TForm2 {

void Combo_replace() {
  pick_panel.Hide();
  script_combo.Items = english_command_list();
  // An index into the former list would point at an unrelated word in this one, so the choice is
  // cleared.
  script_combo.ItemIndex = -1;
}

void translate_engClick() {
  const char* question = ui_english ? "Translate to English ?" : "英語に変換します　良いですか？";
  if (platform::message_box(question, {}, platform::MsgKind::Information, platform::MsgButtons::YesNo) !=
      platform::MsgResult::Yes)
    return;
  // The lowered bevel of ghyouji stands for numbers being shown. They are taken out before the
  // rewrite, as the translator would otherwise receive the prefixes as part of the text.
  if (ghyouji.BevelOuter == platform::Bevel::Lowered) {
    num_hyouji(false);
    Auto_Num(0);
  }
  // The command box changes to English even if the rewrite then alters nothing.
  Combo_replace();
  TForm4::translate_english();
}

void transporttoEnglish1Click() {
  if (ui_busy) return;
  TForm16::henkan_text();
}

std::vector<std::string> template_lines(bool pre) {
  // All 21 lines start empty and only indices 0, 1 and 10 can be filled, so blank lines remain
  // before and after "end".
  std::vector<std::string> lines(kTemplateLines);
  if (ui_english) {
    lines[0] = "Script version,  1.000";
    lines[1] = "Tolerance,    0.01";
  } else if (pre) {
    lines[0] = "スクリプトバージョン,  1.000";
    lines[1] = "選択許容値,    0.01";
  } else {
    lines[0] = "ボタン名称,\"  ボタン【１】\",";
  }
  lines[10] = "end";
  return lines;
}

namespace {

void new_script(bool pre) {
  if (TForm1::B_teisi.Visible) return;
  // Nothing is changed until both tests have passed; a refusal leaves the text, the Pre/Post
  // choice and the save buttons as they were.
  if (!may_replace_editor()) return;
  Pre.Checked = pre;
  Post.Checked = !pre;
  memo_macro.Lines = template_lines(pre);
  memo_macro_selset_form2();
  memo_macro_focus(kTemplateSelectedLine);
  SaveBtn.Enabled = false;
  Save2.Enabled = false;
  // The edits of the old text were saved or dropped by the user's answer above.
  scr_text_changed = 0;
  henkou_keikoku_panel.Hide();
}

}  // namespace

void PreClick() { new_script(true); }
void PostClick() { new_script(false); }

void S_shuryouClick() { Form.Close(); }
// Closes the main window's form, whereas S_shuryouClick closes the script window's.
void shuryouClick() { TForm1::Form.Close(); }
void VersioninfoClick() { TForm1::V_info_show(); }

}  // namespace TForm2

}  // namespace rv
