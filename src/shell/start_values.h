// The start values of a subsystem's program-wide values, written once: in the values'
// definitions. A StartValues object names the values after they are defined (in the same
// source file, below them, so that they are initialised first), keeps a copy of each as the
// program loads, and the subsystem's reset puts the copies back with restore().
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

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

  // Puts every named value back to the value its definition gave it.
  void restore() const {
    for (const auto& put_back : restorers_) put_back();
  }

 private:
  template <class T>
  void remember(T& value) {
    restorers_.emplace_back([&value, start = value] {
      if (!same_as_start(value, start)) value = start;
    });
  }

  // Whether a value still holds its start exactly, a number bit for bit (-0 is not 0). Most
  // values are still at their start at a reset, and comparing a text or a table costs less
  // than writing it anew. A value of another kind counts as changed: it is always written.
  template <class T>
  static bool same_as_start(const T& value, const T& start) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      return std::memcmp(&value, &start, sizeof(T)) == 0;
    } else if constexpr (std::is_same_v<T, std::string>) {
      return value == start;
    } else if constexpr (is_vector<T>::value) {
      if (value.size() != start.size()) return false;
      if constexpr (std::is_same_v<typename T::value_type, bool>) {
        return value == start;
      } else if constexpr (std::is_trivially_copyable_v<typename T::value_type>) {
        return value.empty() || std::memcmp(value.data(), start.data(), value.size() * sizeof(value[0])) == 0;
      } else {
        for (std::size_t k = 0; k < value.size(); ++k)
          if (!same_as_start(value[k], start[k])) return false;
        return true;
      }
    } else if constexpr (is_array<T>::value) {
      for (std::size_t k = 0; k < value.size(); ++k)
        if (!same_as_start(value[k], start[k])) return false;
      return true;
    } else {
      return false;
    }
  }

  template <class T>
  struct is_vector : std::false_type {};
  template <class T, class A>
  struct is_vector<std::vector<T, A>> : std::true_type {};
  template <class T>
  struct is_array : std::false_type {};
  template <class T, std::size_t N>
  struct is_array<std::array<T, N>> : std::true_type {};

  std::vector<std::function<void()>> restorers_;
};

}  // namespace rv
