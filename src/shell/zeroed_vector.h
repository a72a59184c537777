// Vectors of plain numbers whose new entries are zero without being written: the memory comes
// zeroed from the system and a page is touched only when the program first uses it, so large
// model tables cost little until a model fills them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/memory_pages.h"

namespace rv {

// Where a zeroed vector takes its block: zeroed memory, large blocks straight from the system.
template <class T>
struct ZeroedAllocator {
  static_assert(std::is_trivial_v<T>, "entries must be plain data whose zero bytes are zero");

  static T* allocate(std::size_t n) {
    if (n == 0) return nullptr;
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    // Large blocks come straight from the system: zero without being written, however the
    // heap was used before.
    void* p = n * sizeof(T) >= platform::kZeroedPagesFrom ? platform::allocate_zeroed_pages(n * sizeof(T))
                                                          : std::calloc(n, sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  static void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) >= platform::kZeroedPagesFrom) platform::free_zeroed_pages(p, n * sizeof(T));
    else std::free(p);
  }
  // Entries [0, used) of a block of n entries back to zero; a large block gives back only the
  // pages written.
  static void zero_again(T* p, std::size_t n, std::size_t used) noexcept {
    if (n * sizeof(T) >= platform::kZeroedPagesFrom) platform::zero_pages_again(p, n * sizeof(T));
    else if (used != 0) std::memset(static_cast<void*>(p), 0, used * sizeof(T));
  }
};

// For a work list of a whole model, written from end to end soon after it is made: a large
// block takes large pages from its start.
template <class T>
struct LargePageAllocator : ZeroedAllocator<T> {
  static T* allocate(std::size_t n) {
    T* p = ZeroedAllocator<T>::allocate(n);
    if (n * sizeof(T) >= platform::kZeroedPagesFrom) platform::use_large_pages(p, n * sizeof(T));
    return p;
  }
};

// A vector (the std::vector calls the model tables use) of plain entries. Growing it costs
// only the entries written: it never constructs, copies or destroys entry by entry, and new
// entries read zero, written with zeros only where the vector held entries before it shrank.
template <class T, class Blocks = ZeroedAllocator<T>>
class ZeroedVector {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;
  using iterator = T*;
  using const_iterator = const T*;

  ZeroedVector() = default;
  explicit ZeroedVector(size_type n) { resize(n); }
  ZeroedVector(const ZeroedVector& other) {
    reserve(other.size_);
    if (other.size_ != 0) std::memcpy(data_, other.data_, other.size_ * sizeof(T));
    size_ = used_ = other.size_;
  }
  ZeroedVector(ZeroedVector&& other) noexcept { swap(other); }
  ZeroedVector& operator=(ZeroedVector other) noexcept {
    swap(other);
    return *this;
  }
  ~ZeroedVector() { Blocks::deallocate(data_, capacity_); }

