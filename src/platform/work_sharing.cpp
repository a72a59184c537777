#include "platform/work_sharing.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace rv::platform {

std::size_t sharing_threads(std::size_t items, std::size_t worth_a_helper) {
  static const std::size_t processors = std::thread::hardware_concurrency();
  if (items < worth_a_helper) return 1;
  return std::clamp<std::size_t>(processors, 1, 4);
}

void run_shared(std::size_t parts, const std::function<void(std::size_t)>& run) {
  std::vector<std::exception_ptr> errors(parts);
  const auto guarded = [&](std::size_t p) {
    try {
      run(p);
    } catch (...) {
      errors[p] = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (std::size_t p = 1; p < parts; ++p) {
      try {
        helpers.emplace_back(guarded, p);
      } catch (const std::system_error&) {
        guarded(p);
      }
    }
    if (parts > 0) guarded(0);
  }
  for (const std::exception_ptr& error : errors)
    if (error) std::rethrow_exception(error);
}

}  // namespace rv::platform
