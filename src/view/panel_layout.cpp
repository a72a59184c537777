#include "view/panel_layout.h"

#include <algorithm>
#include <cmath>

#include "decks/solver_code.h"
#include "mesh/coordinate_systems.h"
#include "platform/widget_edges.h"
#include "results/post_panel.h"
#include "view/main_window.h"
#include "view/view_layout.h"
#include "view/view_state.h"
#include "launchers/launch_panel.h"
#include "params/param_comparison.h"

namespace rv::TForm1 {

void edit_button_location() {
  if (!Button8.Visible) return;
  if (Form.Width < 800) {
    Panel26.Hide();
    para_combo.Left = Panel26.Left + 1;
  } else {
    Panel26.Show();
    para_combo.Left = right(Panel26) + 1;
  }
  para_combo.Width = std::max(ProgressBar1.Width, 150);
  platform::Edit* const edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
  const int width = static_cast<int>(std::nearbyint((para_combo.Width - 170) / 20.0)) + 32;
  int left = right(para_combo);
  for (platform::Edit* e : edits) {
    e->Width = width;
    e->Left = left;
    e->Top = Edit1.Top;
    left += width;
  }
  int x = Edit2.Visible ? right(Edit2) + 28 : right(Edit1) + 30;
  const int gaps[] = {24, 18, 12, 8, 8, 8, 8, 8};
  for (std::size_t k = 2; k < std::size(edits); ++k)
    if (edits[k]->Visible) x = right(*edits[k]) + gaps[k - 2];
  Button8.Left = x;
  Button4.Left = right(Button8);
  Button1.Left = right(Button4);
  renzoku.Left = right(Button1) + 7;
  renzoku.Top = Button1.Top + (Button1.Height - renzoku.Height) / 2;
  if (renzoku.Visible) {
    BitBtn1.Left = std::max(BitBtn1.Left, right(renzoku) + 5);
    BitBtn2.Left = right(BitBtn1);
  }
}

namespace {

// The tool panels are the main window's own controls, so their layout is computed in its
// namespace: names such as Form, BitBtn1 and Edit1 are declared by other windows too, and
// from another window's namespace a declaration of that window seen earlier in the
// compilation would be taken instead of the main window's.

// Puts the right edge of w at x, or its bottom at y.
void end_at(platform::Widget& w, int x) { w.Left = x - w.Width; }
void stand_on(platform::Widget& w, int y) { w.Top = y - w.Height; }
// A control of the main window that its part of the program may not have built yet.
platform::Widget* maybe(const char* name) { return Form.find(name); }

// The cylindrical-axis panel: the number row only on windows more than 700 high.
void axis_panel(int H) {
  if (H > 700) {
    zahyou_suu_panel.Show();
    zahyou_suu_panel.Top = bottom(entou_small);
    edit36.Top = zahyou_suu_panel.Top;
    edit36.Height = zahyou_suu_panel.Height;
    edit36.Left = right(zahyou_suu_panel);
    zent_hyouji.Top = bottom(zahyou_suu_panel);
  } else {
    zahyou_suu_panel.Hide();
    zent_hyouji.Top = bottom(entou_small);
    edit36.Left = right(Entou_Large);
    edit36.Top = Entou_Large.Top;
    edit36.Height = entou_small.Top - edit36.Top;
  }
  Editk.Left = right(Panel70) + 1;
  Editk.Width = right(ent_hyouji) - Editk.Left;
  edit36.Width = j_Panel_2.Width - edit36.Left;
  ent_hyouji.Top = zent_hyouji.Top;
  j_Panel_2.Height = bottom(zent_hyouji);
  j_panel.Height = j_Panel_2.Height + 2 * j_Panel_2.Top;
}

void face_set_and_output_rows() {
  Combo_men.Width = 80;
  surface_red.Left = right(Combo_men) + 2;
  surface_blue.Left = right(surface_red);
  men_setp.Width = right(surface_blue) + 3;
  int end = out_panel.Width - 3;
  for (const char* name : {"out_BT_Blue", "Out_BT_Red"})
    if (platform::Widget* b = maybe(name)) {
      end_at(*b, end);
      end = b->Left;
    }
  if (Combo_OUT.parent() == &out_panel) Combo_OUT.Width = end - 2 - Combo_OUT.Left;
}

void single_buttons(int W) {
  end_at(nyuryoku_but, W - 2);
  end_at(Panel40, nyuryoku_but.Left);
  BitBtn2.Left = W - (Panel40.Width + nyuryoku_but.Width + 2 * BitBtn2.Width - 26);
  end_at(BitBtn1, BitBtn2.Left);
  end_at(Panel44, BitBtn1.Left - 10);
  Panel44.Top = BitBtn1.Top;
}

void tool_strip_row() {
  end_at(i_Panel, Panel_UP.Left - 7);
  end_at(elf_panel, i_Panel.Left);
  if (platform::Widget* b = maybe("i_Panel_3")) end_at(*b, i_Panel.Width - 3);
  end_at(Iro_panel, elf_panel.Left - 6);
  out_panel.Left = Iro_panel.Left;
  out_panel.Width = right(BitBtn_migi) - out_panel.Left;
}

// The set, face and mesh rows, once a face list was built in this run.
void model_rows() {
  if (sel_region_elem_count < 0) return;
  end_at(NodeElem_setp, Iro_panel.Left - 6);
  end_at(face_p, (NodeElem_setp.Visible ? NodeElem_setp.Left : Iro_panel.Left) - 6);
  end_at(mesh_h, face_p.Left - 6);
  int leftmost = Iro_panel.Left;
  for (const platform::Widget* w : {&NodeElem_setp, &face_p, &mesh_h})
    if (w->Visible) leftmost = std::min(leftmost, w->Left);
  end_at(men_setp, leftmost - 6);
}

void side_column(int W) {
  kyoyou_panel.Left = W - j_panel.Width - 3;
  stand_on(kyoyou_panel, bottom(Macro_Panel));
  j_panel.Left = kyoyou_panel.Left;
  stand_on(j_panel, kyoyou_panel.Top - 1);
  KI_panel_1.Left = j_panel.Left;
  kpanel.Left = j_panel.Left;
  if (scr_csys_count == 0) {
    j_panel.Hide();
    stand_on(KI_panel_1, kyoyou_panel.Top - 1);
    if (taiseki_1.Visible) stand_on(kpanel, Macro_Panel.Top - 1);
  } else {
    // Beside the post-processing panel the coordinate-system panel stays hidden, as the
    // coordinate-system commands and the run's end keep it.
    j_panel.Visible = !TForm11::Form.Visible;
    stand_on(KI_panel_1, j_panel.Top - 1);
    if (taiseki_1.Visible) kpanel.Top = KI_panel_1.Top;
  }
  if (!taiseki_1.Visible) {
    stand_on(kpanel, KI_panel_1.Top - 1);
    kpanel.Left = j_panel.Left;
  } else {
    end_at(kpanel, j_panel.Left - 1);
  }
}

void companion_panels() {
  platform::Widget* first = maybe("torikomi");
  if (!first) return;
  // Its top 1 above the tool row's: in the tool row, below the window's top edge.
  end_at(*first, out_panel.Left - 6);
  first->Top = i_Panel.Top - 1;
  if (platform::Widget* second = maybe("torikomi_2")) {
    end_at(*second, first->Left - 6);
    second->Top = first->Top;
  }
}

void batch_row() {
  stand_on(Batch_Panel, Macro_Panel.Top - 2);
  Batch_Panel2.Top = Batch_Panel.Top;
  const bool calculix_deck = rsol_cal.Checked && Output_2.Enabled && res_kind > 39.9 && res_kind < 40.5;
  Combo_static.Visible = calculix_deck;
  if (!calculix_deck) return;
  Combo_static.Width = 100;
  end_at(Combo_static, right(Macro_Panel));
  stand_on(Combo_static, bottom(Batch_Panel));
}

void volume_panel() {
  taiseki_1.Left = std::max(KI_panel_1.Left, j_panel.Left);
  if (KI_panel_1.Visible && j_panel.Visible) stand_on(taiseki_1, std::min(KI_panel_1.Top, j_panel.Top) - 1);
  else if (KI_panel_1.Visible) stand_on(taiseki_1, KI_panel_1.Top - 1);
  else stand_on(taiseki_1, j_panel.Top - 1);
}

void mesh_row() {
  if (res_kind == 25 && TForm11::Form.Visible) {
    mesh_h.Show();
    return;
  }
  mesh_h.Hide();
  const int needed = 1070 + (NodeElem_setp.Visible ? 150 : 0) - (res_kind == 25 ? 65 : 0);
  if (face_p.Visible && Form.Width > needed) mesh_h.Show();
}

void place_tool_panels() {
  const int W = client_width();
  axis_panel(Form.Height);
  face_set_and_output_rows();
  Batch_Panel.Left = Macro_Panel.Left;
  single_buttons(W);
  tool_strip_row();
  model_rows();
  side_column(W);
  companion_panels();
  batch_row();
  volume_panel();
  TForm1::macro_panel_hyouji(0);
  TForm3::para_style_x();
  mesh_row();
}

}  // namespace

}  // namespace rv::TForm1

namespace rv::TForm4 {

void Panel_56_set() { TForm1::place_tool_panels(); }

}  // namespace rv::TForm4
