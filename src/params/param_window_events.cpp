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

void on_click(platform::Widget& w, std::function<void()> handler) {
  w.OnClick = [handler = std::move(handler)](platform::Widget&) { handler(); };
}

// A row picked in the key grid or the mark grid.
void key_row_picked(const platform::StringGrid& from) {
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
  grid_pick(2);
  edit_click(r, StringGrid2.Col + 100);
}

void editor_clicked(int k) {
  platform::move_grid_cell(StringGrid2, k - 1, StringGrid2.Row);
  if (value_editors()[static_cast<std::size_t>(k)]->Color == platform::clWhite) edit_click(StringGrid2.Row, StringGrid2.Col + 100);
}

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
      if (k <= 5 ? main.Visible : mine.Visible) mirror(mine, main);
    };
    main.OnChange = [&mine, &main](platform::Widget&) {
      if (Form.Visible) mirror(main, mine);
    };
  }
}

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

void panel6_clicked() {
  const bool with_main = !TForm1::para_tomo.Checked;
  TForm1::para_tomo.Checked = with_main;
  TForm1::para_nomi.Checked = !with_main;
  TForm1::panel26_set();
  form17color();
  TForm1::kakudai_Idou();
}

void save_clicked(platform::Panel& button, void (*action)()) {
  if (StringGrid3.Visible) button.BevelOuter = platform::Bevel::Lowered;
  action();
  button.BevelOuter = platform::Bevel::Raised;
}

}  // namespace

}  // namespace rv::TForm17

namespace rv::params {

void wire_parameter_window() {
  using namespace TForm17;
  Form.OnCreate = FormCreate;
  Form.OnClose = FormClose;
  Form.OnMouseMove = [](platform::Widget&, platform::ShiftState, int, int) { Form.Show(); };
  on_click(StringGrid1, [] { key_row_picked(StringGrid1); });
  on_click(StringGridc, [] {
    key_row_picked(StringGridc);
    grid_pick(2);
  });
  on_click(StringGrid2, value_cell_picked);
  on_click(StringGridk, [] { grid_pick(1); });
  on_click(StringGrid3, [] { grid_pick(3); });
  on_click(StringGrid4, [] { grid_pick(4); });
  on_click(StringGrid5, [] { grid_pick(5); });
  wire_editors();
  on_click(Panel10, [] {
    panel_to_grid();
    if (Edit9Z.Font.Color == platform::clBlack) {
      h_set();
      size_set();
    }
  });
  const auto pattern_chosen = [] {
    h_set();
    TForm5::check_g5(0);
    TForm5::check_g5(ComboBox2.ItemIndex + 1);
  };
  on_click(ComboBox2, pattern_chosen);
  ComboBox2.OnChange = [pattern_chosen](platform::Widget&) { pattern_chosen(); };
  on_click(Repeat_set, repeat_set_clicked);
  on_click(Panel6, panel6_clicked);
  on_click(Panel7, [] { Form.Close(); });
  on_click(pStyle, pStyleClick);
  on_click(save, [] { save_clicked(save, [] { TForm1::save_rename(false); }); });
  on_click(uwagaki, [] { save_clicked(uwagaki, TForm1::save_rewrite); });
  on_click(BitBtn2, [] { renzoku_hozon(false); });
  on_click(BitBtn3, [] { renzoku_hozon(true); });
  Edit17.OnChange = [](platform::Widget&) { param_name_choice = std::clamp(Edit17.ItemIndex, -1, 2); };
  on_click(ComboBox3, ComboBox3Click);
  ComboBox3.OnChange = [](platform::Widget&) { ComboBox3Click(); };
  on_click(ComboBox4, ComboBox4Click);
  ComboBox4.OnChange = [](platform::Widget&) { ComboBox4Click(); };
  koumoku.OnChange = [](platform::Widget&) { koumokuChange(); };
  on_click(renzoku, renzokuClick);
  on_click(TForm1::renzoku, TForm1::renzokuClick);
  on_click(kinkyuu_panel_3, kinkyuu_panel_3Click);
  TForm14::Form.OnCreate = TForm14::FormCreate;
}

}  // namespace rv::params
