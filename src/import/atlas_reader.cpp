/*
 * Turns the data lines of an open block into rows of the model's node and element tables. read()
 * takes one line at a time from ReaderRun, and element_line() carries an element across lines by
 * means of state_, element_, nodes_ and filled_. Nodes are first stored in file order;
 * shape_new_elements() then rewrites them, which has to wait until the last record is complete. A
 * LineError thrown on the way passes through read() to ReaderRun, which ends the read with its
 * message.
 */
#include "import/atlas_reader.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "import/deck_lines.h"
#include "import/deck_text.h"
#include "import/deck_reader_run.h"
#include "interpreter/words.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

using words::begins;
using words::J;
using words::num;

constexpr int kAtlasSlots = 10;

// The values of a data line: between commas when it has any, else between blanks.
void atlas_values(std::string_view line, std::vector<std::string_view>& out) {
  if (line.find(',') == std::string_view::npos) {
    deck_text::split_blanks(line, out);
    return;
  }
  out.clear();
  // An empty field between commas is kept, because values are told by position: "5, ,7," gives
  // "5", "" and "7". The loop also runs at pos == line.size(), the empty rest after a last comma,
  // which is not stored.
  for (std::size_t pos = 0; pos <= line.size();) {
    std::size_t comma = line.find(',', pos);
    if (comma == std::string_view::npos) comma = line.size();
    const std::string_view v = deck_text::trimmed(line.substr(pos, comma - pos));
    // Blanks around a value are not values; an empty field after the last comma ends the line.
    std::size_t a = 0, b = v.size();
    while (a < b && v[a] == ' ') ++a;
    while (b > a && v[b - 1] == ' ') --b;
    if (b > a || comma < line.size()) out.push_back(v.substr(a, b - a));
    pos = comma + 1;
  }
  while (!out.empty() && out.back().empty()) out.pop_back();
}

class AtlasReader {
 public:
  explicit AtlasReader(std::string path) : path_(std::move(path)) {}
  import::DeckReadResult run() {
    return read_.run([this] { read(); });
  }

 private:
  // What the next element line begins with: a number and a type code, the property that the line
  // before left out, or further nodes.
  enum class State { NewRecord, PropertyNext, Continuation };
  void read();
  bool data_line(std::string_view line);
  bool node_line();
  bool element_line();
  void fill(std::size_t from);
  void end_of_record() const;
  void shape_new_elements();

  std::string path_;
  import::ReaderRun read_;
  // Views into the lower-case copy that read() makes of the line, so they hold until the next line
  // is read.
  std::vector<std::string_view> values_;
  bool nodes_open_ = false, elements_open_ = false;
  State state_ = State::NewRecord;
  std::int32_t element_ = 0, first_element_ = 0;
  int nodes_ = 0, filled_ = 0;
  std::vector<int> node_counts_;  // node count of each element of this read
};

void AtlasReader::read() {
  if (!read_.open(path_)) return;
  // Taken before the first append, so that node_counts_[k] belongs to slot first_element_ + k.
  first_element_ = elem_count + 1;
  std::string_view raw;
  std::string line;
  while (read_.next(raw)) {
    line = words::lower(raw);
    // Tested before the headers, so the header that opens a block is not itself taken as data. A
    // full table ends the read here, before the final shaping.
    if ((nodes_open_ || elements_open_) && !data_line(line)) return;
    if (begins(line, "grid")) nodes_open_ = true;
    else if (begins(line, "conc")) elements_open_ = true;
  }
  end_of_record();
  shape_new_elements();
}

bool AtlasReader::data_line(std::string_view line) {
  atlas_values(line, values_);
  if (values_.empty()) return true;  // a blank line inside a block
  const std::int64_t n = deck_text::parse_int(values_[0]);
  if (n == -1) {
    if (elements_open_) end_of_record();
    nodes_open_ = elements_open_ = false;
    return true;
  }
  if (elements_open_) return element_line();
  return node_line();
}

bool AtlasReader::node_line() {
  std::array<double, 3> xyz{};
  // Coordinates missing from the line stay 0: "7, 1.5" puts node 7 at (1.5, 0, 0).
  for (std::size_t k = 1; k <= 3 && k < values_.size(); ++k) xyz[k - 1] = deck_text::parse_real(values_[k]);
  if (import::append_mesh_node(deck_text::parse_int(values_[0]), xyz[0], xyz[1], xyz[2])) return true;
  read_.fail("Number of Nodes Exceed limitation " + num(cap_count), J("節点が上限") + num(cap_count) + J("を超えています"));
  return false;
}

// Node numbers from value `from` on into the next free slots of the element.
void AtlasReader::fill(std::size_t from) {
  for (std::size_t k = from; k < values_.size(); ++k) {
    const std::int32_t node = import::node_number(deck_text::parse_int(values_[k]));
    // Counted past the ten slots too: the count decides when the record is complete, while the
    // slots take what fits.
    ++filled_;
    if (filled_ <= kAtlasSlots)
      elem_conn.at(static_cast<std::size_t>(element_), static_cast<std::size_t>(filled_)) = node;
  }
}

