// The FLTK widget of each platform widget kind.

// The program's headers come first: some FLTK headers bring in X's macros (None ...).
#include "gui/fltk_style.h"
#include "gui/menu_items.h"
#include "gui/picture_view.h"
#include "gui/string_grid_view.h"
#include "gui/widget_mirror.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Input_Choice.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/Fl_Slider.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Editor.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstring>
#include <type_traits>


namespace rv::gui {

namespace {

using platform::Widget;
using platform::WidgetKind;

// An FLTK widget of class Base mirroring a platform widget; mouse and key events go to the
// widget's slots first.
template <class Base>
class Mirrored : public Base, public Mirror {
 public:
  explicit Mirrored(Widget& w) : Base(0, 0, 1, 1), Mirror(w) {}
  Fl_Widget& fl() override { return *this; }
  bool toolkit_reads_marks() const override { return (this->flags() & Fl_Widget::SHORTCUT_LABEL) != 0; }
  int handle(int event) override {
    const bool taken = forward_event(widget(), *this, event);
    if (event == FL_KEYBOARD && taken) return 1;
    const int base = Base::handle(event);
    return (base || (taken && event != FL_KEYBOARD)) ? 1 : 0;
  }
};

// Text widgets: the text font follows the widget font.
template <class Base>
class TextMirrored : public Mirrored<Base> {
 public:
  using Mirrored<Base>::Mirrored;

 protected:
  void apply_font(Fl_Font font, int size, Fl_Color colour) override {
    Mirror::apply_font(font, size, colour);
    this->textfont(font);
    this->textsize(size);
    this->textcolor(colour);
  }
  bool text_field() const override { return true; }
  bool caption_is_label() const override { return false; }
};

// A text wider than the room of its control is drawn smaller, down to a least size, and then,
// when it is still too wide, in the narrower proportional face of the same family, so that it
// stays whole and readable instead of being cut (the program's captions were measured with
// narrower fonts than the desktop's). Only a text that fits in neither stays as it is.
struct FittedFont {
  Fl_Font font;
  int size;
};

FittedFont fitted_font(const char* text, int room, Fl_Font font, int size) {
  static constexpr int kLeastSize = 8;
  auto shrink = [&](Fl_Font f, int s) {
    fl_font(f, s);
    while (s > kLeastSize && fl_width(text) > room) fl_font(f, --s);
    return FittedFont{f, s};
  };
  const FittedFont own = shrink(font, size);
  if (fl_width(text) <= room) return own;
  static const Fl_Font narrow = fl_font_of(platform::FontSpec{.Name = "IPAPGothic"});
  if (font == narrow) return own;
  const FittedFont other = shrink(narrow, size);
  return fl_width(text) <= room ? other : own;
}

class FittedLabel {
 public:
  explicit FittedLabel(Fl_Widget& w) : w_(w), font_(w.labelfont()), size_(w.labelsize()) {
    const char* text = w.label();
    if (!text || !*text || text[0] == '@' || std::strchr(text, '\n')) return;
    const FittedFont f = fitted_font(text, w.w() - 4, font_, size_);
    w.labelfont(f.font);
    w.labelsize(f.size);
  }
  ~FittedLabel() {
    w_.labelfont(font_);
    w_.labelsize(size_);
  }
  FittedLabel(const FittedLabel&) = delete;
  FittedLabel& operator=(const FittedLabel&) = delete;

 private:
  Fl_Widget& w_;
  Fl_Font font_;
  int size_;
};

template <class T>
void on_callback(Fl_Widget& fl, void (*fn)(T&)) {
  fl.callback([](Fl_Widget* w, void* f) { reinterpret_cast<void (*)(T&)>(f)(*dynamic_cast<T*>(w)); },
              reinterpret_cast<void*>(fn));
}

// Panel, Label, GroupBox, ToolBar, Image and hidden kinds: a box, clicked on release.
class BoxMirror : public Mirrored<Fl_Box> {
 public:
  using Mirrored::Mirrored;

