/*
 * Lays out and runs the panel Set_Whole_Style, where the sizes of the button panels are chosen.
 * kidou_macClick opens it and runs the layout steps in an order they depend on, because later
 * steps read edges set by earlier ones. Panel35 applies the sizes and leaves the panel open,
 * Panel30 applies them and hides it, and Edit49 acts while its text is being typed. The bevel of
 * Panel35 doubles as a state flag: while it is lowered, changes to Edit49 are ignored.
 */
#include "view/layout_dialog.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>

#include "launchers/prepost_strip.h"
#include "interpreter/waits.h"
#include "platform/application.h"
#include "platform/widget_edges.h"
#include "shell/colour_set.h"
#include "shell/information_window_ops.h"
#include "shell/layout_settings.h"
#include "launchers/launch_panel.h"
#include "launchers/launch_runs.h"
#include "launchers/prepost_strip.h"
#include "shell/redraw_interval.h"
#include "shell/window_colours.h"
#include "view/main_window.h"
#include "view/panel_layout.h"
#include "view/view_layout.h"

namespace rv::TForm1 {

namespace {

using platform::rgb;
using platform::Widget;
using Widgets = std::initializer_list<Widget*>;

// Counterpart of press. For Panel35 the bevel is more than looks, since Edit49Change works only
// while it is raised.
void raise(Widget& button, platform::TColor colour) {
  button.BevelOuter = platform::Bevel::Raised;
  button.Color = colour;
  button.Font.Color = platform::clBlack;
}

void press(Widget& button, platform::TColor colour) {
  button.BevelOuter = platform::Bevel::Lowered;
  button.Color = colour;
  button.Font.Color = platform::clWhite;
}

void dialog_colours() {
  raise(Panel35, rgb(205, 220, 255));
  raise(Panel30, rgb(205, 205, 250));
  Set_Whole_Style.Color = rgb(0, 0, 90);
  Panel29.Color = rgb(215, 215, 255);
  Panel21.Color = rgb(205, 225, 255);
  Panel45.Color = rgb(200, 0, 0);
  Panel83.Color = rgb(255, 215, 215);
  Panel81.Color = rgb(250, 220, 220);
  Panel82.Color = rgb(245, 225, 225);
  Design_panel.Color = rgb(20, 20, 20);
  Panel69.Color = rgb(30, 30, 30);
  Panel71.Color = rgb(40, 40, 40);
  hojyo_set_panel.Color = rgb(50, 50, 50);
  Panel54.Color = rgb(60, 60, 60);
}

// The right-hand column: labels 2 pixels apart with their lists beside them.
void right_column() {
  const int H = Panel69.Height;
  Panel45.Top = 5;
  Design_panel.Top = 78;
  // Placed upwards from the row at 78: with H = 20 the top is 56, which leaves 2 pixels between
  // the two.
  Panel83.Top = 78 - H - 2;
  Panel71.Top = bottom(Design_panel) + 2;
  Panel69.Top = bottom(Panel71) + 2;
  Panel69.Caption = "節点・要素セット パネル";
  hojyo_set_panel.Top = bottom(Panel69) + 2;
  Panel54.Top = bottom(hojyo_set_panel) + 2;
  for (Widget* w : Widgets{&Panel35, &Panel30, &data_read_panel, &data_Edit_combo}) w->Top = Panel54.Top;
  Design_panel.Height = hojyo_set_panel.Height = H;
  Front_Adv_Keikoku.Top = Panel83.Top;
  design_combo.Top = design_color.Top = Design_panel.Top;
  combo_sentaku_num.Top = Combo_kankaku.Top = Panel71.Top;
  Combo_elemNode.Top = Panel69.Top;
  Edit45.Top = set_min_max_f4.Top = hojyo_set_panel.Top;

  // Reads the right edge of Panel29, whose width is set in width_grid, so that function has to run
  // first.
  const int column = right(Panel29) + 6;
  for (Widget* w : Widgets{&Panel83, &Design_panel, &Panel71, &Panel69, &hojyo_set_panel, &Panel54, &data_read_panel})
    w->Left = column;
  combo_sentaku_num.Width = Combo_kankaku.Width = 45;
  // The lists start 152 pixels into the column. Two lists 45 wide with a gap of 2 end at column +
  // 244, from which the panel's width follows further down.
  combo_sentaku_num.Left = column + 152;
  Combo_kankaku.Left = right(combo_sentaku_num) + 2;
  for (Widget* w : Widgets{&design_combo, &design_color, &Edit45, &set_min_max_f4, &Panel35, &Panel30})
    w->Width = combo_sentaku_num.Width;
  design_combo.Left = Edit45.Left = Panel35.Left = combo_sentaku_num.Left;
  design_color.Left = set_min_max_f4.Left = Combo_kankaku.Left;
  // Ends each label 2 pixels before the lists, which makes it 150 wide. Left must already be the
  // column position, as the width is worked out from it.
  for (Widget* w : Widgets{&Panel71, &Panel69, &Design_panel, &hojyo_set_panel}) w->Width = combo_sentaku_num.Left - 2 - w->Left;
  Panel83.Width = Design_panel.Width;
  for (Widget* w : Widgets{&Combo_elemNode, &Front_Adv_Keikoku}) {
    w->Left = design_combo.Left;
    // Spans both list columns: 45 + 2 + 45 = 92 pixels.
    w->Width = right(set_min_max_f4) - w->Left;
  }
  Panel30.Left = right(set_min_max_f4) - Panel30.Width;
  // The label gives up room for data_Edit_combo: 150 - 45 - 2 = 103 wide, so the combo starts at
  // column + 105 and ends level with the other labels at column + 150.
  data_read_panel.Width = hojyo_set_panel.Width - Panel35.Width - 2;
  data_Edit_combo.Left = right(data_read_panel) + 2;
  data_Edit_combo.Width = Panel35.Width;
  data_Edit_combo.Height = Panel35.Height;
  Set_Whole_Style.Width = right(Combo_kankaku) + 6;
}

// Needs right_column before it, since Panel45 is fitted between the left edge of Panel69 and the
// right edge of Combo_kankaku.
void drawing_options() {
  Panel81.SetBounds(2, 2, 116, Panel81.Height);
  Panel82.SetBounds(2, Panel81.Top + 22, 116, Panel82.Height);
  Panel45.Left = Panel69.Left;
  Panel45.Width = right(Combo_kankaku) - Panel45.Left;
  ik_idou.Left = m_idou.Left = right(Panel81) + 1;
  ik_idou.Top = Panel81.Top;
  m_idou.Top = Panel82.Top;
  // What is left beside the labels: with Panel45 244 wide and the fields starting at 119, they get
  // 123 pixels and keep 2 free at the right.
  ik_idou.Width = m_idou.Width = Panel45.Width - ik_idou.Left - 2;
  Panel45.Height = bottom(Panel82) + 2;
}

void radio_groups() {
  Panel21.Height = 63;
  for (Widget* w : Widgets{&View_touroku_win, &Location_Teikei, &Rireki_group, &j_onof_p}) w->Height = 56;
  Set_Whole_Style.Height = bottom(Panel21) + 5;
}

// Widths of the grid: three columns with their label rows and fields.
void width_grid() {
  Panel41.SetBounds(Panel41.Left, 4, 114, Panel41.Height);
  teikei_setp.SetBounds(right(Panel41) + 5, 4, 132, teikei_setp.Height);
  Panel27.SetBounds(right(teikei_setp) + 5, 4, 120, Panel27.Height);
  // Two columns of 114 / 3 + 3 = 41 pixels; Panel87 and Edit49 take the remaining 32, so the three
  // together end exactly at the edge of Panel41.
  const int third = Panel41.Width / 3 + 3;
  Panel42.Left = Edit24.Left = Panel41.Left;
  Panel43.Left = Edit26.Left = Panel41.Left + third;
  for (Widget* w : Widgets{&Panel42, &Panel43, &Edit24, &Edit26}) w->Width = third;
  Panel87.Left = Edit49.Left = right(Panel43);
  Panel87.Width = Edit49.Width = right(Panel41) - Panel87.Left;
  const int half = Panel41.Width / 2;
  Panel63.Left = Edit40.Left = Panel65.Left = Panel41.Left;
  Panel64.Left = Edit41.Left = Panel41.Left + half;
  for (Widget* w : Widgets{&Panel63, &Panel64, &Edit40, &Edit41}) w->Width = half;
  Panel65.Width = Panel41.Width;
  const int third2 = teikei_setp.Width / 3 + 3;
  for (Widget* w : Widgets{&Panel60, &Panel62, &Panel66, &Panel67, &Edit37, &Edit42, &Edit38, &Edit39}) w->Width = third2;
  Panel60.Left = Edit37.Left = Panel66.Left = Edit39.Left = Panel68.Left = teikei_setp.Left;
  Panel62.Left = Edit42.Left = Panel67.Left = Edit38.Left = teikei_setp.Left + third2;
  Panel68.Width = teikei_setp.Width;
  // The same split for the second block: 132 / 3 + 3 = 47 twice, which leaves 38 for the last
  // column.
  const int rest = teikei_setp.Width - 2 * Edit38.Width;
  for (Widget* w : Widgets{&panel_hikaku, &edit_hika, &Panel_koumoku, &Edit_koum}) {
    w->Width = rest;
    w->Left = right(Panel68) - rest;
  }
  const int half3 = Panel27.Width / 2;
  Panel31.Left = Edit20.Left = Panel27.Left;
  Panel34.Left = Edit21.Left = Panel27.Left + half3;
  for (Widget* w : Widgets{&Panel31, &Panel34, &Edit20, &Edit21}) w->Width = half3;
  // Closes the grid around its last block. right_column and the total width build on this edge.
  Panel29.Width = right(Panel27) + 4;
}

// Tests from position `from` on, so that a minus sign can be skipped. Text with nothing after that
// position is refused. The cast is needed because isdigit is undefined for negative char values.
bool digits_only(const std::string& s, std::size_t from) {
  for (std::size_t i = from; i < s.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return from < s.size();
}

}  // namespace

// Does nothing unless BitBtn_ueue is visible. The grey look from button_panel_set lasts while the
// parts are arranged, and Size_panel_set ends it with the final colours.
void kidou_macClick() {
  if (!BitBtn_ueue.Visible) return;
  Macro_Panel.Show();
  if (a_panel.Visible) {
    // Hidden before button_panel_set runs, which then places the dialog at 60 instead of beside
    // a_panel.
    a_panel.Hide();
    TForm4::WaitTime(1);
  }
  TForm4::button_panel_set();
  dialog_colours();
  // Keep this order: width_grid sets the edge right_column starts from, and right_column sets the
  // edges drawing_options fits to.
  width_grid();
  right_column();
  drawing_options();
  radio_groups();
  // Replaces the top that button_panel_set worked out.
  Set_Whole_Style.Top = hojyo_set_panel.Top;
  Panel54.Hide();
  TForm4::Size_panel_set();
}

void Panel35Click() {
  Edit20_21_Check();
  press(Panel35, rgb(0, 0, 55));
  // Lets the lowered button be painted before the work and the waits begin.
  platform::ProcessMessages();
  TForm4::WaitTime_2(0.1);
  TForm4::Panel_56_set();
  Dread.Show();
  y_solve.Show();
  color_set();
  // Written while Panel35 is lowered, so Edit49Change returns at once if this assignment triggers
  // it and does not rebuild the buttons a second time.
  Edit49.Text = std::to_string(e_mac_1.Height);
  haba_Size_c();
  Macro_panel_size_set();
  TForm18::form18_idou();
  TForm4::WaitTime_2(0.7);
  // Only now does Edit49 react to typing again.
  raise(Panel35, rgb(205, 220, 255));
}

void Panel30Click() {
  Edit20_21_Check();
  for (platform::Edit* e : {&Edit20, &Edit21})
    if (e->Text.size() <= 2) e->Text = "152";
  press(Panel30, rgb(55, 25, 25));
  platform::ProcessMessages();
  TForm4::WaitTime_2(0.1);
  haba_Size_c();
  Front_Adv_Keikoku.Enabled = true;
  TForm4::WaitTime_2(0.7);
  Set_Whole_Style.Color = rgb(155, 205, 255);
  // Panel30 is left pressed here; dialog_colours raises it and restores the background the next
  // time the dialog is opened.
  Set_Whole_Style.Hide();
}

void Edit49Change() {
  // Changes made by code while the panels are hidden or while Panel35Click is at work are not
  // taken as input.
  if (!Macro_Panel.Visible || !Set_Whole_Style.Visible || Panel35.BevelOuter != platform::Bevel::Raised) return;
  const std::string& t = Edit49.Text;
  // Half-typed text is ignored without a message. Accepted are 13 to 21 and -13 to -21: "1" is too
  // short, "25" fits the pattern but not the range, and "-15" passes. The pattern leaves only
  // digits and a sign, so stoi cannot throw.
  const bool positive = t.size() == 2 && (t[0] == '1' || t[0] == '2') && digits_only(t, 0);
  const bool negative = t.size() == 3 && t[0] == '-' && digits_only(t, 1);
  if (!positive && !negative) return;
  const int value = std::stoi(t);
  if (std::abs(value) < 13 || std::abs(value) > 21) return;
  TForm13::Etaka = value;
  Macro_Panel.Caption = " ";
  Emac_reset();
  Macro_panel_size_set();
  Macro_Panel.Caption.clear();
}

// Sets the current form type once more, then the button sizes. Nothing happens while the form is
// hidden or its type is below 3.
void teikei_setpClick() {
  if (!TForm18::Form.Visible || TForm18::post_form_typ < 3) return;
  TForm18::post_set(TForm18::post_form_typ);
  TForm18::Bsize_set(0);
}

void wire_layout_dialog() {
  kidou_mac.OnClick = [](Widget&) { kidou_macClick(); };
  teikei_setp.OnClick = [](Widget&) { teikei_setpClick(); };
  Panel35.OnClick = [](Widget&) { Panel35Click(); };
  Panel30.OnClick = [](Widget&) { Panel30Click(); };
  Edit49.OnChange = [](Widget&) { Edit49Change(); };
  Combo_kankaku.OnChange = [](Widget&) { kankaku_set_c(); };
  Location_Teikei.OnClick = [](Widget&) { TForm18::form18_idou(); };
}

}  // namespace rv::TForm1

namespace rv::TForm4 {

using platform::Widget;
using Widgets = std::initializer_list<Widget*>;

// Greys the fields and labels while the dialog is being arranged, and enlarges the main window
// where needed so that the dialog fits. Size_panel_set later gives the fields and labels their
// final colours.
void button_panel_set() {
  const platform::TColor grey = platform::rgb(150, 150, 150);
  // Set first because the other fields and labels below copy their font colour from Edit20.
  TForm1::Edit20.Font.Color = grey;
  for (Widget* w : Widgets{&TForm1::View_touroku_win, &TForm1::j_onof_p}) {
    w->Enabled = false;
    w->Font.Color = platform::rgb(128, 128, 128);
  }
  for (Widget* w : Widgets{&TForm1::Front_Adv_Keikoku, &TForm1::Location_Teikei}) {
    w->Enabled = true;
    w->Font.Color = platform::clBlack;
  }
  // The main window by name: from this namespace a bare Form could mean the strip window.
  TForm1::Form.Height = std::max<int>(TForm1::Form.Height, bottom(TForm1::Set_Whole_Style) + 150);
  TForm1::Set_Whole_Style.Left = TForm1::a_panel.Visible ? TForm1::Batch_Panel.Left + TForm1::a_panel.Width + 6 : 60;
  // Sits 30 pixels above Batch_Panel, but not higher than 60: a top of 700 and a height of 400
  // give 270, while a top of 400 would give -30 and becomes 60.
  TForm1::Set_Whole_Style.Top = std::max(TForm1::Batch_Panel.Top - TForm1::Set_Whole_Style.Height - 30, 60);
  for (Widget* w : Widgets{&TForm1::Edit21, &TForm1::Edit24, &TForm1::Edit26, &TForm1::Edit37, &TForm1::Edit38,
                           &TForm1::Edit39, &TForm1::Edit40, &TForm1::Edit41, &TForm1::Edit42})
    w->Font.Color = TForm1::Edit20.Font.Color;
  for (Widget* w : Widgets{&TForm1::Panel41, &TForm1::Panel42, &TForm1::Panel43, &TForm1::Panel87, &TForm1::Panel60,
                           &TForm1::teikei_setp, &TForm1::Panel62, &TForm1::Panel63, &TForm1::Panel64, &TForm1::Panel65,
                           &TForm1::Panel66, &TForm1::Panel67, &TForm1::Panel68, &TForm1::Panel27, &TForm1::Panel31,
                           &TForm1::Panel34}) {
    w->Color = platform::clBtnFace;
    w->Font.Color = TForm1::Edit20.Font.Color;
  }
  const int need = right(TForm1::Set_Whole_Style) + 20;
  // Adds the missing client width to the outer width, so the borders are allowed for: a client
  // width of 700 with 760 needed widens the form by 60.
  if (TForm1::client_width() < need) TForm1::Form.Width = TForm1::Form.Width + need - TForm1::client_width();
  TForm1::Set_Whole_Style.Show();
}

// View_touroku_win gets a darker font here but stays disabled, and j_onof_p keeps both its grey
// font and its disabled state from button_panel_set.
void Size_panel_set() {
  TForm1::Location_Teikei.Enabled = true;
  TForm1::View_touroku_win.Font.Color = TForm1::Location_Teikei.Font.Color = platform::rgb(50, 50, 50);
  TForm1::Front_Adv_Keikoku.Enabled = true;
  TForm1::Front_Adv_Keikoku.Font.Color = platform::clBlack;
  for (Widget* w : Widgets{&TForm1::Edit20, &TForm1::Edit21, &TForm1::Edit24, &TForm1::Edit26, &TForm1::Edit37,
                           &TForm1::Edit38, &TForm1::Edit39, &TForm1::Edit40, &TForm1::Edit41, &TForm1::Edit42})
    w->Font.Color = platform::clBlack;
  // The label rows take the theme's dark button-panel colour with white text.
  for (Widget* w : Widgets{&TForm1::Panel41, &TForm1::Panel42, &TForm1::Panel43, &TForm1::Panel87, &TForm1::Panel27,
                           &TForm1::Panel31, &TForm1::Panel34, &TForm1::Panel60, &TForm1::teikei_setp, &TForm1::Panel62,
                           &TForm1::Panel_koumoku, &TForm1::Panel63, &TForm1::Panel64, &TForm1::Panel65,
                           &TForm1::Panel66, &TForm1::Panel67, &TForm1::Panel68, &TForm1::panel_hikaku}) {
    w->Color = colour_item(12);
    w->Font.Color = platform::clWhite;
  }
}

}  // namespace rv::TForm4
