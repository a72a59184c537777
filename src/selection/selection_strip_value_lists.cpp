// The value lists of a strip column: drop-down lists of the numbers present in the model,
// laid over the column's lower and upper edits.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "selection/selection_strip.h"
#include "shell/text_checks.h"

namespace rv::TForm4 {

namespace {

// A text of digits only as a number; nullopt for any other text or one too long to hold.
std::optional<std::int64_t> digits_value(const std::string& text) {
  if (!TForm1::Intcheck_s1(text)) return std::nullopt;
  std::int64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

bool listed(const std::vector<std::string>& items, std::int64_t v) {
  return std::any_of(items.begin(), items.end(), [v](const std::string& t) { return digits_value(t) == v; });
}

// True when both picks are numbers from the first to the last item and both are items.
bool picks_in_list(const StripColumn& col) {
  const std::int64_t a = digits_value(col.value_min.Text).value_or(10000);
  const std::int64_t b = digits_value(col.value_max.Text).value_or(-10000);
  if (b < a) return false;
  const auto& items = elf_real_4.Items;
  const std::int64_t first = items.empty() ? 100000 : digits_value(items.front()).value_or(100000);
  const std::int64_t last = items.empty() ? -100000 : digits_value(items.back()).value_or(-100000);
  return a >= first && a <= last && b >= first && b <= last && listed(items, a) && listed(items, b);
}

int right_edge(const platform::Widget& w) { return w.Left + w.Width; }

}  // namespace

void elf_set(int k) {
  const int c = k < 0 ? -k : k;
  if (c < 1 || c > kStripColumns) return;
  const StripColumn col = strip_column(c);
  const bool keep = k < 0 || picks_in_list(col);
  for (auto [list, edit] : {std::pair{&col.value_min, &col.lower}, std::pair{&col.value_max, &col.upper}}) {
    list->Left = edit->Left;
    list->Items = elf_real_4.Items;
    if (!keep) list->Text = elf_real_4.Items.empty() ? std::string() : elf_real_4.Items.front();
    list->Visible = col.buttons.Visible;
  }
  if (col.value_max.Visible) {
    col.value_min.Width = col.lower.Width;
    col.value_max.Width = col.upper.Width;
  } else {
    col.value_min.Width = std::max({right_edge(col.lower), right_edge(col.upper), right_edge(col.step)}) - col.lower.Left;
  }
}

}  // namespace rv::TForm4
