// Values of items (node or element slots) that a selector looks up by interval many times:
// sorted once, each interval is then a binary search, so repeated ranges over a large model
// cost O(n log n + matches) instead of one full pass per repeat.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace rv::selection {

class ValueIndex {
 public:
  void add(double value, std::int32_t slot) { items_.emplace_back(value, slot); }
  // Sorts for interval look-ups; without it intervals are found by a scan.
  void sort() {
    std::sort(items_.begin(), items_.end());
    sorted_ = true;
  }
  // Calls f(slot, value) for every item with lo <= value <= hi.
  template <class F>
  void for_each_in(double lo, double hi, F&& f) const {
    if (!(lo <= hi)) return;
    if (!sorted_) {
      for (const auto& [v, s] : items_)
        if (lo <= v && v <= hi) f(s, v);
      return;
    }
    auto it = std::lower_bound(items_.begin(), items_.end(), std::make_pair(lo, INT32_MIN));
    for (; it != items_.end() && it->first <= hi; ++it) f(it->second, it->first);
  }
  std::size_t size() const { return items_.size(); }

 private:
  std::vector<std::pair<double, std::int32_t>> items_;
  bool sorted_ = false;
};

}  // namespace rv::selection
