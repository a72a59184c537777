/*
 * Rearranges the rows of the element table, either by a stable split into chosen and other
 * elements or by a sort on the element numbers. The split starts from the script fields, which are
 * read and checked before a row moves. The sort stands between two calls of change_elem_set: the
 * first stores the number at each index in renumber_table and sets recorded_count, the second
 * follows old index to number to new index for the sets. Those calls must therefore enclose the
 * move, with renumber_table column 0 left untouched between them.
 */
#include "mesh/element_order.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/elem_rows.h"
#include "mesh/mesh_text.h"
#include "mesh/renumber_table.h"
#include "platform/application.h"
#include "selection/named_sets.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using mesh::num;
using mesh::say;
using words::J;

// Elements whose numbers change_elem_set (0, -1) recorded in renumber_table column 0.
std::int32_t recorded_count = 0;

// The first label seeds both ends, so the 0 start values do not widen the range; with n = 0 the
// result is {0, 0}.
std::pair<std::int32_t, std::int32_t> label_range(std::int32_t n, auto label_of) {
  std::int32_t lo = 0, hi = 0;
  for (std::int32_t e = 1; e <= n; ++e) {
    const std::int32_t l = label_of(e);
    if (e == 1 || l < lo) lo = l;
    if (e == 1 || l > hi) hi = l;
  }
  return {lo, hi};
}

// New index of each element number: the last index that has it.
class IndexOfLabel {
 public:
  IndexOfLabel() {
    pairs_.reserve(static_cast<std::size_t>(std::max(elem_count, 0)));
    for (std::int32_t e = 1; e <= elem_count; ++e) pairs_.emplace_back(elem_rec[e].label, e);
    std::sort(pairs_.begin(), pairs_.end());
  }
  // Pairs sort by number, then by index, so the search lands just behind the last pair with this
  // number. With numbers 5, 7, 7 at indices 1 to 3, label 7 gives 3, while label 6 steps back to
  // the pair of 5 and gives 0.
  std::int32_t operator()(std::int32_t label) const {
    auto it = std::upper_bound(pairs_.begin(), pairs_.end(), std::make_pair(label, INT32_MAX));
    if (it == pairs_.begin() || std::prev(it)->first != label) return 0;
    return std::prev(it)->second;
  }

 private:
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs_;
};

// The new index of the element that stood at old index `old` when the numbers were recorded.
std::int32_t moved_index(const IndexOfLabel& index, std::int32_t old) {
  if (old < 1 || old > recorded_count) return 0;
  return index(mesh::renumber_entry(old, 0));
}

void remap_face_sets(const IndexOfLabel& index) {
  // Entries start at 1 and a 0 entry ends the list.
  for (std::size_t k = 1; k < face_set_entry.size() && face_set_entry[k] != 0; ++k) {
    const double entry = face_set_entry[k];
    // The nearest whole number is the element index and the remainder travels unchanged: entry
    // 12.3 becomes 40.3 when element 12 moves to 40. An entry without a new index keeps its value.
    const double old = std::round(entry);
    const std::int32_t to = moved_index(index, static_cast<std::int32_t>(old));
    if (to >= 1) face_set_entry[k] = to + (entry - old);
  }
}

bool labels_rise() {
  for (std::int32_t e = 2; e <= elem_count; ++e)
    if (elem_rec[e].label <= elem_rec[e - 1].label) return false;
  return true;
}

// Whether every recorded element stands at its old index again, its number found nowhere
// else: the sets would be moved onto themselves.
bool elements_in_place() {
  // Strictly rising numbers are unique, so comparing index by index is enough to prove that no
  // lookup would lead elsewhere.
  if (recorded_count > elem_count || !labels_rise()) return false;
  for (std::int32_t e = 1; e <= recorded_count; ++e)
    if (mesh::renumber_entry(e, 0) != elem_rec[e].label) return false;
  return true;
}

void remap_sets() {
  if (set_count <= 0 && face_set_count <= 0) return;
  // Only the smallest and largest numbers are compared: recorded 3 to 90 against 3 to 91 now
  // leaves the sets as they are.
  const auto before = label_range(recorded_count, [](std::int32_t e) { return mesh::renumber_entry(e, 0); });
  const auto now = label_range(elem_count, [](std::int32_t e) { return elem_rec[e].label; });
  if (before != now) return;
  if (elements_in_place()) {
    platform::ProcessMessages();
    return;
  }
  const IndexOfLabel index;
  selection::move_element_sets(1, recorded_count, [&](std::int32_t old) { return moved_index(index, old); });
  platform::ProcessMessages();
  remap_face_sets(index);
}

