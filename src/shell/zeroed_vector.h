// Vectors of plain numbers whose new entries are zero without being written: the memory comes
// zeroed from the system and a page is touched only when the program first uses it, so large
// model tables cost little until a model fills them.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace rv {

template <class T>
struct ZeroedAllocator {
  static_assert(std::is_trivial_v<T>, "entries must be plain data whose zero bytes are zero");
  using value_type = T;

  ZeroedAllocator() = default;
  template <class U>
  ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n == 0) return nullptr;
    void* p = std::calloc(n, sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t) noexcept { std::free(p); }

  // A new entry without a value keeps the zero bytes it was allocated with.
  template <class U>
  void construct(U*) noexcept {}
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

  template <class U>
  bool operator==(const ZeroedAllocator<U>&) const noexcept { return true; }
};

template <class T>
using zeroed_vector = std::vector<T, ZeroedAllocator<T>>;

// Frees a vector's storage. Assigning {} or clear() keeps it, and since new entries of a
// zeroed vector are not written, a later resize would bring back the old entries.
template <class V>
void free_storage(V& v) {
  V().swap(v);
}

// Where entry (row, col) of a table stands in its block.
enum class TableLayout {
  ByRow,     // row r is entries r * width ...: a row's entries side by side
  ByColumn,  // column c is entries c * rows ...: a column never written costs no memory, and
             // filling one touches only its own entries
};

// A table of rows of equal width stored in one block.
template <class T, TableLayout Layout>
class BlockTable {
 public:
  // Sizes the table to `rows` rows of `width` zero entries; the old contents go.
  void allocate(std::size_t rows, std::size_t width) {
    free_storage(data_);
    data_.resize(rows * width);
    rows_ = rows;
    width_ = width;
  }
  void clear() {
    free_storage(data_);
    rows_ = width_ = 0;
  }
  std::size_t rows() const { return rows_; }
  std::size_t width() const { return width_; }
  bool empty() const { return rows_ == 0; }
  // Entry `col` of row `row`; both are checked.
  T& at(std::size_t row, std::size_t col) { return data_.at(index(row, col)); }
  const T& at(std::size_t row, std::size_t col) const { return data_.at(index(row, col)); }

 private:
  std::size_t index(std::size_t row, std::size_t col) const {
    if (row >= rows_ || col >= width_) throw std::out_of_range("model table");
    return Layout == TableLayout::ByRow ? row * width_ + col : col * rows_ + row;
  }
  zeroed_vector<T> data_;
  std::size_t rows_ = 0, width_ = 0;
};

template <class T>
using RowTable = BlockTable<T, TableLayout::ByRow>;
template <class T>
using ColumnTable = BlockTable<T, TableLayout::ByColumn>;

}  // namespace rv
