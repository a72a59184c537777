/*
 * Connects the selection list window's controls to the routines that fill and copy its lists.
 * wire_selection_list assigns the slots once, and FormCreate later finishes captions and the menu
 * item's slot. Opening the window and redisplaying it both go through refresh_lists, which picks
 * the surface fill or the ordinary one. Column clicks press their button, put the column into a
 * copy area and pass that to the clipboard. Button state lives in the widgets themselves, so the
 * order of fill, press and copy matters.
 */
#include "selection/selection_list_handlers.h"

#include <string>

#include "import/face_set_display.h"
#include "interpreter/waits.h"
#include "platform/application.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "selection/named_set_display.h"
#include "selection/selection_list_copies.h"
#include "selection/selection_list_settings.h"
#include "selection/selection_list_window.h"
#include "selection/selection_strip.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

namespace TForm6 {

namespace {

using platform::rgb;

// Adapts a routine without arguments to a widget slot. The function pointer is captured by value,
// so the slot does not depend on this call's parameter.
void on_click(platform::Widget& w, void (*f)()) {
  w.OnClick = [f](platform::Widget&) { f(); };
}

bool surface_shown() {
  return TForm1::surface_blue.BevelOuter == platform::Bevel::Lowered ||
         TForm1::surface_red.BevelOuter == platform::Bevel::Lowered;
}

// While either surface button is pressed the lists come from push_surface, otherwise from the fill
// by selection flag.
void refresh_lists() {
  if (surface_shown()) TForm3::push_surface(100);
  else TForm4::jyouhou_list();
}

// A single-column node copy: the list refilled, the button pressed, the other rows released.
void node_single(int k) {
  // The refill comes first: it rebuilds node_list_slots with the present settings and hides the
  // copy area, which would undo later steps.
  TForm4::jyouhou_list_2n();
  Push_on_n(k);
  Push_on_e(0);
  Push_on_n2(0);
  set_memo1n(k);
  memo1_to_clip();
}

// Works on the element list as last filled; unlike node_single it does not refill first.
void element_single(int k) {
  Push_on_n(0);
  Push_on_e(k);
  Push_on_e2(0);
  set_memo2e(k);
  memo2_to_clip();
}

// The node-number copy with the redisplay button's feedback around it.
void node_numbers() {
  Panel10.Color = rgb(105, 50, 50);
  Panel10.Font.Color = platform::clWhite;
  // Lets the pressed colours be painted before the copy occupies the thread.
  platform::ProcessMessages();
  node_single(1);
  Panel10.Color = rgb(255, 220, 220);
  Panel10.Font.Color = platform::clBlack;
}

// Needs a chosen result item and a visible result window; with an item but no window the click
// does nothing.
void value_column() {
  if (!result_item_chosen()) {
    show_result_warning();
    return;
  }
  if (TForm11::Form.Visible) node_single(5);
}

void value_toggle() {
  if (!result_item_chosen()) {
    show_result_warning();
    return;
  }
  panel_keikokun.Hide();
  Push_on_n2(5);
}

// ui_busy is raised for the whole exchange. The item goes into the result window's combo before
// n_atai_set and bunpu_on run. The captions of pk and Panel20 change too, because result_caption
// reads pk's caption to tell whether an item is chosen.
void item_chosen() {
  ui_busy = 1;
  TForm11::post_koumoku_combo.Text = post_koumoku_combo.Text;
  pk.Caption = Panel20.Caption = post_koumoku_combo.Text;
  TForm11::n_atai_set(6);
  TForm11::bunpu_on(false);
  panel_keikokun.Hide();
  ui_busy = 0;
}

// pk and Panel20 keep "解" here, which result_caption still recognises as no item chosen.
void set_english_captions() {
  Form.Caption = "Sellected Nodes and Elements Information";
  const std::pair<platform::Widget*, const char*> kCaptions[] = {
      {&Label4, "Sellected Nodes"}, {&Label16, "Sellected Elem."}, {&label2, "Nodes"}, {&label1, "Elem."},
      {&Label14, "Node Num."}, {&Label15, "Int."}, {&Label11, "Elem. Num."}, {&Label12, "Int."}, {&Label9, "Double"},
      {&Label10, "Index"}, {&Label8, "Num."}, {&Label7, "Comma"}, {&Label13, "limit of list"}, {&Panel10, "Re Display"},
      {&zahyou_p, "Global"}, {&Panel_jn, "Showing Part of Data"}, {&Panel16, "Node"}, {&Panel17, "X"}, {&Panel18, "Y"},
      {&Panel19, "Z"}, {&Panel20, "解"}, {&Panel21, "Element"}, {&Panel22, "Real"}, {&Panel23, "Mat"}, {&Panel24, "TYPE"},
      {&Panel25, "Node"}, {&pnode, "Node"}, {&px, "X"}, {&py, "Y"}, {&pz, "Z"}, {&pk, "解"}, {&pe, "Element"},
      {&pr, "Real"}, {&pm, "Mat."}, {&pt, "TYPE"}, {&pne, "Node"}, {&pcopy_n, "Copy"}, {&pcopy_ncsv, "CSV"},
      {&pcopy_e, "Copy"}, {&Pnarabi, "Order"}};
  for (const auto& [w, caption] : kCaptions) w->Caption = caption;
}

}  // namespace

void FormCreate() {
  // The main window's widgets exist by now (they live in another source file).
  TForm1::jyouhou_h.OnClick = [](platform::Widget&) { TForm1::jyouhou_hClick(); };
  selection::wire_set_panel();
  if (ui_english) set_english_captions();
  // Must follow the English captions, so that the other three marks take over the translated text.
  Panel_JE.Caption = Panel_jn2.Caption = Panel_je2.Caption = Panel_jn.Caption;
  Panel_jn2.Font = Panel_je2.Font = Panel_jn.Font;
  Panel_jn2.Color = Panel_je2.Color = Panel_jn.Color;
}

void Panel10Click() {
  Panel10.BevelOuter = platform::Bevel::Lowered;
  Panel10.Color = rgb(105, 50, 50);
  Panel10.Font.Color = platform::clWhite;
  platform::ProcessMessages();
  TForm4::WaitTime_2(-0.1);
  TForm4::WaitTime_2(0.2);
  // Reset before filling: the copy areas disappear and the lists regain full width.
  Form6_reset();
  refresh_lists();
  Panel10.BevelOuter = platform::Bevel::Raised;
  Panel10.Color = rgb(255, 220, 220);
  Panel10.Font.Color = platform::clBlack;
}

void wire_selection_list() {
  Form.OnCreate = FormCreate;
  Form.OnClose = [] { TForm1::jyouhou_h.Checked = false; };
  on_click(Panel10, Panel10Click);
  Edit7.OnChange = [](platform::Widget&) { Panel10Click(); };
  // A new order releases the column buttons and toggles but does not sort the list again; that
  // happens at the next node fill.
  Combo_nxyz.OnChange = [](platform::Widget&) {
    Push_on_n(0);
    Push_on_n2(0);
  };
  post_koumoku_combo.OnChange = [](platform::Widget&) { item_chosen(); };
  combo_kosuu.OnChange = combo_location.OnChange = [](platform::Widget&) { num_max_set(); };
  teisi.OnClick = [](platform::Widget&) { ui_stop = 1; };
  on_click(Panel16, node_numbers);
  on_click(zahyou_p, node_numbers);
  Panel17.OnClick = [](platform::Widget&) { node_single(2); };
  Panel18.OnClick = [](platform::Widget&) { node_single(3); };
  Panel19.OnClick = [](platform::Widget&) { node_single(4); };
  on_click(Panel20, value_column);
  platform::Panel* const elem_row[] = {&Panel21, &Panel22, &Panel23, &Panel24, &Panel25};
  // k is captured by value, so every slot keeps its own column after the loop ends; k = 1 belongs
  // to Panel21.
  for (int k = 1; k <= 5; ++k) elem_row[k - 1]->OnClick = [k](platform::Widget&) { element_single(k); };
  for (int k = 1; k <= 4; ++k) node_toggle(k).OnClick = [k](platform::Widget&) { Push_on_n2(k); };
  // The fifth node toggle is wired apart from the loop because it first checks that a result item
  // is chosen.
  on_click(pk, value_toggle);
  for (int k = 1; k <= 5; ++k) elem_toggle(k).OnClick = [k](platform::Widget&) { Push_on_e2(k); };
  pcopy_n.OnClick = [](platform::Widget&) { copy_node_columns(false); };
  pcopy_ncsv.OnClick = [](platform::Widget&) { copy_node_columns(true); };
  pcopy_e.OnClick = [](platform::Widget&) { copy_element_columns(); };
}

}  // namespace TForm6

// The list window's controls are named with their window: in the main window's namespace a
// bare Form or Panel13 is the main window's own.
void TForm1::jyouhou_hClick() {
  if (node_count <= 0 || !TForm4::ComboBox_1.Enabled) return;
  // These base colours come before the fill and the reset, since releasing a button paints it with
  // the colour of Panel13 or Panel26.
  TForm6::Panel13.Color = TForm6::panel_keikokun.Color = TForm6::pnode.Color = platform::rgb(200, 230, 255);
  TForm6::Panel26.Color = platform::rgb(200, 255, 200);
  TForm6::Panel10.Color = platform::rgb(255, 205, 205);
  TForm6::teisi.Color = platform::rgb(255, 200, 200);
  // Shown before refresh_lists, because the fills return at once while the window is hidden.
  TForm6::Form.Show();
  TForm6::refresh_lists();
  TForm6::Form.Color = TForm4::Form.Color;
  TForm6::Form6_reset();
  jyouhou_h.Checked = true;
  if (!TForm6::result_item_chosen()) TForm6::post_koumoku_combo.Text = TForm6::pk.Caption;
  TForm6::num_max_set();
}

}  // namespace rv