 protected:
  void sync_content() override {
    const Widget& w = widget();
    Fl_Boxtype box = FL_FLAT_BOX;
    Fl_Align align = FL_ALIGN_CENTER | FL_ALIGN_CLIP;
    switch (w.kind()) {
      case WidgetKind::Panel: box = fl_bevel_box(w.BevelOuter, w.BevelWidth); break;
      case WidgetKind::Label: align = FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_TOP | FL_ALIGN_CLIP; break;
      case WidgetKind::GroupBox:
        box = FL_ENGRAVED_FRAME;
        align = FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP;
        break;
      case WidgetKind::Image: box = FL_NO_BOX; break;
      default: break;
    }
    if (box != this->box() || align != this->align()) {
      this->box(box);
      this->align(align);
      redraw();
    }
    if (w.kind() == WidgetKind::Image && picture_.refresh(picture_of(w))) redraw();
  }
  void draw() override {
    {
      FittedLabel fitted(*this);
      Fl_Box::draw();
    }
    if (widget().kind() == WidgetKind::Image) picture_.draw(x(), y(), w(), h());
  }
  // A press on a box belongs to the box even without a slot, as it would not reach the
  // window beneath on the desktop either.
  int handle(int event) override {
    const int r = Mirrored::handle(event);
    if (event == FL_PUSH) return 1;
    if (event == FL_RELEASE && Fl::event_inside(this) && Fl::event_clicks() == 0) widget().Click();
    return r;
  }

 private:
  PictureCopy picture_;
};

// Buttons whose face is a picture: the program keeps marks of its own in their captions
// (the Start button's "_" or "*" tells how the last run was started), which a user never sees.
const char* glyph_of(const Widget& w) {
  static constexpr struct { const char* form; const char* name; const char* glyph; } kGlyphs[] = {
      {"Form2", "Sakusei_Start", "@>"},
  };
  for (const auto& g : kGlyphs)
    if (w.form().name() == g.form && w.name() == g.name) return g.glyph;
  return nullptr;
}

class ButtonMirror : public Mirrored<Fl_Button> {
 public:
  explicit ButtonMirror(Widget& w) : Mirrored(w), glyph_(glyph_of(w)) {
    on_callback<ButtonMirror>(*this, [](ButtonMirror& b) { b.widget().Click(); });
    if (glyph_) {
      label(glyph_);
      labelcolor(fl_rgb_color(0, 140, 0));
    }
  }

  void draw() override {
    FittedLabel fitted(*this);
    Fl_Button::draw();
  }

 protected:
  bool caption_is_label() const override { return glyph_ == nullptr; }
  void apply_font(Fl_Font font, int size, Fl_Color colour) override {
    Mirror::apply_font(font, size, glyph_ ? fl_rgb_color(0, 140, 0) : colour);
  }

 private:
  const char* glyph_;
};

class CheckMirror : public Mirrored<Fl_Check_Button> {
 public:
  explicit CheckMirror(Widget& w) : Mirrored(w) {
    on_callback<CheckMirror>(*this, [](CheckMirror& b) {
      b.widget().Checked = b.value() != 0;
      b.widget().Click();
    });
  }

 protected:
  void sync_content() override {
    if ((value() != 0) != widget().Checked) value(widget().Checked ? 1 : 0);
  }
};

// Radio buttons: the buttons with the same parent form one group.
class RadioMirror : public Mirrored<Fl_Round_Button> {
 public:
  explicit RadioMirror(Widget& w) : Mirrored(w) {
    on_callback<RadioMirror>(*this, [](RadioMirror& b) {
      b.value(1);
      b.widget().UserClick();
    });
  }

 protected:
  void sync_content() override {
    if ((value() != 0) != widget().Checked) value(widget().Checked ? 1 : 0);
  }
};

// Puts `text` into a field. A field the user is not typing in shows it from the start: a
// number wider than the field shows its sign and leading digits, not its last ones.
void show_text(Fl_Input_& field, const std::string& text) {
  field.value(text.c_str());
  if (Fl::focus() != &field) field.position(0);
}

class EditMirror : public TextMirrored<Fl_Input> {
 public:
  explicit EditMirror(Widget& w) : TextMirrored(w) {
    when(FL_WHEN_CHANGED);
    on_callback<EditMirror>(*this, [](EditMirror& e) {
      e.widget().Text = e.value();
      e.widget().Change();
    });
  }

