#include "view/solver_panel_layout.h"

#include "platform/application.h"
#include "platform/widget_edges.h"
#include "view/main_window.h"

namespace rv::TForm2 {

namespace {

using platform::Widget;
using namespace TForm1;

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
  a_panel.Width = screen > 1300 ? 650 : screen > 1200 ? 610 : 570;
  a_panelM.Left = a_panelM.Top = 3;
  a_panelM.Width = a_panel.Width - 6;
  SWork_panel.Left = 5;
  SWork_panel.Width = a_panelM.Width - 10;
  const int check_left = a_panelM.Width - 35;
  const int name_height = T_Nei.Height;

  const Row rows[] = {
      {&rsol_nei, &T_Nei, &c_NEi, &e_NEi, &P_NEi, 4},
      {&Rsol_Nis, &T_Nis, &C_NIS, &E_Nis, &P_Nis, 25},
      {&Rsol_ABAQ, &t_ABAQ, &C_ABAQ, &E_ABAQ, &P_ABAQ, 46},
      {&Rsol_Marc, &T_Marc, &C_Marc, &E_Marc, &P_Marc, 67},
      {&Rsol_Front, &T_Front, &C_Front, &E_Front, &p_front, 130},
      {&rsol_elf, &T_elf, &c_elf, &E_ELF, &P_ELF, 151},
      {&Rsol_Blue, &T_Blue, &C_Blue, &E_Blue, &P_blue, 172},
  };
  for (const Row& r : rows) {
    place(*r.radio, 6, r.top + 4, r.radio->Width);
    place(*r.name, 22, r.top, 65);
    place(*r.choice, 88, r.top, 97);
    place(*r.path, 186, r.top, 0);
    up_to_checks(*r.path, check_left);
    place(*r.check, check_left, r.top + (name_height - 20), 33);
  }
  // NEi Nastran: a wider choice, then its path edit followed by the ini-copy choice.
  place(c_NEi, 88, 4, 117);
  place(e_NEi, 206, 4, e_NEi.Width);
  vsn_use.Top = 4;
  vsn_use.Left = check_left - 2 - vsn_use.Width;
  e_NEi.Width = vsn_use.Left - e_NEi.Left;

  // The two CalculiX rows: the second program above, the first below, one radio between.
  place(T_Spooles, 22, 88, 53);
  place(C_Spooles, right(T_Spooles), 88, 77);
  place(d_cal, right(C_Spooles), 88, 70);
  place(VE_cal2, 0, 88, VE_cal2.Width);
  VE_cal2.Left = check_left - 2 - VE_cal2.Width;
  place(E_Spooles, right(d_cal), 88, 0);
  E_Spooles.Width = VE_cal2.Left - E_Spooles.Left;
  place(P_spooles, check_left, 88 + (name_height - 20), 33);
  place(t_Cal, 22, 109, T_Spooles.Width);
  place(c_cal, C_Spooles.Left, 109, C_Spooles.Width);
  place(bch_wait, d_cal.Left, 109, 70);
  VE_cal.Top = 109;
  VE_cal.Left = check_left - 2 - VE_cal.Width;
  place(E_CAL, right(bch_wait), 109, 0);
  E_CAL.Width = VE_cal.Left - E_CAL.Left;
  place(p_cal, check_left, 109 + (name_height - 20), 33);
  place(rsol_cal, 6, 102, rsol_cal.Width);

  place(Rsol_other, 6, 193 + 4, Rsol_other.Width);
  place(T_Other, 22, 193, right(E_ABAQ) - 22);
  for (Widget* check : {&P_NEi, &P_Nis, &P_ABAQ, &P_Marc, &P_spooles, &p_cal, &p_front, &P_ELF, &P_blue}) {
    check->BevelOuter = platform::Bevel::None;
    check->Height = 20;
  }

  // The work block: the work folder on one line with the run choices, the batch files below.
  place(data_readg, 0, Edit22.Top, 90);
  place(Cal_Mar_Nei_Iter_read, 0, Edit22.Top, 86);
  Edit22.Width = SWork_panel.Width - Edit22.Left - power_shell.Width - Cal_Mar_Nei_Iter_read.Width - data_readg.Width - 5;
  power_shell.Top = Edit22.Top;
  power_shell.Left = right(Edit22);
  data_readg.Left = right(power_shell);
  Cal_Mar_Nei_Iter_read.Left = right(data_readg);
  Edit23.Width = SWork_panel.Width - 5 - Edit23.Left;

  SWork_panel.Top = bottom(T_Other) + 3;
  a_panelM.Height = bottom(SWork_panel) + 2;
  for (Widget* w : {&a_panel3, &VISTA_XP, &sol_Set_panel, &sol_close_panel}) w->Top = bottom(a_panelM) + 4;
  sol_close_panel.Left = a_panel.Width - sol_close_panel.Width - 15;
  sol_Set_panel.Width = sol_close_panel.Left - sol_Set_panel.Left;
  a_panel.Height = bottom(VISTA_XP) + 4;
}

}  // namespace rv::TForm2