bool AtlasReader::element_line() {
  switch (state_) {
    case State::NewRecord: {
      if (values_.size() < 2)
        throw deck_text::LineError("An element needs its number and its type code", J("要素には要素番号とタイプコードが必要です"));
      const std::int64_t code = deck_text::parse_int(values_[1]);
      // The last decimal digit of the type code is the node count: 304 and -304 both give 4.
      nodes_ = static_cast<int>(std::llabs(code) % 10);
      if (nodes_ == 0)
        throw deck_text::LineError("Type code " + num(code) + " gives no node count (its last digit is 0)",
                                   J("タイプコード ") + num(code) + J(" から節点数が決まりません (最後の桁が 0 です)"));
      element_ = import::append_mesh_element(deck_text::parse_int(values_[0]));
      if (element_ == 0) {
        read_.fail("Number of element Exceed limitation " + num(cap_count), J("要素数が上限") + num(cap_count) + J("を超えています"));
        return false;
      }
      node_counts_.push_back(nodes_);
      ElemRecord& rec = elem_rec[static_cast<std::size_t>(element_)];
      rec.kind = nodes_;
      rec.type = static_cast<std::int32_t>(code);
      filled_ = 0;
      if (values_.size() == 2) {
        state_ = State::PropertyNext;
        return true;
      }
      const std::int64_t property = deck_text::parse_int(values_[2]);
      // For code 304 the property is stored negative whatever its sign in the file: 5 and -5 both
      // give -5.
      rec.property = static_cast<std::int32_t>(code == 304 ? -std::llabs(property) : property);
      values_.resize(std::min<std::size_t>(values_.size(), 3 + kAtlasSlots));
      fill(3);
      break;
    }
    case State::PropertyNext: {
      const std::int64_t property = deck_text::parse_int(values_[0]);
      ElemRecord& rec = elem_rec[static_cast<std::size_t>(element_)];
      rec.property = static_cast<std::int32_t>(rec.type == 304 ? -std::llabs(property) : property);
      values_.resize(std::min<std::size_t>(values_.size(), 1 + kAtlasSlots));
      fill(1);
      break;
    }
    case State::Continuation: fill(0); break;
  }
  // An element of 8 nodes with 5 on this line stays open; three more on the next line complete it,
  // and the line after that begins a new element.
  state_ = filled_ >= nodes_ ? State::NewRecord : State::Continuation;
  return true;
}

// The element block or the file ends: an element still waiting for nodes is cut short.
void AtlasReader::end_of_record() const {
  if (state_ == State::NewRecord || element_ == 0) return;
  import::require_element_nodes(elem_rec[static_cast<std::size_t>(element_)].label, filled_, nodes_);
}

// The final form of the elements of this read: wedges in the eight-slot form, a wedge whose
// first and fourth nodes are one node as a pyramid, triangles with the third node repeated.
void AtlasReader::shape_new_elements() {
  for (std::size_t k = 0; k < node_counts_.size(); ++k) {
    const auto e = static_cast<std::size_t>(first_element_) + k;
    if (e > static_cast<std::size_t>(elem_count)) break;
    const int d = node_counts_[k];
    std::array<std::int32_t, kAtlasSlots + 1> old{};
    // Copied first, since the new order reads slots that the rewrite overwrites.
    for (int c = 1; c <= kAtlasSlots; ++c) old[c] = elem_conn.at(e, static_cast<std::size_t>(c));
    std::array<std::int32_t, kAtlasSlots + 1> now{};
    // Nodes 1 2 3 1 5 6 become 2 3 6 5 1, the four base nodes and then the shared one as apex. Any
    // other wedge 1 2 3 4 5 6 becomes 1 2 3 3 4 5 6 6.
    if (d == 6 && old[1] == old[4]) now = {0, old[2], old[3], old[6], old[5], old[1], 0, 0, 0, 0, 0};
    else if (d == 6) now = {0, old[1], old[2], old[3], old[3], old[4], old[5], old[6], old[6], 0, 0};
    else {
      now = old;
      // Nodes given beyond the count of the type code are cleared here.
      for (int c = d + 1; c <= kAtlasSlots; ++c) now[c] = 0;
      if (d == 3) now[4] = now[3];
    }
    for (int c = 1; c <= kAtlasSlots; ++c) elem_conn.at(e, static_cast<std::size_t>(c)) = now[c];
  }
}

}  // namespace

import::DeckReadResult import::read_atlas_mesh(const std::string& path) {
  AtlasReader reader(path);
  return reader.run();
}

void TForm3::Read_atlas_file(const std::string& path) { import::read_atlas_mesh(path); }

bool TForm3::check_atlas(const std::string& path) {
  import::DeckLineFile file;
  std::string error;
  if (!file.open(path, &error)) return false;
  int open = 0, close = 0;
  std::string_view line;
  for (int n = 0; n < 10 && file.next(line); ++n) {
    const std::string l = words::lower(line.substr(0, 4));
    if (l != "grid" && l != "conc") continue;
    for (char c : line) {
      open += c == '(';
      close += c == ')';
    }
  }
  return open == 1 && close == 1;
}

}  // namespace rv