 protected:
  void sync_content() override {
    if (widget().Text != value()) show_text(*this, widget().Text);
    readonly(widget().ReadOnly ? 1 : 0);
  }
};

// Memo and RichEdit: the lines in a text buffer. Lines added at the end are appended and
// scrolled into view, as a log grows.
struct MemoBuffer {
  Fl_Text_Buffer text_;  // a base, so that it outlives the editor that shows it
};

class MemoMirror : private MemoBuffer, public TextMirrored<Fl_Text_Editor> {
 public:
  explicit MemoMirror(Widget& w) : TextMirrored(w) {
    buffer(&text_);
    text_.add_modify_callback(
        [](int, int inserted, int deleted, int, const char*, void* self) {
          // A selection change calls this too, with nothing inserted or deleted.
          if (inserted != 0 || deleted != 0) static_cast<MemoMirror*>(self)->edited();
        },
        this);
  }
  int handle(int event) override {
    if (widget().ReadOnly && (event == FL_PASTE || (event == FL_KEYBOARD && changes_text()))) return 1;
    if (event == FL_PUSH) {
      // The caret moves first, so that the program's mouse-down handler sees the new line.
      const int taken = Fl_Text_Editor::handle(event);
      read_selection();
      forward_event(widget(), *this, event);
      return taken ? taken : 1;
    }
    const int taken = TextMirrored::handle(event);
    if (event == FL_RELEASE || event == FL_DRAG || event == FL_KEYBOARD) read_selection();
    return taken;
  }

 protected:
  void sync_content() override {
    const std::vector<std::string>& lines = widget().Lines;
    if (lines == shown_) {
      sync_selection();
      return;
    }
    updating_ = true;
    if (shown_.size() < lines.size() && std::equal(shown_.begin(), shown_.end(), lines.begin())) {
      std::string tail;
      for (std::size_t i = shown_.size(); i < lines.size(); ++i) tail += (i == 0 ? "" : "\n") + lines[i];
      text_.append(tail.c_str());
      insert_position(text_.length());
      show_insert_position();
    } else {
      text_.text(joined(lines).c_str());
    }
    updating_ = false;
    shown_ = lines;
    sync_selection();
  }

 private:
  static std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? "\n" : "") + lines[i];
    return s;
  }
  static bool changes_text() {
    if (Fl::event_state() & FL_CTRL) return Fl::event_key() == 'v' || Fl::event_key() == 'x';
    const int k = Fl::event_key();
    return !(k == FL_Left || k == FL_Right || k == FL_Up || k == FL_Down || k == FL_Home ||
             k == FL_End || k == FL_Page_Up || k == FL_Page_Down);
  }
  void edited() {
    if (updating_) return;
    std::vector<std::string> lines;
    char* all = text_.text();
    std::string s = all;
    free(all);
    std::size_t start = 0;
    for (std::size_t nl; (nl = s.find('\n', start)) != std::string::npos; start = nl + 1)
      lines.push_back(s.substr(start, nl - start));
    if (start < s.size() || !lines.empty()) lines.push_back(s.substr(start));
    widget().Lines = lines;
    shown_ = std::move(lines);
    widget().Change();
  }

