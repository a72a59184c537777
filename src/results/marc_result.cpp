/*
 * Reads a formatted Marc result in one pass into a staging record, then copies that record into
 * the program's model and result tables. A line loop recognises block headings by fixed columns
 * and hands the lines between them to the reader of the open mode; element values are consumed by
 * their own block reader. The record of the last first read stays in a static, because a later
 * step read needs its nodes, elements and header integers. A first read must therefore come before
 * any step read. The tables are written only after a read has succeeded, and the post panel's step
 * and item lists are built from the same record.
 */
#include "results/marc_result.h"

#include <algorithm>
#include <cmath>

#include "decks/command_line_run.h"
#include "decks/solver_code.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/line_stream.h"
#include "results/calculix_result.h"
#include "results/fixed_fields.h"
#include "results/listing_reader.h"
#include "results/model_rows.h"
#include "results/post_panel.h"
#include "results/result_reading.h"
#include "results/result_state.h"
#include "selection/element_kinds.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/model_counts.h"

namespace rv::results {

namespace {

// Integration point t (1-8) of a hexahedron lies at this corner slot.
constexpr int kPointCorner[] = {0, 1, 2, 4, 3, 5, 6, 8, 7};

// The block whose lines are being read. Element values have no mode, since stress_block() takes
// all its lines itself before the line loop goes on.
enum class Mode { None, Header, Node, Element, Displacement };

bool digit19(char c) { return c >= '1' && c <= '9'; }

// Smallest 1-based column at which a digit 1-9 is followed by one of `after` (0 when none),
// looking at columns up to `last`.
std::size_t field_end(std::string_view l, const char* after, std::size_t last) {
  // p is the 1-based column of the digit and l[p] the character behind it, so a digit at the very
  // end of the line is not found. In "   12  7" with " ," the 1 is followed by 2 and passed over,
  // and the 2 gives 5.
  for (std::size_t p = 1; p < l.size() && p <= last; ++p)
    if (digit19(l[p - 1]) && std::string_view(after).find(l[p]) != std::string_view::npos) return p;
  return 0;
}

// One object serves one pass: full() or step() is called once on a fresh parser, whose counters
// and node index start empty. Results go straight into the caller's record, so a refused read
// leaves it partly filled.
class MarcParser {
 public:
  MarcParser(const std::string& path, MarcRead& read) : path_(path), r_(read) {}

  bool full() {
    if (!open()) return false;
    r_ = MarcRead{};
    first_ = true;
    return lines();
  }

  // Both counters start at k - 1, so the first heading met at the recorded place raises its
  // counter to k. For k = 3 they start at 2, and the next heading that would make either one 4
  // ends the read. Nodes, elements and header integers are those already in the record.
  bool step(int k, const MarcStepStart& start) {
    if (!open()) return false;
    target_ = k;
    r_.disp_steps = r_.stress_steps = k - 1;
    if (!in_.seek(start.offset, start.line))
      return fail(start.line, "", "Step " + std::to_string(k) + " is no longer where it was found in the file",
                  "ステップ " + std::to_string(k) + " がファイルの記録した位置にありません");
    return lines();
  }

 private:
  bool open() {
    std::string why;
    if (in_.open(path_, &why)) return true;
    return fail(0, "", "Cannot open " + platform::cp932_to_utf8(why), "ファイルを開けません: " + platform::cp932_to_utf8(why));
  }

  // Every 4096th line lets the window handle its messages, so a long file does not freeze it.
  bool next() {
    if (!in_.next(line_)) return false;
    if (in_.line_number() % 4096 == 0) platform::ProcessMessages();
    return true;
  }

