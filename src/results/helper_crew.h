// A few helper threads that run the jobs given to them in the order given, for a parse that
// hands parts of a large file to other threads.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rv::results {

// Jobs of one kind still to finish: wait() returns once each job counted has called done().
class JobCount {
 public:
  void add() { left_.fetch_add(1, std::memory_order_relaxed); }
  void done() {
    if (left_.fetch_sub(1, std::memory_order_acq_rel) == 1) left_.notify_all();
  }
  bool finished() const { return left_.load(std::memory_order_acquire) == 0; }
  void wait() const {
    for (int n; (n = left_.load(std::memory_order_acquire)) > 0;) left_.wait(n, std::memory_order_acquire);
  }

 private:
  std::atomic<int> left_{0};
};

// Tells a JobCount that a job is done when it leaves the job's scope, also by an exception.
class JobDone {
 public:
  explicit JobDone(JobCount& count) : count_(count) {}
  ~JobDone() { count_.done(); }
  JobDone(const JobDone&) = delete;
  JobDone& operator=(const JobDone&) = delete;

 private:
  JobCount& count_;
};

class HelperCrew {
 public:
  // Starts up to `threads` threads (fewer when the system gives fewer).
  explicit HelperCrew(int threads);
  // Runs what is left and joins the threads.
  ~HelperCrew();
  HelperCrew(const HelperCrew&) = delete;
  HelperCrew& operator=(const HelperCrew&) = delete;

  int threads() const { return static_cast<int>(threads_.size()); }
  void add(std::function<void()> job);
  // Returns once every job given has run; the caller runs queued jobs meanwhile.
  void wait_all();
  // Returns once the jobs that `count` counts are done; the caller runs queued jobs meanwhile
  // (give it only jobs it may wait for: those queued before are run as well).
  void help_until_done(const JobCount& count);
  // Whether a job ended by an exception (a helper's work is then not to be trusted).
  bool failed() const { return failed_.load(std::memory_order_relaxed); }

 private:
  bool take(std::function<void()>& job, bool wait);
  void run(std::function<void()>& job);
  void work();

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  JobCount running_;
  std::atomic<bool> failed_{false};
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace rv::results
