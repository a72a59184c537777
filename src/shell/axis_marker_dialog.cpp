/*
 * Builds the dialog for the arrows of the cylindrical axes and the marks of fixed points, and puts
 * its values into effect. Edits only raise the Set button; Panel3Click then reads the fields,
 * stores the sizes, rebuilds the axes and redraws the view. Column 0 of view_axis_marker holds the
 * common arrow shape, which is copied to the column of the current launch. wire_axis_marker_dialog
 * attaches the handlers and show_dialog opens the form, with the menu entry jiku_h checked until
 * it closes.
 */
#include "shell/axis_marker_dialog.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

#include "interpreter/waits.h"
#include "platform/application.h"
#include "platform/widget_edges.h"
#include "script_window/script_slots.h"
#include "shell/colour_set.h"
#include "shell/layout_settings.h"
#include "shell/model_tables.h"
#include "view/axes.h"
#include "script_window/script_window_frame.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "shell/window_colours.h"
#include "mesh/coordinate_systems.h"
#include "selection/selection_strip.h"
#include "selection/strip_palettes.h"
#include "view/axes.h"
#include "view/drawing.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace rv::TForm5 {

using namespace platform;

// Objects in one source file are built from top to bottom, so the form and each parent panel must
// stand above the controls that name them. Many positions given here are replaced by layout().
platform::Form Form{"Form5", {.Caption = "局所円筒座標軸の設定", .Width = 300, .Height = 290}};
Panel Panel4{Form, "Panel4", {.Caption = "閉じる", .Left = 150, .Top = 230, .Width = 60, .Height = 25}};
Panel Panel5{Form, "Panel5", {.Caption = "設定", .Left = 220, .Top = 230, .Width = 60, .Height = 25}};
Panel Panel1{Form, "Panel1", {.BevelOuter = Bevel::Lowered, .BevelWidth = 2, .Left = 4, .Top = 4, .Width = 290, .Height = 220}};
Label Label4{Form, "Label4", {.Caption = "円筒座標軸", .Font = {.Color = clBlue}, .Left = 8, .Top = 4, .Width = 80, .Height = 14}, &Panel1};
Label Label7{Form, "Label7", {.Caption = "円筒・全体座標軸", .Font = {.Color = rgb(0, 128, 0)}, .Left = 100, .Top = 4, .Width = 120, .Height = 14},
             &Panel1};
Panel Panel2{Form, "Panel2", {.Left = 4, .Top = 20, .Width = 280, .Height = 110}, &Panel1};
Label Label2{Form, "Label2", {.Caption = "矢印長", .Left = 8, .Top = 5, .Width = 60, .Height = 13}, &Panel2};
Edit Edit1{Form, "Edit1", {.Text = "12", .Left = 8, .Top = 18, .Width = 60, .Height = 21}, &Panel2};
Label Label9{Form, "Label9", {.Caption = " 矢印角度", .Left = 8, .Top = 44, .Width = 60, .Height = 13}, &Panel2};
Edit Edit5{Form, "Edit5", {.Text = "60", .Left = 8, .Top = 57, .Width = 60, .Height = 21}, &Panel2};
RadioButton radio_yaji_ume{Form, "radio_yaji_ume", {.Caption = "塗り", .Checked = true, .Left = 100, .Top = 5, .Width = 60, .Height = 16}, &Panel2};
RadioButton Radio_yaji_sen{Form, "Radio_yaji_sen", {.Caption = "線", .Left = 170, .Top = 5, .Width = 60, .Height = 16}, &Panel2};
Panel Blue_panel{Form, "Blue_panel", {.Color = clWhite, .Left = 102, .Top = 25, .Width = 86, .Height = 44}, &Panel2};
Panel Red_panel{Form, "Red_panel", {.Color = clWhite, .Visible = false, .Left = 102, .Top = 25, .Width = 86, .Height = 44}, &Panel2};
Panel Xjiku_panel{Form, "Xjiku_panel", {.Caption = "X軸  配色", .Left = 8, .Top = 84, .Width = 80, .Height = 22}, &Panel2};
ComboBox xjiku_combo{Form, "xjiku_combo", {.Text = "青", .Left = 88, .Top = 84, .Width = 100, .Height = 21, .ItemIndex = 0, .Items = {"青", "赤"}},
                     &Panel2};
