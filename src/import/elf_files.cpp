#include "import/elf_files.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "import/deck_lines.h"
#include "import/deck_text.h"
#include "import/import_messages.h"
#include "import/deck_reader_run.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "shell/capacities.h"
#include "shell/information_window.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

namespace {

using words::begins;
using words::J;
using words::num;

std::string upper4(std::string_view line) {
  std::string u(line.substr(0, 4));
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// Which node numbers each of the two groups uses, and the shift that keeps them apart.
class NodeGroups {
 public:
  void reset() {
    marks_.assign(static_cast<std::size_t>(std::max(cap_node_label, 1)), 0);
    largest_ = 0;
  }
  void mark(std::int32_t n, bool second) {
    marks_[static_cast<std::size_t>(n)] |= second ? 2 : 1;
    largest_ = std::max(largest_, n);
  }
  // The largest first-group number less the smallest second-group number plus one when some
  // number is in both groups, else 0.
  std::int32_t shift() const {
    std::int32_t a = 0, b = 0;
    bool both = false;
    for (std::int32_t i = 1; i <= largest_; ++i) {
      const std::uint8_t m = marks_[static_cast<std::size_t>(i)];
      if (m & 1) a = i;
      if ((m & 2) && b == 0) b = i;
      both = both || m == 3;
    }
    return both ? a - b + 1 : 0;
  }

 private:
  std::vector<std::uint8_t> marks_;
  std::int32_t largest_ = 0;
};

// The model as it was before the read began; each pass starts from it again.
struct StartCounts {
  std::int32_t nodes = 0, elements = 0;
  void take() {
    nodes = node_count;
    elements = elem_count;
  }
  void restore() const {
    for (std::int32_t s = nodes + 1; s <= node_count; ++s) {
      const std::int32_t n = node_label[s];
      if (n >= 1 && static_cast<std::size_t>(n) < node_index_of_label.size() && node_index_of_label[static_cast<std::size_t>(n)] == s)
        node_index_of_label[static_cast<std::size_t>(n)] = 0;
    }
    node_count = nodes;
    elem_count = elements;
  }
  // The slot of a node of this read with that number, or 0.
  std::int32_t slot_of(std::int32_t n) const {
    if (static_cast<std::size_t>(n) >= node_index_of_label.size()) return 0;
    const std::int32_t s = node_index_of_label[static_cast<std::size_t>(n)];
    return s > nodes && s <= node_count && node_label[s] == n ? s : 0;
  }
};

void colour_by_material() {
  if (TForm1::e_zokusei_mat.Items.size() > 1) TForm1::e_zokusei_mat.ItemIndex = 1;
}

std::string_view elf_trim_blanks(std::string_view v) {
  v = deck_text::trimmed(v);
  while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  return v;
}

// Characters `first` to `last` (counted from 1) of a fixed-column line.
std::string_view elf_columns(std::string_view line, std::size_t first, std::size_t last) {
  if (line.size() < first) return {};
  return elf_trim_blanks(line.substr(first - 1, last - first + 1));
}

// ".meg" fields: in blank mode a blank right after a character other than a blank or a comma
// ends a field; in comma mode the commas do.
void meg_fields(std::string_view raw, bool comma_mode, std::string& work, std::vector<std::string_view>& out) {
  while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t')) raw.remove_suffix(1);
  work.assign(raw);
  if (!comma_mode)
    for (std::size_t p = 1; p < work.size(); ++p)
      if (work[p] == ' ' && work[p - 1] != ' ' && work[p - 1] != ',') work[p] = ',';
  if (work.empty() || work.back() != ',') work += ',';
  out.clear();
  std::size_t from = 0;
  for (std::size_t comma; (comma = work.find(',', from)) != std::string::npos; from = comma + 1)
    out.push_back(elf_trim_blanks(std::string_view(work).substr(from, comma - from)));
}

// The element row in the program's form: a triangle's third node repeated, a wedge in the
// eight-slot form.
void shape(std::int32_t e, int d) {
  const auto slot = [&](int c) -> std::int32_t& { return elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(c)); };
  if (d == 3) slot(4) = slot(3);
  if (d == 6) {
    const std::array<std::int32_t, 6> v = {slot(1), slot(2), slot(3), slot(4), slot(5), slot(6)};
    const std::array<std::int32_t, 8> w = {v[0], v[1], v[2], v[2], v[3], v[4], v[5], v[5]};
    for (int c = 1; c <= 8; ++c) slot(c) = w[static_cast<std::size_t>(c - 1)];
  }
}

class MegReader {
 public:
  explicit MegReader(std::string path) : path_(std::move(path)) {}
  import::DeckReadResult run(bool old_layout) {
    return read_.run([&] { read(old_layout); });
  }

