/*
 * Answers small questions for the script window: which field code belongs to a command word,
 * whether the two pick boxes form a known command, what the next quit number is, and whether a
 * path lies in a programs folder. Command words are compared as bytes in the script's own
 * encoding, so pick_check converts the UTF-8 widget texts before comparing. The quit number is
 * kept only in the texts of its two boxes.
 */
#include "script_window/script_window_services.h"

#include <algorithm>

#include "interpreter/words.h"
#include "platform/encoding.h"
#include "script_window/script_window.h"
#include "shell/text_checks.h"

namespace rv {

namespace {

using platform::rgb;
using words::J;

// Programs folders are protected only on a Windows generation with user-account control;
// the program never runs on one.
constexpr bool kUserAccountControl = false;

bool one_of(const std::string& s, std::initializer_list<const char*> list) {
  return std::any_of(list.begin(), list.end(), [&](const char* item) { return s == J(item); });
}

// Bytes from .. from + 3 (numbered from 1) of `w` are the two-character literal.
bool bytes_at(const std::string& w, std::size_t from, const char* lit) {
  const std::string& l = J(lit);
  // The length test must come first, since compare throws when the start lies beyond the end. A
  // four-byte literal at 5 needs at least 8 bytes.
  return w.size() >= from - 1 + l.size() && w.compare(from - 1, l.size(), l) == 0;
}

// A digit box: its number, 0 when the text is not all digits.
int digit_box(const std::string& text) {
  // The limit of six characters also keeps stoi from overflowing.
  if (text.empty() || text.size() > 6 || !TForm1::Intcheck_s(text)) return 0;
  return std::stoi(text);
}

void colour_pick_panel(bool found) {
  const platform::TColor box = found ? rgb(210, 210, 255) : platform::clWhite;
  TForm2::ComboBo_1.Color = TForm2::ComboBo_2.Color = box;
  TForm2::pick_panel.Color = found ? rgb(205, 225, 245) : rgb(225, 225, 225);
  TForm2::pick_panel_Core.Color = found ? rgb(165, 175, 255) : TForm2::pick_panel.Color;
  TForm2::Pick_button.Color = found ? TForm2::ComboBo_1.Color : TForm2::pick_panel.Color;
  TForm2::Pick_button.BevelWidth = found ? 2 : 1;
}

// The pick panel in one row: the two boxes, the button and the (hidden) field marker.
void lay_out_pick_panel() {
  TForm2::ComboBo_2.Left = TForm2::ComboBo_1.Left + TForm2::ComboBo_1.Width + 2;
  TForm2::Pick_button.Left = TForm2::ComboBo_2.Left + TForm2::ComboBo_2.Width + 2;
  TForm2::edit_check_ue.Left = TForm2::Pick_button.Left + TForm2::Pick_button.Width + 2;
  TForm2::ComboBo_2.Top = TForm2::Pick_button.Top = TForm2::edit_check_ue.Top = TForm2::ComboBo_1.Top;
  TForm2::edit_check_ue.Hide();
}

}  // namespace

// The first matching test wins, so their order is part of the result: a word starting with
// "nodeco" that also contains "outpu" gives 2, not 258. A word that matches nothing gives 369.
int TForm3::define_dd(const std::string& buf) {
  const std::string lw = words::lower(buf);
  const std::string l6 = lw.substr(0, 6);
  const bool kaba = bytes_at(buf, 2, "カバ") || bytes_at(buf, 3, "カバ");
  if (one_of(buf, {"節点選択", "要素選択"}) || l6 == "nodese" || l6 == "elemse") return 258;
  if (one_of(buf, {"全体系", "円筒系", "円筒座標"}) || l6 == "grobal" || l6 == "global") return 36;
  if (buf == J("桁設定")) return 4;
  if (one_of(buf, {"要素", "節点"}) || lw == "element" || lw == "node") return 48;
  if (one_of(buf, {"変数", "パラメータ", "パラメータ警告"}) || lw == "temp") return 258;
  if (bytes_at(buf, 5, "削除") || l6 == "nodede" || l6 == "elemde") return 1;
  if (l6 == "parame") return 258;
  if (bytes_at(buf, 5, "出力") || lw.find("outpu") != std::string::npos) return 2;
  if (lw == "if") return 135;
  // Must stay ahead of the general kaba case, which would otherwise return 479.
  if (kaba && words::ends(buf, J("分割数"))) return 2;
  if (kaba) return 479;
  if (words::begins(buf, J("節点コ")) || words::begins(buf, J("節点のコ")) || l6 == "nodeco") return 258;
  if (words::begins(buf, J("節点補")) || l6 == "nodefi") return 368;
  if (words::begins(buf, J("要素コ")) || l6 == "elemco") return 246;
  if (words::begins(buf, J("節点マ")) || l6 == "nodeme") return 2;
  return 369;
}

int TForm3::pick_check() {
  const auto cp = [](const std::string& utf8) { return words::lower(platform::utf8_to_cp932(utf8)); };
  const std::string joined = cp(TForm2::ComboBo_1.Text + TForm2::ComboBo_2.Text);
  int found = -1;
  // Runs through the whole list, so the last of several equal entries is returned; -1 means none.
  for (std::size_t k = 0; k < TForm2::script_combo.Items.size(); ++k)
    if (cp(TForm2::script_combo.Items[k]) == joined) found = static_cast<int>(k);
  colour_pick_panel(found >= 0);
  lay_out_pick_panel();
  return found;
}

// Steps both boxes as one number, at least 1: 1 and 9 go up to 2 and 0, while 0 and 1 stay when
// lowered. Any j other than 1 or -1 resets to 1.
void TForm3::quit_up_doun(int j) {
  int number = 10 * digit_box(TForm2::quit_1kt.Text) + digit_box(TForm2::quit_2kt.Text);
  if (j == -1) number -= 1;
  else if (j == 1) number += 1;
  else number = 0;
  number = std::max(number, 1);
  const int tens = number / 10, units = number % 10;
  TForm2::quit_1kt.Text = std::to_string(tens);
  // From 100 on, the tens text becomes "10" or more and the selected index stays as it was.
  if (tens <= 9) TForm2::quit_1kt.ItemIndex = tens;
  TForm2::quit_2kt.Text = std::to_string(units);
}

bool TForm3::programs_folder_path(const std::string& buf) {
  if (buf.size() < 15) return false;
  const std::string l = words::lower(buf);
  // Allows for two to four characters before the folder name: in "c:\program files" it starts at
  // 3. The length test above keeps every start within the text.
  for (std::size_t from : {2u, 3u, 4u})
    if (l.compare(from, 13, "program files") == 0) return true;
  return false;
}

// With the constant false, the result is false for every path and the folder test is not run.
bool TForm3::progra_check(const std::string& buf) { return kUserAccountControl && programs_folder_path(buf); }

}  // namespace rv
