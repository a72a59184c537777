// The application object: process arguments, the message pump and the clock.
//
// The program has one thread. Long work keeps the windows alive by calling
// ProcessMessages(); waits take their time from clock(), which tests replace with a
// FakeClock so that waits take no real time and scheduled events (a Stop click after one
// second) fire at the right moment.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rv::platform {

// ---- process arguments (argument 0 is the program) ----
void set_arguments(std::vector<std::string> args);  // CP932 program text
int ParamCount();                                   // number of arguments after the program
std::string ParamStr(int i);                        // empty when i is out of range

// ---- the message pump ----
// Runs pending window events: the desktop backend's, or headless the queued ones.
void ProcessMessages();
// Headless event queue: tests post user actions (a click, a key) to run at the next pump.
void post_event(std::function<void()> event);
std::size_t pending_events();
void clear_events();
// The desktop backend's pump, called by ProcessMessages after the queued events.
void set_message_backend(std::function<void()> pump);
// Counts the calls of ProcessMessages, so tests can check how often a loop pumps.
std::uint64_t process_messages_count();
// True when ProcessMessages would run something besides counting: a queued event or the
// desktop backend's pump.
bool messages_waiting();

// True when there is no desktop (no display, or the command-line mode).
bool headless();
void set_headless(bool value);

// ---- the clock ----
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t now_ms() = 0;
  virtual void sleep_ms(int ms) = 0;
};

// The clock in use: the real one unless a test installed another.
Clock& clock();
void set_clock(Clock* c);  // nullptr restores the real clock

// A clock whose sleeps advance time at once. Events scheduled at a time are posted to the
// message queue when a sleep reaches that time.
class FakeClock : public Clock {
 public:
  std::int64_t now_ms() override { return now_; }
  void sleep_ms(int ms) override;
  void at(std::int64_t when_ms, std::function<void()> event);
  std::int64_t slept_ms() const { return slept_; }
  int sleeps() const { return sleeps_; }

 private:
  std::int64_t now_ = 0;
  std::int64_t slept_ = 0;
  int sleeps_ = 0;
  std::vector<std::pair<std::int64_t, std::function<void()>>> scheduled_;
};

// ---- clipboard: the desktop's, headless an in-memory one (UTF-8) ----
// The size of the screen the windows stand on: 1920 x 1080 headless; the desktop backend
// sets the display's size.
struct ScreenSize {
  int Width = 1920;
  int Height = 1080;
};
ScreenSize screen_size();
void set_screen_size(ScreenSize size);

std::string clipboard_text();
void set_clipboard_text(const std::string& utf8);
void set_clipboard_backend(std::function<std::string()> get, std::function<void(const std::string&)> set);

}  // namespace rv::platform