 private:
  void read(bool old_layout);
  // One pass over the file; false when the read ends.
  bool pass(bool first, bool old_layout);
  bool node_line(std::string_view raw, bool first);
  bool element_line(std::string_view raw, bool mco, bool old_layout);

  std::string path_;
  import::ReaderRun read_;
  NodeGroups groups_;
  StartCounts start_;
  std::int32_t shift_ = 0;
  int property_ = 1;
  int node_mode_ = -1, elem_mode_ = -1;  // -1 undecided, 0 blanks, 1 commas
  bool old_seen_ = false;
  std::string compressed_, work_;
  std::vector<std::string_view> fields_;
};

void MegReader::read(bool old_layout) {
  colour_by_material();
  start_.take();
  groups_.reset();
  if (!pass(true, old_layout) || old_layout) return;
  if (old_seen_) {
    pass(false, true);
    return;
  }
  shift_ = groups_.shift();
  if (shift_ >= 1) pass(false, false);
}

bool MegReader::pass(bool first, bool old_layout) {
  start_.restore();
  property_ = 1;
  node_mode_ = elem_mode_ = -1;
  if (!read_.open(path_)) return false;
  std::string_view raw;
  while (read_.next(raw)) {
    deck_text::compress_into(raw, compressed_);
    const std::string_view c = compressed_;
    if (begins(c, "mgr")) {
      if (!node_line(raw, first)) return false;
    } else if (node_count > start_.nodes && begins(c, "m") && !begins(c, "mgr")) {
      if (begins(c, "mm")) property_ = 1;
      if (begins(c, "mw")) property_ = 3;
      if (!element_line(raw, begins(c, "mco"), old_layout)) return !old_seen_ ? false : true;
    } else if (begins(c, "bookend")) {
      break;
    }
  }
  return true;
}

bool MegReader::node_line(std::string_view raw, bool first) {
  if (begins(compressed_, "mgr1")) property_ = 1;
  if (begins(compressed_, "mgr2")) property_ = 20;
  if (node_mode_ < 0) node_mode_ = compressed_.find(',') != std::string::npos;
  meg_fields(raw, node_mode_ == 1, work_, fields_);
  if (fields_.size() < 6)
    throw deck_text::LineError("A node line needs its number, a field and x, y and z", J("節点行には節点番号、フィールド、x, y, z が必要です"));
  const bool second = property_ == 20;
  const std::int32_t n = import::node_number(deck_text::parse_int(fields_[1]) + (second ? shift_ : 0));
  std::array<double, 3> xyz{};
  for (int k = 0; k < 3; ++k) xyz[k] = deck_text::parse_real(fields_[static_cast<std::size_t>(3 + k)]);
  if (first) groups_.mark(n, second);
  if (const std::int32_t s = start_.slot_of(n)) {
    for (int k = 0; k < 3; ++k) node_xyz.at(static_cast<std::size_t>(s), static_cast<std::size_t>(k + 1)) = xyz[k];
    return true;
  }
  if (import::append_mesh_node(n, xyz[0], xyz[1], xyz[2])) return true;
  read_.fail("Number of Nodes Exceed limitation " + num(cap_count), J("節点が上限") + num(cap_count) + J("を超えています"));
  return false;
}

bool MegReader::element_line(std::string_view raw, bool mco, bool old_layout) {
  const int t = TForm5::elf_elem_type(upper4(raw));
  if (elem_mode_ < 0) elem_mode_ = compressed_.find(',') != std::string::npos;
  meg_fields(raw, elem_mode_ == 1, work_, fields_);
  const int n = static_cast<int>(fields_.size());
  if (!old_layout && ((t == 8 && n <= 11) || (t == 4 && n <= 7))) {
    old_seen_ = true;
    return false;
  }
  const int first_node = old_layout ? 4 : 5;  // field of the first node number
  if (n < first_node)
    throw deck_text::LineError("An element line needs its name, number, a field" + std::string(old_layout ? "" : ", its material") + " and its nodes",
                               J("要素行には名前、番号、フィールド") + (old_layout ? std::string() : J("、材料")) + J("と節点が必要です"));
  const int d = std::min(n, old_layout ? 11 : 12) - (first_node - 1);
  std::array<std::int32_t, 9> nodes{};
  for (int k = 1; k <= d; ++k) {
    const std::string_view f = fields_[static_cast<std::size_t>(k + first_node - 2)];
    if (!f.empty()) nodes[static_cast<std::size_t>(k)] = import::node_number(deck_text::parse_int(f) + (mco ? shift_ : 0));
  }
  const std::int64_t material = old_layout ? 1 : deck_text::parse_int(fields_[3]);
  const std::int32_t e = import::append_mesh_element(deck_text::parse_int(fields_[1]));
  if (e == 0) {
    read_.fail("Number of element Exceed limitation " + num(cap_count), J("要素数が上限") + num(cap_count) + J("を超えています"));
    return false;
  }
  for (int k = 1; k <= d; ++k) elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(k)) = nodes[static_cast<std::size_t>(k)];
  ElemRecord& rec = elem_rec[static_cast<std::size_t>(e)];
  rec.material = static_cast<std::int32_t>(material);
  rec.property = property_;
  shape(e, d);
  return true;
}