Label Label5{Form, "Label5", {.Caption = "拘束点", .Left = 8, .Top = 134, .Width = 80, .Height = 14}, &Panel1};
Panel Panel7{Form, "Panel7", {.Left = 4, .Top = 150, .Width = 280, .Height = 64}, &Panel1};
Label Label3{Form, "Label3", {.Caption = "拘束点図示長さ（幅）    角度", .Left = 8, .Top = 10, .Width = 250, .Height = 13}, &Panel7};
Edit Edit6{Form, "Edit6", {.Text = "16", .Left = 8, .Top = 23, .Width = 60, .Height = 21}, &Panel7};
Edit Edit7{Form, "Edit7", {.Text = "60", .Left = 140, .Top = 23, .Width = 60, .Height = 21}, &Panel7};
Label Label6{Form, "Label6", {.Caption = "5～50を指定      30～120を指定", .Left = 8, .Top = 44, .Width = 250, .Height = 13}, &Panel7};
ComboBox Zen_PrePo_combo{Form, "Zen_PrePo_combo", {.Text = "全般", .Left = 8, .Top = 232, .Width = 100, .Height = 21, .ItemIndex = 0,
                                                   .Items = {"全般", "要素向き", "ポスト"}}};

namespace {

// A whole number as the text checks take it: digits only (a leading minus allowed), in range.
std::optional<int> whole(const std::string& text) {
  // The text check comes first because stoi alone would accept "12abc" as 12. A number too large
  // for int makes stoi throw and counts as no number.
  if (text.empty() || !TForm1::Intcheck_s(text)) return std::nullopt;
  try {
    return std::stoi(text);
  } catch (...) {
    return std::nullopt;
  }
}

// The Set button raised in colour item 11: a change is not applied yet.
void not_applied() {
  // Nothing is stored here; the typed values stay in the fields until Set is pressed.
  Panel5.BevelOuter = Bevel::Raised;
  Panel5.Color = colour_item(11);
  Panel5.Font.Color = clBlack;
  jiku_color();
}

void english_texts() {
  Label5.Caption = "Design of Marking of fixed Point";
  Label2.Caption = "Length of Array";
  Panel4.Caption = "Close";
  Panel5.Caption = "Set";
  Label4.Caption = "Cylindric Coordinate";
  Label7.Caption = "Shape of Array";
  Label9.Caption = "Angle of Array";
  Label3.Caption = "Width of Fixed Marc          Angle of Fixed Marc";
  // This hint is given no English caption, so it is hidden instead.
  Label6.Hide();
  Form.Caption = "Global Ax Local Axis Style";
}

// Places the controls from top to bottom, each from the one above, so the order of the lines
// matters. With edit and combo boxes 21 high, Edit5 ends at 57 + 21 = 78, the colour row starts at
// 90 and ends at 112, and Panel2 becomes 123 high. Changing one height thus moves all that follows
// it.
void layout() {
  Red_panel.Left = 102;
  Edit5.Left = Label9.Left = Xjiku_panel.Left = Label2.Left;
  xjiku_combo.Left = right(Xjiku_panel);
  xjiku_combo.Width = right(Blue_panel) - xjiku_combo.Left;
  Xjiku_panel.Height = xjiku_combo.Height + 1;
  Label2.Top = 5;
  Edit1.Top = Label2.Top + 13;
  Label9.Top = Label2.Top + 39;
  Edit5.Top = Edit1.Top + 39;
  Xjiku_panel.Top = xjiku_combo.Top = bottom(Edit5) + 12;
  Label3.Top = 10;
  Edit6.Top = Label3.Top + 13;
  Edit7.Top = Edit6.Top;
  Label6.Top = bottom(Edit6);
  radio_yaji_ume.Top = Radio_yaji_sen.Top = Label2.Top;
  Blue_panel.Top = radio_yaji_ume.Top + 20;
  Red_panel.Top = Blue_panel.Top;
  Panel2.Height = bottom(Xjiku_panel) + 11;
  Panel7.Top = bottom(Panel2) + 18;
  Label5.Top = Panel7.Top - 14;
  Label4.Top = Label7.Top = Panel2.Top - 14;
  Panel1.Height = bottom(Panel7) + 7;
  Panel1.Top = 4;
  Panel4.Left = Panel5.Left;
  Form.Width = right(Panel1) + 6;
  Panel4.Top = bottom(Panel2) - Panel4.Height;
}

void FormCreate() {
  if (ui_english) english_texts();
  layout();
  // Fills column 0 from the field texts and must run before the loop, which spreads column 0 over
  // all other columns. Later presses of Set reach only the current launch's column.
  Entou_scale_set();
  for (auto& row : view_axis_marker)
    for (std::size_t c = 1; c < row.size(); ++c) row[c] = row[0];
}

// Restores the idle look of both buttons at each opening; Panel4Click leaves its bevel lowered and
// relies on this.
void FormShow() {
  for (Widget* b : {&Panel4, &Panel5}) {
    b->BevelOuter = Bevel::Raised;
    b->Font.Color = clBlack;
  }
  Panel4.Color = colour_item(9);
  Panel5.Color = colour_item(11);
  Zen_PrePo_combo.Enabled = false;
  jiku_color();
}

// A marker size typed in `field`: a whole number is clamped and stored, else the stored value
// stays; the field shows what is stored.
void marker_value(Edit& field, std::int32_t& stored, int low, int high) {
  // For limits 5 and 50, "80" is stored and shown as 50, while "abc" brings back the number stored
  // before.
  if (const auto v = whole(field.Text)) stored = std::clamp(*v, low, high);
  field.Text = std::to_string(stored);
}

// The axis geometry and the axes of every numbered cylindrical system, from their origins and
// rotation angles.
void rebuild_axes() {
  TForm1::Jiku_shokika();
  // Systems are numbered from 1. The cap at kCsysRows keeps a larger count from indexing beyond
  // that row.
  const std::int32_t last = std::min<std::int32_t>(scr_csys_count, kCsysRows);
  for (std::int32_t k = 1; k <= last; ++k) {
    const InputSystem& s = scr_csys_table[static_cast<std::size_t>(k)];
    TForm1::jiku_make(k, s.origin[0], s.origin[1], s.origin[2], s.angle[0], s.angle[1], s.angle[2]);
  }
}

// Without a model the view shows the axes alone on white.
void axes_only_picture() {
  // Works on the back buffer: white first, since filling later would wipe out the axes, and the
  // copy to the view last.
  TCanvas& c = TForm1::BakBMP.Canvas;
  c.Brush.Color = clWhite;
  c.FillRect({0, 0, TForm1::BakBMP.Width(), TForm1::BakBMP.Height()});
  TForm1::Byouga_Jiku();
  TForm1::show_back_buffer();
}

}  // namespace

