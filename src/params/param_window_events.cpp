// The parameter window's controls wired to their handlers.
#include <algorithm>

#include "decks/save_flows.h"
#include "params/param_events.h"
#include "params/param_picture_window.h"
#include "params/param_panel.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "params/repeat_counts.h"
#include "params/repeat_series.h"
#include "view/main_window.h"
#include "view/view_navigation.h"

namespace rv::TForm17 {

namespace {

// The clicked widget is not passed on, so a handler has to name or capture what it needs. A second
// call for the same widget replaces the first handler.
void on_click(platform::Widget& w, std::function<void()> handler) {
  w.OnClick = [handler = std::move(handler)](platform::Widget&) { handler(); };
}

// A row picked in the key grid or the mark grid.
void key_row_picked(const platform::StringGrid& from) {
  // The picked row is held to the last value row; with no value rows it becomes 0.
  const int r = std::min(from.Row, std::max(StringGrid2.RowCount - 1, 0));
  platform::move_grid_cell(StringGridc, StringGridc.Col, r);
  platform::move_grid_cell(StringGrid2, StringGrid2.Col, r);
  Edit0.Text = key_text(r + 1);
  TForm1::Combo_set2(r + 1);
}

void value_cell_picked() {
  const int r = StringGrid2.Row;
  platform::move_grid_cell(StringGridc, StringGridc.Col, r);
  platform::move_grid_cell(StringGrid1, StringGrid1.Col, r);
  TForm1::Combo_set2(r + 1);
  Edit0.Text = key_text(r + 1);
  // grid_pick has to come first: it repaints the editors, and edit_click then tints the one whose
  // parameter has a draw setting.
  grid_pick(2);
  // The added 100 makes edit_click show the value in the main window's status bar too.
  edit_click(r, StringGrid2.Col + 100);
}

// Editor k belongs to grid column k - 1. An editor that is already coloured, by grid_pick as the
// current column or by edit_click for its draw setting, opens no new hint.
void editor_clicked(int k) {
  platform::move_grid_cell(StringGrid2, k - 1, StringGrid2.Row);
  if (value_editors()[static_cast<std::size_t>(k)]->Color == platform::clWhite) edit_click(StringGrid2.Row, StringGrid2.Col + 100);
}

// Equal texts end the round trip: a text typed in one editor is copied to the other, whose handler
// calls back here and finds nothing to do.
void mirror(platform::Edit& from, platform::Edit& to) {
  if (to.Text == from.Text) return;
  to.Text = from.Text;
  if (to.OnChange) to.OnChange(to);
}

void wire_editors() {
  for (int k = 1; k <= 10; ++k) {
    platform::Edit& mine = *value_editors()[static_cast<std::size_t>(k)];
    platform::Edit& main = *TForm1::value_boxes()[static_cast<std::size_t>(k)];
    on_click(mine, [k] { editor_clicked(k); });
    mine.OnChange = [k, &mine, &main](platform::Widget&) {
      // Columns 1 to 5 are passed on while the main window's editor is visible, columns 6 to 10
      // while this window's own is.
      if (k <= 5 ? main.Visible : mine.Visible) mirror(mine, main);
    };
    main.OnChange = [&mine, &main](platform::Widget&) {
      // Nothing is copied this way while the parameter window is closed; Form1_edit_to_form17 can
      // bring the texts over later.
      if (Form.Visible) mirror(main, mine);
    };
  }
}

// Clicks count only while the save button is visible. Switching off hides the summary and kpanel
// directly, whereas switching on just sets the flag that edit11_set tests before it shows the
// summary.
void repeat_set_clicked() {
  if (!save.Visible) return;
  if (TForm1::k_set.Checked) {
    TForm1::k_set.Checked = false;
    Edit11.Hide();
    TForm1::kpanel.Hide();
  } else {
    TForm1::k_set.Checked = true;
  }
  TForm5::check_g5(0);
  form17color();
  h_set();
}

// para_tomo and para_nomi are kept opposite, so one of them is checked after each click. The
// recolouring follows the switch because the button's colour is taken from para_tomo.
void panel6_clicked() {
  const bool with_main = !TForm1::para_tomo.Checked;
  TForm1::para_tomo.Checked = with_main;
  TForm1::para_nomi.Checked = !with_main;
  TForm1::panel26_set();
  form17color();
  TForm1::kakudai_Idou();
}

// The button looks pressed while the save runs, provided StringGrid3 is visible, and is raised
// afterwards in either case. The action is a plain function pointer, so a lambda given here cannot
// capture anything.
void save_clicked(platform::Panel& button, void (*action)()) {
  if (StringGrid3.Visible) button.BevelOuter = platform::Bevel::Lowered;
  action();
  button.BevelOuter = platform::Bevel::Raised;
}

}  // namespace

}  // namespace rv::TForm17