class MagReader {
 public:
  explicit MagReader(std::string path) : path_(std::move(path)), base_(path_.substr(0, path_.size() >= 4 ? path_.size() - 4 : 0)) {}
  import::DeckReadResult run() {
    return read_.run([&] { read(); });
  }

 private:
  void read();
  void scale_from_meg();
  bool pass(bool first);
  bool element_line(std::string_view line, int t);

  std::string path_, base_;
  import::ReaderRun read_;
  NodeGroups groups_;
  StartCounts start_;
  std::int32_t shift_ = 0;
  double scale_ = 1000.0;
  bool block_seen_ = false, missing_node_ = false;
  std::vector<std::string_view> tokens_;
};

void MagReader::scale_from_meg() {
  scale_ = 1000.0;
  const std::string meg = base_ + ".meg";
  if (!platform::file_exists(meg) || !read_.open(meg)) return;
  std::string_view line;
  for (int k = 0; k < 4 && read_.next(line); ++k) {
    if (words::lower(line.substr(0, 4)) != "mgsc") continue;
    const double v = deck_text::parse_real(elf_trim_blanks(line.substr(4)));
    if (v != 0.0) scale_ = 1.0 / v;
  }
}

void MagReader::read() {
  colour_by_material();
  start_.take();
  groups_.reset();
  if (platform::file_exists(base_ + ".mao")) TForm5::read_elf_mao(base_ + ".mao");
  scale_from_meg();
  if (!pass(true)) return;
  shift_ = groups_.shift();
  if (shift_ >= 1 && !pass(false)) return;
  if (!block_seen_) {
    elem_count = start_.elements;
    import::report("Wrong Input data of ElF MEG File.", J("ELF MEG 形式でありません"), true);
    read_.end_reported();
  } else if (missing_node_) {
    read_.end_reported();
  }
}

bool MagReader::pass(bool first) {
  start_.restore();
  block_seen_ = missing_node_ = false;
  if (!read_.open(path_)) return false;
  std::string_view line;
  while (read_.next(line)) {
    const std::string u = upper4(line);
    if (u == "BOOK") {
      block_seen_ = true;
      if (node_count > start_.nodes) break;
    } else if (u.substr(0, 3) == "MGR") {
      const bool second = u == "MGR2";
      const std::int32_t n =
          import::node_number(deck_text::parse_int(elf_columns(line, 10, 16)) + (second ? shift_ : 0));
      if (first) groups_.mark(n, second);
      if (start_.slot_of(n)) continue;
      std::array<double, 3> xyz{};
      for (int k = 0; k < 3; ++k) xyz[k] = deck_text::parse_real(elf_columns(line, 26 + 20 * k, 44 + 20 * k)) * scale_;
      if (!import::append_mesh_node(n, xyz[0], xyz[1], xyz[2])) {
        read_.fail("Number of Nodes Exceed limitation " + num(cap_count), J("節点が上限") + num(cap_count) + J("を超えています"));
        return false;
      }
    } else if (u == "M3GB") {
      const std::int64_t n = deck_text::parse_int(elf_columns(line, 10, 16)) + shift_;
      const std::int32_t s = n >= 1 && n < cap_node_label ? start_.slot_of(static_cast<std::int32_t>(n)) : 0;
      if (s == 0) {
        import::report("Post prcessing M3G " + num(n) + " Does not Exist",
                       J("計算結果において M3G ") + num(n) + J(" 存在しません mgr2_sft=") + num(shift_), true);
        missing_node_ = true;
        break;
      }
      std::array<double, 3> v{};
      for (int k = 0; k < 3; ++k) v[k] = deck_text::parse_real(elf_columns(line, 42 + 20 * k, 60 + 20 * k));
      if (static_cast<std::size_t>(s) < res_node_vec.rows())
        for (int k = 0; k < 3; ++k) res_node_vec.at(static_cast<std::size_t>(s), static_cast<std::size_t>(k + 1)) = v[k];
    } else if (const int t = TForm5::elf_elem_type(u); std::abs(t) >= 4) {
      if (!element_line(line, t)) return false;
    } else if (!block_seen_) {
      break;
    }
  }
  return true;
}