  // Returns false so that a caller can record the refusal and leave in one statement.
  bool fail(std::int64_t line, std::string_view value, const std::string& en, const std::string& ja) {
    results::describe_refusal(path_, line, value, en, ja, r_.english, r_.japanese);
    return false;
  }
  bool fail_here(std::string_view value, const std::string& en, const std::string& ja) {
    return fail(in_.line_number(), value, en, ja);
  }
  bool not_a_number(std::string_view f) { return fail_here(f, "Not a number", "数値ではありません"); }
  bool truncated() { return fail_here("", "The file ends inside a block", "ファイルがブロックの途中で終わっています"); }
  // The hint to read the steps one at a time is added only in a full read; a step read already
  // does that.
  bool capacity(bool stress, std::int32_t step) {
    const std::string suffix_en = first_ ? "　or read the steps one at a time" : "";
    const std::string suffix_ja = first_ ? "　または、データを一つずつ読込む設定で、対応可能です" : "";
    return fail_here("", std::string(stress ? "Exceed" : " exceed") + " Limitation of Number of Datas" + std::to_string(cap_result) + suffix_en,
                     "許容データ数を" + std::to_string(cap_result) + "超えています　データ数上限変更か、結果規模縮小が必要です　ステップ=" +
                         std::to_string(step) + " 節点数=" + std::to_string(r_.node_count) + suffix_ja);
  }
  bool real(std::string_view f, double& v) { return parse_real(f, v) || not_a_number(f); }
  bool whole(std::string_view f, std::int32_t& v) { return parse_int(f, v) || not_a_number(f); }

  // Field k (1-based) of width w.
  static std::string_view field(std::string_view l, std::size_t w, std::size_t k) { return cols(l, (k - 1) * w + 1, k * w); }

  // Headings are tested before the open mode gets the line, so a new heading ends the block before
  // it even without an "=end=" line. Lines met while no mode is open are passed over. Reaching the
  // end of the file is success, also for a step read of the last step, which has no following
  // heading to stop it.
  bool lines() {
    while (next()) {
      if (cols(line_, 1, 5) == "=end=") {
        mode_ = Mode::None;
      } else if (cols(line_, 6, 10) == "50200") {
        open_mode(Mode::Header);
      } else if (cols(line_, 1, 12) == "Displacement") {
        // A false answer is not a failure: the step asked for is complete, so the read ends
        // successfully.
        if (!opens_step(r_.disp_steps, r_.stress_steps)) return true;
        open_mode(Mode::Displacement);
        row_ = 0;
        // Two more lines belong to the heading and must be passed before the rows, or they would
        // be read as displacements.
        for (int k = 0; k < 2; ++k)
          if (!next()) return truncated();
      } else if (cols(line_, 6, 10) == "52300") {
        if (!opens_step(r_.stress_steps, r_.disp_steps)) return true;
        // After the values no block is open, so the lines up to the next heading are ignored.
        mode_ = Mode::None;
        if (!stress_block()) return false;
      } else if (cols(line_, 13, 27) == "Element Connect") {
        open_mode(Mode::Element);
      } else if (cols(line_, 13, 27) == "Nodal Coordinat") {
        open_mode(Mode::Node);
      } else if (!in_mode()) {
        return false;
      }
    }
    // next() gives false both at the end of the file and on a read error; this tells them apart,
    // so that a partly read file is not accepted.
    if (in_.read_failed()) return fail_here("", "The file could not be read to its end", "ファイルを最後まで読めません");
    return true;
  }

  // Width 0 makes the first line of the block measure its fields anew, and an element block starts
  // with the first line of a pair.
  void open_mode(Mode m) {
    mode_ = m;
    width_ = 0;
    second_line_ = false;
  }

  // A step block opens: its counter goes up; false when a step read has its step complete.
  bool opens_step(std::int32_t& counter, std::int32_t other) {
    // Displacement and element-value blocks are counted separately, and the step begins at
    // whichever comes first. If displacements raise their counter to 2 while the other is 1, this
    // heading is stored in steps[1]; the element values of step 2 then find both at 2 and store
    // nothing.
    ++counter;
    // target_ is -1 in a full read, which therefore never stops here.
    if (target_ >= 1 && counter >= target_ + 1) return false;
    if (first_ && other < counter) {
      r_.steps.resize(static_cast<std::size_t>(counter));
      // The position is that of the heading line itself, because a step read has to meet the
      // heading again to count the step and open the block.
      r_.steps[static_cast<std::size_t>(counter - 1)] = {in_.line_number(), in_.line_offset()};
    }
    return true;
  }

