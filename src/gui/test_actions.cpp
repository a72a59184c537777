/*
 * Turns the lines of a script file into user actions on the running program, so that a session can
 * be driven without a person. The lines are read once into a list, and each call to play_next
 * takes the next one, splits it into words and acts on it. Some verbs work on the platform forms
 * and widgets directly, while press, pointer, resize and choose need the FLTK window that shows
 * the form. A line that cannot be played is reported on stderr and the script goes on with the
 * next.
 */
#include "gui/test_actions.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "gui/form_window.h"
#include "gui/scripted_dialogs.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/widgets.h"

namespace rv::gui {

namespace {

constexpr int kDragSteps = 4;

void fail(const std::string& line, const char* why) {
  std::fprintf(stderr, "rodaruvur: test action '%s': %s\n", line.c_str(), why);
}

// The name "-" stands for the form itself, so a line can address a window where a widget is
// expected. Null means that either the form or the widget was not found.
platform::Widget* find_widget(const std::string& form_name, const std::string& name) {
  platform::Form* form = platform::find_form(form_name);
  if (!form) return nullptr;
  return name == "-" ? form : form->find(name);
}

// Calls the form's own mouse slots, bypassing FLTK, and skips the slots that are not set.
void drag(platform::Form& form, int x0, int y0, int x1, int y1) {
  if (form.OnMouseDown) form.OnMouseDown(form, platform::MouseButton::Left, {}, x0, y0);
  for (int k = 1; k <= kDragSteps; ++k) {
    // Multiplying before dividing makes the last step land exactly on the end point: from 10 to 31
    // the moves go to 15, 20, 25 and 31.
    const int x = x0 + (x1 - x0) * k / kDragSteps, y = y0 + (y1 - y0) * k / kDragSteps;
    if (form.OnMouseMove) form.OnMouseMove(form, {}, x, y);
  }
  if (form.OnMouseUp) form.OnMouseUp(form, platform::MouseButton::Left, {}, x1, y1);
}

// Resizes the window of `form` to an outer size as the window manager would for a user drag
// of its border (the form may adjust the size it gets).
bool resize_window(const platform::Form& form, int width, int height) {
  for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) {
    auto* fw = dynamic_cast<FormWindow*>(w);
    if (!fw || &fw->form() != &form) continue;
    // FLTK sizes a window without its title bar, so the frame height comes off the outer height.
    fw->resize(fw->x(), fw->y(), width, height - FormWindow::kFrameHeight);
    return true;
  }
  return false;
}

// Typing at the start of a text: an edit's text or a memo's first line, then its change event,
// as the editor would report a keystroke.
bool type_text(platform::Widget& w, const std::string& text) {
  if (!w.reachable() || w.ReadOnly) return false;
  switch (w.kind()) {
    case platform::WidgetKind::Edit:
    case platform::WidgetKind::ComboBox:
      // Only the platform text changes here; EditMirror::sync_content copies it to the field on
      // finding that the two differ.
      w.Text = text + w.Text;
      break;
    case platform::WidgetKind::Memo:
    case platform::WidgetKind::RichEdit:
      // front() needs an element, so an empty memo first gets an empty line.
      if (w.Lines.empty()) w.Lines.emplace_back();
      w.Lines.front() = text + w.Lines.front();
      break;
    default:
      return false;
  }
  w.Change();  // an edit without a change handler takes the text all the same
  return true;
}

// FLTK lists only windows that are shown, so a form that exists but is not on the screen gives
// null.
FormWindow* window_of(const platform::Form& form) {
  for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) {
    auto* fw = dynamic_cast<FormWindow*>(w);
    if (fw && &fw->form() == &form) return fw;
  }
  return nullptr;
}

// Handlers read the pointer from these FLTK globals, so they must be set before an event is sent.
// The root pair is the same point in screen coordinates.
void set_pointer(const FormWindow& fw, int x, int y) {
  Fl::e_x = x, Fl::e_y = y;
  Fl::e_x_root = fw.x() + x, Fl::e_y_root = fw.y() + y;
}

// A press of the left button at window point (x, y), as the window gets it from the display:
// the widget that takes it holds the pointer until the release.
bool press_pointer(const platform::Form& form, int x, int y) {
  FormWindow* fw = window_of(form);
  if (!fw) return false;
  set_pointer(*fw, x, y);
  Fl::e_state = FL_BUTTON1;
  Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
  // Counts left over from an earlier event could make this press pass for part of a double click.
  Fl::e_is_click = 0;
  Fl::e_clicks = 0;
  // With the old holder cleared, a holder found after the push was set by this press. The window
  // itself takes the role only when it accepted the press and no holder was set.
  Fl::pushed(nullptr);
  if (fw->handle(FL_PUSH) && !Fl::pushed()) Fl::pushed(fw);
  return true;
}

// The pointer moves to window point (x, y): a drag for the widget holding a press, a motion
// over the window otherwise.
bool move_pointer(const platform::Form& form, int x, int y) {
  FormWindow* fw = window_of(form);
  if (!fw) return false;
  set_pointer(*fw, x, y);
  if (Fl_Widget* held = Fl::pushed()) {
    held->handle(FL_DRAG);
  } else {
    Fl::e_state = 0;
    fw->handle(FL_MOVE);
  }
  return true;
}

// The widget and the widgets it sits in, with their visibility and enabled state.
std::string reach_chain(const platform::Widget& w) {
  // A disabled button B on a hidden form F gives " B disabled F hidden", which shows whether the
  // widget or something around it blocks the action.
  std::string chain;
  for (const platform::Widget* c = &w; c; c = c->parent())
    chain += " " + c->name() + (c->Visible ? "" : " hidden") + (c->Enabled ? "" : " disabled");
  return chain;
}

