// Scratch folders that a test binary shares between its tests (a solved peer case made once)
// and gives back when it ends.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace rv {

// Removes `folder` with everything in it when this process ends normally; a child process
// that ends leaves it to its parent.
inline void remove_when_process_ends(const std::filesystem::path& folder) {
  static const pid_t owner = ::getpid();
  // Never destroyed: the removal at the end reads it after the static objects are gone.
  static std::vector<std::filesystem::path>* const folders = [] {
    std::atexit([] {
      if (::getpid() != owner) return;
      std::error_code ec;
      for (const auto& f : *folders) std::filesystem::remove_all(f, ec);
    });
    return new std::vector<std::filesystem::path>;
  }();
  folders->push_back(folder);
}

}  // namespace rv
