/*
 * Builds the criterion and mode texts of the strip's columns, fills the lists with them and later
 * rewrites or colours single columns. Texts are composed and compared as CP932 bytes and turned
 * into UTF-8 only when they go into a control. The list keeps its 39 positions: an entry that is
 * not offered becomes a separator instead of being removed.
 */
#include "selection/strip_criteria.h"

#include <array>

#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "selection/selection_strip.h"
#include "selection/strip_text.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::TForm4 {

namespace {

using words::J;

constexpr const char* kSeparator = " *";

// Positions 2 to 38 in either language ("*": a separator).
constexpr std::array<const char*, 37> kJapanese = {
    "全ての節点要素を選択", "*", "節点番号で選択-2", "節点番号で選択", "要素番号で選択", "*", "要素属性番号で選択",
    "材料番号で選択", "要素タイプ番号で選択", "*", "座標で選択　X", "座標で選択　Y", "座標で選択　Z", "*",
    "ソリッド選択", "ソリッド選択_三角柱のみ", "ソリッド選択_四面体のみ", "ソリッド選択_六面体のみ", "シェルを選択",
    "シェルを選択_三角のみ", "シェルを選択_四辺形のみ", "BARを選択", "*", "要素角度　長さ", "ソリッド左回転",
    "要素節点　共有", "*", "スクリプト実行後", "スクリプト実行後-2", "*", "座標で選択　X-2", "座標で選択　Y-2",
    "座標で選択　Z-2", "座標で表面選択　X", "座標で表面選択　Y", "座標で表面選択　Z", "シェルを選択_四辺形２次要素"};
// The tables have the same length but order the element kinds differently: position 17 is the
// triangular prism in Japanese and "Shell" in English. The filters therefore recognise a criterion
// by its text.
constexpr std::array<const char*, 37> kEnglish = {
    "Select ALL", "*", "Node Number-2", "Node Number", "Element Number", "*", "Real Constant", "Material Number",
    "Type Number", "*", "X coordinate", "Y coordinate", "Z coordinate", "*", "Solid", "Shell", "Tetra", "Quad", "Hex",
    "Penta", "Triangle", "Bar", "*", "Elem. Angle Length", "Reversed solid", "Connectivity", "*", "Script",
    "Script-2", "*", "X coordinate-2", "Y coordinate-2", "Z coordinate-2", "X Surface", "Y Surface", "Z Surface",
    "Shell-8node"};
constexpr std::array<const char*, 6> kModesJa = {"全体", "追加", "抜出し", "*", "除外", "全体除外"};
constexpr std::array<const char*, 6> kModesEn = {"Whole", "Add", "Sel.", "*", "Del. ", "Del. Whole"};

}  // namespace

std::vector<std::string> criterion_list(int kk) {
  std::vector<std::string> t(39);
  // Named sets are offered only when the model has some; otherwise position 0 is a separator,
  // which the element filter refuses.
  t[0] = set_count <= 0 ? std::string(kSeparator) : ui_english ? std::string("Node_Elem_Set") : J("節点・要素セット");
  t[1] = kSeparator;
  for (std::size_t p = 2; p <= 38; ++p) t[p] = J(kJapanese[p - 2]);
  if (!TForm1::face_p.Visible) t[35] = t[36] = t[37] = "*";
  if (kk == 2) t[21] = "*";
  if (kk == 3) t[19] = t[20] = t[21] = "*";
  if (ui_english)
    for (std::size_t p = 2; p <= 38; ++p) t[p] = kEnglish[p - 2];
  // Done last, so that the "*" entries from the tables and those put in above get the same
  // separator text.
  for (std::string& s : t)
    if (s == "*") s = kSeparator;
  return t;
}

void combo_set_nen(int kk) {
  // Filling the lists can disturb the text of column 1, so it is kept here and put back at the
  // end.
  const std::string first = ComboBox_1.Text;
  std::vector<std::string> items;
  for (const std::string& s : criterion_list(kk)) items.push_back(platform::cp932_to_utf8(s));
  std::vector<std::string> modes;
  for (const char* m : ui_english ? kModesEn : kModesJa) modes.emplace_back(m);
  for (int k = 1; k <= kStripColumns; ++k) {
    const StripColumn c = strip_column(k);
    c.criterion.Items = items;
    c.mode.Items = modes;
    c.sets.Items = TForm1::Combo_NE.Items;
  }
  if (ComboBox_1.Text != first) ComboBox_1.Text = first;
}

void combo_set_mac() {
  for (int k = 1; k <= kStripColumns; ++k) {
    platform::ComboBox& box = strip_column(k).criterion;
    std::string t = strip::text_of(box);
    if (scr_file_count <= 1 && t == J("スクリプト実行後-2")) t = J("スクリプト実行後");
    if (!TForm1::face_p.Visible && scr_provisional == 0 && strip::bytes_at(t, 7, J("表面")) && t.size() >= 13)
      t = t.substr(0, 6) + t.substr(t.size() - 7);
    box.Text = platform::cp932_to_utf8(t);
  }
}

void form4_cut_elem() {
  const std::string cut = J("要素番号で選択");
  for (int k = 1; k <= kStripColumns; ++k) {
    platform::ComboBox& box = strip_column(k).criterion;
    if (words::begins(strip::text_of(box), cut)) box.Text = platform::cp932_to_utf8(cut);
  }
}

}  // namespace rv::TForm4

namespace rv::TForm3 {

// A positive m acts only while the coordinate panel is pure red or blue. A column without a
// coordinate criterion is left alone.
void set_ent_f(int m) {
  const platform::TColor c = TForm1::j_panel.Color;
  if (m > 0 && c != platform::rgb(255, 0, 0) && c != platform::rgb(0, 0, 255)) return;
  const int k = m < 0 ? -m : m;
  if (k < 1 || k > TForm4::kStripColumns) return;
  const TForm4::StripColumn col = TForm4::strip_column(k);
  if (!words::begins(strip::text_of(col.criterion), words::J("座標"))) return;
  TForm4::Form.Color = TForm1::j_Panel_2.Color;
  for (platform::Widget* w : {static_cast<platform::Widget*>(&col.criterion), static_cast<platform::Widget*>(&col.lower),
                              static_cast<platform::Widget*>(&col.upper), static_cast<platform::Widget*>(&col.step),
                              static_cast<platform::Widget*>(&col.mode)})
    w->Font.Color = c;
  col.buttons.Color = c;
}

void set_ent_f_reset() {
  // The negative numbers force the colouring, so columns coloured earlier also follow the panel
  // when it is neither red nor blue.
  for (int k = 1; k <= TForm4::kStripColumns; ++k) set_ent_f(-k);
}

}  // namespace rv::TForm3