  // Selections are kept in UTF-16 units with a line break counting two, as the program
  // counts them; the buffer counts UTF-8 bytes and one byte per line break.
  static int units_of(unsigned char b) {
    if (b == '\n') return 2;
    if ((b & 0xC0) == 0x80) return 0;
    return (b & 0xF8) == 0xF0 ? 2 : 1;
  }
  int byte_at_units(const std::string& text, int units) const {
    int u = 0;
    std::size_t k = 0;
    for (; k < text.size() && u < units; ++k) u += units_of(static_cast<unsigned char>(text[k]));
    while (k < text.size() && (static_cast<unsigned char>(text[k]) & 0xC0) == 0x80) ++k;
    return static_cast<int>(k);
  }
  static int units_at_byte(const std::string& text, int byte) {
    int u = 0;
    for (int k = 0; k < byte && k < static_cast<int>(text.size()); ++k) u += units_of(static_cast<unsigned char>(text[k]));
    return u;
  }
  std::string buffer_text() {
    char* all = text_.text();
    std::string s = all;
    free(all);
    return s;
  }
  void sync_selection() {
    const Widget& w = widget();
    if (w.SelStart == sel_start_ && w.SelLength == sel_length_) return;
    sel_start_ = w.SelStart;
    sel_length_ = w.SelLength;
    const std::string text = buffer_text();
    const int a = byte_at_units(text, w.SelStart);
    const int b = byte_at_units(text, w.SelStart + w.SelLength);
    if (b > a) text_.select(a, b);
    else text_.unselect();
    insert_position(a);
    show_insert_position();
  }
  void read_selection() {
    const std::string text = buffer_text();
    int a = insert_position(), b = a;
    if (text_.selected()) text_.selection_position(&a, &b);
    sel_start_ = widget().SelStart = units_at_byte(text, a);
    sel_length_ = widget().SelLength = units_at_byte(text, b) - widget().SelStart;
  }

  std::vector<std::string> shown_{std::string("\x01")};
  bool updating_ = false;
  int sel_start_ = -1, sel_length_ = -1;
};

class ComboMirror : public TextMirrored<Fl_Input_Choice> {
 public:
  // The field's text too wide for it is drawn smaller, as a caption is.
  void draw() override {
    Fl_Input& field = *input();
    const Fl_Font font = field.textfont();
    const int size = field.textsize();
    const FittedFont fitted = fitted_font(field.value(), field.w() - 6, font, size);
    field.textfont(fitted.font);
    field.textsize(fitted.size);
    Fl_Input_Choice::draw();
    field.textfont(font);
    field.textsize(size);
  }

  explicit ComboMirror(Widget& w) : TextMirrored(w) {
    when(FL_WHEN_CHANGED);
    on_callback<ComboMirror>(*this, [](ComboMirror& c) {
      Widget& me = c.widget();
      const bool picked = c.menubutton()->changed() != 0;
      me.Text = c.value();
      const auto it = std::find(me.Items.begin(), me.Items.end(), me.Text);
      me.ItemIndex = it == me.Items.end() ? -1 : static_cast<int>(it - me.Items.begin());
      me.Change();
      if (picked) me.Click();
      c.menubutton()->clear_changed();
    });
  }

 protected:
  // The drop-down's entries are written in the field's font, which holds the Japanese glyphs.
  void apply_font(Fl_Font font, int size, Fl_Color colour) override {
    TextMirrored::apply_font(font, size, colour);
    menubutton()->textfont(font);
    menubutton()->textsize(size);
  }
  // As the drop-down reports a pick: the menu button takes the entry and its callback puts
  // the entry's text into the field.
  bool pick_entry(int index) override {
    if (index < 0 || index >= static_cast<int>(items_.size())) return false;
    menubutton()->picked(&menu_.items()[index]);
    return true;
  }
  void sync_content() override {
    const Widget& w = widget();
    if (w.Items != items_) {
      items_ = w.Items;
      menu_.set_plain(items_);
      menubutton()->menu(menu_.items());
    }
    std::string text = w.Text;
    if (text.empty() && w.ItemIndex >= 0 && w.ItemIndex < static_cast<int>(w.Items.size()))
      text = w.Items[w.ItemIndex];
    if (text != input()->value()) show_text(*input(), text);
    input()->readonly(w.ReadOnly ? 1 : 0);
    // The field is the combo's face: it shows the combo's colour (a named-set list is tinted
    // by the kind of the set picked in it).
    if (input()->color() != color()) {
      input()->color(color());
      input()->redraw();
    }
  }

 private:
  std::vector<std::string> items_{std::string("\x01")};
  MenuItems menu_;
};

