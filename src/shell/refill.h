// Setting a table back to one value without rewriting what already holds it.
#pragma once

#include <cstddef>

namespace rv {

// `v` sized `n`, every entry equal to `value`, as v.assign(n, value) leaves it; where the size
// is already `n`, only the entries that differ are written. A table of texts set back to empty
// before every run or read, most of whose rows nothing wrote, costs a comparison a row instead
// of destroying and making every text.
template <class V>
void refill(V& v, std::size_t n, const typename V::value_type& value) {
  if (v.size() != n) {
    v.assign(n, value);
    return;
  }
  for (auto& entry : v)
    if (!(entry == value)) entry = value;
}

}  // namespace rv
