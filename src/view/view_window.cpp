/*
 * Holds the table of registered views with its built-in entries and builds the tool window that
 * works on it. The widgets are created as global objects, and wire_view_window then connects them
 * to the action functions, which change the shared view state and redraw. Button numbers in the
 * wiring are the slot, page and axis numbers those functions expect. The text colour of a
 * registered-view button also decides whether a click on it is accepted.
 */
#include "view/view_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "decks/view_run_commands.h"
#include "interpreter/expression.h"
#include "platform/dialogs.h"
#include "script_window/script_window.h"
#include "shell/colour_set.h"
#include "shell/control_lock.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/view_fitting.h"
#include "view/view_navigation.h"
#include "view/view_state.h"
#include "shell/start_values.h"

namespace rv {

namespace {

// The built-in registered views: angles about x, y, z in thousandths of a degree; views 1 to
// 12 take the automatic focus.
constexpr std::int32_t kAutoFocus = -1000000;
using RegisteredViews = std::array<std::array<std::int32_t, 7>, 31>;
// Fills only the listed rows, angles first: view 1 gets -126567, which loads as -126.567 degrees.
// The scale in column 5 stays 0 in all rows, which touroku_z reads as automatic size.
constexpr RegisteredViews built_in_views() {
  struct Start {
    int view, x, y, z;
  };
  // Views 17 and 18 repeat the angles of 1 and 2 but keep a fixed focus of (0, 0), since the
  // automatic focus goes to views 1 to 12 only.
  constexpr Start kStart[] = {{1, -126567, -53439, 120942},  {2, -42192, -53439, 47800},
                              {3, -15000, 17000, 0},        {4, -15000, -17000, 0},
                              {5, 15000, 163000, 0},        {6, 15000, -163000, 0},
                              {9, -46406, 203907, -291094}, {10, 227812, 209531, 293906},
                              {11, -39774, 151874, -240773}, {12, 225008, 213758, 119531},
                              {17, -126567, -53439, 120942}, {18, -42192, -53439, 47800}};
  RegisteredViews views{};
  for (const Start& s : kStart) {
    auto& v = views[static_cast<std::size_t>(s.view)];
    v[0] = s.x, v[1] = s.y, v[2] = s.z;
  }
  // Views 7 and 8 get the mark too but still count as empty, because their angles are 0. The mark
  // divided by 1000 is the -1000 that touroku_z compares with.
  for (std::size_t n = 1; n <= 12; ++n) views[n][3] = views[n][4] = kAutoFocus;
  return views;
}

}  // namespace

RegisteredViews view_registered = built_in_views();
// Together with a slot this gives the table row, 6 * (page - 1) + slot, so it has to stay within 1
// to 5.
int view_page = 1;

namespace {

// Stands after both variables so that they hold their built-in values when it is constructed.
const StartValues kRegisteredViewsStart(view_registered, view_page);

}  // namespace

// Resets the two values only; the captions and colours of the buttons change when
// touroku_panel_reset runs.
void reset_registered_views() { kRegisteredViewsStart.restore(); }

}  // namespace rv