namespace rv::params {

// Two of the handlers set here are for form creation, so this has to run before those forms are
// created.
void wire_parameter_window() {
  TForm17::Form.OnCreate = TForm17::FormCreate;
  TForm17::Form.OnClose = TForm17::FormClose;
  TForm17::Form.OnMouseMove = [](platform::Widget&, platform::ShiftState, int, int) { TForm17::Form.Show(); };
  TForm17::on_click(TForm17::StringGrid1, [] { TForm17::key_row_picked(TForm17::StringGrid1); });
  // key_row_picked moves StringGrid2 to the new row, and grid_pick(2) then carries that row to the
  // other value grids and the repeat strip. In the other order the old row would be spread.
  TForm17::on_click(TForm17::StringGridc, [] {
    TForm17::key_row_picked(TForm17::StringGridc);
    TForm17::grid_pick(2);
  });
  TForm17::on_click(TForm17::StringGrid2, TForm17::value_cell_picked);
  TForm17::on_click(TForm17::StringGridk, [] { TForm17::grid_pick(1); });
  TForm17::on_click(TForm17::StringGrid3, [] { TForm17::grid_pick(3); });
  TForm17::on_click(TForm17::StringGrid4, [] { TForm17::grid_pick(4); });
  TForm17::on_click(TForm17::StringGrid5, [] { TForm17::grid_pick(5); });
  TForm17::wire_editors();
  TForm17::on_click(TForm17::Panel10, [] {
    TForm17::panel_to_grid();
    // panel_to_grid answers through the font colour of Edit9Z. Grids and layout are redone only
    // when it is black, that is, when the setting was not refused.
    if (TForm17::Edit9Z.Font.Color == platform::clBlack) {
      TForm17::h_set();
      TForm17::size_set();
    }
  });
  // check_g5 numbers the patterns from 1, so item 0 is passed as 1.
  const auto pattern_chosen = [] {
    TForm17::h_set();
    TForm5::check_g5(0);
    TForm5::check_g5(TForm17::ComboBox2.ItemIndex + 1);
  };
  TForm17::on_click(TForm17::ComboBox2, pattern_chosen);
  TForm17::ComboBox2.OnChange = [pattern_chosen](platform::Widget&) { pattern_chosen(); };
  TForm17::on_click(TForm17::Repeat_set, TForm17::repeat_set_clicked);
  TForm17::on_click(TForm17::Panel6, TForm17::panel6_clicked);
  TForm17::on_click(TForm17::Panel7, [] { TForm17::Form.Close(); });
  TForm17::on_click(TForm17::pStyle, TForm17::pStyleClick);
  TForm17::on_click(TForm17::save, [] { TForm17::save_clicked(TForm17::save, [] { TForm1::save_rename(false); }); });
  TForm17::on_click(TForm17::uwagaki, [] { TForm17::save_clicked(TForm17::uwagaki, TForm1::save_rewrite); });
  TForm17::on_click(TForm17::BitBtn2, [] { TForm17::renzoku_hozon(false); });
  TForm17::on_click(TForm17::BitBtn3, [] { TForm17::renzoku_hozon(true); });
  TForm17::Edit17.OnChange = [](platform::Widget&) {
    // Held to -1, which stands for no item, up to 2.
    param_name_choice = std::clamp(TForm17::Edit17.ItemIndex, -1, 2);
  };
  TForm17::on_click(TForm17::ComboBox3, TForm17::ComboBox3Click);
  TForm17::ComboBox3.OnChange = [](platform::Widget&) { TForm17::ComboBox3Click(); };
  TForm17::on_click(TForm17::ComboBox4, TForm17::ComboBox4Click);
  TForm17::ComboBox4.OnChange = [](platform::Widget&) { TForm17::ComboBox4Click(); };
  TForm17::koumoku.OnChange = [](platform::Widget&) { TForm17::koumokuChange(); };
  TForm17::on_click(TForm17::renzoku, TForm17::renzokuClick);
  TForm17::on_click(TForm1::renzoku, TForm1::renzokuClick);
  TForm17::on_click(TForm17::kinkyuu_panel_3, TForm17::kinkyuu_panel_3Click);
  TForm14::Form.OnCreate = TForm14::FormCreate;
}

}  // namespace rv::params
