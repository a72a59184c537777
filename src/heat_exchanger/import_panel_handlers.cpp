// The handlers of the import panel: the keep box "取込", the placement buttons "右配置" and
// "左配置", the undo button "戻す", the panel's colours, and the information grid beside it.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/import_panel.h"
#include "heat_exchanger/model_halves.h"
#include "params/param_window.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "results/post_panel.h"
#include "selection/selection_model.h"
#include "selection/strip_palettes.h"
#include "shell/model_tables.h"
#include "view/drawing.h"
#include "view/main_window.h"
#include "view/model_counts.h"
#include "view/projection.h"
#include "view/view_state.h"

namespace rv {

namespace {

using platform::Bevel;

constexpr platform::TColor kUnkept = platform::rgb(255, 205, 205);

// The bevel of a button is where the placement is stored; hx::placement() reads it back from here,
// so changing a bevel changes the state and not just the look.
bool lowered(const platform::Widget& w) { return w.BevelOuter == Bevel::Lowered; }

void make_active(platform::Panel& b) {
  b.BevelOuter = Bevel::Lowered;
  b.Font.Color = platform::clWhite;
}
// The font defaults to black for a button that can still be used; CheckBox1Click passes grey when
// no body is kept, and nakaClick reads this colour.
void make_idle(platform::Panel& b, platform::TColor font = platform::clBlack) {
  b.BevelOuter = Bevel::Raised;
  b.Font.Color = font;
}

constexpr const char* kNotCalculated =
    "Quelbarnにて計算実行されておりません。(計算回数0回) 　データ保存＆計算はできません。良いですか？";

// Asked before a body from data the companion program did not calculate is kept or placed;
// false when the user says no.
bool calculated_or_accepted() {
  // The question appears only when the run count is shown green; otherwise the test ends before
  // the message box and the answer is true.
  return !hx::companion_not_calculated() || platform::message_box(kNotCalculated, {}, platform::MsgKind::Confirmation, platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
}

// The view after a placement or an undo: the whole model shown as elements, redrawn.
void refresh_view() {
  // The view state and the flags of all nodes and elements are set in headless runs too; only the
  // rotation and the drawing after them are left out there.
  view_mode = 11;
  sel_mode = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) node_flag.at(s, 1) = 1;
  for (std::int32_t e = 1; e <= elem_count; ++e) elem_flag.at(e, 1) = 1;
  view_resort = true;
  if (platform::headless()) return;
  TForm1::Kaiten(view_rot_x, view_rot_y, view_rot_z);
  TForm1::byouga_x();
}

// While a placement works: the emergency-stop panel shown and the windows disabled.
struct Working {
  // The visibility of the two buttons at the start, which the destructor gives back, so a button
  // that was already hidden stays hidden.
  bool panel26, input_button;
  bool left;
  explicit Working(bool hide_buttons)
      : panel26(TForm1::Panel26.Visible), input_button(TForm1::nyuryoku_but.Visible), left(hide_buttons) {
    TForm1::kinkyuu_panel_L1.Show();
    TForm1::Form.Enabled = false;
    TForm11::Form.Enabled = false;
    if (left) {
      TForm1::Panel26.Hide();
      TForm1::nyuryoku_but.Hide();
    }
  }
  // Runs on each way out of the enclosing block, so the windows cannot stay disabled after an
  // early exit. The buttons are touched only if the constructor hid them.
  ~Working() {
    if (left) {
      TForm1::Panel26.Visible = panel26;
      TForm1::nyuryoku_but.Visible = input_button;
    }
    TForm1::Form.Enabled = true;
    TForm11::Form.Enabled = true;
    TForm1::show_en();
    TForm1::kinkyuu_panel_L1.Hide();
  }
};

// Works as a toggle: a raised button places the body on its side, a lowered one takes the
// placement back. The fit check stands last in the guard, so its message can appear only with a
// kept body and a panel that is not grey.
void place(bool right) {
  platform::Panel& me = right ? TForm1::migi : TForm1::hida;
  platform::Panel& other = right ? TForm1::hida : TForm1::migi;
  if (!TForm1::CheckBox1.Checked || hx::panel_grey() || !TForm4::buffa_check(true)) return;
  {
    const Working working(!right);
    if (!lowered(me)) {
      if (calculated_or_accepted()) {
        // The buttons change only after Buffa_Out returns, so while it runs hx::placement() still
        // gives the earlier state, for example 2 when the right button is clicked with the left
        // one lowered.
        const bool placed = TForm1::Buffa_Out(right, 0);
        make_active(me);
        make_idle(other);
        // The keep box is locked while a body is placed, so the kept body cannot be released under
        // a joined model. A failed placement, a second click or the undo unlocks it.
        TForm1::CheckBox1.Enabled = false;
        if (!placed) {
          make_idle(me);
          TForm1::CheckBox1.Enabled = true;
        }
      }
    } else {
      make_idle(me);
      make_idle(other);
      TForm1::CheckBox1.Enabled = true;
    }
    // Neither button is lowered after a failed placement, a release, or a refused question with no
    // earlier placement, and the model then goes back to its copy. If the question is refused
    // while the other button is lowered, placement() is not 0 and that placement stays.
    if (hx::placement() == 0) TForm4::elem_node_modoshi();
    refresh_view();
  }
  hx::panel_colours();
}

}  // namespace

// The right button is tested first, so it would win if both were lowered; the handlers raise one
// whenever they lower the other.
int hx::placement() {
  if (lowered(TForm1::migi)) return 1;
  if (lowered(TForm1::hida)) return 2;
  return 0;
}

bool hx::panel_grey() {
  return TForm1::torikomi.Color == platform::clGray || TForm1::torikomi_panel.Color == platform::clGray;
}

bool hx::companion_not_calculated() { return TForm1::qb_time.Font.Color == platform::clGreen; }

void hx::panel_colours() {
  const bool active = placement() != 0;
  // The keep box gets its colour first because the raised buttons below copy it. It shows the
  // unkept colour when it is ticked and nothing is placed; an unticked box takes the panel's
  // colour.
  TForm1::CheckBox1.Color = active ? TForm1::torikomi_panel.Color : kUnkept;
  if (!TForm1::CheckBox1.Checked) TForm1::CheckBox1.Color = TForm1::torikomi_panel.Color;
  for (platform::Panel* b : {&TForm1::migi, &TForm1::hida})
    b->Color = lowered(*b) ? TForm4::RColor_P2(TForm1::ComboBox4.ItemIndex) : TForm1::CheckBox1.Color;
  TForm1::naka.Font.Color = active ? platform::clBlack : platform::clGray;
}

// Unlike panel_colours, this also sets the button fonts, and raised buttons take the panel's
// colour and not that of the keep box.
void TForm4::migi_hida_color() {
  for (platform::Panel* b : {&TForm1::migi, &TForm1::hida}) {
    if (lowered(*b)) {
      b->Color = RColor_P2(TForm1::ComboBox4.ItemIndex);
      b->Font.Color = platform::clWhite;
    } else {
      b->Color = TForm1::torikomi_panel.Color;
      b->Font.Color = TForm1::CheckBox1.Checked ? platform::clBlack : platform::clGray;
    }
  }
}

// With an empty model or a grey panel the click is ignored and the box keeps its tick. While a
// body is placed no branch of the first chain for keeping or releasing runs, as that needs
// placement() to be 0.
void TForm1::CheckBox1Click() {
  if (hx::panel_grey() || node_count < 1 || elem_count < 1) return;
  if (Teisi.Visible || B_teisi.Visible) {
    CheckBox1.Checked = false;
  } else if (TForm11::Form.Visible && hx::largest_pipe_property() > 21) {
    CheckBox1.Checked = false;
    platform::message_box("パイプ数が多過ぎです。給湯熱交取込は、できません");
    fname_torikomi.Caption = "(ポスト時)給湯熱交取込不可";
    fname_torikomi.Font.Color = platform::clWhite;
    fname_torikomi.Color = platform::rgb(105, 0, 0);
  } else if (hx::placement() == 0) {
    // Unticking also reaches Buffa_torikomi, without the question, since the same call both keeps
    // and releases. A refused question only clears the tick.
    if (CheckBox1.Checked && !calculated_or_accepted()) CheckBox1.Checked = false;
    else TForm3::Buffa_torikomi();
  }
  if (CheckBox1.Checked) {
    fname_torikomi.Caption = fname_genzai.Caption;
    torikomi_2.Show();
  } else {
    make_idle(migi, platform::clGray);
    make_idle(hida, platform::clGray);
    fname_torikomi.Caption.clear();
    // Clears the reference values of the kept half. With its fin count in slot 5 at 0, halves_fit
    // stays below its minimum of 8 and reports no fit.
    for (int k : {1, 2, 3, 4, 5, 7}) hx_ref_values[1][static_cast<std::size_t>(k)] = 0;
    if (torikomi_2.Text == "no_show") torikomi_2.Hide();
  }
  hx::panel_colours();
}

void TForm1::migiClick() { place(true); }
void TForm1::hidaClick() { place(false); }

void TForm1::nakaClick() {
  if (!CheckBox1.Checked || hx::panel_grey()) return;
  // A lowered button has a white font, so a placed body passes this test; two black fonts mean
  // there is nothing to undo.
  const bool coloured = migi.Font.Color != platform::clBlack || hida.Font.Color != platform::clBlack;
  if (!coloured || hx::placement() == 0) return;
  {
    const Working working(false);
    TForm4::elem_node_modoshi();
    make_idle(migi);
    make_idle(hida);
    migi.Color = hida.Color = kUnkept;
    CheckBox1.Enabled = true;
    refresh_view();
  }
  hx::panel_colours();
}

void hx::show_info_table() {
  TForm1::StringGrid2.ColCount = 10;
  TForm1::StringGrid2.RowCount = 3;
  TForm1::StringGrid2.Cells.assign(10, std::vector<std::string>(3));
  // The grid is indexed by column and then row, the table by row and then column. The table holds
  // CP932 text, so each cell is converted to UTF-8 for display.
  for (std::size_t r = 0; r < 3; ++r)
    for (std::size_t c = 0; c < 10; ++c) TForm1::StringGrid2.Cells[c][r] = platform::cp932_to_utf8(hx_info_table[r][c]);
  TForm1::StringGrid2.Left = 2;
  TForm1::StringGrid2.DefaultColWidth = 34;
  // Ten columns of 34 with one unit of line each and 4 of margin give 354, so the labels start at
  // 2 + 354 + 4 = 360.
  TForm1::StringGrid2.Width = (34 + 1) * TForm1::StringGrid2.ColCount + 4;
  const int right = TForm1::StringGrid2.Left + TForm1::StringGrid2.Width + 4;
  int top = 2;
  for (platform::Label* l : {&TForm1::fname_t, &TForm1::fname_genzai, &TForm1::fname_torikomi}) {
    l->Left = right;
    l->Top = top;
    top += l->Height + 4;
  }
  TForm1::Fname_FT.Width = 30;
  TForm1::fin_FT2.Width = 60;
  TForm1::Fname_FT.Left = right + TForm1::fname_t.Width + 2;
  TForm1::fin_FT2.Left = TForm1::Fname_FT.Left + TForm1::Fname_FT.Width + 2;
  TForm1::Fname_FT.Visible = TForm1::fin_FT2.Visible = TForm1::CheckBox1.Checked;
  // The panel reaches to whichever ends further right, the current file's label or the second fin
  // field, plus a margin of 4.
  TForm1::torikomi_2.Width =
      std::max(TForm1::fname_genzai.Left + TForm1::fname_genzai.Width, TForm1::fin_FT2.Left + TForm1::fin_FT2.Width) +
      4;
}

void hx::wire_import_panel() {
  TForm1::CheckBox1.OnClick = [](platform::Widget&) { TForm1::CheckBox1Click(); };
  TForm1::migi.OnClick = [](platform::Widget&) { TForm1::migiClick(); };
  TForm1::hida.OnClick = [](platform::Widget&) { TForm1::hidaClick(); };
  TForm1::naka.OnClick = [](platform::Widget&) { TForm1::nakaClick(); };
  TForm1::ComboBox10.OnChange = [](platform::Widget&) {
    // The combine text is in the program's Shift-JIS form, so the literal must be converted before
    // the comparison.
    const bool separate = combine_text() == platform::sjis("分離");
    TForm1::Edit43.Visible = TForm1::label27.Visible = !separate;
  };
}

}  // namespace rv
