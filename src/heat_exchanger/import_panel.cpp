/*
 * Keeps a copy of one heat-exchanger body and combines it with the current model through a small
 * panel. Buffa_torikomi fills hx_kept_body when the box is checked and clears it otherwise.
 * TForm2::torikomi shows the panel and records the current body in row 0 of hx_ref_values, while
 * row 1 describes the kept one. Buffa_Out then joins the bodies or places them side by side, so a
 * body has to be kept before it can be placed.
 */
#include "heat_exchanger/import_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/hx_messages.h"
#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/model_halves.h"
#include "heat_exchanger/script_values.h"
#include "heat_exchanger/value_range.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "platform/encoding.h"
#include "results/post_panel.h"
#include "selection/element_kinds.h"
#include "shell/file_names.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

namespace {

constexpr std::int32_t kPanelLimit = 500000;  // the panel's model limit

using words::J;
using mesh::real;
using hx::script_value;
using hx::show_message;
using hx::ValueRange;

// The flanges of a body: the lowest and highest y of its nodes below the fin start number,
// and the x extent of the nodes within 4 of each.
struct Flanges {
  ValueRange y, supply, exhaust;
};

// Visits the nodes twice, since the x extents need the final lowest and highest y. With heights
// from 0 to 600, supply collects x up to y = 4 and exhaust from y = 596.
template <typename Nodes>
Flanges flanges_of(const Nodes& nodes, double fin_start) {
  Flanges f;
  nodes([&](std::int32_t label, double, double y) {
    if (label < fin_start) f.y.add(y);
  });
  // Without any body node lo and hi hold no value, and the second visit would read them.
  if (f.y.empty()) return f;
  nodes([&](std::int32_t label, double x, double y) {
    if (label >= fin_start) return;
    if (std::abs(y - *f.y.lo) <= 4) f.supply.add(x);
    if (std::abs(y - *f.y.hi) <= 4) f.exhaust.add(x);
  });
  return f;
}

// Two empty ranges count as equal, and one empty range never equals a filled one.
bool same(const ValueRange& a, const ValueRange& b) {
  if (a.empty() || b.empty()) return a.empty() == b.empty();
  return std::abs(*a.lo - *b.lo) <= 0.01 && std::abs(*a.hi - *b.hi) <= 0.01;
}

// Nodes 1 .. n of the model tables.
auto model_nodes(std::int32_t n) {
  return [n](auto visit) {
    // The cap at node_count keeps a larger n from reading slots that hold no node.
    for (std::int32_t s = 1; s <= std::min(n, node_count); ++s) visit(node_label[s], node_xyz.at(s, 1), node_xyz.at(s, 2));
  };
}
auto kept_nodes() {
  return [](auto visit) {
    for (std::size_t k = 0; k < hx_kept_body.label.size(); ++k)
      visit(hx_kept_body.label[k], hx_kept_body.xyz[k][0], hx_kept_body.xyz[k][1]);
  };
}

bool flanges_agree(const Flanges& f) {
  if (same(f.supply, f.exhaust)) return true;
  show_message(J("給排気フランジ幅を同一設定にして下さい。【　下から2・3番目　右から3番目です　】"));
  return false;
}

bool starts_with_one(const std::string& path) {
  const std::string name = TForm2::Aname_A(path);
  return name.rfind("1", 0) == 0 || name.rfind(J("１"), 0) == 0 || name.rfind(J("一"), 0) == 0;
}

// The separate-bodies combination: the kept body placed beside the current one.
bool place_separately(bool migi) {
  // The counts come from the record of the current body, not from node_count. As long as that
  // record stands, a second placement overwrites the body appended before instead of adding a
  // third.
  const std::int32_t n = static_cast<std::int32_t>(hx_ref_values[0][1]), m = static_cast<std::int32_t>(hx_ref_values[0][2]);
  const Flanges cur = flanges_of(model_nodes(n), hx_ref_values[0][3]);
  if (!flanges_agree(cur)) return false;
  const Flanges kept = flanges_of(kept_nodes(), hx_ref_values[1][3]);
  // Past this test both bodies have nodes, which the reads of cur.y and the search for the largest
  // kept label below rely on.
  if (cur.y.empty() || kept.y.empty() || std::abs(*cur.y.lo - *kept.y.lo) > 0.01 || std::abs(*cur.y.hi - *kept.y.hi) > 0.01) {
    show_message(J("熱交高さを、取込データと同一設定にして下さい。【　上から2番目　左から１番目　右から１番目です　】 下部高さ＝") +
                 real(kept.y.lo.value_or(0)) + J("　高さ＝") + real(kept.y.hi.value_or(0)) + J(" 現在の熱交下部高さ=") +
                 real(cur.y.lo.value_or(0)) + J(" 熱交高さ=") + real(cur.y.hi.value_or(0)));
    return false;
  }
  if (std::abs(hx_ref_values[1][5] - hx_fin_count()) > 0.01) {
    show_message(J("フィン枚数を、取込データと同一設定にして下さい。【　Quelbarnでの設定です　】　バッファのフィン枚数=") +
                 real(hx_ref_values[1][5]) + J(" 現在のフィン枚数=") + real(hx_fin_count()));
    return false;
  }
  if (std::abs(hx_ref_values[1][4] - hx_exch_length()) > 0.01) {
    show_message(J("熱交長さを、取込データと同一設定にして下さい。【　Quelbarnでの設定です　】　バッファの熱交長さ=") +
                 real(hx_ref_values[1][4]) + J(" 現在の熱交長さ=") + real(hx_exch_length()));
    return false;
  }
  const std::int32_t ni = hx_kept_body.nodes(), mi = hx_kept_body.elems();
  // All tests come before the first table write, so a refusal leaves the model as it was. The sums
  // are formed in 64 bits so that they cannot overflow.
  if (static_cast<std::int64_t>(n) + ni > mesh::last_node_slot() || static_cast<std::int64_t>(m) + mi > mesh::last_elem_slot()) {
    show_message(J("エラー　節点数オーバーでデータを保持できません"));
    return false;
  }
  std::int32_t largest = 0;
  for (std::int32_t s = 1; s <= n; ++s) largest = std::max(largest, std::abs(node_label[s]));
  // Rounds the largest label up to a full thousand: 12345 gives 13000, so kept label 1 becomes
  // 13001. Labels of the two bodies therefore do not collide.
  const std::int64_t base = (static_cast<std::int64_t>(largest) + 999) / 1000 * 1000;
  const std::int64_t highest_label = base + *std::max_element(hx_kept_body.label.begin(), hx_kept_body.label.end());
  if (!mesh::label_in_range(highest_label)) {
    show_message(J("エラー　節点番号が上限を超えます　") + std::to_string(highest_label));
    return false;
  }
  ValueRange cur_high_kept;
  // Unlike flanges_of, this takes fin nodes too. It measures the kept body near the top and the
  // current one near the bottom.
  for (std::size_t k = 0; k < hx_kept_body.label.size(); ++k)
    if (std::abs(hx_kept_body.xyz[k][1] - *cur.y.hi) <= 4) cur_high_kept.add(hx_kept_body.xyz[k][0]);
  ValueRange cur_x;
  for (std::int32_t s = 1; s <= n; ++s)
    if (std::abs(node_xyz.at(s, 2) - *cur.y.lo) <= 4) cur_x.add(node_xyz.at(s, 1));
  // Moves the kept body until the two extents touch. With the kept one at 0..300 and the current
  // at 0..400, migi shifts by -300 to -300..0; otherwise the shift is 400, giving 400..700.
  const double shift = cur_high_kept.empty() || cur_x.empty() ? 0.0
                       : migi                                   ? *cur_x.lo - *cur_high_kept.hi
                                                                : *cur_x.hi - *cur_high_kept.lo;
  for (std::int32_t w = 1; w <= ni; ++w) {
    const auto k = static_cast<std::size_t>(w - 1);
    const std::int32_t s = n + w;
    node_label[s] = static_cast<std::int32_t>(hx_kept_body.label[k] + base);
    node_xyz.at(s, 1) = hx_kept_body.xyz[k][0] + shift;
    node_xyz.at(s, 2) = hx_kept_body.xyz[k][1];
    node_xyz.at(s, 3) = hx_kept_body.xyz[k][2];
    res_node_vec.at(s, 4) = hx_kept_body.value4[k];
  }
  for (std::int32_t w = 1; w <= mi; ++w) {
    const auto k = static_cast<std::size_t>(w - 1);
    const std::int32_t e = m + w;
    for (std::size_t c = 1; c < elem_conn.width(); ++c) {
      // Node references move by the same base as the labels. Entries below 1 name no node and have
      // to stay 0, and columns past the eighth are cleared.
      const std::int32_t v = c <= 8 ? hx_kept_body.conn[k][c - 1] : 0;
      elem_conn.at(e, c) = v < 1 ? 0 : static_cast<std::int32_t>(v + base);
    }
    elem_rec[e] = hx_kept_body.rec[k];
  }
  node_count = n + ni;
  elem_count = m + mi;
  mesh::refresh_node_index();
  // The copied records bring their own labels, which could repeat those of the current body, so
  // all elements are numbered afresh.
  for (std::int32_t e = 1; e <= elem_count; ++e) elem_rec[e].label = e;
  TForm4::define_elem_0();
  return true;
}

// The panel laid out wide (with the undo button) or narrow.
void lay_out_panel(bool wide) {
  TForm1::naka.Visible = wide;
  for (platform::Widget* w : std::initializer_list<platform::Widget*>{
           &TForm1::migi, &TForm1::hida, &TForm1::Label5, &TForm1::Edit43, &TForm1::ComboBox10, &TForm1::CheckBox1})
    w->Visible = wide;
  TForm1::Label_gyakunen.Hide();
  TForm1::Label_gyakunen.Top = wide ? 1 : 19;
  TForm1::Label_gyakunen.Left = wide ? 110 : 4;
  TForm1::torikomi_panel.Width = wide ? 136 : 33;
  TForm1::torikomi.Width = TForm1::torikomi_panel.Width + 2 * TForm1::torikomi_panel.Left;
  // Each button is placed from the one before it, so the panel width and the order of these lines
  // matter. naka takes the rest of the width, but at least 30.
  TForm1::migi.Width = TForm1::hida.Width = 49;
  TForm1::hida.Left = TForm1::migi.Left + TForm1::migi.Width + 2;
  TForm1::naka.Left = TForm1::hida.Left + TForm1::hida.Width + 2;
  TForm1::naka.Width = std::max(30, TForm1::torikomi_panel.Width - TForm1::naka.Left - 2);
  TForm1::label27.Width = TForm1::hida.Width;
  TForm1::label27.Top = 15;
  TForm1::label27.Color = platform::rgb(215, 255, 220);
  TForm1::ComboBox10.Top = TForm1::Edit43.Top = TForm1::label27.Top;
  TForm1::ComboBox10.Height = TForm1::Edit43.Height = TForm1::label27.Height;
  const int buttons_top = TForm1::label27.Top + TForm1::label27.Height + 2;
  for (platform::Widget* w : std::initializer_list<platform::Widget*>{&TForm1::migi, &TForm1::hida, &TForm1::naka}) {
    w->Top = buttons_top;
    w->Height = std::max(1, TForm1::torikomi_panel.Height - buttons_top - 1);
  }
}

void show_distance_unless_separate() {
  // The pipe distance has no use when the bodies stay separate, so its field and label are hidden.
  const bool separate = hx::combine_text() == J("分離");
  TForm1::Edit43.Visible = TForm1::label27.Visible = !separate;
}

}  // namespace

