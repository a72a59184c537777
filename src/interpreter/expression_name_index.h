// A hash index over a name table indexed from 1 (variables, parameters), so that the
// expression evaluator finds a name without a linear search. Names compare without regard
// to the case of A to Z; the first slot of equal names wins, as a search in table order
// would find it.
//
// The index follows the table on its own when slots are appended; code that rewrites or
// empties the table calls invalidate().
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rv {

class ScriptNameIndex {
 public:
  // Slot of `name` among names[1..count], 0 when absent.
  std::int32_t find(std::string_view name, const std::vector<std::string>& names, std::int32_t count);
  void invalidate() { valid_ = false; }

 private:
  struct CaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept;
  };
  struct CaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
  };
  void rebuild(const std::vector<std::string>& names, std::int32_t count);
  void extend(const std::vector<std::string>& names, std::int32_t count);

  std::unordered_map<std::string, std::int32_t, CaseHash, CaseEqual> slots_;
  std::int32_t indexed_ = 0;
  bool valid_ = false;
};

}  // namespace rv
