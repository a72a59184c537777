// The start values of a subsystem's program-wide values, written once: in the values'
// definitions. A StartValues object names the values after they are defined (in the same
// source file, below them, so that they are initialised first), keeps a copy of each as the
// program loads, and the subsystem's reset puts the copies back with restore().
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/put_back.h"

namespace rv {

// An array whose N entries all start at `value`.
template <class T, std::size_t N>
constexpr std::array<T, N> filled_array(const T& value) {
  std::array<T, N> entries{};
  entries.fill(value);
  return entries;
}

class StartValues {
 public:
  template <class... T>
  explicit StartValues(T&... values) {
    restorers_.reserve(sizeof...(T));
    (remember(values), ...);
  }
  StartValues(const StartValues&) = delete;
  StartValues& operator=(const StartValues&) = delete;

  // Puts every named value back to the value its definition gave it. A table of texts is put
  // back text by text, writing only the texts that differ: most are as they started.
  void restore() const {
    for (const auto& restore_one : restorers_) restore_one();
  }

 private:
  template <class T>
  void remember(T& value) {
    restorers_.emplace_back([&value, start = value] { platform::put_back(value, start); });
  }

  std::vector<std::function<void()>> restorers_;
};

}  // namespace rv
