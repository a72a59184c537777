/*
 * Turns mouse drags and the style panel's fields into the stored sizes ihaba and jhaba, then has
 * F2_Resize lay the window out from them. A press picks one splitter and keeps it in drag, moves
 * rewrite the matching size, and the release clears it. The style panel applies its radio choice
 * at once, while typed sizes wait for the set button.
 */
#include "script_window/script_window_style.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "interpreter/waits.h"
#include "script_window/pick_panel.h"
#include "script_window/run_navigation.h"
#include "script_window/script_window.h"
#include "script_window/script_window_frame.h"
#include "shell/start_values.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "view/view_navigation.h"
#include "view/view_state.h"

namespace rv::TForm2 {

namespace {

using platform::rgb;

// Strict limit: with client_width() 1000 and ihaba[1] 300 the edge is at 700, and x from 631 to
// 769 is followed. A jump beyond that is ignored, but the drag stays active and resumes when the
// pointer comes back.
constexpr int kFollow = 70;  // a drag is followed while the pointer is this close to its edge
constexpr double kStylePressedSeconds = 0.3;
constexpr platform::TColor kSetPanelColour = rgb(220, 230, 255);
constexpr platform::TColor kSetPanelText = rgb(0, 0, 200);

enum class Drag { None, ColumnWidth, EditorWidth, EditorHeight };
Drag drag = Drag::None;

const StartValues kScriptWindowStyleStart(drag);

// An integer typed into a style field, or nothing.
std::optional<int> typed_int(const std::string& text) {
  // Six characters at most keep std::stoi inside the range of int.
  if (text.size() > 6 || !TForm1::Intcheck_s1(text)) return std::nullopt;
  return std::stoi(text);
}

void press(platform::Panel& p) {
  p.BevelOuter = platform::Bevel::Lowered;
  p.Color = platform::clBlack;
  p.Font.Color = platform::clWhite;
}

}  // namespace

void FormMouseDown(int x, int y) {
  if (!memo_macro.Visible) return;
  TForm1::Edit11.ReadOnly = false;
  // In the vertical style the column's splitter lies at the editor's right edge, otherwise at the
  // process list's.
  const int edge = vertical_style() ? right(memo_macro) : right(ListBox_Process);
  const bool beside = y > memo_macro.Top + 20 && y < bottom(memo_macro) - 12;
  if (beside && x > edge - 2 && x < edge + 12) drag = Drag::ColumnWidth;
  if (!vertical_style() && beside && x > right(memo_macro) - 2 && x < right(memo_macro) + 12) drag = Drag::EditorWidth;
  // This cannot overlap the two tests above, which need y above the editor's bottom less 12.
  if (y >= bottom(memo_macro) - 2 && y <= ListBox_Process.Top + 2) drag = Drag::EditorHeight;
  select_caret_line();
}

void FormMouseMove(int x, int y) {
  bool changed = false;
  if (drag == Drag::ColumnWidth && std::abs(client_width() - ihaba[1] - x) < kFollow) {
    ihaba[1] = client_width() - x;
    changed = true;
  } else if (drag == Drag::EditorWidth && !vertical_style() && std::abs(right(memo_macro) - x) < kFollow) {
    // With Left 50 and x 1000 the raw width of 950 is cut to 900.
    ihaba[0] = std::clamp(x - memo_macro.Left, 150, 900);
    changed = true;
  } else if (drag == Drag::EditorHeight) {
    jhaba = y - memo_macro.Top;
    changed = true;
  }
  if (changed) F2_Resize(0);
}

void FormMouseUp() { drag = Drag::None; }

void FormCanResize(int& new_width, int& new_height) {
  new_width = std::max(new_width, ui_english ? 870 : 680);
  new_height = std::max(new_height, 350);
}

void style_pClick() {
  Style_Radio.ItemIndex = vertical_style() ? 0 : 1;
  Style_MPanel.Show();
  CLOSE_STYLE.Color = TForm1::Panel30.Color;
  Style_Set_M.Color = kSetPanelColour;
  Styple_Panel_MIGI.Color = rgb(235, 230, 255);
  Style_Panel_2.Color = rgb(235, 255, 235);
  enable_size_fields();
}

void Style_RadioClick() {
  // Any index but 1, including -1 for no choice, counts as the vertical style.
  tick_style(Style_Radio.ItemIndex != 1);
  F2_Resize(0);
  pick_panel_locate();
}

void Style_Set_MClick() {
  press(Style_Set_M);
  if (vertical_style()) {
    // The floor is applied last and wins: in a client height of 250 the upper limit is 90, yet the
    // result is 130. At height 600 a typed 500 becomes 440.
    if (const auto h = typed_int(Edit16.Text)) jhaba = std::max(std::min(*h, client_height() - 160), 130);
  }
  if (const auto w = typed_int(Edit15.Text)) ihaba[1] = *w;
  tick_style(Style_Radio.ItemIndex != 1);
  // A size outside 9 to 14 is ignored, not clamped.
  if (const auto size = typed_int(Edit17.Text); size && *size >= 9 && *size <= 14) TForm1::font_size_set_b(*size);
  // The style is asked again because tick_style has just run.
  if (!vertical_style()) {
    if (const auto w = typed_int(Edit18.Text))
      ihaba[0] = std::min(std::max(*w, 100), client_width() - (List_file.Width + 100));
  }
  F2_Resize(0);
  TForm4::WaitTime_2(-kStylePressedSeconds);
  Style_Set_M.BevelOuter = platform::Bevel::Raised;
  Style_Set_M.Color = kSetPanelColour;
  Style_Set_M.Font.Color = kSetPanelText;
}

void CLOSE_STYLEClick() {
  // Saved before press() paints over them, as this button has no fixed colours to return to.
  const platform::TColor colour = CLOSE_STYLE.Color, text = CLOSE_STYLE.Font.Color;
  press(CLOSE_STYLE);
  // The radio and the font-size field go back to the values in force, dropping entries that were
  // not set.
  Style_Radio.ItemIndex = vertical_style() ? 0 : 1;
  show_size_fields();
  Edit17.Text = std::to_string(memo_macro.Font.Size);
  TForm4::WaitTime_2(-kStylePressedSeconds);
  Style_MPanel.Hide();
  CLOSE_STYLE.BevelOuter = platform::Bevel::Raised;
  CLOSE_STYLE.Color = colour;
  CLOSE_STYLE.Font.Color = text;
}

void Fsize_Click(int size) { TForm1::font_size_set_b(size); }

void reset_script_window_style() { kScriptWindowStyleStart.restore(); }

}  // namespace rv::TForm2