namespace rv::TForm7 {

using namespace platform;

// Has to be defined before the widgets below, which take it in their constructors; globals of one
// file are initialised in the order of their definitions.
platform::Form Form{"Form7", {.Caption = "表示関連", .Width = 330, .Height = 300}};
// Each axis has one column: plus button, edit and minus button share the same left edge (4, 38 or
// 72).
Button BitBtn1{Form, "BitBtn1", {.Caption = "▲", .Left = 4, .Top = 20, .Width = 30, .Height = 20}};
Button BitBtn2{Form, "BitBtn2", {.Caption = "▲", .Left = 38, .Top = 20, .Width = 30, .Height = 20}};
Button BitBtn3{Form, "BitBtn3", {.Caption = "▲", .Left = 72, .Top = 20, .Width = 30, .Height = 20}};
Button BitBtn4{Form, "BitBtn4", {.Caption = "▼", .Left = 4, .Top = 64, .Width = 30, .Height = 20}};
Button BitBtn5{Form, "BitBtn5", {.Caption = "▼", .Left = 38, .Top = 64, .Width = 30, .Height = 20}};
Button BitBtn6{Form, "BitBtn6", {.Caption = "▼", .Left = 72, .Top = 64, .Width = 30, .Height = 20}};
Label Label3{Form, "Label3", {.Caption = "Ｘ軸  Ｙ軸  Ｚ軸", .Left = 4, .Top = 4, .Width = 100, .Height = 14}};
Label Label2{Form, "Label2", {.Caption = "X座標 Y座標", .Left = 110, .Top = 4, .Width = 80, .Height = 14}};
Label Label1{Form, "Label1", {.Caption = "拡大率", .Left = 194, .Top = 4, .Width = 40, .Height = 14}};
Edit Edit1{Form, "Edit1", {.Left = 4, .Top = 42, .Width = 30, .Height = 21}};
Edit Edit2{Form, "Edit2", {.Left = 38, .Top = 42, .Width = 30, .Height = 21}};
Edit Edit3{Form, "Edit3", {.Left = 72, .Top = 42, .Width = 30, .Height = 21}};
Edit Edit4{Form, "Edit4", {.Left = 110, .Top = 42, .Width = 36, .Height = 21}};
Edit Edit5{Form, "Edit5", {.Left = 150, .Top = 42, .Width = 36, .Height = 21}};
Edit Edit6{Form, "Edit6", {.Left = 194, .Top = 42, .Width = 36, .Height = 21}};
Panel Panel16{Form, "Panel16", {.Caption = "設定", .Left = 240, .Top = 42, .Width = 60, .Height = 21}};
Panel Panel09{Form, "Panel09", {.Caption = "上面", .Left = 4, .Top = 96, .Width = 48, .Height = 22}};
Panel Panel10{Form, "Panel10", {.Caption = "下面", .Left = 54, .Top = 96, .Width = 48, .Height = 22}};
Panel Panel11{Form, "Panel11", {.Caption = "左側", .Left = 4, .Top = 120, .Width = 48, .Height = 22}};
Panel Panel12{Form, "Panel12", {.Caption = "右側", .Left = 54, .Top = 120, .Width = 48, .Height = 22}};
Panel Panel13{Form, "Panel13", {.Caption = "正面", .Left = 4, .Top = 144, .Width = 48, .Height = 22}};
Panel Panel14{Form, "Panel14", {.Caption = "背面", .Left = 54, .Top = 144, .Width = 48, .Height = 22}};
// These captions fit page 1; touroku_panel_reset renumbers them for the other pages.
Panel Panel1{Form, "Panel1", {.Caption = "登録1", .Left = 110, .Top = 96, .Width = 60, .Height = 22}};
Panel Panel2{Form, "Panel2", {.Caption = "登録2", .Left = 172, .Top = 96, .Width = 60, .Height = 22}};
Panel Panel3{Form, "Panel3", {.Caption = "登録3", .Left = 110, .Top = 120, .Width = 60, .Height = 22}};
Panel Panel4{Form, "Panel4", {.Caption = "登録4", .Left = 172, .Top = 120, .Width = 60, .Height = 22}};
Panel Panel5{Form, "Panel5", {.Caption = "登録5", .Left = 110, .Top = 144, .Width = 60, .Height = 22}};
Panel Panel6{Form, "Panel6", {.Caption = "登録6", .Left = 172, .Top = 144, .Width = 60, .Height = 22}};
// Starts highlighted to agree with the start value 1 of view_page.
Panel sp1{Form, "sp1", {.Caption = "1", .Color = clAqua, .Left = 110, .Top = 170, .Width = 20, .Height = 18}};
Panel sp2{Form, "sp2", {.Caption = "2", .Left = 132, .Top = 170, .Width = 20, .Height = 18}};
Panel sp3{Form, "sp3", {.Caption = "3", .Left = 154, .Top = 170, .Width = 20, .Height = 18}};
Panel sp4{Form, "sp4", {.Caption = "4", .Left = 176, .Top = 170, .Width = 20, .Height = 18}};
Panel sp5{Form, "sp5", {.Caption = "5", .Left = 198, .Top = 170, .Width = 20, .Height = 18}};
Panel Panel15{Form, "Panel15", {.Caption = "View登録", .Left = 222, .Top = 170, .Width = 72, .Height = 18}};

void wire_view_window() {
  // A tool window the user cannot close: the program shows and hides it with the model.
  Form.OnCreate = [] { Form.EnableCloseItem(false); };
  // Entry 0 is empty so that the index is the axis number turn_step takes.
  Button* const plus[4] = {nullptr, &BitBtn1, &BitBtn2, &BitBtn3};
  Button* const minus[4] = {nullptr, &BitBtn4, &BitBtn5, &BitBtn6};
  for (int a = 1; a <= 3; ++a) {
    // The axis is captured by value because the handler outlives the loop variable.
    plus[a]->OnClick = [a](Widget&) { turn_step(a, +1); };
    minus[a]->OnClick = [a](Widget&) { turn_step(a, -1); };
  }
  // The order is that of standard_view's k, from 1 top to 6 back, and must change together with
  // its angle tables.
  Panel* const standard[7] = {nullptr, &Panel09, &Panel10, &Panel11, &Panel12, &Panel13, &Panel14};
  Panel* const registered[7] = {nullptr, &Panel1, &Panel2, &Panel3, &Panel4, &Panel5, &Panel6};
  Panel* const pages[6] = {nullptr, &sp1, &sp2, &sp3, &sp4, &sp5};
  for (int k = 1; k <= 6; ++k) {
    standard[k]->OnClick = [k](Widget&) { standard_view(k); };
    // An empty slot (aqua text) or a greyed one cannot be loaded.
    registered[k]->OnClick = [k](Widget& w) {
      // Black is the normal text and white that of a pressed button. Panel_reset uses grey while
      // ui_busy is set, and panel_set_red uses aqua for empty slots. touroku_zv does not test for
      // an empty slot itself, so a new text colour in those functions also changes which buttons
      // work.
      if (w.Font.Color == clWhite || w.Font.Color == clBlack) touroku_zv(k);
    };
  }
  for (int p = 1; p <= 5; ++p) pages[p]->OnClick = [p](Widget&) { touroku_panel_reset(p); };
  Panel16.OnClick = [](Widget&) { Panel16Click(); };
  Panel15.OnClick = [](Widget&) { Panel15Click(); };
}

}  // namespace rv::TForm7
