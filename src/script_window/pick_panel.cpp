/*
 * Places the pick panel, runs its button and thins out the command list. The button calls
 * TForm3::pick_check, and a result of 0 or more becomes the chosen command in script_combo.
 */
#include "script_window/pick_panel.h"

#include <algorithm>
#include <string>

#include "interpreter/waits.h"
#include "script_window/command_fields.h"
#include "script_window/script_window.h"
#include "script_window/script_window_services.h"

namespace rv::TForm2 {

namespace {

constexpr int kMostLeft = 800;
constexpr double kPressedSeconds = 0.4;

const char* const kRefinedWords[] = {"円筒作成", "円筒分割数", "要素並び替え", "節点座標補間",
                                     "要素マージ", "要素属性ELF", "重複節点削除"};

}  // namespace

void pick_panel_locate() {
  pick_panel.Left = std::min(memo_macro.Left + memo_macro.Width - pick_panel.Width - 23, kMostLeft);
  if (!style_y.Checked) {
    pick_panel.Top = 52;
  } else {
    pick_panel.Top = ListBox_Process.Top + ListBox_Process.Height - pick_panel.Height - 30;
  }
}

void Pick_buttonClick() {
  // Unless the bevel width is 2, the check runs without the pressed look and its result is not
  // used here.
  if (Pick_button.BevelWidth != 2) {
    TForm3::pick_check();
    return;
  }
  const platform::TColor colour = Pick_button.Color, text = Pick_button.Font.Color;
  Pick_button.BevelOuter = platform::Bevel::Lowered;
  Pick_button.Color = platform::clBlack;
  Pick_button.Font.Color = platform::clWhite;
  TForm4::WaitTime_2(-kPressedSeconds);
  const int k = TForm3::pick_check();
  // A negative result chooses nothing and must not reach the index into Items.
  if (k >= 0) {
    script_combo.ItemIndex = k;
    script_combo.Text = script_combo.Items[static_cast<std::size_t>(k)];
    Text_Box_set();
  }
  Pick_button.Font.Color = text;
  Pick_button.Color = colour;
  Pick_button.BevelOuter = platform::Bevel::Raised;
}

void Combo_refine() {
  auto& items = script_combo.Items;
  // Removal moves the later entries up, so an index taken before this call may name another word
  // afterwards.
  std::erase_if(items, [](const std::string& w) {
    return std::any_of(std::begin(kRefinedWords), std::end(kRefinedWords), [&](const char* r) { return w == r; });
  });
}

}  // namespace rv::TForm2
