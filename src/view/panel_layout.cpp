#include "view/panel_layout.h"

#include <algorithm>
#include <cmath>

#include "view/main_window.h"

namespace rv::TForm1 {

namespace {

int right_of(const platform::Widget& w) { return w.Left + w.Width; }

}  // namespace

void edit_button_location() {
  if (!Button8.Visible) return;
  if (Form.Width < 800) {
    Panel26.Hide();
    para_combo.Left = Panel26.Left + 1;
  } else {
    Panel26.Show();
    para_combo.Left = right_of(Panel26) + 1;
  }
  para_combo.Width = std::max(ProgressBar1.Width, 150);
  platform::Edit* const edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
  const int width = static_cast<int>(std::nearbyint((para_combo.Width - 170) / 20.0)) + 32;
  int left = right_of(para_combo);
  for (platform::Edit* e : edits) {
    e->Width = width;
    e->Left = left;
    e->Top = Edit1.Top;
    left += width;
  }
  int x = Edit2.Visible ? right_of(Edit2) + 28 : right_of(Edit1) + 30;
  const int gaps[] = {24, 18, 12, 8, 8, 8, 8, 8};
  for (std::size_t k = 2; k < std::size(edits); ++k)
    if (edits[k]->Visible) x = right_of(*edits[k]) + gaps[k - 2];
  Button8.Left = x;
  Button4.Left = right_of(Button8);
  Button1.Left = right_of(Button4);
  renzoku.Left = right_of(Button1) + 7;
  renzoku.Top = Button1.Top + (Button1.Height - renzoku.Height) / 2;
  if (renzoku.Visible) {
    BitBtn1.Left = std::max(BitBtn1.Left, right_of(renzoku) + 5);
    BitBtn2.Left = right_of(BitBtn1);
  }
}

}  // namespace rv::TForm1
