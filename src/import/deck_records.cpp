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

int deck_records::append_plain_element(const std::int64_t* values, int count) {
  // The first field is the label, the others the nodes.
  return append_element_line(values[0], values + 1, count - 1);
}

namespace {

const char* skip_blanks(const char* p, const char* end) {
  while (p < end && *p == ' ') ++p;
  return p;
}

// One to eighteen digits at p (as parse_int reads them without its general path); p moves
// past them.
bool plain_digits(const char*& p, const char* end, std::int64_t& value) {
  std::uint64_t v = 0;
  const int count = deck_text::scan_digits(p, end, v);
  value = static_cast<std::int64_t>(v);
  return count >= 1 && count <= 18;
}

bool ends_text(const char* p, const char* end) { return p == end || *p == '\r' || *p == '\n'; }

}  // namespace

const char* deck_records::plain_node_line(const char* p, const char* end, PlainNode& node) {
  p = skip_blanks(p, end);
  if (!plain_digits(p, end, node.label)) return nullptr;
  int k = 0;
  for (;;) {
    p = skip_blanks(p, end);
    if (p == end || *p != ',') break;
    p = skip_blanks(p + 1, end);
    // A comma after the last coordinate ends the line, as does one after the second.
    if (k == 3 || ends_text(p, end)) break;
    if (!deck_text::scan_short_decimal(p, end, node.xyz[k])) return nullptr;
    ++k;
  }
  if (k < 2) return nullptr;
  if (k == 2) node.xyz[2] = 0.0;
  return p;
}

namespace {

// "n, n, ...[,]": one to kPlainFields fields of one to `most_digits` digits each, into
// `values`, their number into `count`; `open` tells whether the line ends with a comma.
const char* plain_number_list(const char* p, const char* end, int most_digits,
                              std::int64_t (&values)[deck_records::kPlainFields], int& count, bool& open) {
  p = skip_blanks(p, end);
  count = 0;
  open = false;
  for (;;) {
    const char* const first = p;
    if (count == deck_records::kPlainFields || !plain_digits(p, end, values[count]) || p - first > most_digits) return nullptr;
    ++count;
    p = skip_blanks(p, end);
    if (p == end || *p != ',') break;
    p = skip_blanks(p + 1, end);
    if (ends_text(p, end)) {
      open = true;
      break;
    }
  }
  return p;
}

}  // namespace

const char* deck_records::plain_element_line(const char* p, const char* end, std::int64_t (&values)[kPlainFields], int& count,
                                             bool& open) {
  const char* const text_end = plain_number_list(p, end, 18, values, count, open);
  return count >= 3 ? text_end : nullptr;
}

const char* deck_records::plain_label_line(const char* p, const char* end, std::int64_t (&values)[kPlainFields], int& count) {
  bool open = false;
  return plain_number_list(p, end, 10, values, count, open);
}

int TForm3::set_elemx(std::string_view buf) {
  std::int64_t values[deck_records::kPlainFields];
  int count = 0;
  bool open = false;
  const char* const end = buf.data() + buf.size();
  if (deck_records::plain_element_line(buf.data(), end, values, count, open) == end)
    return deck_records::append_plain_element(values, count);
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