  bool in_mode() {
    switch (mode_) {
      case Mode::Header: return header_line();
      case Mode::Node: return node_line();
      case Mode::Element: return element_line();
      case Mode::Displacement: return displacement_line();
      case Mode::None: return true;
    }
    return true;
  }

  // The first header line fixes the field width, kept in slot 0, so that integer k of the block
  // stands at index k. Later lines add behind it. A remainder shorter than a full field at the
  // line's end is not read.
  bool header_line() {
    if (r_.header.empty()) r_.header.push_back(0);
    if (r_.header[0] == 0) {
      const std::size_t w = field_end(line_, " ,", line_.size());
      if (w == 0) return fail_here(line_, "No field end in the first header line", "ヘッダー行に項目の区切りがありません");
      r_.header[0] = static_cast<std::int64_t>(w);
    }
    const auto w = static_cast<std::size_t>(r_.header[0]);
    for (std::size_t k = 1; k * w <= line_.size(); ++k) {
      std::int32_t v = 0;
      if (!whole(field(line_, w, k), v)) return false;
      r_.header.push_back(v);
    }
    return true;
  }

  bool node_line() {
    if (width_ == 0) {
      width_ = field_end(line_, " -", 20);
      if (width_ == 0) return fail_here(line_, "No node number in the first node line", "節点行に節点番号がありません");
    }
    // What follows the node number is split into three equal coordinate fields: a line of 70
    // columns with a number width of 10 gives 20 each.
    const std::size_t w = (line_.size() - std::min(width_, line_.size())) / 3;
    std::int32_t label = 0;
    std::array<double, 3> p{};
    if (!whole(cols(line_, 1, width_), label)) return false;
    for (std::size_t k = 0; k < 3; ++k)
      if (!real(cols(line_, width_ + k * w + 1, width_ + (k + 1) * w), p[k])) return false;
    if (r_.node_count >= cap_count - 1)
      return fail_here(line_, " exceed Limitation of Number od then Nodes" + std::to_string(cap_count),
                       "許容節点数を超えています　上限=" + std::to_string(cap_count) + "　上限変更か、モデル規模縮小が必要です　 節点数=" +
                           std::to_string(r_.node_count));
    // The label later indexes tables by node number, so it has to be inside them before it is
    // stored.
    if (label < 1 || label >= cap_node_label)
      return fail_here(line_, " exceed Limitation of Node Number " + std::to_string(cap_node_label),
                       "許容節点番号を超えています　上限=" + std::to_string(cap_node_label) + "　上限変更か、モデル規模縮小が必要です　 節点数=" +
                           std::to_string(r_.node_count));
    // Entry 0 is a placeholder that lets slot s be used directly as the index.
    if (r_.node_label.empty()) {
      r_.node_label.push_back(0);
      r_.node_xyz.push_back({});
    }
    r_.node_label.push_back(label);
    r_.node_xyz.push_back(p);
    ++r_.node_count;
    return true;
  }

  bool element_line() {
    if (width_ == 0) {
      width_ = field_end(line_, " ,", line_.size());
      if (width_ == 0) return fail_here(line_, "No field end in the first element line", "要素行に項目の区切りがありません");
    }
    const std::size_t n = line_.size() / width_;
    // Element lines come in pairs. The first holds the number, the type, a third field that is not
    // used, and nodes from field 4 on; the second holds only nodes, which are added to the same
    // element.
    if (!second_line_) {
      if (static_cast<std::int64_t>(r_.elements.size()) >= cap_count - 1)
        return fail_here(line_, "Exceed limitation of number of the elements " + std::to_string(cap_count),
                         "エラー　要素総数が　上限 " + std::to_string(cap_count) + " を超えました");
      MarcRead::Element e;
      if (n < 2 || !whole(field(line_, width_, 1), e.label) || !whole(field(line_, width_, 2), e.type))
        return n < 2 ? fail_here(line_, "An element line needs its number and type", "要素行には番号とタイプが必要です") : false;
      for (std::size_t k = 4; k <= n; ++k)
        if (!element_node(field(line_, width_, k), e)) return false;
      r_.elements.push_back(std::move(e));
    } else {
      for (std::size_t k = 1; k <= n; ++k)
        if (!element_node(field(line_, width_, k), r_.elements.back())) return false;
    }
    second_line_ = !second_line_;
    return true;
  }