// Puts the strip column m into mode 1: strip::mode_of_text reads both texts as that mode. Only the
// text is written, not the item index, and an m outside 1 to 6 does nothing.
void chushutu_set(int m) {
  platform::ComboBox* modes[] = {&TForm4::smode_1, &TForm4::smode_2, &TForm4::smode_3,
                                 &TForm4::smode_4, &TForm4::smode_5, &TForm4::smode_6};
  if (m < 1 || m > 6) return;
  modes[m - 1]->Text = ui_english ? "Sel." : "抜出し";
}

// Derives the whole arrow shape from one length. The default "12" gives row 0 = 12, row 2 = 6, row
// 1 = 0.75 × 6 = 4.5 and row 3 = 2.4; row 4 takes the angle, 60. A length that is no number or not
// above 0.00001 keeps the previous one, and the other rows are then derived from that.
void Entou_scale_set() {
  if (TForm2::Floatcheck(Edit1.Text)) {
    try {
      const double L = std::stod(Edit1.Text);
      if (L > 0.00001) view_axis_marker[0][0] = L;
    } catch (...) {
    }
  }
  const double L = view_axis_marker[0][0];
  view_axis_marker[2][0] = 0.5 * L;
  // Uses row 2, so it must follow the line that sets it.
  view_axis_marker[1][0] = 0.75 * view_axis_marker[2][0];
  view_axis_marker[3][0] = 0.2 * L;
  if (const auto v = whole(Edit5.Text)) view_axis_marker[4][0] = *v;
  // The launch number is rounded to an integer before it serves as an index. Outside 1 to 30 only
  // column 0 is changed.
  const int c = static_cast<int>(std::lround(static_cast<double>(scr_launch_current)));
  if (c >= 1 && c <= 30)
    for (auto& row : view_axis_marker) row[static_cast<std::size_t>(c)] = row[0];
}

