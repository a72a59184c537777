// The help window's tabs, lists, link with the script window and the simple execution of an
// example.
#include "help/help_window_ops.h"

#include <algorithm>
#include <cmath>

#include "heat_exchanger/hx_state.h"
#include "help/help_window.h"
#include "interpreter/run_state.h"
#include "interpreter/waits.h"
#include "interpreter/words.h"
#include "launchers/launch_runs.h"
#include "params/param_picture_window.h"
#include "params/param_study_state.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script_window/command_fields.h"
#include "script_window/guide_sentences.h"
#include "script_window/run_navigation.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "selection/selection_strip.h"
#include "shell/colour_set.h"
#include "shell/file_names.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/colour_settings_window.h"
#include "view/main_window.h"
#include "view/view_layout_language.h"

namespace rv::THELP {

using platform::Bevel;
using platform::rgb;
using platform::TColor;
using words::J;

namespace {

// Switches the help window between six tabs and keeps its pages in step with the script window.
// The state lives in the buttons themselves: the lowered tab button is the current tab, and a
// lowered BP_R means the link is on. HELP_SET shows the tab's list, sizes the memo and calls that
// tab's listbox function, which reads the selected UTF-8 item and hands a CP932 word to a page
// writer. HELP_color_set then moves the lowered bevel. kani_jikkou goes the other way: it saves
// the memo as a script file and runs it.
struct TabDesign {
  const char* japanese;
  const char* english;
  TColor list_colour;
  TColor down_colour;
  int memo_lines;
};

// The index here is also the index into tab_buttons() and tab_lists(), so the three orders must
// agree. memo_lines is a minimum, since memo_pad takes no lines away.
constexpr TabDesign kTabs[] = {
    {"メイン操作", "Utilize ", rgb(255, 210, 210), rgb(70, 0, 0), 46},
    {"スクリプト説明", "Script ", rgb(210, 210, 255), rgb(0, 0, 80), 95},
    {"記述ルール 記述方法", "Script How To", rgb(210, 255, 210), rgb(0, 80, 0), 66},
    {"簡単な例題", "Examples ", rgb(215, 215, 215), rgb(30, 30, 30), 91},
    {"スクリプト定型処理", "Button Custmize", rgb(255, 255, 215), rgb(50, 50, 0), 95},
    {"バッチ編集ファイル", "Batch Script", rgb(255, 225, 255), rgb(50, 0, 50), 51},
};

std::string selected_item(const platform::ListBox& list) {
  if (list.ItemIndex < 0 || list.ItemIndex >= static_cast<int>(list.Items.size())) return {};
  return list.Items[static_cast<std::size_t>(list.ItemIndex)];
}

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

void caption(const char* japanese, const char* english, const std::string& item) {
  Form.Caption = std::string(ui_english ? english : japanese) + item;
}

}  // namespace

// HELP_color_set raises all six buttons before it lowers one, so at most one matches; with none
// down the result is -1.
int current_tab() {
  int tab = -1;
  for (int k = 0; k < 6; ++k)
    if (tab_buttons()[static_cast<std::size_t>(k)]->BevelOuter == Bevel::Lowered) tab = k;
  return tab;
}

bool linked() { return BP_R.BevelOuter == Bevel::Lowered; }

// -1 repaints the link button from its bevel and then the current tab; 0 to 5 makes that tab
// current and leaves the link button alone.
void HELP_color_set(int i) {
  if (i == -1) {
    if (linked()) {
      BP_R.Color = rgb(50, 0, 50);
      BP_R.Font.Color = platform::clWhite;
      BP_R.Caption = ui_english ? "Connect to HELP" : "連動させる";
    } else {
      BP_R.Color = TForm4::Form.Color;
      BP_R.Font.Color = platform::clBlack;
      BP_R.Caption = ui_english ? "No Connect to HELP" : "連動させない";
    }
    // Read before the loop below, which raises the tab buttons and would make current_tab() return
    // -1.
    i = current_tab();
  }
  for (platform::Panel* b : tab_buttons()) {
    b->Color = TForm3::p_ve5.Color;
    b->Font.Color = platform::clBlack;
    b->BevelOuter = Bevel::Raised;
  }
  if (i < 0 || i > 5) return;
  platform::Panel& b = *tab_buttons()[static_cast<std::size_t>(i)];
  b.BevelOuter = Bevel::Lowered;
  b.Color = kTabs[i].down_colour;
  b.Font.Color = platform::clWhite;
}

// -1 rewrites the current tab. While ui_busy is set the lists and the page stay as they are, but
// the tab buttons are still repainted.
void HELP_SET(int i) {
  list_top.Color = platform::clWhite;
  list_top.Enabled = true;
  if (!ui_busy) {
    if (i == -1) i = current_tab();
    TForm1::SHELP.Checked = i >= 0 && i != 3;
    TForm1::HELP_EX.Checked = i == 3;
    Panel1.Hide();
    list_top.Height = full_list_height();
    if (i >= 0 && i <= 5) {
      for (int k = 0; k < 6; ++k) tab_lists()[static_cast<std::size_t>(k)]->Visible = k == i;
      memo_pad(kTabs[i].memo_lines);
    }
    switch (i) {
      case 0:
        ListBox1.ItemIndex = 0;
        // A window 260 high gives the memo 160; from 300 up it stays at 200, which leaves the rest
        // for pictures.
        list_top.Height = std::min(Form.Height - 100, 200);
        listbox1_set();
        break;
      case 1:
        // The list is refilled while nothing or the first entry is selected. A later entry, such
        // as one chosen by List2_itemindex_set, keeps its place.
        if (ListBox2.ItemIndex <= 0) listbox2_make();
        listbox2_set();
        break;
      case 2:
        ListBox3.ItemIndex = 0;
        listbox3_set();
        break;
      case 3:
        ListBox4.ItemIndex = 0;
        listbox4_set();
        // With font size 10 the first value is 390. In a tab control 400 high with a label 20 high
        // the second is 355, which wins and keeps the label 25 px above the bottom.
        click_setumei.Top = std::min(30 * BP_1.Font.Size + 90, TabControl1.Height - click_setumei.Height - 25);
        break;
      case 4:
        list_top.Height = std::min(Form.Height - 100, 350);
        ListBox5.ItemIndex = 0;
        listbox5_set();
        break;
      case 5: listbox6_set(); break;
      default: break;
    }
    Panel1.Show();
  }
  platform::ProcessMessages();
  // Comes last, so current_tab() still reports the previous tab while the page is being written.
  HELP_color_set(i);
}

// The picker's text overrides buf for comment and loop lines. A word that is not in the list
// leaves the selection unchanged.
void List2_itemindex_set(const std::string& buf) {
  const std::string picker = platform::utf8_to_cp932(TForm2::script_combo.Text);
  std::string w = buf;
  if (words::begins(picker, "!")) w = "!";
  if (picker.substr(0, 4) == "loop") w = "loop";
  // "loopend" also passes the "loop" test above, so the longer word must be tested second.
  if (picker.substr(0, 7) == "loopend") w = "loopend";
  if (words::begins(w, J("出力メニュ"))) w = J("出力メニュー表示");
  if (words::begins(w, J("データバー"))) w = J("スクリプトバージョン");
  if (w == J("パラメーター")) w = J("パラメータ");
  const std::string wanted = platform::cp932_to_utf8(w);
  for (int k = 0; k < static_cast<int>(ListBox2.Items.size()); ++k)
    if (ListBox2.Items[static_cast<std::size_t>(k)] == wanted) ListBox2.ItemIndex = k;
}

// 1 turns the link on, 2 turns it off, and 0 keeps the state and restores the matching menu mark.
// The bevel is set before HELP_color_set(-1), which takes the colours and the caption from it.
void RENDOU(int k) {
  TForm2::HELP_REN_ON.Checked = false;
  TForm2::HELP_REN_OF.Checked = false;
  if (k == 0) k = linked() ? 1 : 2;
  if (k == 1) {
    BP_R.BevelOuter = Bevel::Lowered;
    TForm2::HELP_REN_ON.Checked = true;
  } else if (k == 2) {
    BP_R.BevelOuter = Bevel::Raised;
    TForm2::HELP_REN_OF.Checked = true;
  }
  HELP_color_set(-1);
}

void listbox2_make() { ListBox2.Items = TForm2::script_combo.Items; }

void BPF_set() {
  const int s = BP_1.Font.Size;
  const double k = 1.2 * s;
  top_bpanel.Left = 0;
  BP_R.Width = ui_english ? 122 : 90;
  BP_R.Left = top_bpanel.Width - BP_R.Width + 1;
  // A fifth of the room between the first tab and the link button, which is why BP_R is placed
  // first. A room of 598 px gives 119.6, so 120.
  const int cap = static_cast<int>(std::nearbyint((BP_R.Left - BP_1.Left) / 5.0));
  int left = BP_1.Left;
  for (int n = 0; n < 6; ++n) {
    platform::Panel& b = *tab_buttons()[static_cast<std::size_t>(n)];
    b.Left = left;
    const int chars = TForm2::utf16_length(b.Caption);
    // At font size 10, k is 12, and a six-character caption wants (6 + 1.6) * 12 = 91.2, so 91 px.
    const int want = static_cast<int>(std::nearbyint((chars + 1.6) * k));
    b.Width = n < 5 ? std::min(cap, want) : std::min(BP_R.Left - b.Left, want);
    left = b.Left + b.Width + 1;
  }
  top_bpanel.Top = 0;
  top_bpanel.Height = s + 11;
  for (platform::Panel* b : tab_buttons()) b->Height = top_bpanel.Height - 2 * BP_1.Top;
  BP_R.Height = top_bpanel.Height - 2 * BP_1.Top;
  TabControl1.Top = top_bpanel.Height;
  list_top.Top = TabControl1.Top + ListBox1.Top;
  HELP_SET(-1);
  click_setumei.Top = 30 * s + 90;
}

void listbox1_set() {
  const std::string item = selected_item(ListBox1);
  caption("HELP　 メイン画面操作　　", "HELP How to Use   ", item);
  const std::string b = platform::utf8_to_cp932(item);
  // Items ending in ル or 位, such as スクリプト記述ルール, go to the writing-rules writer; the rest are
  // main-operation pages. The comparison is made in CP932.
  if (words::ends(b, J("ル")) || words::ends(b, J("位")))
    Panel_set_3(b);
  else
    Panel_set_1(b);
  list_top.Show();
  panel_set_1p(b);
  platform::ProcessMessages();
}

void listbox2_set() {
  const std::string item = selected_item(ListBox2);
  Picture_del();
  Panel1.Hide();
  list_top.Hide();
  if (!blank(item)) {
    const std::string word = platform::utf8_to_cp932(item);
    // The guide sentence goes to the script window's status bar and, with the help item
    // checked, over the memo; otherwise the memo is blanked with the word as its title.
    TForm2::Panel_set(word);
    if (!TForm2::HELP1.Checked || ui_busy) {
      List_top_shokika();
      memo_set(0, item);
    }
    show_setumei_text(word);
    TForm2::script_combo.Text = item;
    TForm2::Text_Box_set();
  }
  caption("HELP　 スクリプト命令語説明　　", "HELP  Usage of Scipt  ", item);
  list_top.Show();
}

void listbox3_set() {
  const std::string item = selected_item(ListBox3);
  caption("HELP　 スクリプト記述ルール　　", "HELP　  Rule at writtig down script  ", item);
  Panel1.Hide();
  list_top.Hide();
  if (!blank(item)) Panel_set_3(platform::utf8_to_cp932(item));
  place_picture_area();
  // Under a tall memo the picture area can be left with almost no height; below 10 px it stays
  // hidden.
  Panel1.Visible = Panel1.Height >= 10;
  list_top.Show();
}

void listbox4_set() {
  const std::string item = selected_item(ListBox4);
  if (!item.empty()) Panel_set_4(platform::utf8_to_cp932(item));
  caption("HELP　 簡単な例題の紹介（クリックで簡易実行）　　", "HELP　 Sample Script（Crick then Script start）　　",
          item);
}

void listbox5_set() {
  const std::string item = selected_item(ListBox5);
  if (!item.empty()) Panel_set_5(platform::utf8_to_cp932(item));
  caption("HELP　 定型処理　　", "HELP　 PrePost　Panel　", item);
  list_top.Show();
  list_top.Enabled = true;
}

void listbox6_set() {
  Panel_set_6(J("バッチ編集ファイル"));
  Form.Caption = ui_english ? "HELP　 Batch Making File　" : "HELP　 バッチ編集ファイル　　バッチ編集ファイル";
  list_top.Show();
  Panel7.Show();
}

bool List_Top_Save(const std::string& filex) {
  std::vector<std::string> lines;
  lines.reserve(list_top.Lines.size());
  // Blank memo lines are written too, so line numbers in the file match those of the memo.
  for (const std::string& l : list_top.Lines) lines.push_back(platform::utf8_to_cp932(l));
  return platform::write_text_file(filex, lines);
}

// A work folder of D:\jobs gives D:\VEVUDUVID\Test_sample.kva, because just the two drive
// characters are taken from it.
std::string example_file() { return path_work.substr(0, 2) + "\\VEVUDUVID\\Test_sample.kva"; }

void kani_jikkou() {
  // A first line beginning with "!" is a script comment and marks a memo that can be run; with any
  // other first line nothing happens.
  if (ui_busy || !words::begins(memo_line(0), "!")) return;
  ListBox4.Enabled = false;
  const std::string file = example_file();
  scr_slot_path[1] = file;
  // Holds off a second start, and page changes through HELP_SET, until the run has returned.
  ui_busy = 1;
  scr_text_changed = 0;
  platform::make_dir(TForm2::Dname_EN_nashi(file));
  if (!List_Top_Save(file)) {
    // Nothing runs on a file that was not written whole.
    ui_busy = 0;
    ListBox4.Enabled = true;
    TForm1::StatusBar1.Panels[1].Text =
        ui_english ? " The example could not be written: " + platform::cp932_to_utf8(file)
                   : " 例題を書込めませんでした: " + platform::cp932_to_utf8(file);
    return;
  }
  TForm4::WaitTime(-0.4);
  hx_data_loaded = 0;
  TForm14::Form.Close();
  path_read_script = file;
  path_script = file;
  param_data_file.clear();
  TForm1::caption_set();
  // Slot 1 keeps the example and slot 0 is left alone; the later slots are emptied, so paths from
  // an earlier job do not stay beside it.
  for (int k = 2; k < static_cast<int>(scr_slot_path.size()); ++k) scr_slot_path[static_cast<std::size_t>(k)].clear();
  TForm2::Save1.Enabled = true;
  TForm2::Save2.Enabled = true;
  TForm2::SaveBtn.Enabled = true;
  TForm2::Edit_max_set();
  TForm2::macrok1.Enabled = true;
  TForm2::macrok1.Checked = true;
  TForm2::macro1.Checked = true;
  scr_slot = 1;
  path_script_folder = TForm2::Dname_EN_nashi(file);
  const std::string name = platform::cp932_to_utf8(TForm2::Aname(file));
  TForm1::StatusBar1.Panels[1].Text = (ui_english ? " Temporary Executing of " : " 仮実行スクリプト（サンプル）   ") + name;
  ui_stop = 0;
  scr_provisional = 0;
  TForm1::Kari_jikkou();
  ui_busy = 0;
  ListBox4.Enabled = true;
}

}  // namespace rv::THELP