  bool element_node(std::string_view f, MarcRead::Element& e) {
    std::int32_t node = 0;
    if (!whole(f, node)) return false;
    // Node 0 is accepted here; it is refused only if an integration point is assigned to it in
    // stress_block().
    if (node < 0 || node >= cap_node_label)
      return fail_here(f, " exceed Limitation of Node Number " + std::to_string(cap_node_label),
                       "許容節点番号を超えています　上限=" + std::to_string(cap_node_label));
    e.nodes.push_back(node);
    return true;
  }

  // The number-to-slot table of the nodes read.
  void index_nodes() {
    // Slot 0 means that no node has the number. If a number occurs twice, the later slot stands.
    slot_of_.assign(static_cast<std::size_t>(cap_node_label) + 1, 0);
    for (std::int32_t s = 1; s <= r_.node_count; ++s) slot_of_[static_cast<std::size_t>(r_.node_label[s])] = s;
  }

  void size_values() {
    const auto rows = static_cast<std::size_t>(r_.node_count) + 1;
    // Sized only when the row count differs, so a later step in a full read writes over the values
    // before it instead of clearing them. A step read arrives with empty vectors and starts from
    // zeros.
    if (r_.disp.size() != 3 * rows) {
      r_.disp.assign(3 * rows, 0.0);
      r_.disp_set.assign(rows, 0);
    }
  }

  bool displacement_line() {
    size_values();
    if (!displacement_values(1)) return false;
    // Six fields of 13 columns make 78, so a full line carries two nodes. The second is read only
    // when the line has exactly that length and its last two columns are not blank.
    if (line_.size() == 78 && cols(line_, 77, 78) != "  ") return displacement_values(4);
    return true;
  }

  // Fields first .. first + 2 (13 columns each) are UX, UY, UZ of the next row.
  bool displacement_values(std::size_t first) {
    // Rows carry no node number: the n-th triple of a block belongs to the n-th node read, which
    // is why row_ restarts at every displacement heading.
    ++row_;
    if (row_ >= cap_result) return capacity(false, r_.disp_steps);
    if (row_ > r_.node_count)
      return fail_here(line_, "More displacement rows than nodes " + std::to_string(r_.node_count),
                       "変位の行数が節点数 " + std::to_string(r_.node_count) + " を超えています");
    const auto r = static_cast<std::size_t>(row_);
    for (std::size_t k = 0; k < 3; ++k)
      if (!real(field(line_, 13, first + k), r_.disp[3 * r + k])) return false;
    r_.disp_set[r] = 1;
    r_.any_disp = true;
    return true;
  }

  // A missing integer gives -1, which the range tests in stress_block() refuse.
  std::int64_t header(std::size_t k) const { return k < r_.header.size() ? r_.header[k] : -1; }

