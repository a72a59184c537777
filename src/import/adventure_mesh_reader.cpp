/*
 * Appends a mesh of bare numbers to the model: an element count, that many lines of zero-based
 * node indices, a node count, then that many lines of coordinates. AdventureReader::read takes
 * these parts strictly in that order, so elements name nodes that are stored only later. Both
 * sides meet because element_line and node_line add the same node_base_, fixed before anything is
 * appended. Separately, adv_check looks at the first lines of a file and returns a code for the
 * first one it recognises.
 */
#include "import/adventure_mesh_reader.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "import/deck_lines.h"
#include "import/deck_text.h"
#include "import/import_messages.h"
#include "import/deck_reader_run.h"
#include "interpreter/run_messages.h"
#include "interpreter/words.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "import/import_entry.h"

namespace rv {

namespace {

using words::J;
using words::num;

constexpr int kSlots = 10;  // node slots of an element row

// Takes a line holding nothing but 1 to 12 digits between optional blanks; a sign, a decimal point
// or a second number refuses it, and count is then left unchanged. Twelve digits fit easily in 64
// bits, so the capacity sums in read() cannot overflow.
bool count_line(std::string_view line, std::int64_t& count) {
  const std::string_view t = deck_text::trimmed(line);
  if (t.empty() || t.size() > 12 || !deck_text::all_digits(t)) return false;
  count = deck_text::parse_int(t);
  return true;
}

// The largest node and element numbers of the model so far.
std::int64_t largest_node_label() {
  // Slots count from 1, and an empty model gives 0.
  std::int64_t m = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) m = std::max<std::int64_t>(m, node_label[s]);
  return m;
}
std::int64_t largest_elem_label() {
  std::int64_t m = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) m = std::max<std::int64_t>(m, elem_rec[static_cast<std::size_t>(e)].label);
  return m;
}

class AdventureReader {
 public:
  explicit AdventureReader(std::string path) : path_(std::move(path)) {}
  import::DeckReadResult run() {
    // A LineError thrown by element_line or node_line is not caught in read(); it passes up into
    // this call.
    return read_.run([this] { read(); });
  }

 private:
  void read();
  void element_line(std::string_view line, std::int64_t number);
  void node_line(std::string_view line, std::int64_t j);
  void too_many_values();

  std::string path_;
  import::ReaderRun read_;
  // Scratch list shared by element_line and node_line; each refills it before use.
  std::vector<std::string_view> values_;
  // Added to the file's own numbers so that they follow the labels already in the model.
  std::int64_t node_base_ = 0, elem_base_ = 0;
};

// Reports only: element_line still stores the slots it has filled, and node_line still takes its
// coordinates.
void AdventureReader::too_many_values() {
  TForm2::Write_Message(0, "ERROR Number of elements Nodes exceed limitation" + read_.place(),
                        J("エラー　要素に属する節点が上限 ") + num(kSlots) + J(" を越えています") + read_.place());
}

// Element `number` of the file.
void AdventureReader::element_line(std::string_view line, std::int64_t number) {
  deck_text::split_blanks(line, values_);
  // Slots the line does not fill stay 0.
  std::array<std::int32_t, kSlots> slots{};
  for (std::size_t k = 0; k < values_.size(); ++k) {
    if (k == kSlots + 1) {
      too_many_values();
      break;
    }
    const std::int64_t index = deck_text::parse_int(values_[k]);
    // With node_base_ 100, index 0 becomes label 101, the label node_line gives the first node
    // line.
    const std::int64_t label = index + 1 + node_base_;
    // Tested in 64 bits, before the label is narrowed for its slot.
    if (index < 0 || label >= cap_node_label)
      throw deck_text::LineError("Node index " + num(index) + " is outside the node numbers the model can hold (" +
                                     num(cap_node_label - 1) + ")",
                                 J("節点インデックス ") + num(index) + J(" はモデルが持てる節点番号 (") + num(cap_node_label - 1) +
                                     J(") の範囲外です"));
    if (k < kSlots) slots[k] = static_cast<std::int32_t>(label);
  }
  // Elements are numbered by position: with elem_base_ 50 the first line becomes 51. The cap is
  // applied before narrowing to 32 bits.
  const auto label = static_cast<std::int32_t>(std::min<std::int64_t>(elem_base_ + number, std::abs(cap_face)));
  // The deck reader likewise gives four- and ten-node solids a negative property.
  elem_rec[static_cast<std::size_t>(import::put_element(label, slots))].property = -1;
}

