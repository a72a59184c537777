// Texts of the solver runs: the language choice, message boxes that only a desktop session
// shows, and widget texts in program text.
#pragma once

#include <string>

#include "platform/widgets.h"

namespace rv::runs {

// The English or the Japanese text (CP932) by the interface language.
std::string text_of(const std::string& english, const std::string& japanese);
// Shows the text in a message box, unless the program was started with command-line
// arguments.
void show_message(const std::string& english, const std::string& japanese);
// A widget's text as program text (CP932), and the other way.
std::string text(const platform::Widget& w);
void set_text(platform::Widget& w, const std::string& cp932);
std::string caption(const platform::Widget& w);
void set_caption(platform::Widget& w, const std::string& cp932);
// Panel p of a status bar, when it has one.
void set_status(platform::StatusBar& bar, std::size_t p, const std::string& cp932);
// Case-blind tests of ASCII letters (the second byte of a double-byte character kept).
bool begins_ci(const std::string& s, const std::string& lower_head);
bool ends_ci(const std::string& s, const std::string& lower_tail);
bool contains_ci(const std::string& s, const std::string& lower_part);

}  // namespace rv::runs
