/*
 * Translates the widget model's colours, fonts, bevels and captions into the values FLTK expects.
 * Most of these are pure conversions, but fl_font_of() keeps a table for the life of the process,
 * because FLTK knows a font only by a registered index.
 */
#include "gui/fltk_style.h"

#include <FL/Fl.H>

#include <map>
#include <utility>

namespace rv::gui {

// Red sits in the low byte: 0xFF8000 gives red 0, green 128, blue 255.
Fl_Color fl_colour(platform::TColor c) {
  return fl_rgb_color(static_cast<uchar>(c & 0xFF), static_cast<uchar>((c >> 8) & 0xFF),
                      static_cast<uchar>((c >> 16) & 0xFF));
}

Fl_Font fl_font_of(const platform::FontSpec& font) {
  // FLTK's Xft fonts take the face name with a style letter in front: ' ' plain, 'B' bold.
  // A fixed-pitch font is drawn in a fixed-pitch face that holds the Japanese characters.
  static std::map<std::pair<std::string, bool>, Fl_Font> registered;
  // Indexes from FL_FREE_FONT up are free for the program, so the built-in fonts are not replaced.
  static Fl_Font next = FL_FREE_FONT;
  const std::string face = font.Fixed ? "IPAGothic" : font.Name;
  const auto key = std::make_pair(face, font.Bold);
  auto it = registered.find(key);
  if (it != registered.end()) return it->second;
  // A map node stays where it is when others are added, so the c_str() given to Fl::set_font()
  // remains valid.
  static std::map<Fl_Font, std::string> names;  // FLTK keeps the pointer
  const Fl_Font index = next++;
  names[index] = std::string(font.Bold ? "B" : " ") + (face.empty() ? "sans" : face);
  Fl::set_font(index, names[index].c_str());
  registered.emplace(key, index);
  return index;
}

int fl_size_of(const platform::FontSpec& font) {
  // A size of zero or less falls back to 9 points, which is 12 pixels; the division drops the
  // fraction.
  const int points = font.Size > 0 ? font.Size : 9;
  return points * 96 / 72;
}

Fl_Boxtype fl_bevel_box(platform::Bevel bevel, int width) {
  switch (bevel) {
    case platform::Bevel::Raised: return width > 1 ? FL_UP_BOX : FL_THIN_UP_BOX;
    case platform::Bevel::Lowered: return width > 1 ? FL_DOWN_BOX : FL_THIN_DOWN_BOX;
    case platform::Bevel::None: break;
  }
  return FL_FLAT_BOX;
}

std::string fl_label_text(const std::string& caption) {
  std::string out;
  out.reserve(caption.size());
  for (char c : caption) {
    out += c;
    if (c == '@') out += '@';
  }
  return out;
}

std::string fl_caption_text(const std::string& caption, bool toolkit_reads_marks) {
  std::string shown;
  shown.reserve(caption.size());
  for (std::size_t k = 0; k < caption.size(); ++k) {
    // A single "&" adds nothing to the text. With toolkit_reads_marks false, "&Cut && Paste"
    // becomes "Cut & Paste"; with true it keeps "&&" for FLTK to reduce.
    if (caption[k] != '&') {
      shown += caption[k];
      continue;
    }
    if (k + 1 < caption.size() && caption[k + 1] == '&') {
      shown += toolkit_reads_marks ? "&&" : "&";
      ++k;
    }
  }
  // "@" is doubled last, on the text with its marks already resolved.
  return fl_label_text(shown);
}

}  // namespace rv::gui