// Node j of the file.
void AdventureReader::node_line(std::string_view line, std::int64_t j) {
  deck_text::split_blanks(line, values_);
  if (values_.size() > static_cast<std::size_t>(kSlots) + 1) too_many_values();
  std::array<double, 3> xyz{};
  // Coordinates absent from a short line stay 0.
  for (std::size_t k = 0; k < 3 && k < values_.size(); ++k) xyz[k] = deck_text::parse_real(values_[k]);
  const std::int64_t label = node_base_ + j;
  if (label >= cap_node_label)
    throw deck_text::LineError("Node number " + num(label) + " is outside the node numbers the model can hold",
                               J("節点番号 ") + num(label) + J(" はモデルが持てる節点番号の範囲外です"));
  import::put_node(static_cast<std::int32_t>(label), xyz[0], xyz[1], xyz[2]);
}

void AdventureReader::read() {
  if (!read_.open(path_)) return;
  // Both bases must be taken before the first element or node is put, or they would count the new
  // entries.
  node_base_ = largest_node_label() + node_label_offset;
  elem_base_ = largest_elem_label();
  std::string_view line;
  std::int64_t m = 0;
  if (!read_.next(line)) return;
  if (!count_line(line, m)) {
    import::report(J("整数でありません"), J("整数でありません"), true);
    // The read goes on without elements, and the next line is taken as the node count.
    m = 0;
  } else if (m >= cap_count - 1 || elem_count + m > mesh::last_elem_slot()) {
    const std::string en = "ERROR Number of elements exceed limitation " + num(cap_count);
    const std::string jp = J("エラー　要素数が上限を越えています ") + num(cap_count);
    import::report(en, jp, true);
    if (!import::report_target.run_messages) TForm2::Write_Message(0, en + read_.place(), jp + read_.place());
    // The message is already out, so the run ends here without the text that fail() takes.
    read_.end_reported();
    return;
  }
  for (std::int64_t i = 1; i <= m; ++i) {
    if (!read_.next(line)) return;
    element_line(line, i);
  }
  std::int64_t k = 0;
  if (!read_.next(line)) return;
  if (!count_line(line, k)) {
    read_.fail("ERROR  The number of nodes is expected: " + std::string(line), J("エラー　節点数が必要です: ") + std::string(line));
    return;
  }
  // Checked only now because the node count follows the element lines; the elements have been put
  // by this point.
  if (k >= cap_count - 1 || node_count + k > mesh::last_node_slot()) {
    read_.fail("ERROR Number of nodes exceed limitation " + num(cap_count), J("エラー　節点数が上限を越えています ") + num(cap_count));
    return;
  }
  for (std::int64_t j = 1; j <= k; ++j) {
    if (!read_.next(line)) return;
    node_line(line, j);
  }
}

}  // namespace

import::DeckReadResult import::read_adventure_mesh(const std::string& path) {
  AdventureReader reader(path);
  return reader.run();
}

void TForm5::Read_Adventure_inFile(const std::string& MshFile) { import::read_adventure_mesh(MshFile); }

// Compares just the first five characters, ignoring case, so "*NODE, NSET=A" gives 3. Digits are
// tested untrimmed, unlike in count_line: " 12" gives 0.
int TForm5::adv_Line_check(std::string_view bline) {
  const std::string l = words::lower(bline.substr(0, 5));
  if (l == "*node") return 3;
  if (l == "!node") return 2;
  if (!bline.empty() && bline.size() <= 12 && deck_text::all_digits(bline)) return 1;
  return 0;
}

// Looks at no more than jj lines; 0 means that none matched or that the file did not open.
int TForm5::adv_check(const std::string& data, int jj) {
  import::DeckLineFile file;
  std::string error;
  if (!file.open(data, &error)) return 0;
  std::string_view line;
  for (int n = 0; n < jj && file.next(line);) {
    ++n;
    if (const int a = adv_Line_check(line)) return a;
  }
  return 0;
}

}  // namespace rv
