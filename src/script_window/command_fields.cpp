/*
 * Turns the command word of the input row into a choice of up to twelve input fields and places
 * those fields on the row. Text_Box_set converts the box text to CP932, command_fields tries the
 * rule groups in order until one matches, and Text_Set turns the resulting pattern into widths,
 * gaps and markers. The special layouts for ELF words and comments come last, because they move or
 * widen fields that Text_Set has just placed. While ui_busy is set, the row is left as it stands.
 * Field numbers run from 1, while the pattern's characters are indexed from 0.
 */
#include "script_window/command_fields.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "interpreter/words.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/widget_edges.h"
#include "script_window/script_window.h"
#include "script_window/script_window_services.h"
#include "shell/ui_flags.h"

namespace rv::TForm2 {

namespace {

using words::J;
using platform::right;

constexpr int kHiddenSlot = 20;
constexpr int kGap = 12;
constexpr int kGapTenth = 18;
// Taken off the row only when all twelve fields show; the rest is divided by eleven, and the
// twelfth field gets what remains at the right edge.
constexpr int kAllFieldsMargin = 27;
constexpr int kCommentWidth = 330;
constexpr int kCbuttonGap = 70;
constexpr platform::TColor kMarkerColour = platform::rgb(255, 205, 205);

// Field numbers must lie in 1..12, as each one indexes the string directly; fields({1, 3}) gives
// "101000000000".
std::string fields(std::initializer_list<int> shown) {
  std::string p(12, '0');
  for (int k : shown) p[static_cast<std::size_t>(k - 1)] = '1';
  return p;
}
// Both ends are included, and `more` adds single fields outside the run: range(1, 3, {5, 6}) gives
// "111011000000".
std::string range(int from, int to, std::initializer_list<int> more = {}) {
  std::string p(12, '0');
  for (int k = from; k <= to; ++k) p[static_cast<std::size_t>(k - 1)] = '1';
  for (int k : more) p[static_cast<std::size_t>(k - 1)] = '1';
  return p;
}

// T is the word as given and t its lower-case copy. T is a reference, so a Word must not outlive
// the string it was built from. is, b and e respect case; lb and lis look at t and therefore need
// lower-case literals. has lowers its literal as well, so that both sides have gone through the
// same conversion.
struct Word {
  const std::string& T;
  std::string t;
  bool is(const char* lit) const { return T == J(lit); }
  bool b(const char* lit) const { return words::begins(T, J(lit)); }
  bool e(const char* lit) const { return words::ends(T, J(lit)); }
  bool lb(const char* lit) const { return words::begins(t, lit); }
  bool lis(const char* lit) const { return t == lit; }
  bool has(const char* lit) const { return t.find(words::lower(J(lit))) != std::string::npos; }
};

FieldChoice shown(std::string pattern) { return {true, std::move(pattern), false, false}; }

// Rules 20 and 21: the parameter and "node..." words; no match goes on with rule 22.
bool parameter_and_node_words(const Word& w, FieldChoice& out) {
  // Sizes are CP932 bytes, two for each full-width character: "パラメータ" has 10 and takes fields 1 to
  // 3 at once, while "パラメータ変更" has 14 and goes on to the tests below.
  if (w.b("パラメ") || w.lb("paramet")) {
    if (w.T.size() <= 12) return out = shown(range(1, 3)), true;
    if (w.has("変更") || w.has("change")) return out = shown(range(1, 10, {12})), true;
    if (w.e("名")) return out = shown(fields({1})), true;
    if (w.e("警告")) return out = shown(fields({1, 2})), true;
    if (w.e("図示")) return out = shown(range(1, 11)), true;
  }
  // A bare "node" was already taken by rules_1_to_19 and does not get here; "nodecompress" does
  // and is given fields 1 to 3, 5 and 6.
  if (w.lb("node")) {
    if (w.has("compre")) return out = shown(range(1, 3, {5, 6})), true;
    if (w.has("copy")) return out = shown(range(1, 12)), true;
    if (w.has("sel")) return out = shown(range(1, 9)), true;
    if (w.has("del")) return out = shown(range(1, 3)), true;
    if (w.has("fil")) return out = shown(range(1, 9, {12})), true;
    if (w.has("mer")) return out = shown(fields({1, 2})), true;
  }
  return false;
}

// Has to run before parameter_and_node_words: "パラメータフ" is 12 bytes long and would otherwise fall
// under the wider "パラメ" test and show three fields instead of one.
FieldChoice rules_1_to_19(const Word& w) {
  if (!w.T.empty() && w.T[0] == '!') return shown(fields({1}));
  if (w.lb("loop")) return shown(range(1, 3));
  if (w.lis("nodecopy") || w.lis("if") || w.is("節点のコピー") || w.is("節点コピー") || w.is("吸熱管"))
    return shown(range(1, 12));
  if (w.is("節点") || w.lis("node")) return shown(range(1, 12));
  if (w.b("アイ")) return shown(range(1, 4));
  if (w.b("パラメータフ")) return shown(fields({1}));
  // Twelve zeros still count as a match: the row is laid out with no field at all, whereas an
  // unmatched word keeps the former row.
  if (w.b("出力メ")) return shown(std::string(12, '0'));
  if (w.b("要素並")) return shown(range(1, 3));
  if (w.b("拘束") || w.b("節点拘束")) return shown(fields({1}));
  if (w.b("節点移動")) return shown(fields({1, 2}));
  if (w.b("描画") || w.lis("draw")) return shown(fields({1}));
  if (w.b("スム")) return shown(range(1, 9));
  if (w.is("節点番号圧縮")) return shown(range(1, 3, {5, 6}));
  if (w.is("定数置換") || w.is("要素角度チェック")) return shown(fields({1, 2}));
  if (w.is("定数設定")) return shown(range(1, 3));
  if (w.is("対称コピー")) return shown(range(1, 6));
  if (w.lb("change_para") || w.lb("changepara")) return shown(range(1, 8));
  if (w.lb("changed_para") || w.lb("changedpara")) return shown(fields({1, 2}));
  if (w.is("部位設定キー")) return shown(range(1, 8));
  return {};
}

FieldChoice rules_22_to_42(const Word& w) {
  if (w.b("節点") && w.e("補間")) return shown(range(1, 9, {12}));
  if (w.b("輪郭") && w.e("補間")) return shown(range(1, 6, {10, 11}));
  if (w.e("分割数")) return shown(range(1, 4, {6}));
  if (w.lb("rcover") && words::ends(w.t, "ij")) return shown(range(1, 4, {6}));
  if (w.lis("rcover") || w.e("カバー")) return shown(range(1, 12));
  if (w.b("変数") || w.lis("temp")) return shown(range(1, 11));
  if (w.b("要素属性") || w.b("属性") || w.b("材料") || w.b("要素タイプ") || w.lb("rea") || w.lb("mat") ||
      w.lb("typ"))
    return shown(range(1, 3));
  if (w.is("節点削除") || w.is("要素削除") || w.lis("elemde")) return shown(range(1, 3));
  if (w.b("円筒") || w.lb("cyl")) return shown(range(1, 6));
  if (w.b("全体") || w.lb("glob")) return shown(std::string(12, '0'));
  if (w.is("要素のコピー") || w.is("要素コピー") || w.lis("elemco")) return shown(range(1, 7));
  if (w.b("項目")) return shown(range(1, 4));
  if (w.is("配列定義") || w.is("配列並替")) return shown(range(1, 4));
  if (w.b("選択許容") || w.b("座標許容")) return shown(fields({1, 3}));
  // A bare "elem" or "elemsel" contains neither part and goes on to rules_43_to_61.
  if (w.lb("elem")) {
    if (w.has("copy")) return shown(range(1, 6));
    if (w.has("del")) return shown(range(1, 3));
  }
  if (w.is("データバージョン") || w.b("スクリプトバ")) return shown(fields({1}));
  if (w.is("スクリプトコマンド")) return shown(range(1, 8));
  if (w.b("球座標")) return shown(range(1, 3));
  if (w.is("節点座標補間")) return shown(range(1, 4));
  if (w.is("補間座標系") || w.is("最短補間")) return shown(fields({1}));
  if (w.is("ファイル名変更")) return shown(fields({1, 2}));
  return {};
}

FieldChoice rules_43_to_61(const Word& w) {
  // Tested on the word as typed, so a lower-case "elf" at the end does not match.
  if (w.e("ELF")) {
    FieldChoice c = shown(range(1, 3));
    c.elf = true;
    return c;
  }
  if (w.is("要素") || w.lis("elem")) return shown(range(1, 8));
  if (w.is("節点選択") || w.lb("nodese")) return shown(range(1, 9));
  if (w.is("要素選択") || w.lb("elemse")) return shown(range(1, 7));
  if (w.is("節点出力")) return shown(range(1, 5));
  if (w.is("節点番号出力") || w.is("要素出力")) return shown(fields({1, 2}));
  if (w.is("宣言") || w.is("出力") || w.lis("output")) return shown(fields({1}));
  if (w.is("要素出力カード")) return shown(fields({1, 2, 5}));
  if (w.is("節点出力カード") || w.is("文字列")) return shown(fields({1, 2}));
  if (w.is("データ拡張子")) return shown(fields({1}));
  if (w.is("フィン作成")) return shown(range(4, 9, {1, 2}));
  if (w.is("要素マージ")) return shown(range(1, 5));
  if (w.is("節点マージ") || w.is("重複節点削除") || w.is("重複節点処理") || w.is("ファイル入力"))
    return shown(fields({1, 2}));
  if (w.is("計算ソフト") || w.lis("solver")) return shown(range(1, 7));
  if (w.is("桁設定")) return shown(fields({1, 2, 4}));
  if (w.lis("goto")) return shown(fields({1}));
  if (w.lis("quit") || w.lis("end") || w.lis("mend")) return shown(std::string(12, '0'));
  if (w.is("警告表示") || w.b("エラ") || w.is("高速処理")) return shown(fields({1}));
  if (w.is("コメント")) {
    FieldChoice c = shown(fields({1}));
    c.comment = true;
    return c;
  }
  return {};
}

// Index 0 is a null placeholder that makes the index equal the field number; loops over the result
// must start at 1.
std::array<platform::Edit*, 13> input_fields() {
  return {nullptr, &Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12};
}

// ELF mode: the three parts of the material code stand in for field 1.
void lay_out_elf() {
  // Relies on the places Text_Set has just given Edit1 and Edit3, so it has to run after it.
  ELF_Real_1.Top = ELF_REAL_2.Top = ELF_REAL_3.Top = script_combo.Top;
  ELF_Real_1.Left = Edit1.Left;
  ELF_REAL_2.Left = right(ELF_Real_1);
  ELF_REAL_3.Left = right(ELF_REAL_2);
  const std::string code = Edit1.Text;
  // A code of four or five characters is split: "123AR" becomes "123", "A" and "R". A shorter one
  // leaves the boxes' texts as they were, and a longer one leaves the third box empty.
  if (code.size() >= 4) {
    ELF_Real_1.Text = code.substr(0, 3);
    ELF_REAL_2.Text = code.substr(3, 1);
    ELF_REAL_3.Text = code.size() == 5 ? code.substr(4, 1) : std::string();
  }
  const int end = Edit3.Left;
  Edit2.Left = right(ELF_REAL_3);
  // Field 2 fills the room between the third box and field 3; if the boxes already reach past
  // Edit3, its width becomes 0 instead of negative.
  Edit2.Width = std::max(end - Edit2.Left, 0);
  Edit1.Hide();
  ELF_Real_1.Show();
  ELF_REAL_2.Show();
  ELF_REAL_3.Show();
}

}  // namespace

// The first match wins and the groups overlap, so moving a rule can change the fields of words
// that fit more than one.
FieldChoice command_fields(const std::string& word) {
  const Word w{word, words::lower(word)};
  if (FieldChoice c = rules_1_to_19(w); c.matched) return c;
  FieldChoice c;
  if (parameter_and_node_words(w, c)) return c;
  if (c = rules_22_to_42(w); c.matched) return c;
  return rules_43_to_61(w);
}

void Text_Box_set() {
  const FieldChoice c = command_fields(platform::utf8_to_cp932(script_combo.Text));
  if (!c.matched) return;
  Text_Set(c.pattern, "");
  // Text_Set reports nothing back when it refuses to work, so the flag is tested again; otherwise
  // the ELF boxes or the wide comment field would be laid over a row that was not placed.
  if (ui_busy) return;
  if (c.elf) lay_out_elf();
  if (c.comment) Edit1.Width = kCommentWidth;
}

void Text_Set(const std::string& pattern, const std::string& buf) {
  if (ui_busy) return;
  const auto f = input_fields();
  // Boxes and markers left from the previous word go first, since the new word may not use them.
  for (platform::Widget* w : {static_cast<platform::Widget*>(&edit_check_ue), static_cast<platform::Widget*>(&Edit_check_NK),
                              static_cast<platform::Widget*>(&Edit_check_sita), static_cast<platform::Widget*>(&edit_bnum),
                              static_cast<platform::Widget*>(&ej3), static_cast<platform::Widget*>(&ej6),
                              static_cast<platform::Widget*>(&ej9), static_cast<platform::Widget*>(&ELF_Real_1),
                              static_cast<platform::Widget*>(&ELF_REAL_2), static_cast<platform::Widget*>(&ELF_REAL_3)})
    w->Hide();
  for (int k = 1; k <= 12; ++k) f[k]->Hide();
  // Makes sure that Panels[0] exists before its text is set.
  if (StatusBar1.Panels.empty()) StatusBar1.Panels.push_back({});
  StatusBar1.Panels[0].Text = " " + platform::cp932_to_utf8(buf);

  std::array<bool, 13> show{};
  int L = 0;
  for (int k = 1; k <= 12; ++k) {
    // A pattern shorter than twelve characters hides the remaining fields. L ends up as the last
    // shown field, or 0 if there is none.
    show[k] = k <= static_cast<int>(pattern.size()) && pattern[static_cast<std::size_t>(k - 1)] == '1';
    if (show[k]) L = k;
  }
  std::array<int, 13> width{}, gap{};
  width.fill(kHiddenSlot);
  const int code = TForm3::define_dd(platform::utf8_to_cp932(script_combo.Text));
  // Each decimal digit names a field that is followed by a gap, with 0 standing for field 10: 630
  // sets gap[3] and gap[6] to 12 and gap[10] to 18. A code of zero or below sets none.
  for (int c = code; c > 0; c /= 10) {
    const int d = c % 10;
    if (d == 0) gap[10] = kGapTenth;
    else gap[d] = kGap;
  }
  // Only hidden fields before the last shown one use up room; those after L are not counted.
  int visible = 0, H = 0;
  for (int k = 1; k <= L; ++k) {
    if (show[k]) ++visible;
    else H += kHiddenSlot;
  }
  for (int k = 1; k <= 10; ++k)
    if (!show[k]) gap[k] = 0;  // no gap, and no marker, after a hidden field
  int G = 0;
  for (int k = 1; k <= std::min(L, 10); ++k) G += gap[k];
  const int R = right(List_Shori_File) - right(script_combo);
  const bool all = std::count(show.begin() + 1, show.end(), true) == 12;
  // With fields 1 to 3, 5 and 6 shown, a gap after field 3 and R = 632, G is 12 and H is 20 for
  // field 4, so each field gets (632 - 12 - 20) / 5 = 120. The max keeps an all-hidden pattern
  // from dividing by zero.
  const int w = all ? (R - G - kAllFieldsMargin) / 11 : (R - G - H) / std::max(visible, 1);
  for (int k = 1; k <= 12; ++k) width[k] = show[k] ? w : kHiddenSlot;
  Edit1.Left = right(script_combo);
  // Widths have to be set before positions, because each field starts from the right edge of the
  // one before it. Field 12 follows field 11 without a gap.
  for (int k = 1; k <= 12; ++k) f[k]->Width = width[k];
  for (int k = 1; k <= 10; ++k) f[k + 1]->Left = right(*f[k]) + gap[k];
  Edit12.Left = right(Edit11);

  Button1.Left = right(List_Shori_File) - Button1.Width;
  // The button stands 70 left of Button1 but stays at least 20 clear of Replace_b; when the row is
  // too narrow for both, it is hidden.
  cbutton.Left = std::max(Button1.Left - cbutton.Width - kCbuttonGap, right(Replace_b) + 20);
  cbutton.Visible = right(cbutton) < Button1.Left;
  edit_bnum.Width = edit_check_ue.Width + 2;
  edit_bnum.Left = Button1.Left - edit_bnum.Width;

  // Stretching the last shown field to the right edge absorbs the remainder of the integer
  // division, and with all twelve shown it gives field 12 its final width.
  if (L >= 1) f[L]->Width = std::max(right(List_Shori_File) - gap[L] - f[L]->Left, 0);
  for (int k = 1; k <= 12; ++k) {
    f[k]->Visible = show[k];
    f[k]->Height = script_combo.Height;
  }
  platform::Panel* markers[] = {&ej3, &ej6, &ej9};
  int used = 0, x = Edit1.Left;
  // The three markers go to the first three gaps from the left; a further gap stays without a
  // number. x is the end of gap k, so x - gap[k] is where its marker begins.
  for (int k = 1; k <= 10; ++k) {
    x += width[k] + gap[k];
    if (gap[k] == 0 || used == 3) continue;
    platform::Panel& m = *markers[used++];
    m.Caption = std::to_string(k);
    m.Left = x - gap[k];
    m.Width = gap[k];
    m.Top = Edit1.Top;
    m.Show();
  }
  platform::ProcessMessages();
  Edit_Num.Height = Edit_Tikan.Height = kensaku_combo_2.Height;
  // Done after the pending messages, which may still change the combo's height. settle_row
  // compares ej3's height with the combo's to decide whether the layout has settled.
  for (platform::Panel* m : markers) {
    m->Color = kMarkerColour;
    m->Height = script_combo.Height;
  }
}

}  // namespace rv::TForm2
