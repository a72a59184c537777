/*
 * Computes the position and size of the script window's parts from the form size and a few stored
 * layout values, and runs the window's creation, showing and closing. F2_Resize is the centre:
 * creation, showing, resizing and a style change all end up there. Its steps run in a fixed order,
 * because later ones read the edges that earlier ones have just set. Limits are written back into
 * jhaba and ihaba, so those values always reflect the last layout rather than the last request.
 * The layout style is not stored separately but read from the menu tick.
 */
#include "script_window/script_window_frame.h"
#include "script_window/line_numbers.h"
#include "script_window/search_replace.h"
#include "script_window/command_fields.h"
#include "script_window/command_picker.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "interpreter/run_state.h"
#include "interpreter/waits.h"
#include "script_window/editor_panel.h"
#include "script_window/field_view_row.h"
#include "script_window/pick_panel.h"
#include "script_window/run_navigation.h"
#include "script_window/script_files.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "script_window/script_window_services.h"
#include "script_window/script_window_style.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/solver_panel_layout.h"

namespace rv::TForm2 {

// Each layout limits this to the current client height, in the horizontal style too, although only
// the vertical style uses it as the editor height.
std::int32_t jhaba = 250;
// The first value is kept at 200 or more as long as the window is wide enough, the second between
// 120 and 270.
std::array<std::int32_t, 2> ihaba{350, 170};
std::array<std::int32_t, 5> ivb{0, 0, 0, 16, 70};

namespace {

// Built during static initialisation, before any layout can change the three values; FormCreate
// and reset_script_window restore from it.
const StartValues kScriptWindowStart(jhaba, ihaba, ivb);

using platform::rgb;
using platform::TColor;

// Taken off the form's client height in client_height, so layout code that goes through that
// function must not subtract it again.
constexpr int kMenuBar = 20;
constexpr double kCloseFlashSeconds = 0.6;
constexpr TColor kDisabledField = rgb(200, 200, 200);
// Colour items 5 (run-mode button) and 7 (chosen run mode) of the colour settings.
constexpr TColor kRunModeColour = rgb(240, 240, 240);
constexpr TColor kRunModeChosenColour = rgb(210, 230, 255);

int round_even(double x) { return static_cast<int>(std::nearbyint(x)); }

// Height of the field view row under the editor.
int input_row_height() { return ec0.Visible ? ec1.Height : 0; }

// Places the two large areas first, since the file column, the marks and the slot list height are
// all derived from their edges. CW and CB are the usable right and bottom limits, LW the file
// column width and R the height of the input row, 0 when it is hidden.
void place_editor_and_process_list(int CW, int CB, int LW, int R) {
  auto& memo = memo_macro;
  auto& list = ListBox_Process;
  ihaba[0] = std::max(ihaba[0], 200);
  // The upper limit comes last and so wins over the minimum of 200 in a narrow window. With a form
  // width of 1000, CW is 997, and a column of 170 leaves at most 627 for the editor.
  if (ihaba[0] >= CW - LW - 200) ihaba[0] = CW - LW - 200;
  if (vertical_style()) {
    if (jhaba >= client_height() - 160) jhaba = client_height() - 160;
    // Here the lower limit comes last and wins: a client height of 580 allows up to 420, while one
    // of 250 would allow only 90 and still gives 130.
    if (jhaba <= 130) jhaba = 130;
    memo.Height = jhaba;
    // R leaves room for the input row between the editor and the list.
    list.Top = bottom(memo) + 2 + R;
    list.Height = CB - list.Top;
    list.Left = memo.Left;
    list.Width = CW - list.Left;
    memo.Width = CW - LW;
  } else {
    if (jhaba >= client_height() - 60) jhaba = client_height() - 60;
    if (jhaba <= 230) jhaba = 230;
    // The editor runs down to CB less the input row, and the list stands between the editor and
    // the file column.
    memo.Height = CB - memo.Top - R;
    list.Top = memo.Top;
    list.Height = memo.Height;
    memo.Width = ihaba[0];
    list.Left = right(memo) + 4;
    list.Width = CW - list.Left - LW;
  }
  enable_size_fields();
  // Shows the width actually given, which in the vertical style is CW - LW and not the stored
  // ihaba[0].
  Edit18.Text = std::to_string(memo.Width);
}

// Needs ListBox_Process.Top and List_file.Top already set for this layout. Half the gap less 20 is
// held to 30 .. 50; in the horizontal style the gap is negative, which gives 30. The highest
// enabled slot item then raises the result: macrok2 to 54, macrok6 to 54 + 36 = 90.
int slot_list_height() {
  int H = (ListBox_Process.Top - List_file.Top) / 2 - 20;
  H = std::clamp(H, 30, 50);
  const platform::MenuItem* items[] = {&macrok2, &macrok3, &macrok4, &macrok5, &macrok6};
  for (int k = 0; k < 5; ++k)
    if (items[k]->Enabled) H = std::max(H, 54 + 9 * k);
  return H;
}

// The column is stacked from both ends: panel and slot list from the top, current-file line and
// file list from the bottom, with the result heading directly on top of the file list. The file
// list takes the height the others leave.
void place_file_column(int CW, int LW, int R) {
  const int A = vertical_style() ? 6 : 4;
  top_Migi_panel.Height = ui_english ? 46 : 36;
  List_file.Top = memo_macro.Top + top_Migi_panel.Height + 1;
  Target_e.Width = memo_macro.Font.Size + 23;
  const int H = slot_list_height();
  List_file.Height = H;
  auto& files = List_Shori_File;
  files.Height = memo_macro.Height - H - shori_kekka_P.Height - File_Now.Height - top_Migi_panel.Height;
  if (vertical_style()) {
    files.Top = bottom(memo_macro) - files.Height - File_Now.Height;
    File_Now.Top = bottom(files);
  } else {
    // In the horizontal style the editor was shortened by R, so the column adds R back and reaches
    // down past the input row.
    files.Height += R;
    files.Top = bottom(memo_macro) + R - files.Height - File_Now.Height;
    File_Now.Top = bottom(files) + 1;
  }
  List_file.Left = CW - LW + A;
  List_file.Width = CW - List_file.Left;
  for (platform::Widget* w : {static_cast<platform::Widget*>(&files), static_cast<platform::Widget*>(&File_Now),
                              static_cast<platform::Widget*>(&shori_kekka_P), static_cast<platform::Widget*>(&top_Migi_panel)}) {
    w->Left = List_file.Left;
    w->Width = List_file.Width;
  }
  // Has to follow the placing of the file list, whose top edge it sits on.
  shori_kekka_P.Top = files.Top - shori_kekka_P.Height;
  top_Migi_panel.Top = memo_macro.Top;
  Target_e.Top = File_Now.Top;
  Target_e.Left = right(File_Now) - Target_e.Width - 1;
}

void place_run_mode_buttons() {
  const int W = top_Migi_panel.Width;
  hihyouji.Width = W / 2 + 6;
  ghyouji.Left = right(hihyouji);
  ghyouji.Width = W - 3 - ghyouji.Left;
  // With a column of 170 in the vertical style W is 164: third is 53.67 rounded to 54, and the
  // last button gets 164 - 108 - 3 = 53 at left 108. It absorbs the rounding, so the three always
  // meet without gaps and 3 pixels stay free on the right.
  const int third = round_even(W / 3.0 - 1);
  tan_rp.SetBounds(0, tan_rp.Top, third, tan_rp.Height);
  ren_RP.SetBounds(right(tan_rp), ren_RP.Top, third, ren_RP.Height);
  tan_r6.Width = W - 2 * third - 3;
  tan_r6.Left = W - tan_r6.Width - 3;
}

// The search and replace controls after the line box; the replace box and button go when
// the row has no room for them.
void place_search_controls() {
  const int FW = Form.Width;
  // Grows by one pixel for every 16 of form width, from 90 at 840 to 145 at 1720.
  kensaku_combo_2.Width = std::clamp(round_even((FW - 840) / 16.0) + 90, 90, 145);
  kensaku_combo_2.Left = right(Edit_Num) + 2;
  ken_b2.Left = right(kensaku_combo_2) + 2;
  ken_b1.Left = right(ken_b2);
  Edit_Tikan.Left = right(ken_b1) + 5;
  Replace_b.Left = right(Edit_Tikan) + 2;
  // Relies on Button1.Left, which place_tool_row sets before calling this function.
  if (right(Edit_Tikan) + 2 > Button1.Left) {
    Edit_Tikan.Hide();
    Replace_b.Hide();
  } else if (!ui_busy) {
    // Brings back the box alone; Replace_b is not shown here. While ui_busy is set, the box keeps
    // its present visibility.
    Edit_Tikan.Show();
  }
  edit_bnum.Left = Button1.Left - edit_bnum.Width - 1;
}

// Works from left to right, each control starting at the edge of the one before, so a new control
// must be inserted at its place in the chain.
void place_tool_row(int CW) {
  const int FW = Form.Width;
  const int G = std::clamp(round_even((FW - 840) / 12.0) + 70, 70, 140);
  const int q = std::clamp(round_even((FW - 800) / 60.0) + 36, 36, 44);
  quit_1kt.Width = q;
  quit_2kt.Width = q;
  quit_2kt.Left = right(quit_1kt) + 1;
  quit_1kt.Top = quit_2kt.Top = quit_combo.Top;
  quit_2kt.Visible = quit_1kt.Visible;
  // With the digit boxes hidden, the combo box moves over their place and the start button stands
  // 22 pixels further left. The hidden boxes still serve as the reference edge.
  if (quit_2kt.Visible) {
    quit_combo.Left = right(quit_2kt) + 1;
    Sakusei_Start.Left = right(quit_2kt) + G + 3;
  } else {
    quit_combo.Left = quit_1kt.Left + 1;
    Sakusei_Start.Left = right(quit_2kt) + G - 19;
  }
  Edit_Num.Left = right(Sakusei_Start) + 2;
  quit_combo.Width = Sakusei_Start.Left - 2 - quit_combo.Left;
  teisi.Left = right(Edit_Num) + 6;
  Button1.Left = CW - Button1.Width;
  place_search_controls();
  cbutton.Left = Button1.Left - cbutton.Width - 2;
  kinkyuu_panel_4.Left = client_width() - 28;
}

// These marks lie over the bottom edge of the editor, so they can be placed only once its final
// size is known.
void place_marks() {
  const int memo_bottom = bottom(memo_macro);
  henkou_keikoku_panel.Left = right(memo_macro) - henkou_keikoku_panel.Width - 24;
  henkou_keikoku_panel.Top = memo_bottom - henkou_keikoku_panel.Height - 1;
  Full_path_Panel.Height = PrePost_Panel.Height = 17;
  Full_path_Panel.Top = PrePost_Panel.Top = memo_bottom - 18;
  PrePost_Panel.Left = 5;
  // The path mark moves to the left edge when the mark before it is hidden, and its width grows to
  // match.
  Full_path_Panel.Left = PrePost_Panel.Visible ? PrePost_Panel.Width + 6 : 5;
  Full_path_Panel.Width = right(memo_macro) - Full_path_Panel.Left - 20;
  StatusBar1.SetBounds(0, client_height() - StatusBar1.Height, client_width(), StatusBar1.Height);
}

void apply_english_captions() {
  const std::pair<platform::Widget*, const char*> captions[] = {
      {&N2, "Script File "}, {&Save2, "Save Replace "}, {&Save1, "Save Rename "},
      {&New1, "Make New Script"}, {&Pre, "For Makeing Model."}, {&Post, "For Button Custmizing."},
      {&macro0, "Read Script File "}, {&macro1, "Read Script-1"}, {&macro2, "Read Script-2"},
      {&macro3, "Read Script-3"}, {&macro4, "Read Script-4"}, {&macro5, "Read Script-5"},
      {&macro6, "Read Script-6-Post"}, {&macrok0, "Change Script File  "}, {&macrok1, "Change to Script-1"},
      {&macrok2, "Change to Script-2"}, {&macrok3, "Change to Script-3"}, {&macrok4, "Change to Script-4"},
      {&macrok5, "Change to Script-5"}, {&macrok6, "Change to Script-6-Post"}, {&m_saku, "Delete Script File"},
      {&m_sakua, "Delete All Script File"}, {&Draw, "Execute "}, {&Trace_draw, "Execute "},
      {&num_quit, "Quit_num "}, {&tandoku, "Execute 1st Script File"}, {&renzoku, "Execute All Script File"},
      {&tandoku_post, "Execute 6th Script File"}, {&Font2, "Font/Help"}, {&style_M, "Style"},
      {&style_t, "Upper Lower"}, {&style_y, "Left Light"}, {&hihyouji, "Hide Number"}, {&ghyouji, "Show Num."},
      {&tan_rp, "Execute 1"}, {&ren_RP, "Execute All"}, {&tan_r6, "Exec. 6"},
      {&shori_kekka_P, "Processing Result (File)"}, {&Target_e, "Target"},
      {&henkou_keikoku_panel, "Script has Changed"}, {&Button1, "Write"}, {&cbutton, "Clear"}, {&teisi, "Stop"},
      {&style_p, "Show DetaiL"}, {&Font1, "Font Size"}, {&Style_Radio, "Style"}, {&Style_Set_M, "Set"},
      {&CLOSE_STYLE, "Close"}, {&Label_List_haba, "List Panel width"}, {&Label_M_Height, "Script Window Height"},
      {&label_Font_Size_X, "Font Size"}, {&henshuu, "Cpoy/Paste  "}, {&trans_form1, "Transport to 2nd Editor"},
      {&translate_eng, "Translate to English"},
      {&transporttoEnglish1, "Command Words to English"}, {&S_shuryou, "Close Script Window"}, {&shuryou, "Exit RodarUvur"},
      {&Versioninfo, "Version infomation"}, {&ken_b2, "Search Down"}, {&ken_b1, "Search UP"},
      {&Replace_b, "Replace"}, {&Copy1, "Copy "}, {&paste1, "Paste "}, {&sel_all, "Sellct ALL"},
      {&a_indent, "Auto Indent"},
  };
  for (const auto& [w, text] : captions) w->Caption = text;
  // Assigning Items replaces the whole list, so this belongs to creation, before any file names
  // are entered.
  List_Shori_File.Items = {"Used Script"};
  kensaku_combo_2.Text = "Search";
  Edit_Tikan.Text = "Replace";
  List_file.Items = {"Script"};
  quit_combo.Items = {"Exec. Until the End", "Stop at Quit"};
  quit_combo.Text = quit_combo.Items[0];
  keikoku_Radio.Caption = "While Script Change";
  keikoku_Radio.Items = {"Wanning", "No Wanning"};
  Style_Radio.Items = {"Up Low", "Left Light"};
}

// The editor's font size on showing: 9, or the largest ticked item of 10 .. 14.
int shown_font_size() {
  const platform::MenuItem* items[] = {&Fsize_10, &Fsize_11, &Fsize_12, &Fsize_13, &Fsize_14};
  int size = 9;
  // Goes upward, so a later tick overrides an earlier one: with 10 and 12 both ticked the result
  // is 12.
  for (int k = 0; k < 5; ++k)
    if (items[k]->Checked) size = 10 + k;
  return size;
}

// last is included, so 16 gives 17 items, and the index of an item equals the number it shows.
std::vector<std::string> number_items(int last) {
  std::vector<std::string> items;
  for (int k = 0; k <= last; ++k) items.push_back(std::to_string(k));
  return items;
}

}  // namespace

int client_width() { return Form.Width; }
int client_height() { return Form.ClientHeight() - kMenuBar; }

// The tick of style_y alone decides. Change it through tick_style, which keeps the other tick and
// the radio button in step.
bool vertical_style() { return !style_y.Checked; }

// Changes only the marks; the caller must run F2_Resize for the window to follow.
void tick_style(bool vertical) {
  style_t.Checked = vertical;
  style_y.Checked = !vertical;
  Style_Radio.ItemIndex = vertical ? 0 : 1;
}

void enable_size_fields() {
  const bool vertical = vertical_style();
  Edit16.Enabled = vertical;
  Edit18.Enabled = !vertical;
  Edit16.Color = vertical ? platform::clWhite : kDisabledField;
  Edit18.Color = vertical ? kDisabledField : platform::clWhite;
}

// Edit18 is left out because place_editor_and_process_list fills it once the real editor width is
// known.
void show_size_fields() {
  Edit16.Text = std::to_string(jhaba);
  Edit15.Text = std::to_string(ihaba[1]);
}

// Fonts, captions, start values and the digit lists are set before F2_Resize, which reads several
// of them. The digit boxes start at 0 and 1, matching the quit count of 1.
void FormCreate() {
  // A fixed-pitch font in both languages, so that the columns and "!" comments of a script
  // line up; the host's fixed-pitch font that also holds the Japanese characters and the
  // full-width blank (a Latin-only font would draw them as empty boxes).
  memo_macro.Font.Name = "IPAGothic";
  ListBox_Process.Font.Name = memo_macro.Font.Name;
  SaveBtn.Enabled = true;
  Save2.Enabled = true;
  top_Migi_panel.Top = memo_macro.Top;
  scr_slot_path[1].clear();
  scr_quit_count[1] = 1;
  kinkyuu_panel_4.Top = kinkyuu_panel_5.Top = 2;
  kinkyuu_panel_5.Left = 5;
  if (ui_english) apply_english_captions();
  kScriptWindowStart.restore();  // the layout values and the axis and marker sizes
  quit_1kt.Items = number_items(16);
  quit_1kt.ItemIndex = 0;
  quit_1kt.Text = "0";
  quit_2kt.Items = number_items(9);
  quit_2kt.ItemIndex = 1;
  quit_2kt.Text = "1";
  reset_script_window_style();
  Combo_refine();
  num_hyouji(false);
  Check_write(0);
  F2_Resize(0);
  Text_Set(std::string(12, '1'), "");
  Text_Box_set();
  apanel2_set();
}

// FormShow is called directly and is not wired to an event, so Form.Show() alone would skip the
// set-up.
void show_window() {
  Form.Show();
  FormShow();
}

void FormShow() {
  quit_combo.ItemIndex = 0;
  quit_combo.Text = quit_combo.Items.empty() ? std::string() : quit_combo.Items[0];
  // Hidden before F2_Resize, because place_tool_row positions the combo box and start button by
  // their visibility.
  quit_1kt.Hide();
  quit_2kt.Hide();
  cbutton.Color = rgb(200, 235, 255);
  memo_macro.Show();
  F2_Resize(0);
  memo_macro.Font.Size = shown_font_size();
  for (platform::Widget* w : {static_cast<platform::Widget*>(&New1), static_cast<platform::Widget*>(&open_btn),
                              static_cast<platform::Widget*>(&Sakusei_Start), static_cast<platform::Widget*>(&macro0),
                              static_cast<platform::Widget*>(&macrok0), static_cast<platform::Widget*>(&Draw),
                              static_cast<platform::Widget*>(&henshuu),
                              static_cast<platform::Widget*>(&top_Migi_panel)})
    w->Enabled = true;
  top_Migi_panel.Color = Form.Color;
  TForm3::pick_check();
}

void FormClose() {
  scr_quit_count[1] = 1;
  quit_1kt.Text = "0";
  TForm1::macro_h.Checked = false;
  // Saved and put back after the flash, since FormShow copies the form colour to top_Migi_panel at
  // the next showing.
  const TColor before = Form.Color;
  Form.Color = Close_color();
  TForm4::WaitTime_2(-kCloseFlashSeconds);
  Form.Color = before;
}

void FormResize() {
  int width = Form.Width, height = Form.Height;
  // Works on local values, and whatever it leaves in them becomes the form size before the layout
  // runs.
  FormCanResize(width, height);
  Form.Width = width;
  Form.Height = height;
  F2_Resize(0);
  Text_Box_set();
}

void F2_Resize(int nup) {
  if (nup != 0) Form.Height += nup;
  Edit_check_sita.Hide();
  const int CW = client_width() - 3;
  const int CB = client_height() - 37;
  // Written back, so a stored width of 300 becomes 270 for good.
  ihaba[1] = std::clamp(ihaba[1], 120, 270);
  const int LW = ihaba[1];
  show_size_fields();
  const int R = input_row_height();
  place_editor_and_process_list(CW, CB, LW, R);
  place_file_column(CW, LW, R);
  place_run_mode_buttons();
  place_tool_row(CW);
  Target_e.Color = rgb(255, 210, 210);
  place_marks();
  pick_panel_locate();
  text_resize(0);
}

// The limits are tested in ascending order, so each line needs only its upper bound: 4 and 5 share
// one colour, a selection of -1 falls under the first line, and 13 or more reach the last.
TColor Close_color() {
  const int t = TForm1::ComboBox4.ItemIndex;
  if (t <= 2) return rgb(255, 255, 225);
  if (t == 3) return rgb(235, 235, 235);
  if (t <= 5) return rgb(215, 235, 255);
  if (t <= 7) return rgb(255, 235, 225);
  if (t <= 10) return rgb(235, 235, 255);
  if (t <= 12) return rgb(225, 255, 225);
  return rgb(255, 235, 205);
}

void form2color() {
  // The chosen mode is read from the lowered bevel, so the bevels must be set before this is
  // called.
  for (platform::Panel* p : {&tan_rp, &ren_RP, &tan_r6})
    p->Color = p->BevelOuter == platform::Bevel::Lowered ? kRunModeChosenColour : kRunModeColour;
}

void style_tClick() {
  // The tick must come first, because F2_Resize reads the style from it.
  tick_style(true);
  F2_Resize(0);
}

void style_yClick() {
  tick_style(false);
  F2_Resize(0);
}

void reset_script_window() {
  kScriptWindowStart.restore();
  reset_run_navigation();
  reset_script_window_style();
  reset_script_slots();
  reset_editor_panel();
  reset_search_replace();
}

}  // namespace rv::TForm2
