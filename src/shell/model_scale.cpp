/*
 * Lays out and colours the panel of capacity presets, and carries the user's choice into the
 * start-up. knn_set fills and places the cells, wire_model_scale_panel connects the clicks, and
 * Set_123 shows which row is meant. The start button leads to Capa_StartClick, which checks the
 * faces-per-element text, lets start_set_A apply the preset and only then calls start_macro. The
 * widgets themselves carry the state: the radio buttons hold the preset, men_set_combo the factor,
 * and the visibility of the radio buttons the number of rows.
 */
#include "shell/model_scale.h"

#include <array>
#include <string>

#include "platform/dialogs.h"
#include "platform/widget_edges.h"
#include "shell/capacities.h"
#include "shell/control_lock.h"
#include "shell/information_window.h"
#include "launchers/launch_panel.h"
#include "launchers/launch_runs.h"
#include "shell/settings_file.h"
#include "shell/startup.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv::TForm1 {

namespace {

using platform::rgb;
using platform::TColor;
using platform::Widget;

// Points at the window's own widgets and owns nothing, so a copy of a row still acts on the same
// cells.
struct RowCells {
  Widget* radio;
  Widget* cells[5];  // ENE, ENU, END, SET_E, Out_E
};

std::array<RowCells, 3> rows() {
  return {{{&NER1, {&ENE1, &ENU1, &END1, &SET_E1, &Out_E1}},
           {&NER2, {&ENE2, &ENU2, &END2, &set_e2, &Out_E2}},
           {&NER3, {&ENE3, &ENU3, &END3, &set_e3, &Out_E3}}}};
}

// k is the argument of Set_123; its last digit without the sign is the row, and the sign or the
// added 10 picks the shade.
struct Highlight {
  int k;
  TColor background, font;
};
constexpr Highlight kHighlights[] = {
    {1, rgb(235, 200, 255), rgb(20, 0, 155)},   {2, rgb(255, 200, 230), rgb(155, 0, 20)},
    {3, rgb(235, 255, 230), rgb(5, 155, 20)},   {11, rgb(235, 230, 235), rgb(20, 0, 155)},
    {12, rgb(235, 220, 240), rgb(155, 0, 20)},  {13, rgb(235, 255, 220), rgb(5, 155, 20)},
    {-1, rgb(225, 220, 235), rgb(20, 0, 135)},  {-2, rgb(225, 210, 220), rgb(105, 0, 20)},
    {-3, rgb(225, 245, 220), rgb(5, 105, 20)},
};

// Label and preset field of the cells of a row.
struct CellText {
  const char* english;
  const char* japanese;
  // Counted from 1, so knn_set subtracts 1 to index the preset's fields; field 4 has no cell.
  int field;
};
constexpr CellText kCellTexts[] = {{"Nodes Elements=", "節点要素数=", 1}, {"Node Num.=", "節点番号=", 2},
                                   {"Num. of Data=", "データ数=", 3},     {"Set=", "セット数=", 5},
                                   {"Output=", "出力数=", 6}};

// The highest visible radio button decides. knn_set hides or shows the cells by this count but
// leaves the radio buttons alone.
int shown_rows() { return NER3.Visible ? 3 : NER2.Visible ? 2 : 1; }

constexpr int kRowPitch = 22;

// Rows 22 pixels apart, the first one pixel below the title; every cell of a row at the top
// of its radio button and at the left of the first row's cell.
void place_rows() {
  const auto all = rows();
  for (int r = 0; r < 3; ++r) {
    const RowCells& row = all[static_cast<std::size_t>(r)];
    // With the title at 10 and 15 high, as knn_set sets it, the rows start at 26, 48 and 70.
    row.radio->Top = capa_set_panel_2.Top + capa_set_panel_2.Height + 1 + kRowPitch * r;
    for (int c = 0; c < 5; ++c) {
      row.cells[c]->Top = row.radio->Top;
      row.cells[c]->Left = all[0].cells[c]->Left;
    }
  }
}

// The faces-per-element title right of the row title, the choice and the button under it
// down to the last row; the panel ends 20 pixels right of them.
void place_face_choice(int a) {
  capa_set_panel_3.SetBounds(platform::right(capa_set_panel_2), capa_set_panel_2.Top, 70, capa_set_panel_2.Height);
  // Reads the edges of the last row and of the title, so rows and title must have their final
  // places before this call.
  const Widget& last = *rows()[static_cast<std::size_t>(a - 1)].cells[0];
  capa_set_panel_4.SetBounds(capa_set_panel_3.Left, ENE1.Top, capa_set_panel_3.Width, platform::bottom(last) - ENE1.Top);
  if (a == 3) {
    men_set_combo.Top = 14;
    Capa_Start.Top = 40;
  } else {
    // One or two rows leave less height, so the choice and the button are moved up and made lower.
    men_set_combo.Top = 2;
    men_set_combo.Height = 16;
    Capa_Start.Top = 23;
    Capa_Start.Height = 20;
  }
  Capa_Start.Left = (capa_set_panel_3.Width - Capa_Start.Width) / 2;
  men_set_combo.Left = Capa_Start.Left;
  men_set_combo.Width = Capa_Start.Width;
  Capa_set_panel.Width = platform::right(capa_set_panel_3) + 20;
}

}  // namespace

