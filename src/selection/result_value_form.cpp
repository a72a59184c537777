/*
 * Fills the display value of every node from a result item or an expression and reports the
 * outcome as a message. Item 2 is first matched against the fixed result names and is tried as an
 * expression only when none fits. Values change only while the post-processing panel is shown;
 * otherwise the message says that the step was left out. The items of the statement are cp932 text
 * and the window texts are UTF-8, so text is converted whenever it crosses between them.
 */
#include "selection/result_value_form.h"

#include <cmath>

#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/mesh_text.h"
#include "platform/encoding.h"
#include "results/post_panel.h"
#include "selection/selection_list_window.h"
#include "selection/text_search.h"
#include "shell/model_tables.h"

namespace rv {
namespace {

using mesh::en;
using mesh::num;
using words::ends;
using words::J;

// Result code of item 2: 1-3 displacement, 4 temperature, 5-8 stresses (no values), 14 the
// displacement length; 0 none. A later rule wins over an earlier one.
int result_code(const std::string& raw) {
  const std::string w = words::lower(raw);
  int code = 0;
  if (w == "ux") code = 1;
  if (w == "uy") code = 2;
  if (w == "uz") code = 3;
  if (w == "n_tmp" || raw == J("温度")) code = 4;
  if (w == "sxx" || w == "sx") code = 5;
  if (w == "syy" || w == "sy") code = 6;
  if (w == "szz" || w == "sz") code = 7;
  // These rules look only at the ending, so longer names match too. Their order matters: "tx" ends
  // in x and gives 1, "tt" gives 14, and a word starting with "mi" gives 8 whatever it ends in.
  if (ends(w, "tx")) code = 1;
  if (ends(w, "ty")) code = 2;
  if (ends(w, "tz")) code = 3;
  if (ends(w, "t")) code = 14;
  if (raw == J("ミーゼス") || words::begins(w, "mi")) code = 8;
  return code;
}

// Item 3 as a data order of one or two of x, y, z.
bool data_order(const std::string& item) {
  const std::string w = words::lower(item);
  if (w.empty() || w.size() > 2) return false;
  return w.find_first_of("xyz") != std::string::npos;
}

void set_display_values(int code) {
  for (std::int32_t n = 1; n <= node_count; ++n) {
    // Code 14 takes the length of the first three columns, so (3, 4, 0) gives 5. Any other code is
    // used directly as the column number, so callers pass only 1 to 4 or 14.
    const double v = code == 14 ? std::sqrt(res_node_vec.at(n, 1) * res_node_vec.at(n, 1) +
                                            res_node_vec.at(n, 2) * res_node_vec.at(n, 2) +
                                            res_node_vec.at(n, 3) * res_node_vec.at(n, 3))
                                : res_node_vec.at(n, code);
    res_value[n] = static_cast<float>(v);
  }
}

// Upper case of a-z only; the second byte of a double-byte character may look like a-z and
// stays as it is.
std::string upper_ascii(std::string s) {
  for (std::size_t k = 0; k < s.size(); ++k) {
    const auto b = static_cast<unsigned char>(s[k]);
    // Steps over the second byte of a double-byte character, which would otherwise be changed when
    // it lies in the range of a-z.
    if (platform::is_cp932_lead(b)) ++k;
    else if (b >= 'a' && b <= 'z') s[k] = static_cast<char>(b - 'a' + 'A');
  }
  return s;
}

}  // namespace

bool TForm2::ux_set(const std::string& text) {
  if (text.empty()) return false;
  const std::string w = words::lower(text);
  // The list entries are UTF-8, so each is converted to cp932 before the comparison; empty entries
  // are skipped.
  for (const std::string& item : TForm11::post_koumoku_combo.Items)
    if (!item.empty() && words::lower(platform::utf8_to_cp932(item)) == w) return true;
  return false;
}

bool TForm2::Enzan_set(const std::string& text) {
  const auto has = [&](const char* word) { return TForm4::bufcheck_buf(text, word); };
  // Without "node" in the text only n_tmp can make it a per-node expression. The coordinate names
  // are accepted at any time, the remaining names only while the panel is shown.
  if (!has("node")) return has("n_tmp");
  if (has("nodex") || has("nodey") || has("nodez")) return true;
  if (!TForm11::Form.Visible) return false;
  for (const char* w : {"nodeux", "nodeuy", "nodeuz", "nodetx", "nodety", "nodetz", "nodett", "nodehx", "nodehy", "nodehz"})
    if (has(w)) return true;
  return false;
}

void TForm2::Set_nsel_Post(int i) {
  const std::string item2 = scr_field[2];
  const int iw = static_cast<int>(std::lround(scr_csys.kind));
  const int code = result_code(item2);
  // A text that already has a result code is never treated as an expression.
  const bool expression = code == 0 && Enzan_set(item2);
  // Kept because the caption written further down replaces it, and an expression gives it back at
  // the end.
  const std::string old_item = TForm11::post_koumoku_combo.Text;
  TForm6::Combo_nxyz.Color = platform::clWhite;
  const bool shown = TForm11::Form.Visible;
  std::string text;
  if ((code != 0 || expression) && shown) {
    bool order = false;
    if (data_order(scr_field[3])) {
      TForm6::Combo_nxyz.Text = platform::cp932_to_utf8(scr_field[3]);
      TForm6::Combo_nxyz.Color = platform::rgb(255, 210, 210);
      order = true;
    }
    const std::string caption = platform::cp932_to_utf8(upper_ascii(item2));
    TForm6::pk.Caption = TForm6::Panel20.Caption = caption;
    TForm11::post_koumoku_combo.Text = TForm6::post_koumoku_combo.Text = caption;
    bool done = false;
    std::string calc;
    if (expression) {
      done = TForm11::Enzan_atai_set(6);
      calc = done ? (en() ? "*Calculation has set* " : J("*演算設定完了* "))
                  : (en() ? J("ERROR　Setting of the calculation is not correct") : J("エラー演算設定に問題があります"));
    } else if ((code >= 1 && code <= 4) || code == 14) {
      // Codes 5 to 8 are recognised but do not come here, so done stays false and the message
      // reports an error.
      set_display_values(code);
      done = true;
      auto& panels = TForm6::StatusBar1.Panels;
      panels[0].Text = "All the drawing datas are set to " + TForm11::post_koumoku_combo.Text;
      panels[1].Text = TForm11::post_koumoku_combo.Text;
    }
    const std::string pk = platform::utf8_to_cp932(TForm6::pk.Caption);
    if (!done) {
      text = (en() ? J("ERROR　Setting is not correct ") : J("エラー設定に問題があります ")) + calc;
    } else {
      text = calc + (en() ? "Result Data of " + pk + " has set.  iw=" + num(iw)
                          : J("解析結果デ-タ ") + pk + J(" が設定されました。　iw=") + num(iw));
      if (order) {
        const std::string box = platform::utf8_to_cp932(TForm6::Combo_nxyz.Text);
        text += en() ? "Result Data order has set to " + box : J("デ-タ並びは ") + box + J("　の値の順番");
      }
    }
  } else {
    if (!shown)
      text = en() ? "Data Settting process has omitted because of Pre Prosessing.  " : J("ポスト工程でありませんので、処理実行されません  ");
    if (code == 0) text += en() ? "Please set from UX UY UZ Temparature." : J("UX UY UZ Temperatue いずれかを設定願います");
  }
  if (!text.empty()) TForm2::Write_Message(i, text);
  // This runs whether or not values were set: an item found in the list is shown as it was typed,
  // in place of the upper-case caption.
  if (ux_set(item2)) {
    TForm11::post_koumoku_combo.Text = platform::cp932_to_utf8(item2);
  } else if (expression && words::lower(scr_field[4]) != "set") {
    // An expression is not an entry of the list, so the earlier item returns to the box unless
    // item 4 is "set", which leaves the expression showing.
    TForm11::post_koumoku_combo.Add(old_item);
    TForm11::post_koumoku_combo.Text = old_item;
  }
}

}  // namespace rv