void TForm2::torikomi(int i) {
  const std::int32_t a = Buf_to_Int(i, scr_field[1]);
  const std::int32_t b = Buf_to_Int(i, scr_field[3]);
  if (std::max(node_count, elem_count) >= kPanelLimit) {
    Write_Message(i, J("エラー　適応上限を超えています　要素・節点数　上限は") + std::to_string(kPanelLimit) + J("　以内です"));
  } else {
    const bool wide = TForm2::Aname_A(scr_slot_path[0]).rfind("12", 0) == 0;
    lay_out_panel(wide);
    hx_ref_values[0][6] = b;
    // The panel needs loaded design data and a positive first field. In the narrow layout it
    // appears, but disabled.
    const bool usable = hx_data_loaded == 1 && hx_head_values[20][0] < 9 && a > 0;
    if (usable && !wide) {
      TForm1::torikomi.Show();
      TForm1::torikomi.Enabled = false;
    } else if (usable) {
      // The values are not used here; the calls precede the error test, so a stop raised by one of
      // them ends the command before anything is recorded.
      for (const char* name : {"dhaba", "UER", "ttx2"}) Buf_To_Float(i, name);
      if (scr_error_stop) return;
      hx_ref_values[0][3] = hx_title_v0;
      hx_ref_values[0][4] = hx_exch_length();
      hx_ref_values[0][5] = std::nearbyint(hx_fin_count());
      TForm1::ComboBox10.Color = a == 2 ? platform::rgb(255, 225, 225) : platform::clWhite;
      TForm1::torikomi_2.Text = a == 2 ? "show" : "no_show";
      if (a == 2) TForm1::torikomi_2.Show();
      // The current body is kept before the panel is enabled. If that fails, a message is written
      // and nothing is placed.
      if (!TForm4::elem_node_keep()) {
        Write_Message(i, J("エラー　節点数オーバーでデータを保持できません"));
      } else {
        TForm1::torikomi.Show();
        TForm1::torikomi.Enabled = true;
        for (platform::Widget* w :
             std::initializer_list<platform::Widget*>{&TForm1::Label5, &TForm1::label27, &TForm1::Label_gyakunen})
          w->Font.Color = platform::clBlack;
        Write_Message(i, J(" 取込パネル表示　節点数=") + std::to_string(node_count) + J("  要素数= ") +
                             std::to_string(elem_count) + J("  フィン開始番号= ") + real(hx_title_v0) +
                             J(" フィン枚数とＢ節点の差=") + std::to_string(b));
        // With the box checked and a side already chosen, the placement is repeated at once for
        // the new model: 1 stands for migi and 2 for hida.
        if (TForm1::CheckBox1.Checked && hx::placement() == 1) {
          TForm1::Buffa_Out(true, 0);
          TForm1::hida.Font.Color = platform::clGray;
        } else if (TForm1::CheckBox1.Checked && hx::placement() == 2) {
          TForm1::Buffa_Out(false, 0);
          TForm1::migi.Font.Color = platform::clGray;
        }
        show_distance_unless_separate();
      }
    }
    if (hx_data_loaded != 1 && scr_field[1] == "1")
      Write_Message(i, J("　--Quelbarnデータを読んでいないため　取込パネルは表示されません--　"));
  }
  // A checked box keeps both panels open even when the limit or the missing data ruled out the
  // branches above.
  if (TForm1::CheckBox1.Checked) {
    TForm1::torikomi.Show();
    TForm1::torikomi.Enabled = true;
    TForm1::torikomi_2.Show();
    TForm1::torikomi_2.Enabled = true;
  }
  hx::panel_colours();
}

