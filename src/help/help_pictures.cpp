// The pictures of a command word and the memo height that goes with them.
#include <algorithm>

#include "help/help_window.h"
#include "help/help_window_ops.h"
#include "interpreter/words.h"

namespace rv::THELP {

namespace {

using words::J;

// A name without a widget is passed over silently, so a table row may name a picture freely.
void show_picture(const char* name) {
  if (platform::Image* p = picture(name)) p->Show();
}

void rcover_pictures(const std::string& item, const std::string& lower) {
  // Whole-word matches only; other words that begin the same way get the single "Rcover" picture
  // in the else branch.
  const bool divisions = item == J("Ｒカバー分割数") || item == J("Rカバー分割数") || lower == "rcover_ij";
  if (divisions) {
    show_picture("Rcover_iRA");
    show_picture("Rcover_H");
    picture("Rcover_Rkaku")->Left = 271;
    Rcover_kakuL.Caption = "Rカバー分割数　     　      Rカバー分割数   平面作成時 入力①②の設定";
  } else {
    show_picture("Rcover");
    picture("Rcover_Rkaku")->Left = 310;
    Rcover_kakuL.Caption = "Rカバー    　       　　Rカバー分割数 平面作成時 入力①②の設定";
  }
  // Runs after both branches, so an English word replaces either Japanese caption: "rcover_ij"
  // keeps the division pictures but gets this text.
  if (lower.rfind("rcover", 0) == 0) Rcover_kakuL.Caption = "Rcover                  Setting of Making of Hole";
  Rcover_kakuL.Left = 100;
  show_picture("Rcover_Rkaku");
  Rcover_kakuL.Show();
}

// The first table: the first matching row applies; true when one did.
bool first_row(const std::string& item, const std::string& lower, int H) {
  // rfind(text, 0) == 0 is a test for "begins with", so "rcover_ij" matches as well as "rcover".
  if (words::begins(item, J("Ｒカバ")) || words::begins(item, J("Rカバ")) || lower.rfind("rcover", 0) == 0) {
    // The memo takes 400 at most and shrinks with a low form: H = 690 gives 400, H = 450 gives
    // 350. The picture area gets what is left.
    list_top.Height = std::min(H - 100, 400);
    rcover_pictures(item, lower);
    return true;
  }
  if (item == J("要素") || item == J("要素コピー") || lower == "elem" || lower == "elem_copy" || lower == "elemcopy") {
    list_top.Height = item == J("要素") || lower == "elem" ? std::min(H - 150, 300) : std::min(H - 100, 400);
    show_picture("Image_elem");
    return true;
  }
  if (words::begins(item, J("パラメータフ"))) {
    list_top.Height = std::min(H - 100, 400);
    show_picture("yomikomi");
    show_picture("yomikomi_2");
    return true;
  }
  if (item == J("ファイル入力")) {
    list_top.Height = std::min(H - 100, 400);
    show_picture("double_click");
    return true;
  }
  if (item == "If" || words::begins(item, "loop") || item == "endif") {
    list_top.Height = item == "If" ? std::min(H - 150, 470) : std::min(H - 150, 370);
    show_picture("auto_indent");
    return true;
  }
  if (words::begins(item, J("スク"))) {
    list_top.Height = std::min(H - 150, 370);
    show_picture("Image_hyoujikanren_1");
    return true;
  }
  if (item == "quit") {
    list_top.Height = std::min(H - 100, 300);
    show_picture("Image_Debug_2");
    show_picture("Image_Debug_3");
    show_picture("zahyou_jiku");
    return true;
  }
  if (item == J("節点マージ")) {
    list_top.Height = std::min(H - 150, 250);
    platform::Image& setten = *picture("mesh_kyoukai_setten");
    setten.Show();
    platform::Image& batu = *picture("mesh_kyoukai_batu");
    // Stacked directly under the first picture; with the creation values this is 3 + 200 = 203.
    batu.Top = setten.Top + setten.Height;
    batu.Show();
    return true;
  }
  return false;
}

// The second table: every matching row applies; true when one did.
bool second_rows(const std::string& item, const std::string& lower, int H) {
  bool any = false;
  if (words::begins(item, J("アイ")) || words::begins(item, J("ボタ")) || item == J("描画")) {
    // Here max sets a floor instead of a cap: H = 690 gives 310, H = 600 gives 300. A later
    // matching row overwrites the height.
    list_top.Height = std::max(H - 380, 300);
    show_routine_pictures();
    any = true;
  }
  if (item == J("節点コピー") || lower == "nodecopy" || lower == "node_copy") {
    list_top.Height = std::max(H - 380, 300);
    show_picture("Image_nodecopy");
    any = true;
  }
  if (item == J("節点補間") || lower == "nodefill" || lower == "node_fill") {
    list_top.Height = std::max(H - 500, 300);
    show_picture("image_nodefill");
    any = true;
  }
  if (item == J("最短補間")) {
    list_top.Height = std::max(H - 500, 200);
    show_picture("Image_shortcut");
    any = true;
  }
  return any;
}

}  // namespace

void list_idou(const std::string& item) {
  Panel1.Hide();
  const std::string lower = words::lower(item);
  const int H = Form.Height;
  // Both tables are run into variables first; calling them inside the || would skip the second
  // table whenever the first matched.
  const bool first = first_row(item, lower, H);
  const bool second = second_rows(item, lower, H);
  if (first || second) Panel1.Show();
  if (Panel1.Visible) {
    // Placed from the memo height the tables have just set: 25 + 400 + 3 = 428. At a form height
    // of 690 and hh = 5 the panel is then 257 high.
    Panel1.Top = list_top.Top + list_top.Height + 3;
    Panel1.Height = Form.Height - Panel1.Top - hh;
  } else {
    list_top.Height = full_list_height();
  }
}

}  // namespace rv::THELP