class ListMirror : public TextMirrored<Fl_Hold_Browser> {
 public:
  explicit ListMirror(Widget& w) : TextMirrored(w) {
    on_callback<ListMirror>(*this, [](ListMirror& l) {
      l.widget().ItemIndex = l.value() - 1;
      l.index_ = l.widget().ItemIndex;
      l.widget().Click();
      if (Fl::event_clicks() > 0) l.widget().DblClick();
    });
  }

 protected:
  bool pick_entry(int index) override {
    if (index < 0 || index >= size()) return false;
    value(index + 1);
    do_callback();
    return true;
  }
  void sync_content() override {
    const Widget& w = widget();
    if (w.Items != items_) {
      items_ = w.Items;
      clear();
      // "@." ends the browser's format codes: the rest of the line is shown as it is. (A
      // browser without a format character reads past the end of an empty line.)
      for (const std::string& item : items_) add(("@." + item).c_str());
      index_ = -2;
    }
    if (w.ItemIndex != index_) {
      index_ = w.ItemIndex;
      value(index_ >= 0 && index_ < size() ? index_ + 1 : 0);
    }
  }

 private:
  std::vector<std::string> items_{std::string("\x01")};
  int index_ = -2;
};

// TrackBar and ScrollBar: Position between Min and Max.
template <class Base>
class RangeMirror : public Mirrored<Base> {
 public:
  explicit RangeMirror(Widget& w) : Mirrored<Base>(w) {
    this->step(1);
    this->callback([](Fl_Widget* f, void*) {
      auto& r = *dynamic_cast<RangeMirror*>(f);
      r.widget().Position = static_cast<int>(r.value());
      r.widget().Change();
    });
  }

 protected:
  void sync_content() override {
    const Widget& w = this->widget();
    this->type(w.Width >= w.Height ? FL_HOR_NICE_SLIDER : FL_VERT_NICE_SLIDER);
    if constexpr (std::is_same_v<Base, Fl_Scrollbar>) this->type(w.Width >= w.Height ? FL_HORIZONTAL : FL_VERTICAL);
    if (this->minimum() != w.Min || this->maximum() != w.Max) this->bounds(w.Min, w.Max);
    if (static_cast<int>(this->value()) != w.Position) this->value(w.Position);
  }
};

class ProgressMirror : public Mirrored<Fl_Progress> {
 public:
  explicit ProgressMirror(Widget& w) : Mirrored(w) { selection_color(FL_BLUE); }

 protected:
  void sync_content() override {
    const Widget& w = widget();
    if (minimum() != w.Min || maximum() != w.Max) minimum(w.Min), maximum(w.Max);
    if (static_cast<int>(value()) != w.Position) value(static_cast<float>(w.Position));
  }
  bool caption_is_label() const override { return false; }
};

// A drawn widget: the status bar, the tab strip and the radio group, which FLTK has no
// plain counterpart for.
class DrawnMirror : public Mirrored<Fl_Box> {
 public:
  explicit DrawnMirror(Widget& w) : Mirrored(w) {}

 protected:
  bool caption_is_label() const override { return false; }
  void sync_content() override {
    const Widget& w = widget();
    std::string sig = w.Caption + '\x01' + w.Text + '\x01' + std::to_string(w.ItemIndex) + '\x01' +
                      std::to_string(w.TabIndex);
    for (const std::string& item : w.Items) sig += item + '\x02';
    for (const platform::StatusPanel& p : w.Panels) sig += p.Text + '\x03' + std::to_string(p.Width);
    if (sig != drawn_) {
      drawn_ = std::move(sig);
      redraw();
    }
  }
  void draw() override {
    fl_push_clip(x(), y(), w(), h());
    fl_font(labelfont(), labelsize());
    switch (widget().kind()) {
      case WidgetKind::StatusBar: draw_status(); break;
      case WidgetKind::TabControl: draw_tabs(); break;
      default: draw_radio_group(); break;
    }
    fl_pop_clip();
  }
  int handle(int event) override {
    const int r = Mirrored::handle(event);
    if (event == FL_PUSH) return 1;
    if (event != FL_RELEASE || !Fl::event_inside(this)) return r;
    const int hit = item_at(Fl::event_x() - x(), Fl::event_y() - y());
    if (hit >= 0) click_item(hit);
    return 1;
  }
  // A tab or a radio group's button picked as a click on it picks it.
  bool pick_entry(int index) override {
    const Widget& w = widget();
    if (w.kind() != WidgetKind::TabControl && w.kind() != WidgetKind::RadioGroup) return false;
    if (index < 0 || index >= static_cast<int>(w.Items.size()) || !w.reachable()) return false;
    click_item(index);
    return true;
  }

