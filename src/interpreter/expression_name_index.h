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

// One caller's memory of the slot a name was found at (an expression operand, a line's
// target): valid until the index is rebuilt.
struct NameSlotMemo {
  std::uint64_t epoch = 0;
  std::int32_t slot = 0;
};

class ScriptNameIndex {
 public:
  // Slot of `name` among names[1..count], 0 when absent.
  std::int32_t find(std::string_view name, const std::vector<std::string>& names, std::int32_t count);
  // The same slot, answered from `memo` while the index has not been rebuilt and the slot
  // still holds the name: a loop looks up the same names again and again.
  std::int32_t find(std::string_view name, const std::vector<std::string>& names, std::int32_t count,
                    NameSlotMemo& memo);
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
  std::uint64_t epoch_ = 1;  // counts the rebuilds
};

}  // namespace rv