bool MagReader::element_line(std::string_view line, int t) {
  deck_text::split_blanks(line, tokens_);
  const int d = std::abs(t);
  if (static_cast<int>(tokens_.size()) < 4 + d)
    throw deck_text::LineError("An element line of " + num(d) + " nodes needs " + num(4 + d) + " values",
                               num(d) + J(" 節点の要素行には ") + num(4 + d) + J(" 個の値が必要です"));
  std::array<std::int32_t, 10> nodes{};
  for (int k = 1; k <= d; ++k)
    nodes[static_cast<std::size_t>(k)] = import::node_number(deck_text::parse_int(tokens_[static_cast<std::size_t>(k + 3)]) + (t < 0 ? shift_ : 0));
  const std::int64_t material = deck_text::parse_int(tokens_[3]);
  const std::int32_t e = import::append_mesh_element(elem_count + 1);
  if (e == 0) {
    read_.fail("Number of element Exceed limitation " + num(cap_count), J("要素数が上限") + num(cap_count) + J("を超えています"));
    return false;
  }
  for (int k = 1; k <= d; ++k) elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(k)) = nodes[static_cast<std::size_t>(k)];
  elem_rec[static_cast<std::size_t>(e)].material = static_cast<std::int32_t>(material);
  return true;
}

// Seconds of the day of a time line (elf_columns 22-25 "TIME", hours 34-35, minutes 37-38,
// seconds 40-41), or -1.
int time_of(std::string_view line) {
  if (line.size() < 41 || line.substr(21, 4) != "TIME") return -1;
  int total = 0;
  for (const std::size_t at : {33u, 36u, 39u}) {
    const std::string_view two = line.substr(at, 2);
    if (!deck_text::all_digits(two)) return -1;
    total = total * 60 + (two[0] - '0') * 10 + (two[1] - '0');
  }
  return total;
}

}  // namespace

import::DeckReadResult import::read_elf_meg(const std::string& path) {
  MegReader reader(path);
  return reader.run(false);
}

import::DeckReadResult import::read_elf_mag_file(const std::string& path) {
  MagReader reader(path);
  return reader.run();
}

void TForm3::Read_meg_file(const std::string& path) { import::read_elf_meg(path); }

void TForm3::Read_meg_file_old(const std::string& path) {
  MegReader reader(path);
  reader.run(true);
}

void TForm5::read_elf_mag(const std::string& path) { import::read_elf_mag_file(path); }

void TForm5::read_elf_mao(const std::string& path) {
  import::DeckLineFile log;
  std::string error;
  if (!log.open(path, &error)) return;
  int start = -1, end = -1;
  std::string_view line;
  while (log.next(line)) {
    const int t = time_of(line);
    if (t < 0) continue;
    if (start < 0) start = t;
    else end = t;
  }
  std::string total = "*";
  if (end >= 0) {
    int seconds = end - start;
    if (seconds < 0) seconds += 86400;
    total = " " + num(seconds / 60) + "分" + num(seconds % 60) + "秒";
  }
  TForm13::Total_Time.Text = total;
  TForm13::Edit11.Text = "*";
  for (platform::Edit* e : {&TForm13::Edit12, &TForm13::Edit18, &TForm13::Edit19, &TForm13::Edit20, &TForm13::Edit25})
    e->Text = TForm13::Edit11.Text;
}

int TForm5::elf_elem_type(std::string_view name) {
  if (name.size() < 4 || name[0] != 'M' || name[3] < '0' || name[3] > '9') return 0;
  const int code = name[3] - '0';
  return name[1] == 'C' ? -code : code;
}

}  // namespace rv
