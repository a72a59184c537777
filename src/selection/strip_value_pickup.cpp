/*
 * Fills the main window's input box from one strip column and paints both in the same colour
 * family, so the user sees which column is being edited. edit_box_set copies the values, derives
 * three shades from the column's colour item, lays the box out and opens it on request. The column
 * number goes into j_edit_target and into the box's caption; Edit_box_del reads the caption to
 * decide whether the open box belongs to another column.
 */
#include "selection/strip_value_pickup.h"

#include <string>

#include "selection/selection_strip.h"
#include "selection/strip_palettes.h"
#include "selection/strip_ranges.h"
#include "shell/colour_set.h"
#include "view/layout_dialog.h"
#include "view/range_box.h"

namespace rv::TForm4 {

namespace {

// Colour item of the column: buttons 1 to 5 for columns 1 to 5, the launch panel for 6.
int colour_item_of(int k) { return k <= 5 ? 6 + k : 14; }

}  // namespace

void edit_box_set(int jj) {
  if (TForm1::set_min_max_f4.ItemIndex == 3) return;
  const int k = jj < 0 ? -jj : jj;
  if (k < 1 || k > kStripColumns) return;
  all_white_18();
  elf_to_edit(k);
  j_edit_target = k;
  const StripColumn c = strip_column(k);
  TForm1::Edit_min_D.Text = c.lower.Text;
  TForm1::edit_max_d.Text = c.upper.Text;
  TForm1::Edit_mid_d.Text = c.step.Text;
  // ui_color_rgb holds three numbers per colour item, counted from 1. Column 2 has item 8, so base
  // is 21 and red, green and blue are entries 22, 23 and 24; column 6 has item 14 and entries 40
  // to 42.
  const int base = 3 * (colour_item_of(k) - 1);
  const double r = ui_color_rgb[static_cast<std::size_t>(base + 1)], g = ui_color_rgb[static_cast<std::size_t>(base + 2)],
               b = ui_color_rgb[static_cast<std::size_t>(base + 3)];
  // Shade 0 is 10 % lighter and goes to the box's fields, shade 1 is the colour itself for the
  // strip column, shade 2 is 20 % darker for the box's frame.
  selected_color = {TForm1::RColord(1.1 * r, 1.1 * g, 1.1 * b), TForm1::RColord(r, g, b),
                    TForm1::RColord(0.8 * r, 0.8 * g, 0.8 * b)};
  for (platform::Widget* w : {static_cast<platform::Widget*>(&c.lower), static_cast<platform::Widget*>(&c.upper),
                              static_cast<platform::Widget*>(&c.step), static_cast<platform::Widget*>(&c.value_min),
                              static_cast<platform::Widget*>(&c.value_max)})
    w->Color = selected_color[1];
  for (platform::Widget* w :
       {static_cast<platform::Widget*>(&TForm1::Panel75), static_cast<platform::Widget*>(&TForm1::Edit_min_D),
        static_cast<platform::Widget*>(&TForm1::edit_max_d), static_cast<platform::Widget*>(&TForm1::Edit_mid_d),
        static_cast<platform::Widget*>(&TForm1::f4_edit_set), static_cast<platform::Widget*>(&TForm1::Panel55)})
    w->Color = selected_color[0];
  TForm1::Edit_box.Color = selected_color[2];
  TForm1::nryk_hyojyo.Color = selected_color[1];
  for (platform::Panel* p : {&TForm1::f4_edit_set, &TForm1::Panel55}) {
    p->Font.Color = platform::clBlack;
    p->BevelOuter = platform::Bevel::Raised;
  }
  TForm1::Edit_box.Caption = std::to_string(k);
  TForm1::Edit_mid_d.Visible = c.step.Visible;
  TForm1::edit_max_d.Font.Color = c.step.Visible ? platform::rgb(1, 1, 1) : platform::clBlack;
  for (platform::Widget* w :
       {static_cast<platform::Widget*>(&TForm1::f4_edit_set), static_cast<platform::Widget*>(&TForm1::Panel55),
        static_cast<platform::Widget*>(&TForm1::edit_max_d), static_cast<platform::Widget*>(&TForm1::Edit_min_D),
        static_cast<platform::Widget*>(&TForm1::Edit_mid_d)})
    w->Top = 2;
  // The tops must be set first, because the heights derive from them: a field 21 high at top 2
  // gives a box of 25, and buttons of 25 - 4 = 21.
  TForm1::Edit_box.Height = 2 * TForm1::edit_max_d.Top + TForm1::edit_max_d.Height;
  TForm1::f4_edit_set.Height = TForm1::Edit_box.Height - 2 * TForm1::f4_edit_set.Top;
  TForm1::Panel55.Height = TForm1::f4_edit_set.Height;
  TForm1::nryk_hyojyo.Height = TForm1::Edit_box.Height;
  TForm1::edit_box_place_length();
  TForm1::Panel75.Visible = false;
  TForm1::Panel75.Left = (TForm1::Edit_box.Width - TForm1::Panel75.Width) / 2;
  // A positive jj leaves the visibility as it was, so a box already open is refilled in place.
  if (jj < 0) {
    TForm1::nryk_hyojyo.Visible = true;
    TForm1::Edit_box.Visible = true;
  }
}

void Edit_box_del(int m) {
  // The caption is compared as text, so an m that is no column, such as 0, closes the box
  // whichever column it serves.
  if (TForm1::Edit_box.Visible && TForm1::Edit_box.Caption != std::to_string(m)) {
    TForm1::Edit_box.Visible = false;
    TForm1::nryk_hyojyo.Visible = false;
  }
}

}  // namespace rv::TForm4
