// The language of the main window: the captions of the program's windows and the texts,
// sizes and fonts that the chosen language gives the main window once at its creation.
#pragma once

#include <string>

namespace rv::platform {
class Widget;
}

namespace rv::TForm1 {

// Window captions from the language and the version text.
void caption_set();
// Applies the language to the main window: Japanese texts and sizes, or every English text
// with the English sizes and fonts.
void Eng_set();

// The text a component shows: its caption, or the text of an edit or list.
void set_shown_text(platform::Widget& w, const std::string& utf8);

}  // namespace rv::TForm1
