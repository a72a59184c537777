// Conversions from the widget model's colours, fonts and bevels to FLTK's.
#pragma once

#include <FL/Enumerations.H>

#include <string>

#include "platform/widgets.h"

namespace rv::gui {

Fl_Color fl_colour(platform::TColor colour);
// An FLTK font for the widget font's face and weight (registered on first use).
Fl_Font fl_font_of(const platform::FontSpec& font);
// Point size to FLTK's pixel size (96 dots per inch).
int fl_size_of(const platform::FontSpec& font);
// The box of a panel-like widget: raised, lowered or flat.
Fl_Boxtype fl_bevel_box(platform::Bevel bevel, int width);
// A caption as an FLTK label: "@" is FLTK's symbol prefix, so it is doubled.
std::string fl_label_text(const std::string& caption);
// A caption as it is drawn: an "&" marks the shortcut letter after it and is not drawn, "&&"
// draws one "&", an "&" at the end is dropped. `toolkit_reads_marks`: the FLTK widget reads
// "&" itself (menus and buttons), so a drawn "&" is passed on as "&&" and no letter is marked.
std::string fl_caption_text(const std::string& caption, bool toolkit_reads_marks);

}  // namespace rv::gui