// Any criterion other than 1 to 3 tests the selection flag and ignores value.
bool chosen(std::int32_t e, int criterion, int value) {
  const ElemRecord& r = elem_rec[e];
  switch (criterion) {
    case 1: return r.property == value;
    case 2: return r.material == value;
    case 3: return r.type == value;
    default: return elem_flag.at(e, 2) != 0;
  }
}

int read_criterion(const std::string& cell) {
  const std::string w = words::lower(cell);
  int c = 0;
  if (words::begins(w, "rea")) c = 1;
  if (words::begins(w, "mat")) c = 2;
  if (words::begins(w, "typ")) c = 3;
  if (words::begins(w, "sall")) c = 5;
  if (words::begins(cell, J("属性"))) c = 1;
  if (words::begins(cell, J("材料"))) c = 2;
  if (words::begins(cell, J("タイプ"))) c = 3;
  return c;
}

// The name tables end at criterion 3 and 5 returns before they are read, so Set_elem_orderx must
// be given 1, 2, 3 or 5.
std::string criterion_name(int criterion, int value) {
  static const char* const english[] = {"", "Real contunt  ", "Material number  ", "Type number  "};
  static const char* const japanese[] = {"", "属性番号 ", "材料番号 ", "タイプ番号 "};
  if (criterion == 5) return mesh::en() ? std::string("Sellected Ellements ") : J("選択要素 ");
  return (mesh::en() ? std::string(english[criterion]) : J(japanese[criterion])) + num(value);
}

}  // namespace

void TForm3::change_elem_set(int a, int b) {
  if (a != 0) return;
  if (b == -1) {
    recorded_count = std::max(elem_count, 0);
    mesh::prepare_renumber_table(recorded_count);
    for (std::int32_t e = 1; e <= recorded_count; ++e) renumber_table.at(e, 0) = elem_rec[e].label;
  } else if (b == 1) {
    remap_sets();
  }
}

void TForm2::elem_reorder() {
  if (labels_rise()) return;
  TForm3::change_elem_set(0, -1);
  std::vector<double> keys;
  for (std::int32_t e = 1; e <= elem_count; ++e) keys.push_back(elem_rec[e].label);
  std::vector<std::int32_t> order;
  // ascending_order counts positions from 0, the element table from 1.
  for (std::int32_t k : mesh::ascending_order(keys)) order.push_back(k + 1);
  // The numbers must travel with their rows here, because the second change_elem_set call finds
  // each element by its number.
  mesh::move_elem_rows(1, order, elem_count, {.label = true, .flags = false});
  TForm3::change_elem_set(0, 1);
}

void TForm2::Set_elem_orderx(int i, int criterion, int value, int direction) {
  std::vector<std::int32_t> first, second;
  // Both lists fill in index order, which keeps the order within each group. With 2 and 4 chosen
  // out of 5, direction 1 gives 2, 4, 1, 3, 5 and direction -1 gives 1, 3, 5, 2, 4.
  for (std::int32_t e = 1; e <= elem_count; ++e)
    ((chosen(e, criterion, value) == (direction == 1)) ? first : second).push_back(e);
  first.insert(first.end(), second.begin(), second.end());
  mesh::move_elem_rows(1, first, elem_count, {.label = false, .flags = false});
  const std::string name = criterion_name(criterion, value);
  if (direction == 1) say(i, "Elements has reordered under the rule that " + name + J("　is top"), name + J("　が要素順番のトップに来るように並び替えました"));
  else say(i, "Elements has reordered under the rule that " + name + J("　is buttom"), name + J("　が要素順番の最後に来るように並び替えました"));
}

void TForm2::Set_elem_order(int i) {
  const int value = scr_field[2].empty() ? 0 : Buf_to_Int(i, scr_field[2]);
  const int direction = scr_field[3].empty() ? 0 : Buf_to_Int(i, scr_field[3]);
  if (scr_error_stop) return;
  const int criterion = read_criterion(scr_field[1]);
  if (criterion == 0) {
    say(i, "Error Etror First isure must be real mat type sall.", J("エラー、１番目の項目が誤りです。 real mat type sall 　のいずれかを入力願います"));
    return;
  }
  // An empty direction field was read as 0 and is refused here, whereas an empty value field
  // passes as the number 0.
  if (direction != 1 && direction != -1) {
    say(i, J("Error Etror 2nd isure must be　-1　or　1."), J("エラー、２番目の項目が誤りです。1 か -1 を指定願います。"));
    return;
  }
  Set_elem_orderx(i, criterion, value, direction);
}

}  // namespace rv
