#include "gui/desktop.h"

#include <FL/Fl.H>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <optional>
#include <string>

#include "gui/picture_view.h"
#include "gui/test_actions.h"
#include "gui/window_capture.h"
#include "gui/x_display.h"
#include "platform/application.h"
#include "platform/image_io.h"
#include "platform/paths.h"

namespace rv::gui {

namespace {

constexpr auto kSyncInterval = std::chrono::milliseconds(40);
constexpr double kWaitSeconds = 0.05;
constexpr int kPasteWaitRounds = 40;  // × 10 ms for the clipboard's owner to answer

// Receives the clipboard's text, which FLTK delivers as a paste event.
class PasteReceiver : public Fl_Widget {
 public:
  PasteReceiver() : Fl_Widget(0, 0, 0, 0) {}
  void draw() override {}
  int handle(int event) override {
    if (event != FL_PASTE) return 0;
    text = Fl::event_text() ? std::string(Fl::event_text(), Fl::event_length()) : std::string();
    received = true;
    return 1;
  }
  std::string text;
  bool received = false;
};

std::string desktop_clipboard() {
  if (!Fl::first_window()) return {};
  Fl_Group::current(nullptr);
  static PasteReceiver receiver;
  receiver.received = false;
  receiver.text.clear();
  Fl::paste(receiver, 1);
  for (int i = 0; i < kPasteWaitRounds && !receiver.received; ++i) Fl::wait(0.01);
  return receiver.text;
}

void set_desktop_clipboard(const std::string& utf8) {
  Fl::copy(utf8.data(), static_cast<int>(utf8.size()), 1);
}

}  // namespace

bool display_available() { return x_display_answers(); }

Desktop::Desktop(platform::Form& main_form) : main_form_(main_form) {
  x_open();
  Fl::visual(FL_DOUBLE | FL_RGB);
  platform::set_screen_size({Fl::w(), Fl::h()});
  for (platform::Form* form : platform::all_forms()) {
    // Every window waits until the program shows it; the main window, at the end of the
    // start-up's first steps.
    if (form != &main_form) form->Visible = false;
    windows_.push_back(std::make_unique<FormWindow>(*form, form == &main_form));
  }
  platform::set_headless(false);
  // A scripted test session answers its dialogs from the queue its actions fill.
  if (TestActions::requested()) platform::set_dialog_backend(&scripted_dialogs_);
  else platform::set_dialog_backend(&dialogs_);
  platform::set_message_backend([this] { pump(); });
  platform::set_clipboard_backend(desktop_clipboard, set_desktop_clipboard);
}

Desktop::~Desktop() {
  platform::set_message_backend(nullptr);
  platform::set_dialog_backend(nullptr);
  platform::set_clipboard_backend(nullptr, nullptr);
  for (auto& w : windows_) w->hide();
  windows_.clear();
}

void Desktop::show_picture(const platform::Widget& widget, const platform::Bitmap* picture) {
  gui::show_picture(widget, picture);
}

void Desktop::show_picture(const platform::Widget& widget, std::function<const platform::Bitmap*()> source) {
  gui::show_picture(widget, std::move(source));
}

void Desktop::sync_all() {
  for (auto& w : windows_) w->sync();
  if (places_) places_->update(windows_);
  last_sync_ = std::chrono::steady_clock::now();
}

// Application.ProcessMessages: the windows follow the program's state and pending events run.
void Desktop::pump() {
  if (std::chrono::steady_clock::now() - last_sync_ >= kSyncInterval) sync_all();
  Fl::check();
}

// The X server has carried out every request sent so far and the events it sent back are
// handled: a window's place and size are then the last ones asked for, and an event the
// server sent about an earlier one (a move's report of the size before a resize) can no
// longer arrive after a later request and undo it. A scripted session settles before each
// action and each picture, so that under any load an action meets what the earlier ones made.
void Desktop::settle() {
  Fl::flush();
  x_sync();
  Fl::check();
}

bool Desktop::all_drawn() const {
  for (const auto& w : windows_) {
    if (w->wanted() && (!w->shown() || !w->visible() || w->damage())) return false;
  }
  return true;
}

void Desktop::take_screenshot(const char* host_path) {
  std::vector<Fl_Window*> shown;
  for (const auto& w : windows_) {
    if (w->wanted() && w->shown()) shown.push_back(w.get());
  }
  const platform::Bitmap picture = capture_windows(shown);
  std::string error;
  auto program = platform::program_path(host_path, &error);
  if (!program || !platform::save_png(picture, *program, &error))
    std::fprintf(stderr, "rodaruvur: screenshot not saved: %s\n", error.c_str());
}

void Desktop::run() {
  const char* screenshot_env = std::getenv("RV_SCREENSHOT");
  std::string screenshot = screenshot_env ? screenshot_env : "";
  std::optional<TestActions> actions = TestActions::from_environment();
  bool drawn_once = false;
  bool ends = true;  // the picture asked for ends the session
  while (!main_form_.closed()) {
    platform::ProcessMessages();
    sync_all();
    Fl::wait(kWaitSeconds);
    drawn_once = drawn_once || all_drawn();
    if (actions && drawn_once && screenshot.empty() && !actions->finished()) {
      settle();
      if (auto shot = actions->play_next()) {
        screenshot = shot->host_path;
        ends = shot->ends;
      }
      continue;
    }
    if (!screenshot.empty() && all_drawn()) {
      settle();
      sync_all();
      Fl::flush();
      if (!all_drawn()) continue;  // the settled windows are drawn again first
      x_sync();
      take_screenshot(screenshot.c_str());
      if (ends) break;
      screenshot.clear();
    }
  }
  for (auto& w : windows_) w->hide();
  Fl::check();
}

}  // namespace rv::gui