void capa_panel_sizeset() {
  capa_set_panel_2.Left = ENE1.Left;
  capa_set_panel_2.Width = Out_E1.Left + Out_E1.Width - ENE1.Left;
}

// The order of the steps matters: the title's height and top go in before place_rows, its width
// before place_face_choice, and the highlight comes last because it replaces the title's colours.
void knn_set() {
  const int a = shown_rows();
  const auto all = rows();
  for (int r = 1; r < 3; ++r)
    for (Widget* cell : all[static_cast<std::size_t>(r)].cells) cell->Visible = r < a;
  Editk.Text = "0.01";
  Capa_set_panel.Left = 7;
  Capa_set_panel.Top = 31;
  capa_set_panel_2.Caption = ui_english ? "Limitation of the Model" : "上 限 設 定";
  capa_set_panel_3.Caption = ui_english ? "Element faces" : "要素面数";
  Panel26.Caption = ui_english ? "Set ARRAY" : "配列確保";
  // In Japanese the caption the panel already has is kept.
  Panel70.Caption = ui_english ? "Tolerance" : Panel70.Caption;
  editb.Text = ui_english ? "Scale=1.00" : "寸法倍率=1.00";
  for (std::size_t r = 0; r < 3; ++r) {
    for (std::size_t c = 0; c < 5; ++c) {
      const CellText& t = kCellTexts[c];
      // The presets are counted from 1, so the first row reads cap_preset[1].
      all[r].cells[c]->Text = std::string(ui_english ? t.english : t.japanese) +
                              std::to_string(cap_preset[r + 1].field[static_cast<std::size_t>(t.field - 1)]);
    }
  }
  Capa_set_panel.Color = rgb(235, 200, 210);
  capa_set_panel_2.Color = rgb(235, 235, 234);
  capa_set_panel_3.Color = rgb(245, 225, 230);
  capa_set_panel_4.Color = rgb(245, 225, 230);
  capa_set_panel_2.Height = 15;
  capa_set_panel_2.Top = 10;
  // Three rows give 66 + 15 + 18 = 99 pixels, a single row 55.
  Capa_set_panel.Height = 22 * a + capa_set_panel_2.Height + 2 * 10 - 2;
  place_rows();
  capa_panel_sizeset();
  place_face_choice(a);
  Set_123(a);
}

// Clears every row to black on white, colours the first cell of the meant row, then copies each
// first cell's colours to the rest of its row. The title takes the row's colours as well. A k
// without a table entry, such as 0, leaves all rows white.
void Set_123(int k) {
  const auto all = rows();
  for (const RowCells& row : all) {
    row.cells[0]->Color = platform::clWhite;
    row.cells[0]->Font.Color = platform::clBlack;
  }
  for (const Highlight& h : kHighlights) {
    if (h.k != k) continue;
    // 12 and -2 both give index 1, the second row. Only values of k found in the table get here,
    // so the index stays within 0 .. 2.
    Widget& ene = *all[static_cast<std::size_t>((k < 0 ? -k : k) % 10 - 1)].cells[0];
    ene.Color = h.background;
    ene.Font.Color = h.font;
  }
  for (const RowCells& row : all) {
    for (int c = 1; c < 5; ++c) {
      row.cells[c]->Color = row.cells[0]->Color;
      row.cells[c]->Font.Color = row.cells[0]->Font.Color;
    }
  }
  const int r = (k < 0 ? -k : k) % 10;
  if (r >= 1 && r <= 3) {
    const Widget& enu = *all[static_cast<std::size_t>(r - 1)].cells[1];
    capa_set_panel_2.Color = enu.Color;
    capa_set_panel_2.Font.Color = enu.Font.Color;
  }
  capa_set_panel_3.Font.Color = capa_set_panel_2.Font.Color;
}