// Runs for the Set button, Panel5. The sizes are stored before the axes are rebuilt and the view
// is drawn, so that the new picture can use them.
void Panel3Click() {
  if (!TForm1::h_zahyou_3.Checked) TForm3::zahyou_set(3);
  Panel5.BevelOuter = Bevel::Lowered;
  TForm1::color_set();
  Entou_scale_set();
  marker_value(Edit6, TForm2::ivb[3], 5, 50);
  marker_value(Edit7, TForm2::ivb[4], 15, 120);
  rebuild_axes();
  TForm4::v_zahyou.Color = TForm4::RColor_P(TForm1::ComboBox4.ItemIndex);
  TForm4::v_zahyou.BevelOuter = Bevel::Lowered;
  TForm1::zahyou_marc();
  // Sets column 1 of the flag table for every node, counted from 1; without a model the loop does
  // nothing.
  for (std::int32_t i = 1; i <= node_count; ++i) node_flag.at(i, 1) = 1;
  view_mode = 1;
  TForm1::Kaiten(view_rot_x, view_rot_y, view_rot_z);
  TForm1::byouga_x();
  // Comes last, so its white fill replaces whatever the drawing calls above left in the back
  // buffer.
  if (node_count == 0) axes_only_picture();
}

void Panel4Click() {
  Panel4.BevelOuter = Bevel::Lowered;
  Panel4.Color = clBlack;
  Panel4.Font.Color = clWhite;
  // Lets the pressed look be painted before the waits, which would otherwise pass with the old
  // colours on screen.
  ProcessMessages();
  TForm4::WaitTime_2(-0.1);
  TForm4::WaitTime_2(0.7);
  Form.Close();
  // The colours are put back once the form is closed, so the button is not seen changing back.
  Panel4.Font.Color = clBlack;
  Panel4.Color = colour_item(9);
}

// A kx of -1 means the entry chosen in the combo box. Only entry 0 has a layout; for any other
// value nothing is changed.
void form_set(int kx) {
  if (kx == -1) kx = Zen_PrePo_combo.ItemIndex;
  if (kx != 0) return;
  Form.Color = rgb(200, 255, 255);
  Panel2.Color = rgb(215, 235, 255);
  Panel7.Show();
  Panel1.Height = bottom(Panel7) + 3;
  Panel1.Color = Form.Color;
  Panel7.Color = Panel2.Color;
  for (Widget* l : {&Label4, &Label5, &Label7}) l->Visible = Panel7.Visible;
}

void wire_axis_marker_dialog() {
  Form.OnCreate = FormCreate;
  // Counterpart of show_dialog, which checks the menu entry; it covers every way of closing the
  // form, not just the Close button.
  Form.OnClose = [] { TForm1::jiku_h.Checked = false; };
  Panel5.OnClick = [](Widget&) { Panel3Click(); };
  Panel4.OnClick = [](Widget&) { Panel4Click(); };
  for (Widget* e : {&Edit1, &Edit5, &Edit6, &Edit7}) e->OnChange = [](Widget&) { not_applied(); };
  xjiku_combo.OnClick = [](Widget&) { not_applied(); };
  for (Widget* r : {&radio_yaji_ume, &Radio_yaji_sen})
    r->OnClick = [](Widget& w) {
      // One handler serves both buttons and compares the sender's address, so exactly one of them
      // ends up checked.
      radio_yaji_ume.Checked = &w == &radio_yaji_ume;
      Radio_yaji_sen.Checked = &w == &Radio_yaji_sen;
      for (Widget* b : {&Panel4, &Panel5}) b->BevelOuter = Bevel::Raised;
      zen_set(100);
      TForm1::color_set();
    };
  Zen_PrePo_combo.OnClick = [](Widget&) {
    // Entries above 0 are turned back to entry 0, text included, before form_set reads the index;
    // form_set would ignore them.
    if (Zen_PrePo_combo.ItemIndex > 0) {
      Zen_PrePo_combo.ItemIndex = 0;
      Zen_PrePo_combo.Text = Zen_PrePo_combo.Items[0];
    }
    zen_set(0);
    form_set(Zen_PrePo_combo.ItemIndex);
  };
}

// Shows the dialog (the main window's menu entry), checked while it is open.
void show_dialog() {
  TForm1::jiku_h.Checked = true;
  Form.Show();
  // No OnShow handler is attached to the form, so the button reset has to be called here.
  FormShow();
}

}  // namespace rv::TForm5
