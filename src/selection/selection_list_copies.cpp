/*
 * Writes columns of the listed nodes and selected elements into two memo boxes and passes the text
 * on to the clipboard or a CSV file. The multi-column copies take their columns from the pressed
 * toggles, show a hint when none is pressed, and send the memo on once it is filled; set_memo1n
 * and set_memo2e fill it with one chosen column and leave it there. Lines are built as cp932 and
 * converted to UTF-8 for the memo. The shared ui_stop flag cuts a copy short, and it must be
 * cleared afterwards or the next copy would come out empty.
 */
#include "selection/selection_list_copies.h"

#include <algorithm>
#include <string>
#include <vector>

#include "import/import_entry.h"
#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/waits.h"
#include "interpreter/words.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "results/post_panel.h"
#include "selection/selection_list_settings.h"
#include "selection/selection_list_window.h"
#include "selection/text_search.h"
#include "shell/information_window.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"

namespace rv::TForm6 {

namespace {

constexpr std::size_t kStopShownFrom = 2000;

bool english() { return ui_english != 0; }
std::string cp932(const std::string& utf8) { return platform::utf8_to_cp932(utf8); }

// The line without its last character (the separator when it is one byte).
std::string cut_last(std::string line) {
  if (!line.empty()) line.pop_back();
  return line;
}

void add_unless_stopped(platform::Memo& memo, const std::string& cp932_line) {
  // The loops that call this do not end when ui_stop is set; they run on and the remaining lines
  // are left out.
  if (!ui_stop) memo.Add(platform::cp932_to_utf8(cp932_line));
}

// Also called after node_hint, where it takes the hint away again once its wait is over.
void end_of_copy() {
  sentaku_sitei.Hide();
  teisi.Hide();
  ui_stop = 0;
}

bool any_node_toggle() {
  for (int k = 1; k <= 4; ++k)
    if (is_pressed(node_toggle(k))) return true;
  // A pressed but hidden pk does not count, because node_columns would write no value for it and
  // the lines could be empty.
  return pk.Visible && is_pressed(pk);
}

bool any_element_toggle() {
  for (int k = 1; k <= 5; ++k)
    if (is_pressed(elem_toggle(k))) return true;
  return false;
}

void node_hint() {
  sentaku_sitei.Top = 100;
  sentaku_sitei.Left = Memo_NList.Left - 25;
  const std::string columns = pk.Visible ? "X,Y,Z," + pk.Caption : std::string("X,Y,Z");
  Panel13.Caption = english() ? "Please Push " + columns + " abd Push copy button."
                              : columns + " いずれかを押し(複数可)　次にコピーを押します";
  sentaku_sitei.Show();
  // Keeps the hint on screen for a while, since copy_node_columns hides it directly afterwards.
  TForm4::WaitTime_2(-1.7);
}

void element_hint() {
  sentaku_sitei.Top = 350;
  sentaku_sitei.Left = Memo_NList.Left - 55;
  const std::string columns = pe.Caption + "," + pr.Caption + "," + pm.Caption + "," + pt.Caption + "," + pne.Caption;
  Panel13.Caption = english() ? "Please Push " + columns + " abd Push copy button."
                              : columns + " いずれか押し(複数可)次にコピ-を押します";
  sentaku_sitei.Show();
}

// The multi-column line of node slot s from the pressed toggles.
std::string node_columns(std::int32_t s, const ListSettings& set) {
  std::string line;
  if (is_pressed(pnode)) line += std::to_string(node_label[s]) + set.separator;
  // Toggle 1 is the node number, so coordinate k belongs to toggle k + 1. For other kinds of
  // system the coordinates are left out even when their toggles are pressed.
  if (set.kind == 0 || set.kind == 11)
    for (int k = 1; k <= 3; ++k)
      if (is_pressed(node_toggle(k + 1))) line += list_real(listed_coordinate(s, k, set.kind), set) + set.separator;
  if (pk.Visible && is_pressed(pk)) line += list_real(res_value[static_cast<std::size_t>(s)], set) + set.separator;
  return cut_last(line);
}

std::string element_columns(std::int32_t e, const ListSettings& set) {
  const ElemRecord& r = elem_rec[e];
  std::string line;
  // The order must match element toggles 1 to 4: with number 7 and property 2 pressed and a comma
  // as separator, the line is built as "7,2," and cut to "7,2".
  const std::int32_t values[] = {r.label, r.property, r.material, r.type};
  for (int k = 1; k <= 4; ++k)
    if (is_pressed(elem_toggle(k))) line += std::to_string(values[k - 1]) + set.separator;
  if (is_pressed(pne))
    for (std::int32_t n : listed_element_nodes(e)) line += std::to_string(n) + set.separator;
  return cut_last(line);
}

std::string memo_text(const platform::Memo& memo) {
  std::string text;
  // The last line gets a line end too, so pasted text finishes with a line break.
  for (const std::string& l : memo.Lines) text += l + "\r\n";
  return text;
}

void show_stop_for(std::size_t lines, int top) {
  teisi.Top = top;
  // The stop control appears only from 2000 lines on and is hidden for shorter lists, even when an
  // earlier copy left it visible.
  teisi.Visible = lines >= kStopShownFrom;
}

}  // namespace

bool result_item_chosen() {
  return pk.Caption != "解" && Panel20.Caption != "解" && words::lower(pk.Caption) != "result";
}

void show_result_warning() {
  // The warning sits three button heights above the node toggles and spans them from pnode to the
  // right edge of pk; memo1_to_clip hides it again.
  panel_keikokun.Top = pnode.Top - 3 * pnode.Height;
  panel_keikokun.Left = pnode.Left;
  panel_keikokun.Width = pk.Left + pk.Width - pnode.Left;
  panel_keikokun.Font.Color = platform::clWhite;
  panel_keikokun.Color = platform::rgb(155, 10, 10);
  panel_keikokun.Show();
  Panel20.Font.Color = platform::clGray;
}

// Accepts quoted text or a keyword found anywhere in the input, ignoring case. Later rules win:
// "item" replaces quoted text by the captions of the pressed toggles, and "file" or "result"
// replaces both. Input that fits no rule gives an empty heading.
std::string heading_text(const std::string& input) {
  std::string text;
  if (input.size() >= 2 && input.front() == '"' && input.back() == '"') text = input.substr(1, input.size() - 2);
  const std::string w = words::lower(input);
  if (w.find("seibun") != std::string::npos || w.find("item") != std::string::npos) {
    text.clear();
    for (int k = 1; k <= 5; ++k)
      if (is_pressed(node_toggle(k))) text += cp932(node_toggle(k).Caption) + "  ";
  }
  if (w.find("file") != std::string::npos || w.find("result") != std::string::npos) {
    if (TForm11::Form.Visible) {
      text = "Result Data " + path_data_file;
    } else {
      const std::string model = cp932(TForm13::Data_Scrip_Model.Text);
      text = "Pre Processing " + (TForm4::bufcheck_bufi(model, "\\") >= 2 ? model : std::string());
    }
  }
  return text;
}

std::string set_nodecopy_head(int i) {
  if (scr_field[2] == "node") {
    TForm2::Write_Message(i, "");
    return {};
  }
  const std::int32_t n = TForm2::Buf_to_Int(i, scr_field[2]);
  // The number is used as an index into csv_head below, so anything but 1 to 3 must return first.
  if (n < 1 || n > 3) {
    TForm2::Write_Message(i, "");
    return {};
  }
  // The input is stored as given, not the finished text, because memo1_to_csv evaluates it again
  // and so picks up the toggles and file names of that moment.
  csv_head[static_cast<std::size_t>(n)] = scr_field[3];
  const std::string text = heading_text(scr_field[3]);
  TForm2::Write_Message(i, "Csv heading " + std::to_string(n) + " Output = " + text,
                        words::J("CSV ヘッダ設定 ") + std::to_string(n) + words::J(" 行目 　出力=") + text);
  return text;
}

void copy_node_columns(bool csv) {
  if (!any_node_toggle()) {
    node_hint();
    end_of_copy();
    return;
  }
  teisi.Top = 120;
  TForm4::jyouhou_list_2n();
  Push_on(1);
  show_stop_for(ListBox_NXYZ.Items.size(), 120);
  Memo_NList.Clear();
  Memo_NList.Show();
  // Read once before the loop, so all lines share one format even if messages handled in between
  // change the settings.
  const ListSettings set = read_settings();
  for (std::int32_t s : node_list_slots) {
    // Lets the windows react during a long copy; without it a stop request could not arrive before
    // the loop ends.
    platform::ProcessMessages();
    add_unless_stopped(Memo_NList, node_columns(s, set));
  }
  if (csv) {
    memo1_to_csv();
    Push_on_n2(7);
  } else {
    memo1_to_clip();
  }
  end_of_copy();
}

void copy_element_columns() {
  if (!any_element_toggle()) {
    element_hint();
    return;
  }
  Push_on(2);
  show_stop_for(ListBox_Elem.Items.size(), 350);
  Memo_Elist.Clear();
  Memo_Elist.Show();
  std::vector<std::pair<std::int32_t, std::int32_t>> shown;  // element number, slot
  for (std::int32_t e = 1; e <= elem_count; ++e)
    if (elem_flag.at(e, 1)) shown.emplace_back(elem_rec[e].label, e);
  // Elements go out in order of their number; the stable sort leaves equal numbers in slot order.
  std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const ListSettings set = read_settings();
  // Never more lines than the list box shows: with 50 selected elements and 30 list lines, the 30
  // lowest numbers are written.
  const std::size_t lines = std::min(shown.size(), ListBox_Elem.Items.size());
  for (std::size_t q = 0; q < lines; ++q) add_unless_stopped(Memo_Elist, element_columns(shown[q].second, set));
  memo2_to_clip();
  teisi.Hide();
  ui_stop = 0;
}

void set_memo1n(int k) {
  Memo_NList.Show();
  // The list box is narrowed so that it ends where the memo begins.
  ListBox_NXYZ.Width = Memo_NList.Left - ListBox_NXYZ.Left;
  Push_on(0);
  show_stop_for(ListBox_NXYZ.Items.size(), 120);
  Memo_NList.Clear();
  const ListSettings set = read_settings();
  for (std::int32_t s : node_list_slots) {
    platform::ProcessMessages();
    std::string value;
    // k is 1 for the number, 2 to 4 for the coordinates and 5 for the result value; another k
    // leaves the lines empty.
    if (k == 1) value = std::to_string(node_label[s]);
    else if (k >= 2 && k <= 4) value = list_real(listed_coordinate(s, k - 1, set.kind), set);
    else if (k == 5) value = list_real(res_value[static_cast<std::size_t>(s)], set);
    add_unless_stopped(Memo_NList, value);
  }
  teisi.Hide();
}

void set_memo2e(int k) {
  Memo_Elist.Show();
  ListBox_Elem.Width = Memo_Elist.Left - ListBox_Elem.Left;
  Push_on(0);
  show_stop_for(ListBox_Elem.Items.size(), 350);
  Memo_Elist.Clear();
  const ListSettings set = read_settings();
  const std::size_t lines = ListBox_Elem.Items.size();
  std::size_t written = 0;
  for (std::int32_t e = 1; e <= elem_count && written < lines; ++e) {
    if (!elem_flag.at(e, 1)) continue;
    platform::ProcessMessages();
    // Counted even when ui_stop suppresses the line, so the limit follows the elements visited and
    // not the lines written. Elements come in slot order here, not sorted by number.
    ++written;
    const ElemRecord& r = elem_rec[e];
    std::string value;
    if (k == 1) value = std::to_string(r.label);
    else if (k == 2) value = std::to_string(r.property);
    else if (k == 3) value = std::to_string(r.material);
    else if (k == 4) value = std::to_string(r.type);
    else
      for (std::int32_t n : listed_element_nodes(e)) value += std::to_string(n) + set.separator;
    add_unless_stopped(Memo_Elist, value);
  }
  teisi.Hide();
}

void memo1_to_clip() {
  platform::set_clipboard_text(memo_text(Memo_NList));
  panel_keikokun.Hide();
}

void memo2_to_clip() { platform::set_clipboard_text(memo_text(Memo_Elist)); }

bool memo1_to_csv() {
  const std::optional<std::string> path = platform::save_file_dialog({.filters = {"CSV files (*.csv)|*.CSV"}});
  // A cancelled dialog returns false without a message, the same value as a failed write.
  if (!path) return false;
  std::vector<std::string> lines;
  // Headings end at the first empty one: with 1 and 3 set but 2 empty, only heading 1 is written.
  for (int h = 1; h <= 3 && !csv_head[static_cast<std::size_t>(h)].empty(); ++h)
    lines.push_back(heading_text(csv_head[static_cast<std::size_t>(h)]));
  // The memo holds UTF-8 while heading_text gives cp932, so the memo lines are converted back to
  // keep one encoding in the file.
  for (const std::string& l : Memo_NList.Lines) lines.push_back(cp932(l));
  std::string error;
  if (platform::write_text_file(*path, lines, &error)) return true;
  platform::message_box(error.empty() ? "I/O error: " + platform::cp932_to_utf8(*path) : error);
  return false;
}

}  // namespace rv::TForm6
