/*
 * Runs queued jobs on a fixed set of threads, with a waiting caller helping out. add() counts a
 * job before queueing it, and run() lowers the count even when the job throws, which only sets
 * failed_. Threads leave work() once closing_ is set and the queue is empty.
 */
#include "results/helper_crew.h"

#include <system_error>

namespace rv::results {

HelperCrew::HelperCrew(int threads) {
  for (int k = 0; k < threads; ++k) {
    try {
      threads_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      // Even with no thread started, queued jobs run in the caller's wait_all().
      break;
    }
  }
}

HelperCrew::~HelperCrew() {
  wait_all();
  {
    // Set under the lock, so a thread about to sleep in take() cannot miss it.
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  ready_.notify_all();
  for (auto& t : threads_) t.join();
}

void HelperCrew::add(std::function<void()> job) {
  running_.add();
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  ready_.notify_one();
}

bool HelperCrew::take(std::function<void()>& job, bool wait) {
  std::unique_lock lock(mutex_);
  if (wait) ready_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
  if (jobs_.empty()) return false;
  job = std::move(jobs_.front());
  jobs_.pop_front();
  return true;
}

void HelperCrew::run(std::function<void()>& job) {
  try {
    job();
  } catch (...) {
    failed_.store(true, std::memory_order_relaxed);
  }
  // Frees what the job captured before wait_all() can return.
  job = nullptr;
  running_.done();
}

void HelperCrew::work() {
  std::function<void()> job;
  while (take(job, true)) run(job);
}

void HelperCrew::help_until_done(const JobCount& count) {
  std::function<void()> job;
  while (!count.finished() && take(job, false)) run(job);
  count.wait();
}

void HelperCrew::wait_all() {
  // The caller takes its share of what is still queued.
  std::function<void()> job;
  while (take(job, false)) run(job);
  running_.wait();
}

}  // namespace rv::results
