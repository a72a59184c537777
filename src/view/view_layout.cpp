/*
 * Places the main window's widgets and keeps its size within limits. A resize first passes
 * FormCanResize, which adjusts the proposed size, and then FormResize, which runs the layout and
 * repaints. The layout step sets a few widths, resizes the back buffer, places the buttons and
 * finally the panels. The widgets' own bounds are the shared state: later placements read edges
 * set by earlier ones, so steps cannot be swapped freely.
 */
#include "view/view_layout.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <initializer_list>
#include <cstdlib>

#include "platform/encoding.h"
#include "script_window/script_window.h"
#include "shell/control_lock.h"
#include "shell/information_window.h"
#include "shell/information_window_ops.h"
#include "interpreter/run_state.h"
#include "launchers/launch_panel.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "runs/batch_panel.h"
#include "view/panel_layout.h"
#include "view/view_state.h"
#include "platform/widget_edges.h"

namespace rv::TForm1 {

namespace {

constexpr int kMenuBar = 20;
// Title bar, menu bar and borders.
constexpr int kFrameHeight = platform::Form::kFrameHeight + kMenuBar;
constexpr int kWindowBorder = 0;  // outer minus client width
constexpr int kMinWidth = 630;
constexpr int kMinHeight = 350;

// The move and centre buttons, the column buttons of the strip and the top row.
void place_buttons(bool english) {
  const int CW = client_width(), CW2 = CW - 2;
  if (english) {
    BitBtn_hida.Height = 23;
    BitBtn_migi.Height = 23;
    BitBtn_chuo.Height = 19;
    BitBtn_ueue.Height = 20;
    BitBtn_sita.Height = 20;
  }
  // Leaves room for this button, the down button and the right one, taken to be as wide as this
  // one, so that in English the group ends 2 pixels inside the client area.
  BitBtn_hida.Left = CW2 - BitBtn_sita.Width - 2 * BitBtn_hida.Width;
  if (english) {
    BitBtn_sita.Left = right(BitBtn_hida);
    BitBtn_ueue.Left = BitBtn_sita.Left;
  } else {
    BitBtn_sita.Left = BitBtn_ueue.Left = BitBtn_hida.Left + 30;
  }
  BitBtn_migi.Left = right(BitBtn_sita);
  BitBtn_ueue.Top = 100;
  BitBtn_hida.Top = bottom(BitBtn_ueue);
  BitBtn_migi.Top = BitBtn_hida.Top;
  BitBtn_sita.Top = bottom(BitBtn_hida);
  BitBtn_chuo.Top = BitBtn_migi.Top + (english ? 2 : 3);
  // Both column buttons keep 1 pixel from the right edge, and the second overlaps the first by 1
  // pixel.
  Panel_UP.SetBounds(CW - 25 - 1, i_Panel.Top - 1, 25, 14);
  Panel_DN.SetBounds(CW - 25 - 1, bottom(Panel_UP) - 1, 25, 14);
  if (!english) out_panel.Top = bottom(i_Panel) + 4;
  BitBtn_chuo.Left = BitBtn_sita.Left + 4;
  BitBtn_chuo.Width = BitBtn_ueue.Width - 8;
  Teisi.Top = 1;
  for (platform::Widget* w : std::initializer_list<platform::Widget*>{&Button1, &Button4, &Button8, &Teisi}) {
    w->Top = Teisi.Top;
    if (english) w->Height = 21;
  }
  // Has to follow the loop, which copies Teisi.Top to the other three buttons; moved earlier, the
  // 200 would drag them down too.
  if (!english && Script_Demo.Checked) {
    Teisi.Left = 1;
    Teisi.Top = 200;
  }
  // The zoom buttons sit at the top right in both languages (the Japanese design has no
  // other place for them that a resize would keep in view).
  BitBtn1.Left = CW - BitBtn2.Width - 130;
  BitBtn2.Left = right(BitBtn1);
  BitBtn1.Top = BitBtn2.Top = 2;
}

// The status bar along the bottom edge, the process bar (when shown) right above it.
void place_status_bars() {
  const int CW = client_width(), CH = client_height();
  StatusBar1.SetBounds(0, CH - StatusBar1.Height, CW, StatusBar1.Height);
  StatusBar3.SetBounds(0, StatusBar1.Top - StatusBar3.Height, CW, StatusBar3.Height);
}

// The view offsets and the panels along the edges.
void place_panels(bool english) {
  const int W = Form.Width, CW = client_width(), CH = client_height();
  view_offset_x = W / 2 + 10;
  view_offset_y = CH / 2 + ToolBar1.Height - Macro_Panel.Height + 20;
  BZset_x();
  pane_set();
  place_status_bars();
  if (english) out_panel.Top = bottom(i_Panel) + 4;
  t_Panel.Left = CW - sansho_para_panel.Width - t_Panel.Width - 14;
  t_Panel.Top = BitBtn_sita.Top + 30;
  Macro_Panel.Left = 1;
  // Stacked up from the bottom edge: StatusBar1, then StatusBar3 only when it is visible, then
  // this panel.
  Macro_Panel.Top = CH - (StatusBar3.Visible ? StatusBar3.Height : 0) - Macro_Panel.Height - StatusBar1.Height - 1;
  if (!english) {
    j_panel.Left = CW - j_panel.Width - 2;
    j_panel.Top = bottom(Macro_Panel) - j_panel.Height;
  }
  Edit11.Left = Macro_Panel.Left + 1;
  Edit11.Width = CW - Edit11.Left - 4;
  // Edit11 goes just above the highest of these panels; Batch_Panel counts only while it is shown.
  int T = std::min(j_panel.Top, KI_panel_1.Top);
  if (Batch_Panel.Visible) T = std::min(T, Batch_Panel.Top);
  Edit11.Top = T - Edit11.Height - 2;
  // Reads the tops of j_panel and Macro_Panel, so it must come after they are placed.
  qb_panel_top_set();
  qb_panel.Left = Macro_Panel.Left;
  b_teisi_2.Left = Edit1.Left - 1;
  b_teisi_2.Width = BitBtn1.Left - b_teisi_2.Left - 10;
  smooz.Left = right(Teisi) + 40;
}

// The view picture takes the window's size; area it gains is white like the empty view.
void size_view_picture() {
  // The old size is read before SetSize, as it marks where the new area begins. Growing from 800
  // by 600 to 900 by 650 whitens the strip from x = 800 and the strip from y = 600.
  const int old_w = BakBMP.Width(), old_h = BakBMP.Height();
  BakBMP.SetSize(Form.Width, Form.Height - kFrameHeight);
  platform::TCanvas& c = BakBMP.Canvas;
  const platform::TColor brush = c.Brush.Color;
  c.Brush.Color = platform::clWhite;
  if (BakBMP.Width() > old_w) c.FillRect({old_w, 0, BakBMP.Width(), BakBMP.Height()});
  if (BakBMP.Height() > old_h) c.FillRect({0, old_h, BakBMP.Width(), BakBMP.Height()});
  c.Brush.Color = brush;
}

// The buttons come before the panels because place_panels reads the edges of BitBtn_sita and
// BitBtn1.
void place_main(bool english) {
  size_view_picture();
  place_buttons(english);
  place_panels(english);
}

// A fixed window size from the screen-size field: a red one always, a blue one while the
// script it names is the current script.
bool fixed_size_applies() {
  if (TForm13::Edit32.Color == platform::clSilver) return false;
  if (Edit32.Font.Color == platform::clRed) return true;
  if (Edit32.Font.Color != platform::clBlue) return false;
  const std::string& named = TForm13::Edit24.Text;
  if (named.empty()) return false;  // no priority script is shown: no script is it
  // Paths that differ only in the case of ASCII letters count as the same script.
  return path_script == named || platform::ascii_lower(path_script) == platform::ascii_lower(named);
}

}  // namespace

int client_height() { return Form.Height - kFrameHeight; }
int client_width() { return Form.Width - kWindowBorder; }

void Form1_resize_je() {
  const int W = Form.Width;
  // The zoom buttons' widths are set ahead of the placement, which works out their left edges from
  // them.
  BitBtn2.Width = W >= 1000 ? 39 : 36;
  BitBtn1.Width = BitBtn2.Width;
  // At a width of 1000 this gives 150 + 100 = 250. Widths up to 940 stay at 220, and from 1070 on
  // it stays at 285.
  ProgressBar1.Width = std::clamp(std::max((W - 700) / 2, 0) + 100, 220, 285);
  if (!b_teisi_2.Visible) Teisi.Left = right(ProgressBar1) + 20;
  if (ui_english) Form1_resize_Eng();
  else Form1_resize_JAP();
  TForm4::Panel_56_set();
  Panel51.Left = client_width() - Panel51.Width - 2;
}

void Form1_resize_JAP() { place_main(false); }
void Form1_resize_Eng() { place_main(true); }

void FormResize() {
  Form1_resize_je();
  edit_button_location();
  Macro_panel_size_set();
  if (BitBtn_migi.Visible) hyouji.Visible = hyouji_visible(true);
  FormPaint();  // a resized window is painted again
}

void FormCanResize(int& NW, int& NH) {
  const int W = Form.Width, CW = client_width();
  // NW + CW - W is the client width the window will have after the resize, so the panel keeps 6
  // pixels from the future right edge.
  kinkyuu_panel_R1.Left = NW + CW - W - kinkyuu_panel_R1.Width - 6;
  // Every title of the program begins with the program name; the temporary captions of the
  // start-up instance check and of closing do not.
  const bool main_screen = BitBtn_hida.Visible && Iro_panel.Visible && !Form.Caption.empty() && Form.Caption[0] == 'R';
  if (main_screen) {
    const int S3 = StatusBar3.Visible ? StatusBar3.Height : 0;
    if (Set_Whole_Style.Visible) NW = std::max(NW, right(Set_Whole_Style) + 30);
    NW = std::max(NW, kMinWidth);
    if (fixed_size_applies()) {
      // The fixed width replaces the minimum width applied above, whereas the fixed height is
      // still raised to the minimum height below.
      NH = TForm13::haba_takasa(false);
      NW = TForm13::haba_takasa(true);
    }
    if (!ui_busy) {
      // When the window narrows, the panel is cut back so that its right edge stays within the
      // coming client width; widening lets Macro_panel_size_set work the width out again.
      if (NW < W) Macro_Panel.Width = std::min(Macro_Panel.Width, NW + CW - Macro_Panel.Left - W);
      else if (NW > W) Macro_panel_size_set();
    }
    NH = Set_Whole_Style.Visible ? std::max(NH, bottom(Set_Whole_Style) + 150) : std::max(NH, S3 + kMinHeight);
    // Hidden only when j_panel is visible and the new height is too small for both; otherwise it
    // is shown again.
    KI_panel_1.Visible = !(j_panel.Visible && NH < S3 + taiseki_1.Height + KI_panel_1.Height + 313);
  }
  if (Batch_Panel2.Visible) BZset_x();
}

void FormPaint() {
  if (Form.Visible) show_back_buffer();
}

void pane_set() {
  const int W = Form.Width;
  if (StatusBar1.Panels.size() < 2) StatusBar1.Panels.resize(2);
  // A width of 1200 gives 410 and 380; narrow windows stop at 355 and 285.
  StatusBar1.Panels[0].Width = std::max((W - 300) / 2 - 40, 355);
  StatusBar1.Panels[1].Width = std::max((W - 300) / 2 - 70, 285);
}

void qb_panel_top_set() {
  Qb_panel_B.Top = std::min(KI_panel_1.Top, j_panel.Top) - Qb_panel_B.Height - 1;
  Qb_panel_B.Left = right(j_panel) - Qb_panel_B.Width;
  // qb_panel rests on Batch_Panel while that is shown, otherwise on Macro_Panel.
  const platform::Widget& below = Batch_Panel.Visible ? static_cast<platform::Widget&>(Batch_Panel) : Macro_Panel;
  qb_panel.Top = below.Top - qb_panel.Height - 1;
}

void Front_Adv_KeikokuClick() {
  const std::string& text = Front_Adv_Keikoku.Text;
  if (text.empty() || !TForm2::Intcheck(text)) return;
  // strtol reports an out-of-range number only through errno, which has to be cleared beforehand.
  errno = 0;
  const long parsed = std::strtol(text.c_str(), nullptr, 10);
  // Halving the int limits leaves room for the additions below without overflow.
  if (errno == ERANGE || parsed < INT_MIN / 2 || parsed > INT_MAX / 2) return;
  const int value = static_cast<int>(parsed);
  if (!para_Panel.Visible) {
    para_edit.Color = platform::clWhite;
    para_Panel.Show();
  }
  Para_red.Show();
  para_blue.Show();
  para_Panel.Width = value + 10;
  // For a value of 200 and two buttons 20 wide, the panel is 210 wide, blue starts at 187 and red
  // at 166, leaving a 1-pixel gap between them.
  para_blue.Left = para_Panel.Width - Para_red.Width - 3;
  Para_red.Left = para_Panel.Width - Para_red.Width - para_blue.Width - 4;
  const int first = std::min(para_blue.Left, Para_red.Left), last = std::max(para_blue.Left, Para_red.Left);
  para_edit.Width = first - para_edit.Left - 2;
  // While the script window is visible, para_jyouhou reaches across to the right-hand button;
  // otherwise it stops before the left-hand one.
  if (TForm2::Form.Visible) {
    para_jyouhou.Width = last + Para_red.Width - 5;
    para_edit.Width = first - 5;
  } else {
    para_jyouhou.Width = first - 5;
  }
}

void wire_layout() {
  Form.OnResize = FormResize;
  Form.OnCanResize = FormCanResize;
  Front_Adv_Keikoku.OnClick = [](platform::Widget&) { Front_Adv_KeikokuClick(); };
}

}  // namespace rv::TForm1
