#include "decks/block_text.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/application.h"

namespace rv::decks {

namespace {

// Items per run: a run's text is a few hundred kilobytes.
constexpr std::size_t kRunItems = 2048;
// Blocks smaller than this are made quickly enough by one loop.
constexpr std::size_t kFewItems = 50'000;
constexpr unsigned kMostHelpers = 4;

}  // namespace

struct BlockText::Shared {
  enum class RunState { empty, making, made };

  // One run of items and its text; items [block * kRunItems, ...).
  struct Run {
    RunState state = RunState::empty;
    std::size_t block = 0;
    std::string text;
    std::vector<std::size_t> ends;  // end of each item's text; fewer after an error
    std::exception_ptr error;       // the format's error at item ends.size() of the run
  };

  Shared(std::size_t count, Format format, unsigned helpers)
      : count(count), blocks((count + kRunItems - 1) / kRunItems), format(std::move(format)),
        runs(3 * (static_cast<std::size_t>(helpers) + 1)) {}

  const std::size_t count;
  const std::size_t blocks;
  const Format format;
  std::vector<Run> runs;  // run of block b at runs[b % runs.size()]
  std::mutex lock;
  std::condition_variable work;  // a run may be claimed, or the end
  std::condition_variable made;  // a run is made
  std::size_t next_block = 0;    // the next run to claim
  std::size_t first_block = 0;   // the run the writer is at: claims stay within runs.size() of it
  unsigned making = 0;           // runs being made
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t awaited = kNone;   // the run the writer waits for
  bool paused = false, quit = false;
  std::vector<std::thread> helpers;

  bool claimable() const { return !paused && next_block < blocks && next_block < first_block + runs.size(); }

  // Claims the next run; the lock is held.
  Run& claim() {
    Run& r = runs[next_block % runs.size()];
    r.state = RunState::making;
    r.block = next_block++;
    ++making;
    return r;
  }

  // Makes run r without the lock, then marks it made.
  void make(Run& r, std::unique_lock<std::mutex>& hold) {
    hold.unlock();
    r.text.clear();
    r.ends.clear();
    r.error = nullptr;
    const std::size_t first = r.block * kRunItems, end = std::min(count, first + kRunItems);
    try {
      for (std::size_t k = first; k < end; ++k) {
        format(k, r.text);
        r.ends.push_back(r.text.size());
      }
    } catch (...) {
      r.error = std::current_exception();
    }
    hold.lock();
    r.state = RunState::made;
    --making;
    // Only the writer waits for a run: for this one, or for the helpers to pause.
    if (r.block == awaited || (paused && making == 0)) made.notify_one();
  }

  void helper_loop() {
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
      work.wait(hold, [this] { return quit || claimable(); });
      if (quit) return;
      make(claim(), hold);
    }
  }

  // The made run of block b, made by the caller when no helper has claimed it.
  Run& run_of(std::size_t b, std::unique_lock<std::mutex>& hold) {
    for (;;) {
      Run& r = runs[b % runs.size()];
      if (r.block == b && r.state == RunState::made) return r;
      if (next_block == b && claimable()) {
        Run& mine = claim();
        make(mine, hold);
        return mine;
      }
      awaited = b;
      made.wait(hold);
      awaited = kNone;
    }
  }
};

BlockText::BlockText(std::size_t count, Format format, unsigned helpers)
    : shared_(std::make_unique<Shared>(count, std::move(format), helpers)) {
  Shared& s = *shared_;
  for (unsigned h = 0; h < helpers; ++h) {
    try {
      s.helpers.emplace_back([&s] { s.helper_loop(); });
    } catch (const std::system_error&) {
      break;  // fewer helpers: the writer makes the runs they would have made
    }
  }
}

BlockText::~BlockText() {
  Shared& s = *shared_;
  {
    std::lock_guard<std::mutex> hold(s.lock);
    s.quit = true;
  }
  s.work.notify_all();
  for (std::thread& t : s.helpers) t.join();
}

void BlockText::take(std::size_t first, std::size_t end, const std::function<void(std::string_view)>& write) {
  Shared& s = *shared_;
  end = std::min(end, s.count);
  while (first < end) {
    const std::size_t b = first / kRunItems, run_first = b * kRunItems;
    std::unique_lock<std::mutex> hold(s.lock);
    Shared::Run& r = s.run_of(b, hold);
    hold.unlock();
    // The run's items [first, upto), as far as they were made.
    const std::size_t upto = std::min(end, run_first + kRunItems);
    const std::size_t from_item = first - run_first;
    const std::size_t made_items = std::min(upto - run_first, r.ends.size());
    if (made_items > from_item) {
      const std::size_t from = from_item == 0 ? 0 : r.ends[from_item - 1];
      write(std::string_view(r.text).substr(from, r.ends[made_items - 1] - from));
    }
    if (r.error && made_items < upto - run_first) std::rethrow_exception(r.error);
    first = upto;
    if (first == run_first + kRunItems) {
      // The run is written: its buffer takes a run further on.
      hold.lock();
      r.state = Shared::RunState::empty;
      s.first_block = b + 1;
      hold.unlock();
      s.work.notify_one();  // one more run may be claimed
    }
  }
}

void BlockText::pump_before(std::size_t k) {
  if (!platform::messages_waiting()) return platform::ProcessMessages();
  pause();
  platform::ProcessMessages();
  resume_at(k);
}

void BlockText::pause() {
  Shared& s = *shared_;
  std::unique_lock<std::mutex> hold(s.lock);
  s.paused = true;
  s.made.wait(hold, [&s] { return s.making == 0; });
}

void BlockText::resume_at(std::size_t k) {
  Shared& s = *shared_;
  {
    std::lock_guard<std::mutex> hold(s.lock);
    for (Shared::Run& r : s.runs) r.state = Shared::RunState::empty;
    s.next_block = s.first_block = k / kRunItems;
    s.paused = false;
  }
  s.work.notify_all();
}

unsigned BlockText::helpers_for(std::size_t count) {
  // The desktop's pumps may run events at every check: the single loop serves it.
  if (count < kFewItems || !platform::headless()) return 0;
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) != 0) return 0;
  const int processors = CPU_COUNT(&set);
  return processors <= 1 ? 0 : std::min<unsigned>(kMostHelpers, static_cast<unsigned>(processors - 1));
}

}  // namespace rv::decks