// reset_hx_state depends on this list; a widget added to the panel has to be added here to lose
// its state as well.
void reset_import_panel() {
  for (platform::Widget* w : std::initializer_list<platform::Widget*>{
           &TForm1::torikomi, &TForm1::torikomi_panel, &TForm1::CheckBox1, &TForm1::Label5, &TForm1::Label_gyakunen,
           &TForm1::label27, &TForm1::ComboBox10, &TForm1::Edit43, &TForm1::migi, &TForm1::hida, &TForm1::naka,
           &TForm1::torikomi_2, &TForm1::StringGrid2, &TForm1::fname_t, &TForm1::fname_genzai, &TForm1::fname_torikomi,
           &TForm1::Fname_FT, &TForm1::fin_FT2})
    w->reset();
}

std::string hx::combine_text() { return platform::utf8_to_cp932(TForm1::ComboBox10.Text); }
std::string hx::pipe_distance_text() { return platform::utf8_to_cp932(TForm1::Edit43.Text); }

// The largest element property up to 30: the pipes of a heat result.
std::int32_t hx::largest_pipe_property() {
  // Stays 0 when no element has a property from 1 to 30.
  std::int32_t p = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e)
    if (elem_rec[e].property <= 30) p = std::max(p, elem_rec[e].property);
  return p;
}