  size_type size() const { return size_; }
  bool empty() const { return size_ == 0; }
  size_type capacity() const { return capacity_; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T& operator[](size_type i) { return data_[i]; }
  const T& operator[](size_type i) const { return data_[i]; }
  T& at(size_type i) { return data_[checked(i)]; }
  const T& at(size_type i) const { return data_[checked(i)]; }
  T& front() { return data_[0]; }
  const T& front() const { return data_[0]; }
  T& back() { return data_[size_ - 1]; }
  const T& back() const { return data_[size_ - 1]; }
  iterator begin() { return data_; }
  iterator end() { return data_ + size_; }
  const_iterator begin() const { return data_; }
  const_iterator end() const { return data_ + size_; }
  const_iterator cbegin() const { return data_; }
  const_iterator cend() const { return data_ + size_; }

  void reserve(size_type n) {
    if (n > capacity_) move_to_block(n);
  }
  // New entries read zero.
  void resize(size_type n) {
    if (n > capacity_) move_to_block(n);
    if (n > size_ && size_ < used_) std::memset(static_cast<void*>(data_ + size_), 0, (std::min(n, used_) - size_) * sizeof(T));
    size_ = n;
    used_ = std::max(used_, n);
  }
  void resize(size_type n, const T& value) {
    const T v = value;  // `value` may be an entry of this vector
    const size_type old = size_;
    resize(n);
    if (n > old) std::fill(data_ + old, data_ + n, v);
  }
  void assign(size_type n, const T& value) {
    const T v = value;
    size_ = 0;
    resize(n, v);
  }
  void push_back(const T& value) {
    const T v = value;
    if (size_ == capacity_) move_to_block(std::max<size_type>(2 * capacity_, 1));
    data_[size_++] = v;
    used_ = std::max(used_, size_);
  }
  // Every entry back to zero, the size kept, at the cost of the entries written.
  void zero_all() {
    Blocks::zero_again(data_, capacity_, used_);
    used_ = size_;
  }
  // Entries of [first, end) that may hold other values than zero, as runs [a, b) in order: in
  // a block straight from the system the entries on pages never written are left out.
  std::vector<std::pair<size_type, size_type>> written_entries(size_type first, size_type end) const {
    end = std::min(end, size_);
    if (first >= end) return {};
    if (capacity_ * sizeof(T) < platform::kZeroedPagesFrom) return {{first, end}};
    std::vector<std::pair<size_type, size_type>> runs;
    for (const auto& [a, b] : platform::written_parts(data_ + first, (end - first) * sizeof(T)))
      runs.emplace_back(first + a / sizeof(T), first + (b + sizeof(T) - 1) / sizeof(T));
    return runs;
  }
  // Entries [first, end) back to zero, at the cost of the entries written on their pages.
  void zero_range(size_type first, size_type end) {
    for (const auto& [a, b] : written_entries(first, end)) std::memset(static_cast<void*>(data_ + a), 0, (b - a) * sizeof(T));
  }
  void pop_back() { --size_; }
  void clear() { size_ = 0; }
  void swap(ZeroedVector& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(used_, other.used_);
  }
  friend bool operator==(const ZeroedVector& a, const ZeroedVector& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

 private:
  size_type checked(size_type i) const {
    if (i >= size_) throw std::out_of_range("zeroed vector");
    return i;
  }
  // Moves the entries into a new zeroed block of n entries.
  void move_to_block(size_type n) {
    T* block = Blocks::allocate(n);
    if (size_ != 0) std::memcpy(static_cast<void*>(block), data_, size_ * sizeof(T));
    Blocks::deallocate(data_, capacity_);
    data_ = block;
    capacity_ = n;
    used_ = size_;
  }

  T* data_ = nullptr;
  size_type size_ = 0;
  size_type capacity_ = 0;
  // Entries from used_ to the capacity were never written since the block was allocated: zero.
  size_type used_ = 0;
};

template <class T>
using zeroed_vector = ZeroedVector<T>;
template <class T>
using large_vector = ZeroedVector<T, LargePageAllocator<T>>;

// Frees a vector's storage, which clear() keeps: a model's memory goes back to the system.
template <class V>
void free_storage(V& v) {
  V().swap(v);
}

// Empties a vector for its next sizing. A block below platform::kZeroedPagesFrom is kept, so
// that sizing the vector again costs only setting back the entries written, not a new block;
// a larger block goes back to the system, as with free_storage.
template <class V>
void empty_keeping_small_block(V& v) {
  if (v.capacity() * sizeof(typename V::value_type) < platform::kZeroedPagesFrom) v.clear();
  else free_storage(v);
}

// Every entry of a vector of plain entries whose start value is all zero bytes set to that start
// in one pass over its block (a loop entry by entry costs many times more where the program is
// built with checks on every store).
template <class V>
void zero_entries(V& v) {
  static_assert(std::is_trivially_copyable_v<typename V::value_type>, "entries must be plain data");
  if (!v.empty()) std::memset(static_cast<void*>(v.data()), 0, v.size() * sizeof(typename V::value_type));
}

// A zeroed vector's entries are written only on the pages written before.
template <class T, class Blocks>
void zero_entries(ZeroedVector<T, Blocks>& v) {
  v.zero_range(0, v.size());
}

// For a large model: large pages over a large vector's whole block (platform::use_large_pages).
template <class T>
void use_large_pages(zeroed_vector<T>& v) {
  if (v.size() * sizeof(T) >= platform::kZeroedPagesFrom) platform::use_large_pages(v.data(), v.size() * sizeof(T));
}

// Where entry (row, col) of a table stands in its block.
enum class TableLayout {
  ByRow,     // row r is entries r * width ...: a row's entries side by side
  ByColumn,  // column c is entries c * rows ...: a column never written costs no memory, and
             // filling one touches only its own entries
};

// Rows [first, end) still waiting for their start value: a reset of many rows names them
// here and each row takes its start value on its first use, so a reset costs only the rows a
// model uses. `start` writes the start value of one row.
class DueRows {
 public:
  bool contains(std::size_t row) const { return row >= first_ && row < end_; }
  bool empty() const { return first_ >= end_; }
  std::size_t first() const { return first_; }
  std::size_t end() const { return end_; }
  void set(std::size_t first, std::size_t end) { first_ = first, end_ = end; }
  void clear() { first_ = end_ = 0; }
  // Rows up to `row` have their start value.
  void done_through(std::size_t row) {
    first_ = row + 1;
    if (first_ >= end_) clear();
  }

  // Merges a new reset of [first, end) with the same start value into the due rows. Returns
  // the rows [*now_first, *now_end) that must take the start value at once (none when equal):
  // two resets that do not touch cannot share one run of due rows, and the shorter is written.
  void merge(std::size_t first, std::size_t end, std::size_t* now_first, std::size_t* now_end) {
    *now_first = *now_end = 0;
    if (first >= end) return;
    if (empty()) return set(first, end);
    if (first <= end_ && end >= first_) return set(std::min(first, first_), std::max(end, end_));
    if (end - first <= end_ - first_) {
      *now_first = first, *now_end = end;
    } else {
      *now_first = first_, *now_end = end_;
      set(first, end);
    }
  }

 private:
  std::size_t first_ = 0, end_ = 0;
};

// A table of rows of equal width stored in one block.
template <class T, TableLayout Layout>
class BlockTable {
 public:
  using Cell = std::pair<std::size_t, T>;  // a column and its start value

  // Sizes the table to `rows` rows of `width` zero entries; the old contents go (a small
  // block stays for them, empty_keeping_small_block).
  void allocate(std::size_t rows, std::size_t width) {
    empty_keeping_small_block();
    data_.resize(rows * width);
    rows_ = rows;
    width_ = width;
  }
  // Column tables: each column starts in small pages, as the block does, so that a small
  // model's rows in every column stay small (the block's pages past its start are large).
  void keep_column_starts_small() {
    static_assert(Layout == TableLayout::ByColumn, "a row table's rows lie at the block's start");
    if (data_.size() * sizeof(T) < platform::kZeroedPagesFrom) return;
    small_column_starts_ = true;
    for (std::size_t c = 1; c < width_; ++c) platform::keep_small_pages(data_.data() + c * rows_, rows_ * sizeof(T));
  }
  // For a large model: large pages over the whole block (platform::use_large_pages), column by
  // column where each column starts in small pages.
  void use_large_pages() {
    large_pages_ = true;
    if (!small_column_starts_) return rv::use_large_pages(data_);
    for (std::size_t c = 0; c < width_; ++c) platform::use_large_pages(data_.data() + c * rows_, rows_ * sizeof(T));
  }
  // Rows [first, end) are about to be written from first to last: their pages are mapped
  // ahead of the writes (platform::map_pages_ahead). Row tables only.
  void map_rows_ahead(std::size_t first, std::size_t end) {
    static_assert(Layout == TableLayout::ByRow, "a row table's rows lie side by side");
    end = std::min(end, rows_);
    if (first < end) platform::map_pages_ahead(data_.data() + first * width_, (end - first) * width_ * sizeof(T));
  }
  // Rows [first, end) of column `col` are about to be written from first to last: their pages
  // are mapped ahead of the writes (platform::map_pages_ahead). Column tables only.
  void map_column_ahead(std::size_t col, std::size_t first, std::size_t end) {
    static_assert(Layout == TableLayout::ByColumn, "a row table's columns are not runs of memory");
    end = std::min(end, rows_);
    if (col < width_ && first < end) platform::map_pages_ahead(data_.data() + col * rows_ + first, (end - first) * sizeof(T));
  }
  // True after use_large_pages() until the table is allocated or cleared again.
  bool uses_large_pages() const { return large_pages_; }
  void clear() {
    free_storage(data_);
    forget_shape();
  }
  // No rows, as after clear(), but a block below platform::kZeroedPagesFrom is kept for the
  // next allocate(), which then sets back only the entries written.
  void empty_keeping_small_block() {
    rv::empty_keeping_small_block(data_);
    forget_shape();
  }
  std::size_t rows() const { return rows_; }
  std::size_t width() const { return width_; }
  bool empty() const { return rows_ == 0; }
  // Entry `col` of row `row`; both are checked.
  T& at(std::size_t row, std::size_t col) {
    settle(row);
    return data_[index(row, col)];
  }
  const T& at(std::size_t row, std::size_t col) const {
    settle(row);
    return data_[index(row, col)];
  }

  // Column `col` of a column table as one run of rows() entries (row r at [r]), for passes
  // that read many entries of a column.
  const T* column(std::size_t col) const {
    static_assert(Layout == TableLayout::ByColumn, "a row table's columns are not runs of memory");
    if (col >= width_) throw std::out_of_range("model table column");
    return data_.data() + col * rows_;
  }

  // Columns [col_first, col_end) of rows [first, end) become zero (ranges clipped to the
  // table), written as whole runs of memory rather than entry by entry.
  void zero_rows(std::size_t first, std::size_t end, std::size_t col_first, std::size_t col_end) {
    end = std::min(end, rows_);
    col_end = std::min(col_end, width_);
    if (first >= end || col_first >= col_end) return;
    // Due rows among them take their start values first, so that the zeros stay.
    if (!due_.empty() && due_.first() < end && first < due_.end()) settle(std::min(end, due_.end()) - 1);
    // Pages never written since the block was made read zero already: only the rows on pages
    // written are written again.
    if (Layout == TableLayout::ByColumn) {
      for (std::size_t c = col_first; c < col_end; ++c) data_.zero_range(c * rows_ + first, c * rows_ + end);
    } else if (col_first == 0 && col_end == width_) {
      data_.zero_range(first * width_, end * width_);
    } else {
      T* const d = data_.data();
      std::size_t next = first;  // rows below this are done
      for (const auto& [a, b] : data_.written_entries(first * width_, end * width_))
        for (std::size_t r = std::max(next, a / width_); r < (b + width_ - 1) / width_; ++r, next = r)
          std::fill(d + r * width_ + col_first, d + r * width_ + col_end, T{});
    }
  }

  // Rows [first, end) take the values of `cells` (the other columns keep theirs), each row on
  // its first use: reading any entry of a row shows the values as if written now. A reset
  // with other cells than the one still due first writes the due rows. Row tables only.
  void start_rows(std::size_t first, std::size_t end, std::vector<Cell> cells) {
    static_assert(Layout == TableLayout::ByRow, "start values are kept per row");
    end = std::min(end, rows_);
    if (first >= end) return;
    for (const Cell& c : cells)
      if (c.first >= width_) throw std::out_of_range("model table column");
    if (!due_.empty() && cells != due_cells_) settle(due_.end() - 1);
    if (due_.empty()) due_cells_ = std::move(cells);
    std::size_t now_first = 0, now_end = 0;
    due_.merge(first, end, &now_first, &now_end);
    for (std::size_t r = now_first; r < now_end; ++r) write_start(r);
  }

 private:
  // The checks of every entry read stay small enough to go inline into the loops over a
  // whole model; what they rarely do is out of line.
  std::size_t index(std::size_t row, std::size_t col) const {
    if (row >= rows_ || col >= width_) [[unlikely]]
      outside();
    return Layout == TableLayout::ByRow ? row * width_ + col : col * rows_ + row;
  }
  [[noreturn, gnu::cold, gnu::noinline]] static void outside() { throw std::out_of_range("model table"); }
  // Writes the start values of the due rows up to `row` when `row` is one of them.
  void settle(std::size_t row) const {
    if (!due_.contains(row)) [[likely]]
      return;
    settle_through(row);
  }
  [[gnu::noinline]] void settle_through(std::size_t row) const {
    for (std::size_t r = due_.first(); r <= row; ++r) write_start(r);
    due_.done_through(row);
  }
  void write_start(std::size_t row) const {
    for (const Cell& c : due_cells_) data_[row * width_ + c.first] = c.second;
  }

  void forget_shape() {
    rows_ = width_ = 0;
    due_.clear();
    large_pages_ = false;
    small_column_starts_ = false;
  }

  // The entries; due rows are written when first used, by const readers as well.
  mutable zeroed_vector<T> data_;
  std::size_t rows_ = 0, width_ = 0;
  mutable DueRows due_;
  std::vector<Cell> due_cells_;
  bool large_pages_ = false;
  bool small_column_starts_ = false;
};

// A vector of records whose entries [first, end) can take a start value on their first use
// (as the rows of BlockTable::start_rows); otherwise a zeroed vector.
template <class T>
class StartedVector {
 public:
  std::size_t size() const { return data_.size(); }
  bool empty() const { return data_.empty(); }
  void resize(std::size_t n) {
    data_.resize(n);
    if (due_.end() > n) due_.set(due_.first(), n);
    if (due_.empty()) due_.clear();
  }
  // No entries; a block below platform::kZeroedPagesFrom is kept for the next resize
  // (rv::empty_keeping_small_block).
  void empty_keeping_small_block() {
    rv::empty_keeping_small_block(data_);
    due_.clear();
  }
  void swap(StartedVector& other) noexcept {
    data_.swap(other.data_);
    std::swap(due_, other.due_);
    std::swap(due_value_, other.due_value_);
  }
  T& operator[](std::size_t i) {
    settle(i);
    return data_[i];
  }
  // For a large model: large pages over the whole block.
  void use_large_pages() { rv::use_large_pages(data_); }
  // Entries [first, end) are about to be written from first to last: their pages are mapped
  // ahead of the writes (platform::map_pages_ahead).
  void map_entries_ahead(std::size_t first, std::size_t end) {
    end = std::min(end, data_.size());
    if (first < end) platform::map_pages_ahead(data_.data() + first, (end - first) * sizeof(T));
  }
  const T& operator[](std::size_t i) const {
    settle(i);
    return data_[i];
  }

  // Entries [first, end) take `value`, each on its first use.
  void start_entries(std::size_t first, std::size_t end, const T& value) {
    end = std::min(end, data_.size());
    if (first >= end) return;
    if (!due_.empty() && std::memcmp(&value, &due_value_, sizeof(T)) != 0) settle(due_.end() - 1);
    if (due_.empty()) due_value_ = value;
    std::size_t now_first = 0, now_end = 0;
    due_.merge(first, end, &now_first, &now_end);
    for (std::size_t i = now_first; i < now_end; ++i) data_[i] = value;
  }

 private:
  void settle(std::size_t i) const {
    if (!due_.contains(i)) [[likely]]
      return;
    for (std::size_t k = due_.first(); k <= i; ++k) data_[k] = due_value_;
    due_.done_through(i);
  }

  // The entries; due ones are written when first used, by const readers as well.
  mutable zeroed_vector<T> data_;
  mutable DueRows due_;
  T due_value_{};
};

template <class T>
using RowTable = BlockTable<T, TableLayout::ByRow>;
template <class T>
using ColumnTable = BlockTable<T, TableLayout::ByColumn>;

}  // namespace rv
