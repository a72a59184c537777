#include "platform/application.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <iterator>
#include <thread>

namespace rv::platform {

namespace {

struct AppState {
  std::vector<std::string> args;
  std::deque<std::function<void()>> events;
  std::function<void()> pump;
  std::uint64_t pump_count = 0;
  bool headless = true;
  Clock* clock = nullptr;  // nullptr: the real clock
  std::string clipboard;
  std::function<std::string()> clipboard_get;
  std::function<void(const std::string&)> clipboard_set;
};

AppState& app() {
  static AppState s;
  return s;
}

class RealClock : public Clock {
 public:
  std::int64_t now_ms() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  void sleep_ms(int ms) override {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
};

RealClock& real_clock() {
  static RealClock c;
  return c;
}

}  // namespace

// ---- process arguments ----

void set_arguments(std::vector<std::string> args) { app().args = std::move(args); }

int ParamCount() {
  const auto& a = app().args;
  return a.empty() ? 0 : static_cast<int>(a.size()) - 1;
}

std::string ParamStr(int i) {
  const auto& a = app().args;
  if (i < 0 || static_cast<std::size_t>(i) >= a.size()) return {};
  return a[static_cast<std::size_t>(i)];
}

// ---- the message pump ----

namespace {

// Runs the events posted before this call; an event that posts another leaves it for the next
// pump, so a handler that re-posts itself cannot keep one pump busy forever.
void run_posted_events(AppState& s) {
  std::deque<std::function<void()>> due;
  due.swap(s.events);
  try {
    while (!due.empty()) {
      std::function<void()> event = std::move(due.front());
      due.pop_front();
      event();
    }
  } catch (...) {
    // Keep the events not yet run, ahead of those posted meanwhile.
    s.events.insert(s.events.begin(), std::make_move_iterator(due.begin()),
                    std::make_move_iterator(due.end()));
    throw;
  }
}

}  // namespace

void ProcessMessages() {
  AppState& s = app();
  ++s.pump_count;
  // Most pumps find nothing posted: they make no queue of their own.
  if (!s.events.empty()) run_posted_events(s);
  if (s.pump) s.pump();
}

void post_event(std::function<void()> event) {
  if (event) app().events.push_back(std::move(event));
}

std::size_t pending_events() { return app().events.size(); }

void clear_events() { app().events.clear(); }

void set_message_backend(std::function<void()> pump) { app().pump = std::move(pump); }

std::uint64_t process_messages_count() { return app().pump_count; }

bool messages_waiting() {
  const AppState& s = app();
  return !s.events.empty() || static_cast<bool>(s.pump);
}

bool headless() { return app().headless; }

void set_headless(bool value) { app().headless = value; }

// ---- the clock ----

Clock& clock() {
  Clock* c = app().clock;
  return c ? *c : real_clock();
}

void set_clock(Clock* c) { app().clock = c; }

void FakeClock::sleep_ms(int ms) {
  if (ms < 0) ms = 0;
  now_ += ms;
  slept_ += ms;
  ++sleeps_;
  // Post the events whose time has come, earliest first (ties in scheduling order).
  auto not_due = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                       [this](const auto& e) { return e.first <= now_; });
  std::stable_sort(scheduled_.begin(), not_due,
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto it = scheduled_.begin(); it != not_due; ++it) post_event(std::move(it->second));
  scheduled_.erase(scheduled_.begin(), not_due);
}

void FakeClock::at(std::int64_t when_ms, std::function<void()> event) {
  scheduled_.emplace_back(when_ms, std::move(event));
}

// ---- clipboard ----

std::string clipboard_text() {
  AppState& s = app();
  return s.clipboard_get ? s.clipboard_get() : s.clipboard;
}

void set_clipboard_text(const std::string& utf8) {
  AppState& s = app();
  if (s.clipboard_set)
    s.clipboard_set(utf8);
  else
    s.clipboard = utf8;
}

void set_clipboard_backend(std::function<std::string()> get,
                           std::function<void(const std::string&)> set) {
  app().clipboard_get = std::move(get);
  app().clipboard_set = std::move(set);
}

namespace {
ScreenSize g_screen;
}  // namespace

ScreenSize screen_size() { return g_screen; }
void set_screen_size(ScreenSize size) { g_screen = size; }

}  // namespace rv::platform
