// The writers of the examples list: an entry's title line and its lines in the page memo.
#include "help/help_examples.h"
#include "help/help_window.h"
#include "help/help_window_ops.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"

namespace rv {

namespace {

using words::J;

// Writes the lines of an entry from line 1 on; the about page names the work folder.
void write_example(const std::string& entry_utf8) {
  const help::ExampleText* text = help::example_text(entry_utf8, ui_english != 0);
  if (!text) return;
  if (text->plain_title) THELP::memo_set(0, entry_utf8);
  if (!text->title_note.empty()) THELP::memo_set(0, THELP::memo_line(0) + text->title_note);
  int k = 1;
  for (std::string line : text->lines) {
    const std::size_t at = line.find("%WORK%");
    if (at != std::string::npos) line.replace(at, 6, platform::cp932_to_utf8(path_work));
    THELP::memo_set(k++, line);
  }
}

std::string lower_prefix(const std::string& buf, std::size_t n) { return words::lower(buf.substr(0, n)); }

}  // namespace

void THELP::Panel_set_4(const std::string& buf) {
  List_top_shokika();
  memo_set(0, "!  " + platform::cp932_to_utf8(buf));
  click_setumei.Show();
  list_top.Hide();
  const std::string k3 = lower_prefix(buf, 3), k4 = lower_prefix(buf, 4);
  if (k3 == "div" || k3 == "pip" || k3 == "rul" || k3 == "mag" || k3 == "abo" || k4 == "plat")
    TForm14::reidai_3(buf);
  else if (buf == J("キー付シャフト") || k3 == "key" || k3 == "pla" || k3 == "she" || k3 == "sol" || k3 == "hea")
    reidai_2(buf);
  else if (buf == J("分轄領域") || buf == J("輪"))
    TForm14::example_2(buf);
  else
    write_example(platform::cp932_to_utf8(buf));
  list_top.Show();
  place_picture_area();
}

void THELP::reidai_2(const std::string& buf) {
  memo_set(1, "");
  memo_set(2, "");
  write_example(platform::cp932_to_utf8(buf));
}

void TForm14::reidai_3(const std::string& buf) {
  const std::string entry = platform::cp932_to_utf8(buf);
  if (words::lower(buf.substr(0, 3)) == "rul") {
    // Also the English page of the writing-rules list, whose entry text differs.
    int k = 1;
    for (const std::string& line : help::english_rules_page()) THELP::memo_set(k++, line);
    return;
  }
  write_example(entry);
}

bool TForm14::example_2(const std::string& buf) {
  if (!words::begins(buf, J("分轄")) && !words::begins(buf, J("輪"))) return false;
  write_example(words::begins(buf, J("分轄")) ? "分轄領域" : "輪");
  return true;
}

}  // namespace rv