void wire_model_scale_panel() {
  const auto all = rows();
  for (int r = 1; r <= 3; ++r) {
    const RowCells& row = all[static_cast<std::size_t>(r - 1)];
    // r is captured by value because the handler runs long after the loop variable and the local
    // row array are gone.
    for (Widget* cell : row.cells) cell->OnClick = [r](Widget&) { Set_123(r); };
    row.radio->OnClick = [r](Widget&) { Set_123(10 + r); };
  }
  Capa_Start.OnClick = [](Widget&) { Capa_StartClick(); };
}

// The text is either one digit or two characters; two characters also ask for the settings to be
// read again. Any text that does not give a digit from 1 to 6 ends the click before anything is
// hidden or changed.
void Capa_StartClick() {
  const std::string t = men_set_combo.Text;
  std::string choice = t;
  const bool reload = t.size() == 2;
  if (reload) {
    // The second character wins when both are digits: "45" gives 5, while "4x" gives 4. Without a
    // digit from 1 to 9 the choice stays empty and is refused below.
    choice.clear();
    if (t[0] >= '1' && t[0] <= '9') choice = t.substr(0, 1);
    if (t[1] >= '1' && t[1] <= '9') choice = t.substr(1, 1);
  }
  if (!Intcheck_1_9(choice) || choice.size() != 1) return;
  const int f = choice[0] - '0';
  if (f < 1 || f > 6) return;
  if (reload) {
    Dread_2.Hide();
    // Has to be one digit before start_set_A reads the field, as that takes 4 for a text of two
    // characters.
    men_set_combo.Text = choice;
    init_file_set();
    Readfile_F2();
  }
  TForm13::Form.Hide();
  hyouji.Hide();
  File1.Hide();
  settei.Hide();
  // Disabled before the start-up goes on, so the button cannot be pressed a second time meanwhile.
  Capa_set_panel.Enabled = false;
  men_set_combo.Font.Color = platform::clBlue;
  if (!TForm18::start_set_A()) {
    // The chosen preset cannot be used: the panel stays for another choice.
    Capa_set_panel.Enabled = true;
    File1.Show();
    settei.Show();
    return;
  }
  TForm18::start_macro(false);
  // The font colour of Teisi serves as the signal here: red after start_macro passes true to
  // menu_ok and also settles whether hyouji is visible.
  if (Teisi.Font.Color == platform::clRed) {
    TForm18::menu_ok(true);
    // The menus hidden while the tables were made come back with the others.
    File1.Show();
    settei.Show();
    hyouji.Visible = hyouji_visible(true);
  } else {
    TForm18::menu_ok(false);
    File1.Show();
    settei.Show();
  }
}

}  // namespace rv::TForm1

namespace rv::TForm18 {

bool start_set_A() {
  // Row 3 is asked first, and row 1 is the fallback when neither of the other buttons is checked.
  const int b = TForm1::NER3.Checked ? 3 : TForm1::NER2.Checked ? 2 : 1;
  const std::string f = TForm1::men_set_combo.Text;
  const int faces = f.size() == 1 && f[0] >= '1' && f[0] <= '6' ? f[0] - '0' : 4;
  // A returned text means refusal. It is shown and the function ends before any recolouring, so
  // the panel keeps its look for another try.
  if (auto problem = apply_capacity_preset(b, faces)) {
    platform::message_box(*problem, "", platform::MsgKind::Error);
    return false;
  }
  TForm1::Capa_set_panel.Font.Color = platform::clBlack;
  TForm1::Capa_set_panel.Color = platform::rgb(205, 225, 235);
  TForm1::capa_set_panel_2.Color = platform::rgb(225, 235, 240);
  // The negative number selects the highlight of a chosen row, for example -2 for the second
  // preset.
  TForm1::Set_123(-b);
  return true;
}

}  // namespace rv::TForm18
