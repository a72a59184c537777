/*
 * Drives a palette of command words: three lists side by side, filled from one of three pages.
 * Guido finds the page from a key or the start of a command word and lays the panel out, the page
 * buttons choose it directly, and a double click or guido_button puts the chosen word into the
 * command box. The state is kept in the widgets themselves: a white button font marks the current
 * page, a non-white list colour the list last clicked. Changing those colours for looks alone
 * would break guide_page and guido_buttonClick.
 */
#include "script_window/guide_panel.h"

#include <array>
#include <string>
#include <vector>

#include "interpreter/words.h"
#include "platform/encoding.h"
#include "platform/widget_edges.h"
#include "script_window/command_fields.h"
#include "script_window/command_picker.h"
#include "script_window/script_window.h"

namespace rv::TForm2 {

namespace {

using platform::rgb;
using platform::TColor;
using words::J;

constexpr TColor kOuter = rgb(135, 135, 205);
constexpr TColor kCore = rgb(205, 225, 245);
constexpr int kCoreWidth = 350;

// The order fixes the numbering: entry 0 is list 1, and the same index picks its colours in
// kListColour and kListText.
std::array<platform::ListBox*, 3> lists() { return {&ListGuide_1, &ListGuide_2, &ListGuide_3}; }
std::array<platform::Panel*, 3> page_buttons() { return {&G_ptn_1, &G_Ptn_2, &G_Ptn_3}; }

using Page = std::array<std::vector<std::string>, 3>;

Page page_words(int page) {
  switch (page) {
    case 1:
      return {{{"節点", "節点コピー", "節点補間", "節点選択", "節点削除"},
               {"節点マージ", "節点移動", "最短補間", "全体系", "円筒系"},
               {"節点出力", "節点出力カード", "出力", "桁設定", "スクリプトバージョン"}}};
    case 2:
      return {{{"要素", "要素コピー", " ", "要素選択", "要素削除"},
               {"属性番号", "材料番号", "要素タイプ番号", "全体系", "円筒系"},
               {"要素出力", "要素出力カード", "出力", "", "節点番号圧縮"}}};
    default: {
      Page p{{{"パラメータ", "パラメータ変更", "パラメータファイル名", "パラメータ図示", "パラメータ警告"},
              {"項目設定", "計算ソフト", " ", "配列定義", "配列並替"},
              {"ファイル入力", "ファイル名変更", "エラー表示", "Rカバー分割数", "Rカバー"}}};
      // Read when the page is built, so a later change of tandoku_post shows only once page 3 is
      // filled again.
      if (tandoku_post.Checked) p[2] = {"ファイル入力", "エラー表示", "描画", "ボタン名", "アイテム"};
      return p;
    }
  }
}

// Indexed by page number, so entry 0 is a filler; the two list tables below start at 0 for list 1.
constexpr std::array<TColor, 4> kPageColour = {0, rgb(100, 0, 0), rgb(0, 100, 0), rgb(30, 30, 30)};
constexpr std::array<TColor, 3> kListColour = {rgb(195, 235, 255), rgb(195, 255, 195), rgb(255, 235, 195)};
constexpr std::array<TColor, 3> kListText = {platform::clBlue, rgb(0, 125, 0), platform::clRed};

std::string chosen_word(const platform::ListBox& list) {
  // An index of -1, no selection, gives an empty word.
  const int i = list.ItemIndex;
  return i >= 0 && i < static_cast<int>(list.Items.size()) ? list.Items[static_cast<std::size_t>(i)] : std::string();
}

// The word into the command box, when the picker knows it.
void take_word(const std::string& word) {
  // The lists hold UTF-8 while Input_Check expects CP932, so only the test gets the converted
  // word.
  if (!Input_Check(platform::utf8_to_cp932(word))) return;
  script_combo.Text = word;
  Text_Box_set();
}

// The page a key chooses, 0 for none; later rules override earlier ones.
int page_of_key(const std::string& key) {
  // Compares the whole key: "n" matches, "no" does not.
  auto any = [&](std::initializer_list<const char*> keys) {
    for (const char* k : keys)
      if (key == J(k)) return true;
    return false;
  };
  int page = 0;
  if (any({"円", "全", "s", "n", "節", "ス", "桁", "出"})) page = 1;
  if (any({"y", "e", "要", "z", "j", "属", "材"})) page = 2;
  // This rule also looks at the first letter alone, so "rc" and "Re" lead to page 3 too.
  if (any({"r", "Ｒ"}) || (!key.empty() && (key[0] == 'r' || key[0] == 'R'))) page = 3;
  if (any({"p", "パ", "項", "f", "フ", "k", "計", "配", "ボ", "ア", "描"})) page = 3;
  return page;
}

void lay_out_panel() {
  Edit19.Left = 1;
  Edit19.Top = ListGuide_1.Top;
  Edit19.Color = platform::clWhite;
  Edit19.Font = ListGuide_3.Font;
  int x = Edit19.Left;
  for (platform::Panel* b : page_buttons()) {
    b->Left = x;
    b->Top = platform::bottom(ListGuide_1) - 1 - b->Height;
    x += b->Width;
  }
  // x now lies at the right edge of the third button; guido_button fills what is left up to the
  // edge of Edit19, or is 1 wide if nothing is left.
  guido_button.Left = x;
  guido_button.Top = G_ptn_1.Top;
  guido_button.Height = G_ptn_1.Height;
  guido_button.Width = std::max(platform::right(Edit19) - x, 1);
  Guide_close.Left = 1;
  Guide_close.Width = guido_button.Width;
  Guide_close.Height = guido_button.Height;
  Guide_close.Color = kCore;
  Guid_Panel_core.Width = kCoreWidth;
  // The lists are placed from right to left, each against the one before. With lists 110 wide, the
  // left edges are 350 - 1 - 110 = 239, then 129 and 19.
  ListGuide_3.Left = Guid_Panel_core.Width - 1 - ListGuide_3.Width;
  ListGuide_2.Left = ListGuide_3.Left - ListGuide_2.Width;
  ListGuide_1.Left = ListGuide_2.Left - ListGuide_1.Width;
  // The core gets the same margin on both sides. The width has to be set before Left, which is
  // worked out from the right edge.
  Guid_paneL.Width = Guid_Panel_core.Width + 2 * Guid_Panel_core.Left;
  Guid_paneL.Left = platform::right(ListBox_Process) - 25 - Guid_paneL.Width;
  if (g_hyouji.Checked) Guid_paneL.Show();
}

}  // namespace

int guide_page() {
  for (std::size_t k = 0; k < 3; ++k)
    if (page_buttons()[k]->Font.Color == platform::clWhite) return static_cast<int>(k) + 1;
  return 0;
}

// A positive k fills the page and shows guido_button; a negative one fills the same page without
// showing the button. Zero refills the page on screen, recognised by the first word of list 1, and
// stops if that word is none of the three.
void Guido_ptn(int k) {
  for (platform::Panel* b : page_buttons()) {
    b->Font.Color = platform::clGray;
    b->Color = Guid_Panel_core.Color;
  }
  for (platform::ListBox* l : lists()) {
    l->ItemIndex = -1;
    l->Color = platform::clWhite;
  }
  if (k == 0) {
    const std::string first = ListGuide_1.Items.empty() ? std::string() : ListGuide_1.Items[0];
    if (first == "節点") k = -1;
    else if (first == "要素") k = -2;
    else if (first == "パラメータ") k = -3;
    else return;
  }
  const int page = std::abs(k);
  if (page < 1 || page > 3) return;
  const Page words = page_words(page);
  for (std::size_t l = 0; l < 3; ++l) lists()[l]->Items = words[l];
  platform::Panel& b = *page_buttons()[static_cast<std::size_t>(page - 1)];
  b.Font.Color = platform::clWhite;
  b.Color = kPageColour[static_cast<std::size_t>(page)];
  if (k > 0) guido_button.Show();
}

void Guido(const std::string& buf) {
  std::string key = buf;
  // After "*" two bytes are kept: one double-byte character or two ASCII letters. "*節点" becomes
  // "節" and opens page 1; "*" alone becomes empty and opens none.
  if (words::begins(key, "*")) key = key.substr(1, 2);
  const int page = page_of_key(key);
  // A key without a page leaves the words and the layout alone; only the colours below are set
  // again.
  if (page > 0) {
    Guido_ptn(page);
    lay_out_panel();
  }
  Guid_Panel_core.Color = kCore;
  Guid_paneL.Color = kOuter;
  guido_button.Color = kOuter;
  guido_button.Font.Color = platform::clBlack;
}

void ListGuideClick(int k) {
  if (k < 1 || k > 3) return;
  const auto K = static_cast<std::size_t>(k - 1);
  for (std::size_t l = 0; l < 3; ++l)
    if (l != K) {
      lists()[l]->ItemIndex = -1;
      lists()[l]->Color = platform::clWhite;
    }
  // This is now the one list that is not white, which is how guido_buttonClick finds it.
  lists()[K]->Color = kListColour[K];
  guido_button.Color = kListColour[K];
  guido_button.Font.Color = kListText[K];
  Edit19.Text = chosen_word(*lists()[K]);
  Edit19.Color = kListColour[K];
  Edit19.Show();
}

void ListGuideDblClick(int k) {
  if (k >= 1 && k <= 3) take_word(chosen_word(*lists()[static_cast<std::size_t>(k - 1)]));
}

void guido_buttonClick() {
  for (platform::ListBox* l : lists())
    if (l->Color != platform::clWhite) {
      take_word(chosen_word(*l));
      return;
    }
}

void Guide_closeClick() { Guid_paneL.Hide(); }

void g_hyoujiClick() {
  // Does not open the panel itself: lay_out_panel shows it when Guido next finds a page. Hiding,
  // in ghi_hyoujiClick, takes effect at once.
  g_hyouji.Checked = true;
  ghi_hyouji.Checked = false;
}

void ghi_hyoujiClick() {
  ghi_hyouji.Checked = true;
  g_hyouji.Checked = false;
  Guid_paneL.Hide();
}

void guide_on_change() {
  if (!Form.Visible) return;
  const std::string& t = Edit_Num.Text;
  // At most six digits keep std::stoi in range, and without a sign the cast to an unsigned index
  // cannot wrap.
  if (t.empty() || t.size() > 6 || t.find_first_not_of("0123456789") != std::string::npos) return;
  const std::size_t a = static_cast<std::size_t>(std::stoi(t));
  if (a >= memo_macro.Lines.size()) return;
  // One character: one byte, or the two bytes of a double-byte character.
  const std::string line = platform::utf8_to_cp932(memo_macro.Lines[a]);
  // The lead-byte test tells a double-byte character from two ASCII letters: "ab" starts with 0x61
  // and is refused, while a line "E" passes, is lowered to "e" and opens page 2.
  const bool one = line.size() == 1 || (line.size() == 2 && static_cast<unsigned char>(line[0]) >= 0x81);
  if (one) Guido(words::lower(line));
}

void wire_guide_panel() {
  for (int k = 1; k <= 3; ++k) {
    platform::ListBox& l = *lists()[static_cast<std::size_t>(k - 1)];
    // k is captured by value because the handlers run after the loop has ended.
    l.OnClick = [k](platform::Widget&) { ListGuideClick(k); };
    l.OnDblClick = [k](platform::Widget&) { ListGuideDblClick(k); };
    page_buttons()[static_cast<std::size_t>(k - 1)]->OnClick = [k](platform::Widget&) { Guido_ptn(k); };
  }
  guido_button.OnClick = [](platform::Widget&) { guido_buttonClick(); };
  Guide_close.OnClick = [](platform::Widget&) { Guide_closeClick(); };
  g_hyouji.OnClick = [](platform::Widget&) { g_hyoujiClick(); };
  ghi_hyouji.OnClick = [](platform::Widget&) { ghi_hyoujiClick(); };
}

}  // namespace rv::TForm2