  // Takes one group of lines per integration point, element by element in the order of the element
  // block, adds the values to the row of the matching corner node and at the end divides by the
  // number of contributions.
  bool stress_block() {
    if (r_.node_count >= cap_result) return capacity(true, r_.stress_steps);
    const std::int64_t per_point = header(1), elements = header(3), points = header(5), w = header(0);
    if (w < 1 || per_point < 1 || elements < 0 || points < 1)
      return fail_here(line_, "The element values come before the header integers that size them",
                       "要素値のブロックの前にヘッダー整数がありません");
    // These limits guard the indexing below: kPointCorner has entries for points 1 to 8, and every
    // element counted by the header must exist in r_.elements.
    if (per_point > 16 || points > 8 || elements > static_cast<std::int64_t>(r_.elements.size()))
      return fail_here(line_,
                       "The header gives " + std::to_string(per_point) + " values, " + std::to_string(points) + " points, " +
                           std::to_string(elements) + " elements: more than the tables or the element block hold",
                       "ヘッダーの値数 " + std::to_string(per_point) + "、積分点数 " + std::to_string(points) + "、要素数 " +
                           std::to_string(elements) + " が表または要素ブロックを超えています");
    if (slot_of_.empty()) index_nodes();
    const auto rows = static_cast<std::size_t>(r_.node_count) + 1;
    const auto c = static_cast<std::size_t>(per_point);
    r_.values_per_point = static_cast<int>(per_point);
    // Cleared for every block, so after a full read the averages are those of the last step alone.
    r_.stress.assign(rows * c, 0.0);
    r_.stress_count.assign(rows, 0);
    for (std::int64_t e = 0; e < elements; ++e) {
      const MarcRead::Element& el = r_.elements[static_cast<std::size_t>(e)];
      for (std::int64_t t = 1; t <= points; ++t) {
        if (!next()) return truncated();
        // Points 3 and 4, and likewise 7 and 8, are swapped against the corners: point 3 belongs
        // to corner 4 and so to el.nodes[3].
        const auto corner = static_cast<std::size_t>(kPointCorner[t]);
        // A corner the element lacks gives node 0, and an unknown number gives row 0; both end in
        // the refusal below.
        const std::int32_t node = corner <= el.nodes.size() ? el.nodes[corner - 1] : 0;
        const std::int32_t row = node >= 1 && static_cast<std::size_t>(node) < slot_of_.size() ? slot_of_[static_cast<std::size_t>(node)] : 0;
        if (row == 0)
          return fail_here(line_, "Element " + std::to_string(el.label) + " has no node at integration point " + std::to_string(t),
                           "要素 " + std::to_string(el.label) + " の積分点 " + std::to_string(t) + " に節点がありません");
        if (row >= cap_result) return capacity(true, r_.stress_steps);
        const auto r = static_cast<std::size_t>(row);
        ++r_.stress_count[r];
        if (!point_values(static_cast<std::size_t>(w), c, r)) return false;
      }
    }
    // A node shared by four elements whose values add up to 40 gets 10. Rows without a
    // contribution are left at 0, which also avoids a division by zero.
    for (std::size_t r = 1; r < rows; ++r)
      if (r_.stress_count[r] >= 1)
        for (std::size_t k = 0; k < c; ++k) r_.stress[r * c + k] /= r_.stress_count[r];
    r_.any_stress = true;
    return true;
  }

  // The values of one integration point: one value on its line, or eight on it and the next.
  bool point_values(std::size_t w, std::size_t c, std::size_t r) {
    double v = 0;
    if (c == 1) {
      if (!real(field(line_, w, 1), v)) return false;
      r_.stress[r * c] += v;
    } else if (c == 8) {
      // The first line fills columns 0 to 5 and the second columns 6 and 7. The six values must be
      // added before next() replaces line_.
      for (std::size_t k = 1; k <= 6; ++k) {
        if (!real(field(line_, w, k), v)) return false;
        r_.stress[r * c + k - 1] += v;
      }
      if (!next()) return truncated();
      for (std::size_t k = 1; k <= 2; ++k) {
        if (!real(field(line_, w, k), v)) return false;
        r_.stress[r * c + 5 + k] += v;
      }
    }
    return true;
  }

  std::string path_;
  MarcRead& r_;
  platform::LineStream in_;
  std::string_view line_;
  Mode mode_ = Mode::None;
  // 0 until the first line of the open block has been measured.
  std::size_t width_ = 0;
  bool second_line_ = false;
  bool first_ = false;
  int target_ = -1;
  std::int32_t row_ = 0;
  // Empty until the first element-value block builds it from the node labels.
  std::vector<std::int32_t> slot_of_;
};

}  // namespace

bool read_marc_file(const std::string& path, MarcRead& read) { return MarcParser(path, read).full(); }

// Clearing the values makes the step start from zeros, so nothing of the step read before shows
// through; the rest of the record is kept as the model the rows refer to.
bool read_marc_step(const std::string& path, int step, const MarcStepStart& start, MarcRead& read) {
  read.disp.clear();
  read.disp_set.clear();
  read.stress.clear();
  read.any_disp = read.any_stress = false;
  return MarcParser(path, read).step(step, start);
}

}  // namespace rv::results

