/*
 * Works out the panel's geometry from the screen width, first across and then down. The screen
 * width picks the panel width, which fixes the left edge of the check column, and the path edits
 * stretch to meet that column. The work block is then stacked under the last solver row, and the
 * panel heights are read off what was placed. Later steps read edges set by earlier ones, so the
 * order of the blocks matters.
 */
#include "view/solver_panel_layout.h"

#include "platform/application.h"
#include "platform/widget_edges.h"
#include "view/main_window.h"

namespace rv::TForm2 {

namespace {

using platform::Widget;

// Height is left as it is. Callers pass a width or left of 0 where the real value is assigned a
// few lines later.
void place(Widget& w, int left, int top, int width) {
  w.Left = left;
  w.Top = top;
  w.Width = width;
}

// A path edit (and the widget that follows it) running up to 2 pixels left of the checks.
void up_to_checks(Widget& w, int check_left) { w.Width = check_left - 2 - w.Left; }

struct Row {
  Widget* radio;  // nullptr: none
  Widget* name;
  Widget* choice;
  Widget* path;
  Widget* check;
  int top;
};

}  // namespace

void apanel2_set() {
  const int screen = platform::screen_size().Width;
  TForm1::a_panel.Width = screen > 1300 ? 650 : screen > 1200 ? 610 : 570;
  TForm1::a_panelM.Left = TForm1::a_panelM.Top = 3;
  TForm1::a_panelM.Width = TForm1::a_panel.Width - 6;
  TForm1::SWork_panel.Left = 5;
  TForm1::SWork_panel.Width = TForm1::a_panelM.Width - 10;
  // On a screen wider than 1300 the inner panel is 650 - 6 = 644 wide, so the checks start at 609
  // and, being 33 wide, end at 642, 2 pixels inside it.
  const int check_left = TForm1::a_panelM.Width - 35;
  const int name_height = TForm1::T_Nei.Height;

  // Rows are 21 pixels apart; the jump from 67 to 130 leaves room for the two CalculiX rows at 88
  // and 109.
  const Row rows[] = {
      {&TForm1::rsol_nei, &TForm1::T_Nei, &TForm1::c_NEi, &TForm1::e_NEi, &TForm1::P_NEi, 4},
      {&TForm1::Rsol_Nis, &TForm1::T_Nis, &TForm1::C_NIS, &TForm1::E_Nis, &TForm1::P_Nis, 25},
      {&TForm1::Rsol_ABAQ, &TForm1::t_ABAQ, &TForm1::C_ABAQ, &TForm1::E_ABAQ, &TForm1::P_ABAQ, 46},
      {&TForm1::Rsol_Marc, &TForm1::T_Marc, &TForm1::C_Marc, &TForm1::E_Marc, &TForm1::P_Marc, 67},
      {&TForm1::Rsol_Front, &TForm1::T_Front, &TForm1::C_Front, &TForm1::E_Front, &TForm1::p_front, 130},
      {&TForm1::rsol_elf, &TForm1::T_elf, &TForm1::c_elf, &TForm1::E_ELF, &TForm1::P_ELF, 151},
      {&TForm1::Rsol_Blue, &TForm1::T_Blue, &TForm1::C_Blue, &TForm1::E_Blue, &TForm1::P_blue, 172},
  };
  for (const Row& r : rows) {
    place(*r.radio, 6, r.top + 4, r.radio->Width);
    place(*r.name, 22, r.top, 65);
    place(*r.choice, 88, r.top, 97);
    place(*r.path, 186, r.top, 0);
    up_to_checks(*r.path, check_left);
    // The checks get a height of 20 further down, so this offset lines up their bottom edge with
    // that of the name.
    place(*r.check, check_left, r.top + (name_height - 20), 33);
  }
  // NEi Nastran: a wider choice, then its path edit followed by the ini-copy choice.
  place(TForm1::c_NEi, 88, 4, 117);
  place(TForm1::e_NEi, 206, 4, TForm1::e_NEi.Width);
  TForm1::vsn_use.Top = 4;
  // Placed from the right, so that the path edit can take whatever width is left between the
  // choice and this widget.
  TForm1::vsn_use.Left = check_left - 2 - TForm1::vsn_use.Width;
  TForm1::e_NEi.Width = TForm1::vsn_use.Left - TForm1::e_NEi.Left;

  // The two CalculiX rows: the second program above, the first below, one radio between.
  place(TForm1::T_Spooles, 22, 88, 53);
  place(TForm1::C_Spooles, right(TForm1::T_Spooles), 88, 77);
  place(TForm1::d_cal, right(TForm1::C_Spooles), 88, 70);
  place(TForm1::VE_cal2, 0, 88, TForm1::VE_cal2.Width);
  TForm1::VE_cal2.Left = check_left - 2 - TForm1::VE_cal2.Width;
  place(TForm1::E_Spooles, right(TForm1::d_cal), 88, 0);
  TForm1::E_Spooles.Width = TForm1::VE_cal2.Left - TForm1::E_Spooles.Left;
  place(TForm1::P_spooles, check_left, 88 + (name_height - 20), 33);
  place(TForm1::t_Cal, 22, 109, TForm1::T_Spooles.Width);
  place(TForm1::c_cal, TForm1::C_Spooles.Left, 109, TForm1::C_Spooles.Width);
  place(TForm1::bch_wait, TForm1::d_cal.Left, 109, 70);
  TForm1::VE_cal.Top = 109;
  TForm1::VE_cal.Left = check_left - 2 - TForm1::VE_cal.Width;
  place(TForm1::E_CAL, right(TForm1::bch_wait), 109, 0);
  TForm1::E_CAL.Width = TForm1::VE_cal.Left - TForm1::E_CAL.Left;
  place(TForm1::p_cal, check_left, 109 + (name_height - 20), 33);
  // Other radios sit 4 below their row's top; 102 lies about midway between 88 + 4 and 109 + 4.
  place(TForm1::rsol_cal, 6, 102, TForm1::rsol_cal.Width);

  place(TForm1::Rsol_other, 6, 193 + 4, TForm1::Rsol_other.Width);
  // Ends level with the path edits, so it has to come after the loop that sizes E_ABAQ.
  place(TForm1::T_Other, 22, 193, right(TForm1::E_ABAQ) - 22);
  for (Widget* check : {&TForm1::P_NEi, &TForm1::P_Nis, &TForm1::P_ABAQ, &TForm1::P_Marc, &TForm1::P_spooles,
                        &TForm1::p_cal, &TForm1::p_front, &TForm1::P_ELF, &TForm1::P_blue}) {
    check->BevelOuter = platform::Bevel::None;
    check->Height = 20;
  }

  // The work block: the work folder on one line with the run choices, the batch files below.
  place(TForm1::data_readg, 0, TForm1::Edit22.Top, 90);
  place(TForm1::Cal_Mar_Nei_Iter_read, 0, TForm1::Edit22.Top, 86);
  // Edit22 gets what the three fixed-width neighbours leave over; chained after it below, the last
  // of them ends 5 pixels short of the block's right edge.
  TForm1::Edit22.Width = TForm1::SWork_panel.Width - TForm1::Edit22.Left - TForm1::power_shell.Width -
                         TForm1::Cal_Mar_Nei_Iter_read.Width - TForm1::data_readg.Width - 5;
  TForm1::power_shell.Top = TForm1::Edit22.Top;
  TForm1::power_shell.Left = right(TForm1::Edit22);
  TForm1::data_readg.Left = right(TForm1::power_shell);
  TForm1::Cal_Mar_Nei_Iter_read.Left = right(TForm1::data_readg);
  TForm1::Edit23.Width = TForm1::SWork_panel.Width - 5 - TForm1::Edit23.Left;

  // From here each vertical position hangs on the one before: the work block, then the inner
  // panel's height, then the widgets under it, then the outer height.
  TForm1::SWork_panel.Top = bottom(TForm1::T_Other) + 3;
  TForm1::a_panelM.Height = bottom(TForm1::SWork_panel) + 2;
  for (Widget* w : {&TForm1::a_panel3, &TForm1::VISTA_XP, &TForm1::sol_Set_panel, &TForm1::sol_close_panel})
    w->Top = bottom(TForm1::a_panelM) + 4;
  TForm1::sol_close_panel.Left = TForm1::a_panel.Width - TForm1::sol_close_panel.Width - 15;
  TForm1::sol_Set_panel.Width = TForm1::sol_close_panel.Left - TForm1::sol_Set_panel.Left;
  TForm1::a_panel.Height = bottom(TForm1::VISTA_XP) + 4;
}

}  // namespace rv::TForm2
