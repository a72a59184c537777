#include "import/deck_records.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "import/deck_reader_run.h"
#include "import/deck_text.h"
#include "import/import_messages.h"
#include "interpreter/words.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "import/import_entry.h"

namespace rv {

namespace {

// Walks the comma-separated fields of a line.
class Fields {
 public:
  explicit Fields(std::string_view line) : line_(line) {}
  bool next(std::string_view& field) {
    if (pos_ > line_.size() || (pos_ == line_.size() && ended_)) return false;
    // Fields are a few characters long: a plain loop, not a library search per field.
    std::size_t comma = pos_;
    while (comma < line_.size() && line_[comma] != ',') ++comma;
    if (comma == line_.size()) {
      field = line_.substr(pos_);
      pos_ = line_.size() + 1;
      return !field.empty();
    }
    field = line_.substr(pos_, comma - pos_);
    pos_ = comma + 1;
    ended_ = pos_ == line_.size();
    return true;
  }

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
  bool ended_ = false;
};

}  // namespace

void deck_records::wedge_to_eight_slots(std::int32_t e) {
  const auto slot = [&](int c) -> std::int32_t& { return elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(c)); };
  const std::int32_t s3 = slot(3), s4 = slot(4), s5 = slot(5), s6 = slot(6);
  slot(4) = s3;
  slot(5) = s4;
  slot(6) = s5;
  slot(7) = s6;
  slot(8) = s6;
}

int deck_records::comma_count(std::string_view buf) {
  int commas = 0;
  for (char c : buf) commas += c == ',';
  if (buf.empty() || buf.back() != ',') ++commas;
  return commas;
}

void TForm3::set_nodex(std::string_view buf) {
  const int commas = deck_records::comma_count(buf);
  if (commas < 3) return;
  Fields fields(buf);
  std::string_view field;
  fields.next(field);
  const std::int64_t label = deck_text::parse_int(field);
  std::array<double, 3> xyz{};
  for (int j = 0; j < std::min(commas - 1, 3) && fields.next(field); ++j) xyz[j] = deck_text::parse_real(field);
  import::append_node(label, xyz[0], xyz[1], xyz[2], true);
}

namespace {

// An element line of plain numbers, "label,node,node,...[,]" with every field one to eighteen
// digits, read in one pass: its fields into `values`, their count returned; 0 for any other
// line (the general reading then takes it).
int plain_number_fields(std::string_view buf, std::array<std::int64_t, 32>& values) {
  int count = 0;
  std::size_t p = 0;
  while (p < buf.size()) {
    std::int64_t v = 0;
    const std::size_t first = p;
    while (p < buf.size() && static_cast<unsigned>(buf[p] - '0') <= 9u) {
      if (p - first == 18) return 0;  // a nineteenth digit: no longer sure to fit
      v = v * 10 + (buf[p++] - '0');
    }
    if (p == first || count == static_cast<int>(values.size())) return 0;
    values[static_cast<std::size_t>(count++)] = v;
    if (p == buf.size()) break;
    if (buf[p++] != ',') return 0;
  }
  return count;
}

// Appends element `label` on as many of its `n` nodes as a connectivity row holds; an element
// of ten nodes has its property unset. Returns n.
int append_element_line(std::int64_t label, const std::int64_t* nodes, int n) {
  std::array<std::int32_t, 10> slots{};
  for (int j = 0; j < n && j < elem_conn_width && j < 10; ++j)
    slots[static_cast<std::size_t>(j)] = static_cast<std::int32_t>(nodes[j] + node_label_offset);
  const std::int32_t e = import::append_element(label, slots);
  if (e != 0 && n == 10) elem_rec[e].property = -1;
  return n;
}

}  // namespace

int TForm3::set_elemx(std::string_view buf) {
  std::array<std::int64_t, 32> values;
  if (const int fields = plain_number_fields(buf, values); fields >= 3) {
    // The first field is the label, the others the nodes.
    return append_element_line(values[0], values.data() + 1, fields - 1);
  }
  const int n = deck_records::comma_count(buf) - 1;
  if (n < 2) return n;
  Fields fields(buf);
  std::string_view field;
  fields.next(field);
  const std::int64_t label = deck_text::parse_int(field);
  std::array<std::int64_t, 10> nodes{};
  for (int j = 1; j <= n && fields.next(field); ++j) {
    const std::int64_t node = deck_text::parse_int(field);  // every field is read, a bad one throws
    if (j <= 10) nodes[static_cast<std::size_t>(j - 1)] = node;
  }
  return append_element_line(label, nodes.data(), n);
}

int TForm3::set_elem2x(std::string_view buf, int kx2) {
  if (!buf.empty() && buf.front() == ',') buf.remove_prefix(1);
  const int n = deck_records::comma_count(buf);
  if (n < 1 || kx2 + n > 28 || elem_count < 1) return n;
  Fields fields(buf);
  std::string_view field;
  std::array<std::int32_t, 11> slots{};
  for (int j = 1; j <= n && fields.next(field); ++j) {
    const std::int64_t node = deck_text::parse_int(field);
    if (kx2 + j <= 10) slots[kx2 + j] = static_cast<std::int32_t>(node + node_label_offset);
  }
  const std::int32_t e = elem_count;
  for (int c = kx2 + 1; c <= std::min(kx2 + n, 10); ++c) elem_conn.at(e, c) = slots[c];
  if (kx2 + n == 10) elem_rec[e].property = -1;
  return n;
}

}  // namespace rv
