// The explanation of one script command word in the page memo: the common part, the routing
// and the entries of the entry operation and its two continuations.
#include "help/explanation_routes.h"
#include "help/explanation_texts.h"
#include "help/help_window.h"
#include "help/help_window_ops.h"
#include "help/page_lines.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "shell/ui_flags.h"

namespace rv {

namespace {

// Writes the lines of an entry; a title marked kWordPlus is the word followed by the text.
void write_entry(const std::string& name, const std::string& word_utf8) {
  const help::ExplanationEntry* e = help::explanation_entry(name);
  if (!e) return;
  for (const help::TextLine& l : e->lines) {
    const std::string text = l.text;
    if (text.rfind(help::kWordPlus, 0) == 0)
      THELP::memo_set(l.index, word_utf8 + text.substr(1));
    else
      THELP::memo_set(l.index, text);
  }
}

// Whether the page holds nothing but its title.
bool title_only() {
  const std::vector<std::string>& lines = THELP::list_top.Lines;
  for (std::size_t k = 1; k < lines.size(); ++k)
    if (lines[k].find_first_not_of(' ') != std::string::npos) return false;
  return true;
}

// In English the explanations of the command words are Japanese texts: the draw command has
// an English text of its own; a page that would show only its title says in one line that
// there is no English explanation.
void english_page(const std::string& item) {
  if (words::lower(item) == "draw") THELP::write_page(THELP::english_draw_lines());
  if (title_only()) THELP::memo_set(1, "No English explanation is given for this command.");
}

void write_routed(const help::ExplanationRoute& route, help::RouteTable table, const std::string& item) {
  if (route.kind == help::RouteKind::entry && route.table == table)
    write_entry(route.entry, platform::cp932_to_utf8(item));
}

}  // namespace

void TForm14::show_setumei_text(const std::string& item) {
  write_routed(help::explanation_route(item), help::RouteTable::first, item);
}

void TForm14::show_setumei_text_2(const std::string& item) {
  write_routed(help::explanation_route(item), help::RouteTable::second, item);
}

void THELP::show_setumei_text(const std::string& item) {
  for (int k = 3; k <= 20; ++k) memo_set(k, "");
  const std::string word = platform::cp932_to_utf8(item);
  memo_set(0, word);
  Form.Caption = (ui_english ? "HELP introduction of Detail of Scipt " : "HELP スクリプト命令語説明　　") + word;
  const help::ExplanationRoute route = help::explanation_route(item);
  switch (route.kind) {
    case help::RouteKind::supplement: Set_byouga_help(); break;
    case help::RouteKind::node_page: TForm14::setten_sentaku(); break;
    case help::RouteKind::element_page: TForm14::youso_sentaku(); break;
    case help::RouteKind::entry:
      if (route.table == help::RouteTable::first) TForm14::show_setumei_text(item);
      else if (route.table == help::RouteTable::second) TForm14::show_setumei_text_2(item);
      else write_entry(route.entry, word);
      break;
    case help::RouteKind::none: break;
  }
  if (ui_english) english_page(item);
  list_idou(item);
}

}  // namespace rv
