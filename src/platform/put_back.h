// A value put back to a kept copy of it, written only where it differs. A program reset again
// and again (the tests, the fuzz harness before every input, a run that starts from the
// program's start values) finds most of its texts and tables as they were kept: comparing a
// text is cheaper than copying it, and a table of a thousand texts put back whole copies every
// one of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace rv::platform {

// These are always inlined, so that each caller's file builds them with its own options (the
// fuzz build leaves the widget put-back's file without the address checks).

// The `size` bytes at `p` and at `q` alike, compared in place eight bytes at a time: the
// checked memcmp of a sanitized build, with the fuzzer's hook that takes every text compared as
// a hint for its next inputs, cost more than the comparing itself.
[[gnu::always_inline]] inline bool bytes_alike(const char* p, const char* q, std::size_t size) {
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t x;
    std::uint64_t y;
    std::memcpy(&x, p + i, 8);
    std::memcpy(&y, q + i, 8);
    if (x != y) return false;
  }
  for (; i < size; ++i)
    if (p[i] != q[i]) return false;
  return true;
}

// Two texts alike.
[[gnu::always_inline]] inline bool same_text(const std::string& a, const std::string& b) {
  return a.size() == b.size() && bytes_alike(a.data(), b.data(), a.size());
}

[[gnu::always_inline]] inline void put_back(std::string& value, const std::string& kept) {
  if (!same_text(value, kept)) value = kept;
}

// bytes_alike, built once in widget_put_back.cpp, which the fuzz build leaves without the
// address checks: for tables, where the checks on each load would cost more than one call.
bool same_bytes(const void* a, const void* b, std::size_t size);

namespace put_back_detail {
template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};
template <class T>
struct is_array : std::false_type {};
template <class T, std::size_t N>
struct is_array<std::array<T, N>> : std::true_type {};
}  // namespace put_back_detail

// Plain data of a page or more is compared before it is copied: most of it is as it was kept
// (the tables of subsystems a run never reached), and writing it all moves twice the bytes a
// comparison reads. Smaller plain data is copied, which costs no more than comparing it. A list
// or array of texts or of lists is put back entry by entry, so that only the entries that
// differ are written.
inline constexpr std::size_t kComparedFirst = 4096;

template <class T>
[[gnu::always_inline]] inline void put_back(T& value, const T& kept) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    if (sizeof(T) < kComparedFirst || !same_bytes(&value, &kept, sizeof(T))) value = kept;
  } else if constexpr (put_back_detail::is_vector<T>::value) {
    if constexpr (std::is_trivially_copyable_v<typename T::value_type>) {
      const std::size_t bytes = kept.size() * sizeof(typename T::value_type);
      if (value.size() != kept.size() || bytes < kComparedFirst || !same_bytes(value.data(), kept.data(), bytes))
        value = kept;
    } else if (value.size() != kept.size()) {
      value = kept;
    } else {
      for (std::size_t i = 0; i < value.size(); ++i) put_back(value[i], kept[i]);
    }
  } else if constexpr (put_back_detail::is_array<T>::value) {
    for (std::size_t i = 0; i < value.size(); ++i) put_back(value[i], kept[i]);
  } else {
    value = kept;
  }
}

}  // namespace rv::platform