 private:
  static constexpr int kTabHeight = 22;
  static constexpr int kRadioRow = 20;

  // A click on item `hit` (a tab, a radio button, the status bar).
  void click_item(int hit) {
    Widget& w = widget();
    if (!w.reachable()) return;
    if (w.kind() == WidgetKind::TabControl && hit != w.TabIndex) {
      w.TabIndex = hit;
      w.Change();
    } else if (w.kind() == WidgetKind::RadioGroup) {
      w.ItemIndex = hit;
      w.Click();
    } else if (w.kind() == WidgetKind::StatusBar) {
      w.Click();
    }
  }

  int tab_width(const std::string& text) const {
    fl_font(labelfont(), labelsize());
    return static_cast<int>(fl_width(text.c_str())) + 16;
  }
  int item_at(int px, int py) const {
    const Widget& w = widget();
    if (w.kind() == WidgetKind::TabControl) {
      if (py >= kTabHeight) return -1;
      int left = 2;
      for (std::size_t i = 0; i < w.Items.size(); ++i) {
        const int tw = tab_width(w.Items[i]);
        if (px >= left && px < left + tw) return static_cast<int>(i);
        left += tw;
      }
      return -1;
    }
    if (w.kind() == WidgetKind::RadioGroup) {
      const int row = (py - kRadioRow) / kRadioRow;
      return py >= kRadioRow && row < static_cast<int>(w.Items.size()) ? row : -1;
    }
    return 0;
  }
  void draw_status() {
    const Widget& w = widget();
    fl_draw_box(FL_FLAT_BOX, x(), y(), this->w(), h(), color());
    fl_color(labelcolor());
    if (w.Panels.empty()) {
      fl_draw_box(FL_THIN_DOWN_FRAME, x(), y(), this->w(), h(), color());
      fl_draw((w.Caption.empty() ? fl_label_text(w.Text) : fl_caption_text(w.Caption, false)).c_str(), x() + 4, y(), this->w() - 8, h(),
              FL_ALIGN_LEFT | FL_ALIGN_CLIP);
      return;
    }
    int left = x();
    for (std::size_t i = 0; i < w.Panels.size(); ++i) {
      const bool last = i + 1 == w.Panels.size();
      const int pw = last ? x() + this->w() - left : w.Panels[i].Width;
      fl_draw_box(FL_THIN_DOWN_FRAME, left, y(), pw - 2, h(), color());
      fl_color(labelcolor());
      fl_draw(fl_label_text(w.Panels[i].Text).c_str(), left + 3, y(), pw - 8, h(), FL_ALIGN_LEFT | FL_ALIGN_CLIP);
      left += pw;
    }
  }
  void draw_tabs() {
    const Widget& w = widget();
    fl_draw_box(FL_FLAT_BOX, x(), y(), this->w(), h(), color());
    fl_draw_box(FL_THIN_UP_BOX, x(), y() + kTabHeight - 1, this->w(), h() - kTabHeight + 1, color());
    int left = x() + 2;
    for (std::size_t i = 0; i < w.Items.size(); ++i) {
      const int tw = tab_width(w.Items[i]);
      const bool current = static_cast<int>(i) == w.TabIndex;
      fl_draw_box(FL_THIN_UP_BOX, left, y() + (current ? 0 : 2), tw, kTabHeight - (current ? 0 : 2),
                  current ? fl_lighter(color()) : color());
      fl_color(labelcolor());
      fl_draw(fl_label_text(w.Items[i]).c_str(), left, y(), tw, kTabHeight, FL_ALIGN_CENTER | FL_ALIGN_CLIP);
      left += tw;
    }
  }
  void draw_radio_group() {
    const Widget& w = widget();
    fl_draw_box(FL_FLAT_BOX, x(), y(), this->w(), h(), color());
    fl_draw_box(FL_ENGRAVED_FRAME, x(), y() + kRadioRow / 2, this->w(), h() - kRadioRow / 2, color());
    fl_color(labelcolor());
    fl_draw(fl_caption_text(w.Caption, false).c_str(), x() + 8, y(), this->w() - 16, kRadioRow, FL_ALIGN_LEFT | FL_ALIGN_CLIP);
    for (std::size_t i = 0; i < w.Items.size(); ++i) {
      const int top = y() + kRadioRow * static_cast<int>(i + 1);
      fl_draw_box(FL_ROUND_DOWN_BOX, x() + 8, top + 4, 12, 12, FL_WHITE);
      if (static_cast<int>(i) == w.ItemIndex) {
        fl_color(FL_BLACK);
        fl_pie(x() + 11, top + 7, 6, 6, 0, 360);
      }
      fl_color(labelcolor());
      fl_draw(fl_label_text(w.Items[i]).c_str(), x() + 26, top, this->w() - 30, kRadioRow, FL_ALIGN_LEFT | FL_ALIGN_CLIP);
    }
  }

