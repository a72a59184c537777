#include "platform/work_sharing.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace rv::platform {

namespace {

constexpr std::size_t kMostThreads = 4;

// Runs part p, keeping what it throws for the caller of the pass.
void run_guarded(const std::function<void(std::size_t)>& part, std::size_t p, std::vector<std::exception_ptr>& errors) {
  try {
    part(p);
  } catch (...) {
    errors[p] = std::current_exception();
  }
}

// One shared pass: its parts, taken one by one by the threads working on it.
struct Pass {
  const std::function<void(std::size_t)>& part;
  std::vector<std::exception_ptr>& errors;
  std::size_t parts;
  std::atomic<std::size_t> next{0};
  std::size_t left;       // parts not yet ended (under the helpers' lock)
  std::size_t users = 0;  // helpers working on it (under the helpers' lock)
};

// The helper threads of shared passes, started at the first pass and kept, waiting, for the
// next one: a pass over a model costs a few milliseconds, starting and ending three threads
// a fifth of one. One pass at a time; a pass asked for while one runs (from another thread,
// or from inside a part) gets threads of its own. A pass stays until every helper that took
// it has let go of it. Never destroyed: its threads may still wait on it while the program
// ends.
class PassHelpers {
 public:
  // Runs the parts as run_shared does; false (nothing run) when the helpers are busy or could
  // not be started.
  bool run(std::size_t parts, const std::function<void(std::size_t)>& part, std::vector<std::exception_ptr>& errors) {
    // A child process made by fork has none of its parent's helpers, and their lock and
    // condition variables may have been copied in the middle of a step: it leaves them alone.
    const pid_t starter = started_by_.load(std::memory_order_acquire);
    if (starter != 0 && starter != ::getpid()) return false;
    std::unique_lock<std::mutex> hold(lock_, std::try_to_lock);
    if (!hold.owns_lock() || current_ || !started()) return false;
    Pass pass{part, errors, parts, {}, parts};
    current_ = &pass;
    ++generation_;
    hold.unlock();
    wake_.notify_all();
    work_on(pass);
    hold.lock();
    ended_.wait(hold, [&] { return pass.left == 0 && pass.users == 0; });
    current_ = nullptr;
    return true;
  }

 private:
  // The helpers, started once.
  bool started() {
    if (started_by_.load(std::memory_order_relaxed) != 0) return threads_ > 0;
    started_by_.store(::getpid(), std::memory_order_release);
    for (std::size_t k = 1; k < kMostThreads; ++k) {
      try {
        std::thread([this] { help(); }).detach();
        ++threads_;
      } catch (const std::system_error&) {
        break;
      }
    }
    return threads_ > 0;
  }

  // Runs parts of `pass` until none is left to take.
  void work_on(Pass& pass) {
    for (std::size_t p; (p = pass.next.fetch_add(1, std::memory_order_relaxed)) < pass.parts;) {
      run_guarded(pass.part, p, pass.errors);
      std::lock_guard<std::mutex> hold(lock_);
      if (--pass.left == 0) ended_.notify_all();
    }
  }

  void help() {
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
      wake_.wait(hold, [&] { return current_ && generation_ != seen; });
      seen = generation_;
      Pass& pass = *current_;
      ++pass.users;
      hold.unlock();
      work_on(pass);
      hold.lock();
      if (--pass.users == 0) ended_.notify_all();
    }
  }

  std::mutex lock_;
  std::condition_variable wake_, ended_;
  Pass* current_ = nullptr;
  std::uint64_t generation_ = 0;
  std::atomic<pid_t> started_by_{0};  // the process that started the helpers
  std::size_t threads_ = 0;
};

PassHelpers& pass_helpers() {
  static PassHelpers* const helpers = new PassHelpers;
  return *helpers;
}

// The parts run on threads started for this pass alone (on this thread where none can be had).
void run_on_new_threads(std::size_t parts, const std::function<void(std::size_t)>& run,
                        std::vector<std::exception_ptr>& errors) {
  const auto guarded = [&](std::size_t p) { run_guarded(run, p, errors); };
  std::vector<std::jthread> helpers;
  for (std::size_t p = 1; p < parts; ++p) {
    try {
      helpers.emplace_back(guarded, p);
    } catch (const std::system_error&) {
      guarded(p);
    }
  }
  guarded(0);
}

}  // namespace

bool helpers_run_beside() {
  static const bool several = [] {
    cpu_set_t set;
    CPU_ZERO(&set);
    return ::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) >= 2;
  }();
  return several;
}

std::size_t sharing_threads(std::size_t items, std::size_t worth_a_helper) {
  static const std::size_t processors = std::thread::hardware_concurrency();
  if (items < worth_a_helper) return 1;
  return std::clamp<std::size_t>(processors, 1, kMostThreads);
}

void run_shared(std::size_t parts, const std::function<void(std::size_t)>& run) {
  if (parts == 0) return;
  std::vector<std::exception_ptr> errors(parts);
  if (parts == 1) {
    run(0);
    return;
  }
  if (!pass_helpers().run(parts, run, errors)) run_on_new_threads(parts, run, errors);
  for (const std::exception_ptr& error : errors)
    if (error) std::rethrow_exception(error);
}

}  // namespace rv::platform