void TForm3::Buffa_torikomi() {
  using TForm1::CheckBox1;
  // The run's output sets by node number, before the unused nodes leave their slots.
  hx::HalfSets sets = hx::sets_of_model();
  TForm4::elem_to_node();
  if (TForm11::Form.Visible && hx::largest_pipe_property() >= 22) {
    show_message(J("給湯熱交換器を取込むことは、できません"));
    // A refusal clears the check instead of returning, so control reaches the branch below that
    // drops the kept body.
    CheckBox1.Checked = false;
  }
  // The flanges are compared only for names beginning with one. flanges_agree shows its own
  // message.
  if (CheckBox1.Checked && starts_with_one(scr_slot_path[1]) && !flanges_agree(flanges_of(model_nodes(node_count), hx_title_v0)))
    CheckBox1.Checked = false;
  if (CheckBox1.Checked) {
    hx_kept_body = hx::copy_of_model();
    hx_kept_body.sets = std::move(sets);
    // Only the copy changes: its property 1 becomes 2, so that these elements stay apart from
    // property 1 of the current body after the two are combined.
    for (ElemRecord& r : hx_kept_body.rec)
      if (r.property == 1) r.property = 2;
    const int lower = static_cast<int>(std::nearbyint(hx_head_values[2][0]));
    const int upper = static_cast<int>(std::nearbyint(hx_head_values[3][0]));
    // With lower = 4 and upper = 6, rows 1-4 take the first value, rows 5-10 the second and rows
    // 11-19 the third.
    for (int r = 1; r <= 19; ++r)
      hx_kept_pipe_values[static_cast<std::size_t>(r)] =
          r <= lower ? hx_head_values[2][3] : r <= lower + upper ? hx_head_values[3][3] : hx_head_values[40][3];
    hx_kept_ddou_t = script_value("ddou_t");
    TForm4::elem_node_info(2);
    // Written after elem_node_info, so that these entries hold the counts and length of the kept
    // copy.
    hx_ref_values[1][1] = hx_kept_body.nodes();
    hx_ref_values[1][2] = hx_kept_body.elems();
    hx_ref_values[1][4] = hx_exch_length();  // the length travels with the kept body
    TForm1::Fname_FT.Caption = platform::cp932_to_utf8(real(std::abs(hx_fin_thickness())));
  } else {
    TForm4::elem_node_info(-2);
    hx_kept_body.clear();
  }
  TForm4::migi_hida_color();
}

