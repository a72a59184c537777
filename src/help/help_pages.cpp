// The pages of the main-operation, writing-rules and batch-making-file lists.
#include <algorithm>

#include "help/help_window.h"
#include "help/help_window_ops.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "shell/ui_flags.h"

namespace rv::THELP {

void Panel_set_1(const std::string& buf) {
  list_top.Height = std::min(Form.Height - 100, 200);
  List_top_shokika();
  memo_set(0, platform::cp932_to_utf8(buf));
  place_picture_area();
}

void panel_set_1p(const std::string&) {}

void Panel_set_3(const std::string& buf) {
  List_top_shokika();
  memo_set(0, platform::cp932_to_utf8(buf));
  if (words::lower(buf).rfind("rule", 0) == 0) TForm14::reidai_3(buf);
  list_top.Show();
  place_picture_area();
}

void Panel_set_5(const std::string& buf) {
  List_top_shokika();
  memo_set(0, platform::cp932_to_utf8(buf));
  if (words::lower(buf) == "if") show_setumei_text(buf);
  else if (buf == words::J("描画") || words::begins(buf, words::J("アイ")) || words::begins(buf, words::J("ボタ")))
    Set_byouga_help();
  else if (buf == words::J("要素選択") || words::lower(buf).rfind("elemse", 0) == 0) TForm14::youso_sentaku();
  else if (buf == words::J("節点選択") || words::lower(buf).rfind("nodese", 0) == 0) TForm14::setten_sentaku();
  else if (buf == words::J("変数") || words::lower(buf).rfind("temp", 0) == 0) show_setumei_text(buf);
  place_picture_area();
}

void Panel_set_6(const std::string&) {
  List_top_shokika();
  place_picture_area();
}

}  // namespace rv::THELP