  std::string drawn_;
};

class MenuBarMirror : public Mirrored<Fl_Menu_Bar> {
 public:
  explicit MenuBarMirror(Widget& w) : Mirrored(w) {
    box(FL_FLAT_BOX);
    callback([](Fl_Widget* f, void*) {
      auto& bar = *dynamic_cast<MenuBarMirror*>(f);
      const Fl_Menu_Item* item = bar.mvalue();
      Widget* picked = item ? static_cast<Widget*>(item->user_data()) : nullptr;
      bar.items_.invalidate();
      if (picked) picked->Click();
    });
  }

 protected:
  bool caption_is_label() const override { return false; }
  void apply_font(Fl_Font font, int size, Fl_Color colour) override {
    textfont(font);
    textsize(size);
    textcolor(colour);
  }
  void sync_content() override {
    if (items_.set_tree(widget())) {
      menu(items_.items());
      redraw();
    }
  }

 private:
  MenuItems items_;
};

class GridMirror : public StringGridView, public Mirror {
 public:
  explicit GridMirror(Widget& w) : StringGridView(w), Mirror(w) {}
  Fl_Widget& fl() override { return *this; }

 protected:
  bool caption_is_label() const override { return false; }
  void sync_content() override { refresh(); }
};

}  // namespace

std::unique_ptr<Mirror> make_mirror(Widget& w) {
  switch (w.kind()) {
    case WidgetKind::Button: return std::make_unique<ButtonMirror>(w);
    case WidgetKind::CheckBox: return std::make_unique<CheckMirror>(w);
    case WidgetKind::RadioButton: return std::make_unique<RadioMirror>(w);
    case WidgetKind::Edit: return std::make_unique<EditMirror>(w);
    case WidgetKind::Memo:
    case WidgetKind::RichEdit: return std::make_unique<MemoMirror>(w);
    case WidgetKind::ComboBox: return std::make_unique<ComboMirror>(w);
    case WidgetKind::ListBox: return std::make_unique<ListMirror>(w);
    case WidgetKind::TrackBar: return std::make_unique<RangeMirror<Fl_Slider>>(w);
    case WidgetKind::ScrollBar: return std::make_unique<RangeMirror<Fl_Scrollbar>>(w);
    case WidgetKind::ProgressBar: return std::make_unique<ProgressMirror>(w);
    case WidgetKind::StatusBar:
    case WidgetKind::TabControl:
    case WidgetKind::RadioGroup: return std::make_unique<DrawnMirror>(w);
    case WidgetKind::StringGrid: return std::make_unique<GridMirror>(w);
    case WidgetKind::MainMenu: return std::make_unique<MenuBarMirror>(w);
    case WidgetKind::MenuItem:
    case WidgetKind::PopupMenu:
    case WidgetKind::Form: return nullptr;
    default: return std::make_unique<BoxMirror>(w);
  }
}

}  // namespace rv::gui
