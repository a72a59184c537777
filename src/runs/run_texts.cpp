/*
 * Bridges two encodings: widgets and dialogs hold UTF-8, while the program's own strings are
 * CP932, so the helpers convert on the way in and on the way out.
 */
#include "runs/run_texts.h"

#include "decks/command_line_run.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "shell/ui_flags.h"

namespace rv::runs {

std::string text_of(const std::string& english, const std::string& japanese) {
  return ui_english ? english : japanese;
}

// Both texts must be CP932, since the chosen one is converted to UTF-8 here; a UTF-8 literal would
// be converted twice.
void show_message(const std::string& english, const std::string& japanese) {
  if (command_line_run()) return;
  platform::message_box(platform::cp932_to_utf8(text_of(english, japanese)));
}

std::string text(const platform::Widget& w) { return platform::utf8_to_cp932(w.Text); }
void set_text(platform::Widget& w, const std::string& cp932) { w.Text = platform::cp932_to_utf8(cp932); }
std::string caption(const platform::Widget& w) { return platform::utf8_to_cp932(w.Caption); }
void set_caption(platform::Widget& w, const std::string& cp932) { w.Caption = platform::cp932_to_utf8(cp932); }

void set_status(platform::StatusBar& bar, std::size_t p, const std::string& cp932) {
  if (p < bar.Panels.size()) bar.Panels[p].Text = platform::cp932_to_utf8(cp932);
}

// Only s is lowered, so the part to look for must already be lower case: "CCX_2.exe" begins with
// "ccx", but no text begins with "Ccx".
bool begins_ci(const std::string& s, const std::string& head) { return platform::ascii_lower(s.substr(0, head.size())) == head; }
bool ends_ci(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && platform::ascii_lower(s.substr(s.size() - tail.size())) == tail;
}
bool contains_ci(const std::string& s, const std::string& part) { return platform::ascii_lower(s).find(part) != std::string::npos; }

}  // namespace rv::runs
