// Setting a table back to one value without rewriting what already holds it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

namespace rv {

// True when all n entries from p hold the bytes of `value`: the first entry is compared with
// `value`, then the block with itself one entry on, which holds only where every entry equals
// the one before it. Two passes over memory instead of a loop of comparisons entry by entry.
template <class T>
bool entries_hold_bytes_of(const T* p, std::size_t n, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>, "entries must be plain data");
  if (n == 0) return true;
  if (std::memcmp(p, &value, sizeof(T)) != 0) return false;
  return n == 1 || std::memcmp(p, p + 1, (n - 1) * sizeof(T)) == 0;
}

template <class T>
struct is_text_row : std::false_type {};
template <std::size_t N>
struct is_text_row<std::array<std::string, N>> : std::true_type {};

template <class T>
bool is_all_zero_bytes(const T& value) {
  const auto* p = reinterpret_cast<const unsigned char*>(&value);
  return p[0] == 0 && (sizeof(T) == 1 || std::memcmp(p, p + 1, sizeof(T) - 1) == 0);
}

// A value of plain data (an array of numbers, say) set to all zero bytes, as `value = {}` sets
// it, but written only where some byte is not zero yet.
template <class T>
void zero_unless_zero(T& value) {
  static_assert(std::is_trivially_copyable_v<T>, "plain data only");
  if (!is_all_zero_bytes(value)) std::memset(static_cast<void*>(&value), 0, sizeof(T));
}

// Whether `value` is an empty text, or a row (std::array) of empty texts.
template <class T>
bool is_empty_text(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value.empty();
  } else if constexpr (is_text_row<T>::value) {
    for (const std::string& text : value)
      if (!text.empty()) return false;
    return true;
  } else {
    return false;
  }
}

// Whether any of the N texts from `texts` is not empty: their lengths or-ed together in a loop
// of fixed length, which the compiler unrolls (one test for all N instead of one a text).
template <std::size_t N>
bool any_text_in(const std::string* texts) {
  std::size_t lengths = 0;
  for (std::size_t k = 0; k < N; ++k) lengths |= texts[k].size();
  return lengths != 0;
}

// Every text of a row empty.
template <std::size_t N>
void clear_texts(std::array<std::string, N>& row) {
  if (any_text_in<N>(row.data()))
    for (std::string& text : row) text.clear();
}

// Every text of a table of texts empty: the lengths of all or-ed together in one pass (a
// test per text costs more than the pass), and the texts cleared only where one is not empty.
template <class V>
void clear_all_texts(V& texts) {
  std::size_t lengths = 0;
  for (const std::string& text : texts) lengths |= text.size();
  if (lengths != 0)
    for (std::string& text : texts) text.clear();
}

// `v` sized `n`, every entry equal to `value`, as v.assign(n, value) leaves it; where the size
// is already `n`, only the entries that differ are written. A table of texts set back to empty
// before every run or read, most of whose rows nothing wrote, costs a comparison a row instead
// of destroying and making every text. A table of plain data is compared byte for byte (each
// entry ends with the bytes of `value`, as after assign: 0.0 and -0.0 differ) in one pass over
// its block, and written whole only where some entry differs.
template <class V>
void refill(V& v, std::size_t n, const typename V::value_type& value) {
  using T = typename V::value_type;
  if (v.size() != n) {
    v.assign(n, value);
    return;
  }
  if constexpr (std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>) {
    const T start = value;  // `value` may be an entry of v
    if (entries_hold_bytes_of(v.data(), n, start)) return;
    if (is_all_zero_bytes(start)) std::memset(static_cast<void*>(v.data()), 0, n * sizeof(T));
    else std::fill(v.begin(), v.end(), start);
  } else {
    if constexpr (std::is_same_v<T, std::string> || is_text_row<T>::value) {
      // Texts set back to empty (alone or in rows): a look at the texts' lengths.
      if (is_empty_text(value)) {
        if constexpr (std::is_same_v<T, std::string>) clear_all_texts(v);
        else for (auto& entry : v) clear_texts(entry);
        return;
      }
    }
    for (auto& entry : v)
      if (!(entry == value)) entry = value;
  }
}

// Every entry of a vector of plain data set to all zero bytes, written only where some entry
// is not zero yet.
template <class V>
void zero_entries_unless_zero(V& v) {
  refill(v, v.size(), typename V::value_type{});
}

}  // namespace rv
