#include "view/strip_columns.h"

#include <array>
#include <cstdlib>

#include "selection/selection_strip.h"
#include "selection/strip_layout.h"
#include "view/element_colouring.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"
#include "view/view_state.h"
#include "view/view_window.h"

namespace rv::TForm1 {

namespace {

using platform::Widget;

std::array<platform::MenuItem*, 6> entries() { return {&Pane_1, &Pane_2, &Pane_3, &Pane_4, &Pane_5, &pane_6}; }

// The columns while both windows the strip works with are shown; 0 otherwise.
bool strip_in_use() { return TForm4::Form.Visible && TForm7::Form.Visible; }

// The count of the checked entry among Pane_2 to pane_6; 0 when only Pane_1 is checked.
int columns() {
  const int n = panel_set_num();
  return n >= 2 ? n : 0;
}

}  // namespace

int panel_set_num() {
  const auto items = entries();
  for (int n = 6; n >= 1; --n)
    if (items[static_cast<std::size_t>(n - 1)]->Checked) return n;
  return 0;
}

void Panel_UPClick() {
  if (!strip_in_use()) return;
  const int C = columns();
  if (C < 2 || C > 5) return;
  TForm4::Panel_set(C + 1 + 200);  // adapts only the new column
  if (i_Panel_3.BevelOuter == platform::Bevel::Lowered && std::abs(view_mode) >= 11) ipanel_push();
}

void Panel_DNClick() {
  if (!strip_in_use()) return;
  const int C = columns();
  if (C < 3 || C > 6) return;
  TForm4::Panel_set(C - 1 + 100);  // hides the column beyond the count
}

void wire_strip_columns() {
  const auto items = entries();
  for (int n = 1; n <= 6; ++n)
    items[static_cast<std::size_t>(n - 1)]->OnClick = [n](Widget&) { TForm4::Panel_set(n); };
  combo_sentaku_num.OnChange = [](Widget&) { TForm4::Panel_set(combo_sentaku_num.ItemIndex + 1); };
  Panel_UP.OnClick = [](Widget&) { Panel_UPClick(); };
  Panel_DN.OnClick = [](Widget&) { Panel_DNClick(); };
}

}  // namespace rv::TForm1