// Matching is exact: any other word, even "Yes" or a missing one, becomes Cancel without a report.
platform::MsgResult answer_of(const std::string& word) {
  if (word == "yes") return platform::MsgResult::Yes;
  if (word == "no") return platform::MsgResult::No;
  if (word == "ok") return platform::MsgResult::OK;
  return platform::MsgResult::Cancel;
}

}  // namespace

bool TestActions::requested() {
  const char* path = std::getenv("RV_TEST_ACTIONS");
  return path && *path;
}

std::optional<TestActions> TestActions::from_environment() {
  if (!requested()) return std::nullopt;
  const char* path = std::getenv("RV_TEST_ACTIONS");
  TestActions actions;
  std::ifstream in(path);
  // An unreadable file still gives a value, with no lines, so finished() is true at once. Below,
  // only a '#' in the first column marks a comment.
  if (!in) std::fprintf(stderr, "rodaruvur: test actions file '%s' cannot be read\n", path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') actions.lines_.push_back(line);
  return actions;
}

// An empty result means only that no picture is wanted, as after a failed line too; finished()
// tells whether the script is over.
std::optional<TestActions::Picture> TestActions::play_next() {
  if (finished()) return std::nullopt;
  // The index moves on before the action runs, so an action that leads back into play_next plays
  // the following line instead of repeating itself.
  const std::string line = lines_[next_++];
  std::istringstream words(line);
  std::string verb;
  words >> verb;
  if (verb == "file") {
    std::string host;
    words >> host;
    const auto program = platform::program_path(host);
    if (!program) fail(line, "no program path for that file");
    platform::queue_file_answer(program);
  } else if (verb == "answer") {
    std::string word;
    words >> word;
    platform::queue_message_answer(answer_of(word));
  } else if (verb == "click") {
    std::string form, name;
    words >> form >> name;
    platform::Widget* w = find_widget(form, name);
    if (!w) {
      fail(line, "no such widget");
    } else {
      if (!w->UserClick()) fail(line, ("the widget cannot be clicked:" + reach_chain(*w)).c_str());
    }
  } else if (verb == "dblclick") {
    std::string form, name;
    words >> form >> name;
    platform::Widget* w = find_widget(form, name);
    if (!w) fail(line, "no such widget");
    else if (!w->DblClick()) fail(line, ("the widget takes no double click:" + reach_chain(*w)).c_str());
  } else if (verb == "drag") {
    std::string form;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    words >> form >> x0 >> y0 >> x1 >> y1;
    if (platform::Form* f = platform::find_form(form)) drag(*f, x0, y0, x1, y1);
    else fail(line, "no such window");
  } else if (verb == "show") {
    std::string form;
    words >> form;
    if (platform::Form* f = platform::find_form(form)) f->Show();
    else fail(line, "no such window");
  } else if (verb == "close") {
    std::string form;
    words >> form;
    if (platform::Form* f = platform::find_form(form)) f->CloseByUser();
    else fail(line, "no such window");
  } else if (verb == "move") {
    std::string form;
    int left = 0, top = 0;
    words >> form >> left >> top;
    if (platform::Form* f = platform::find_form(form)) f->Left = left, f->Top = top;
    else fail(line, "no such window");
  } else if (verb == "resize") {
    std::string form;
    int width = 0, height = 0;
    words >> form >> width >> height;
    platform::Form* f = platform::find_form(form);
    if (!f || !resize_window(*f, width, height)) fail(line, "no such window on the screen");
  } else if (verb == "dialogshot") {
    std::string host;
    words >> host;
    ScriptedDialogs::arm_shot(host);
  } else if (verb == "type") {
    std::string form, name, text;
    words >> form >> name;
    // Takes the rest of the line with its inner spaces, less the blanks before it. With nothing
    // left, the text is empty and the change event still runs.
    std::getline(words >> std::ws, text);
    platform::Widget* w = find_widget(form, name);
    if (!w) fail(line, "no such widget");
    else if (!type_text(*w, text)) fail(line, ("the widget takes no typing:" + reach_chain(*w)).c_str());
  } else if (verb == "choose") {
    std::string form, name;
    // A missing index stays -1, which the pick_entry methods of list boxes, combo boxes, tabs and
    // radio groups refuse.
    int index = -1;
    words >> form >> name >> index;
    platform::Widget* w = find_widget(form, name);
    FormWindow* fw = w ? window_of(w->form()) : nullptr;
    Mirror* m = fw ? fw->mirror_of(*w) : nullptr;
    // The null widget is ruled out first because reach_chain dereferences it.
    if (!w) fail(line, "no such widget");
    else if (!m || !m->pick(index)) fail(line, ("the widget offers no such entry on the screen:" + reach_chain(*w)).c_str());
  } else if (verb == "press") {
    std::string form;
    int x = 0, y = 0;
    words >> form >> x >> y;
    platform::Form* f = platform::find_form(form);
    if (!f || !press_pointer(*f, x, y)) fail(line, "no such window on the screen");
  } else if (verb == "pointer") {
    std::string form;
    int x = 0, y = 0;
    words >> form >> x >> y;
    platform::Form* f = platform::find_form(form);
    if (!f || !move_pointer(*f, x, y)) fail(line, "no such window on the screen");
  } else if (verb == "snapshot" || verb == "screenshot") {
    std::string host;
    words >> host;
    // The picture is only requested here; saving it is up to the caller, and the flag is true for
    // "screenshot" alone.
    return Picture{host, verb == "screenshot"};
  } else {
    fail(line, "unknown action");
  }
  return std::nullopt;
}

}  // namespace rv::gui