namespace rv {

namespace {

// Element types whose property number is made negative (the tetrahedral solids).
constexpr int kTetTypes[] = {127, 130, 133, 134, 135, 164};
// Node slots an element row holds; longer elements keep their first eight (corner) nodes.
constexpr std::size_t kRowSlots = 10;

// What the last first read left: the model's numbers and the header, for step reads.
results::MarcRead& loaded() {
  // Also the source of the header integers for the item list. A refused first read empties it,
  // after which step reads fail on the node count.
  static results::MarcRead read;
  return read;
}

// Counts and node numbers were checked against the capacities while reading, so the rows are
// filled here without further tests.
void put_model(const results::MarcRead& r) {
  node_count = 0;
  elem_count = 0;
  for (std::int32_t s = 1; s <= r.node_count; ++s)
    results::append_model_node(r.node_label[static_cast<std::size_t>(s)], r.node_xyz[static_cast<std::size_t>(s)]);
  for (const results::MarcRead::Element& e : r.elements) {
    const std::int32_t slot = ++elem_count;
    ElemRecord& rec = elem_rec[slot];
    rec.label = e.label;
    rec.property = rec.material = rec.type = 1;
    if (std::find(std::begin(kTetTypes), std::end(kTetTypes), e.type) != std::end(kTetTypes)) rec.property = -1;
    // Up to ten nodes are kept as they are; an element of 20 nodes keeps its first 8.
    results::fill_element_nodes(slot, e.nodes.data(), e.nodes.size() > kRowSlots ? 8 : e.nodes.size());
  }
}

// Values of a read into the result tables: displacements where the read gave them, element
// values in columns 1 .. values_per_point of every node row they were read for (a node block
// after the values adds rows that have none).
void put_marc_values(const results::MarcRead& r) {
  // disp_set is empty when no displacement row was read, and the loop then writes nothing.
  for (std::int32_t i = 1; i <= r.node_count && static_cast<std::size_t>(i) < r.disp_set.size(); ++i)
    if (r.disp_set[static_cast<std::size_t>(i)])
      for (std::size_t k = 0; k < 3; ++k) res_node_vec.at(i, k + 1) = r.disp[3 * static_cast<std::size_t>(i) + k];
  if (!r.any_stress || r.values_per_point < 1) return;
  const auto c = static_cast<std::size_t>(r.values_per_point);
  const std::size_t rows = r.stress.size() / c;
  for (std::int32_t i = 1; i <= r.node_count && static_cast<std::size_t>(i) < rows; ++i)
    for (std::size_t k = 0; k < c; ++k) res_elem_stress.at(i, k + 1) = r.stress[static_cast<std::size_t>(i) * c + k];
}

// Entry 0 of both lists is a placeholder, so step k stands at index k. A full read ends with the
// last step in the tables, so that step is marked as the loaded one.
void record_marc_steps(const results::MarcRead& r) {
  TForm11::data_iter.assign(1, 0);
  TForm11::step_start.assign(1, {});
  for (const results::MarcStepStart& s : r.steps) {
    TForm11::data_iter.push_back(static_cast<std::int32_t>(s.line));
    TForm11::step_start.push_back({s.line, s.offset});
  }
  const std::int32_t m = std::max(r.disp_steps, r.stress_steps);
  TForm11::Iter.Clear();
  for (std::int32_t k = 1; k <= m; ++k) TForm11::Iter.Add(std::to_string(k));
  TForm11::Iter.Text = std::to_string(m);
  TForm11::iter_before = m;
}

}  // namespace

namespace TForm1 {

bool Read_Result_Marc(int step) {
  if (step >= 1) {
    results::MarcRead& r = loaded();
    // The list has one entry more than there are steps. The node counts must agree because the
    // values are stored by slot and would otherwise land on the nodes of another model.
    if (static_cast<std::size_t>(step) >= TForm11::step_start.size() || r.node_count != node_count) {
      results::report_result_error("The result has no step " + std::to_string(step),
                                   "結果にステップ " + std::to_string(step) + " がありません");
      return false;
    }
    const results::FrdStepStart& s = TForm11::step_start[static_cast<std::size_t>(step)];
    ProgressBar1.Show();
    // Only the record changes during the read; the tables keep the earlier step if it fails.
    const bool ok = results::read_marc_step(path_data_file, step, {s.line, s.offset}, r);
    ProgressBar1.Hide();
    if (!ok) {
      results::report_result_error(r.english, r.japanese);
      return false;
    }
    put_marc_values(r);
    return true;
  }
  TForm3::read_all_step_cal();
  results::MarcRead& r = loaded();
  ProgressBar1.Show();
  bool ok = results::read_marc_file(path_data_file, r);
  ProgressBar1.Hide();
  // A file without any Marc block passes the line loop without an error, so the missing nodes are
  // what gives it away.
  if (ok && r.node_count == 0) {
    const std::string file = platform::cp932_to_utf8(path_data_file);
    r.english = "The file holds no node block of a Marc result (file " + file + ")";
    r.japanese = "Marc 結果の節点ブロックがありません（ファイル " + file + "）";
    ok = false;
  }
  if (!ok) {
    results::report_result_error(r.english, r.japanese);
    r = results::MarcRead{};
    return false;
  }
  // The old model is given up only from here on, after the new file has been accepted.
  results::prepare_result_model();
  put_model(r);
  put_marc_values(r);
  res_kind = 20;
  res_shell_layers = 0;
  record_marc_steps(r);
  selection::define_kinds();
  Define_EPmax();
  // Step 0 builds the item list without reading a step again.
  TForm11::data_set_Iter_Marc(0);
  return true;
}

}  // namespace TForm1

// Taken from the header, so it is known even when the file has no element values; 0 when no header
// was read.
int results::marc_values_per_point() {
  const results::MarcRead& r = loaded();
  return r.header.size() > 1 ? static_cast<int>(r.header[1]) : 0;
}

namespace TForm11 {

void data_set_Iter_Marc(int j) {
  const results::MarcRead& r = loaded();
  const std::int64_t points = r.header.size() > 5 ? r.header[5] : 0;
  if (points != 8) {
    if (!command_line_run()) platform::message_box("８節点要素以外はサポートしておりません。");
  } else {
    // data_iter.front() is the 0 placed by record_marc_steps(), so the test holds once a Marc step
    // list is in place.
    if (j != iter_before && j >= 1 && data_iter.front() < 1) TForm1::Read_Result_Marc(j);
    double m = 0;
    for (std::int32_t i = 1; i <= node_count; ++i)
      for (std::size_t c = 1; c <= 4; ++c) m = std::max(m, std::fabs(res_node_vec.at(i, c)));
    Node_Elem.Text = ui_english ? "Elem." : "要素";
    Node_Elem.Enabled = false;
    post_koumoku_combo.Clear();
    const std::int64_t values = r.header.size() > 1 ? r.header[1] : 0;
    // The number at the end is what Marc_set_elem() picks the column by: eight values give
    // "temp.1" and "Stress2" to "Stress8".
    for (std::int64_t k = 1; k <= values; ++k)
      post_koumoku_combo.Add((k == 1 ? (ui_english ? "temp." : "温度") : (ui_english ? "Stress" : "応力")) + std::to_string(k));
    post_koumoku_combo.Text = post_koumoku_combo.Items.empty() ? std::string() : post_koumoku_combo.Items.front();
    post_koumoku_combo.ItemIndex = post_koumoku_combo.Items.empty() ? -1 : 0;
    // The panel is shown only if some displacement column holds a value other than zero.
    Bpanel2.Visible = m > 0;
  }
  // The call with 0 leaves the last step marked as loaded.
  if (j >= 1) iter_before = j;
}

}  // namespace TForm11

}  // namespace rv