bool TForm1::Buffa_Out(bool migi, int i) {
  // Hidden first, so that it shows again only after a successful join.
  output_3.Hide();
  if (hx::combine_text().rfind(J("一体"), 0) == 0) {
    const bool joined = TForm4::Buffa_out_ittai(migi, i);
    // One joined body takes a thermal-stress deck again while its result can be shown.
    if (joined && TForm11::Form.Visible && TForm1::CheckBox1.Checked) output_3.Show();
    return joined;
  }
  return place_separately(migi);
}

// Returns an empty text when both depths agree within 4; otherwise it returns the question to put
// to the user. Negative script values count as 0.
std::string TForm5::keikoku_nenshou_ryouiki() {
  const double e = std::abs(hx_head_values[77][0]), g = std::abs(hx_head_values[77][4]);
  const double c = std::max(0.0, script_value("dd_z1_shoki")), h = std::max(0.0, script_value("dd_z2_shoki"));
  double d1 = std::abs(e - c), d2 = std::abs(g - h);
  // An unset depth is allowed 2 more: a computed 5.5 against 0 leaves 3.5 and raises no question,
  // while 5.5 against 1 leaves 4.5 and does.
  if (c <= 0.01) d1 -= 2;
  if (h <= 0.01) d2 -= 2;
  if (d1 < 4 && d2 < 4) return {};
  return J("Quelbarn計算の（非）燃焼域（前後）は") + real(e) + " " + real(g) + J("ですが") + J("Rastovin の設定領域は ") +
         real(c) + " " + real(h) + J(" です　本設定で良いですか？");
}

}  // namespace rv
