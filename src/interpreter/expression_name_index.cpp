#include "interpreter/expression_name_index.h"

#include "interpreter/script_variables.h"
#include "platform/letter_case.h"

namespace rv {

std::size_t ScriptNameIndex::CaseHash::operator()(std::string_view s) const noexcept {
  std::size_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ platform::lower_letter(c)) * 1099511628211ull;
  return h;
}

bool ScriptNameIndex::CaseEqual::operator()(std::string_view a, std::string_view b) const noexcept {
  return same_name(a, b);
}

void ScriptNameIndex::rebuild(const std::vector<std::string>& names, std::int32_t count) {
  slots_.clear();
  indexed_ = 0;
  valid_ = true;
  ++epoch_;
  extend(names, count);
}

void ScriptNameIndex::extend(const std::vector<std::string>& names, std::int32_t count) {
  const std::int32_t last = std::min<std::int32_t>(count, static_cast<std::int32_t>(names.size()) - 1);
  for (std::int32_t k = indexed_ + 1; k <= last; ++k) slots_.try_emplace(names[k], k);
  indexed_ = std::max(indexed_, last);
}

std::int32_t ScriptNameIndex::find(std::string_view name, const std::vector<std::string>& names,
                                   std::int32_t count) {
  if (!valid_ || indexed_ > count) rebuild(names, count);
  if (indexed_ < count) extend(names, count);
  auto it = slots_.find(name);
  if (it == slots_.end()) return 0;
  const std::int32_t slot = it->second;
  // A slot whose name no longer matches means the table was rewritten in place.
  if (slot <= count && slot < static_cast<std::int32_t>(names.size()) && same_name(names[slot], name))
    return slot;
  rebuild(names, count);
  it = slots_.find(name);
  return it == slots_.end() ? 0 : it->second;
}

std::int32_t ScriptNameIndex::find(std::string_view name, const std::vector<std::string>& names, std::int32_t count,
                                   NameSlotMemo& memo) {
  if (!valid_ || indexed_ > count) rebuild(names, count);
  // Within one epoch the index's slot for a name never changes (appended names never take
  // an indexed name's place): the memo answers as the index would, after the same check.
  const std::int32_t s = memo.slot;
  if (memo.epoch == epoch_ && s > 0 && s <= count && s < static_cast<std::int32_t>(names.size()) &&
      same_name(names[s], name))
    return s;
  const std::int32_t found = find(name, names, count);
  memo = {epoch_, found};
  return found;
}

}  // namespace rv
