/*
 * Reads a NISA deck line by line and appends its nodes and elements to the model tables, or only
 * counts them. A star line selects the section, and the section decides how the lines after it are
 * taken, until a material, vector or end line stops the read. Type lines have to come before the
 * elements they describe, because they decide whether four nodes form a tetrahedron and whether
 * eight nodes are kept whole or cut to four corners. read_nisa_deck runs the reader inside a
 * ReaderRun, which supplies the lines, and puts the model counts back when the user stops the
 * read.
 */
#include "import/nisa_deck_reader.h"

#include <array>
#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "import/deck_reader_run.h"
#include "import/deck_records.h"
#include "import/deck_sets.h"
#include "import/deck_text.h"
#include "import/import_messages.h"
#include "interpreter/words.h"
#include "shell/ui_flags.h"
#include "platform/encoding.h"
#include "shell/model_tables.h"
#include "view/main_window.h"
#include "view/model_counts.h"

namespace rv::import {

namespace {

using deck_text::parse_int;
using deck_text::parse_real;
using words::begins;
using words::J;
using words::num;

enum class Section { None, ElementTypes, RealConstants, Nodes, Elements };

std::vector<std::string_view> fields_of(std::string_view line) { return deck_text::comma_fields(line); }

// Fields count from 1, so k must not be 0. A field past the end of the line reads as empty, which
// lets short lines reach the callers' defaults.
std::string_view field(const std::vector<std::string_view>& f, std::size_t k) { return k <= f.size() ? f[k - 1] : ""; }

std::int32_t int32_field(std::string_view text) { return deck_text::parse_int32(text); }

// One object serves one read, since the section, the counts and the tetrahedron types build up
// from line to line and nothing resets them. A false from a line method ends read() quietly; a
// malformed line is thrown as a LineError instead.
class NisaDeckReader {
 public:
  NisaDeckReader(ReaderRun& run, bool counting) : run_(run), counting_(counting) {}
  void read();
  std::int64_t nodes_counted() const { return nodes_; }
  std::int64_t elements_counted() const { return elements_; }

 private:
  bool keyword(std::string_view compressed);
  void element_type_line(std::string_view compressed);
  bool node_line(std::string_view compressed);
  bool element_lines(std::string_view compressed);
  void store_element(std::int32_t material, std::int32_t type, std::int32_t property, const std::vector<std::string_view>& nodes);

  ReaderRun& run_;
  bool counting_;
  Section section_ = Section::None;
  // A four-node element of one of these types is stored as a tetrahedron, not as a quadrilateral.
  std::unordered_set<std::int64_t> tetra_types_;
  // Runs on through both sections, so first_order_ is set only when the very first data line is a
  // type line.
  int data_lines_ = 0;
  std::int64_t first_order_ = 0;  // order of data line 1 of the type and real-constant sections
  std::int64_t nodes_ = 0, elements_ = 0;
  // Field views point into these buffers and hold only until the next line is compressed into the
  // same one.
  std::string line_, node_line_;
};

void NisaDeckReader::read() {
  std::string_view raw;
  while (run_.next(raw)) {
    if (raw.size() >= 2 && raw[0] == '*' && raw[1] == '*') continue;
    deck_text::compress_into(raw, line_);
    const bool in_data = section_ == Section::Nodes || section_ == Section::Elements;
    // Data lines bypass the parsers here, so a malformed number cannot stop a count.
    if (counting_ && in_data) {
      // Counting only looks for the end of the data, on the line as written.
      const std::string lowered = words::lower(std::string(raw.substr(0, 5)));
      if (begins(lowered, "*elem")) {
        section_ = Section::Elements;
        continue;
      }
      if (begins(lowered, "*mat") || begins(lowered, "*vec") || begins(lowered, "*end")) return;
      if (section_ == Section::Nodes) {
        ++nodes_;
      } else {
        // The node line is consumed together with the head line, so 800 lines count as 400
        // elements.
        std::string_view skipped;
        run_.next(skipped);
        ++elements_;
      }
      continue;
    }
    if (!line_.empty() && line_.front() == '*') {
      if (!keyword(line_)) return;
      continue;
    }
    switch (section_) {
      case Section::ElementTypes: element_type_line(line_); break;
      case Section::RealConstants: ++data_lines_; break;
      case Section::Nodes:
        if (counting_) ++nodes_;
        else if (!node_line(line_)) return;
        break;
      case Section::Elements:
        if (!element_lines(line_)) return;
        break;
      case Section::None: break;
    }
  }
}

// A section keyword: false at the end of the data to read.
bool NisaDeckReader::keyword(std::string_view l) {
  // Only the leading letters are compared, and a keyword not listed here keeps the current
  // section.
  if (begins(l, "*elty")) {
    section_ = Section::ElementTypes;
  } else if (begins(l, "*rcta")) {
    section_ = Section::RealConstants;
  } else if (begins(l, "*node")) {
    section_ = Section::Nodes;
    status_text(TForm1::StatusBar3, 1, J("　節点データ　読み込み中"));
  } else if (begins(l, "*elem")) {
    section_ = Section::Elements;
    status_text(TForm1::StatusBar3, 1, J("　要素データ　読み込み中"));
  } else if (begins(l, "*mat") || begins(l, "*vec") || begins(l, "*end")) {
    return false;
  }
  return true;
}

void NisaDeckReader::element_type_line(std::string_view l) {
  ++data_lines_;
  const auto f = fields_of(l);
  const std::int64_t type = parse_int(field(f, 1));
  const std::int64_t nktp = field(f, 2).empty() ? 0 : parse_int(field(f, 2));
  const std::int64_t order = field(f, 3).empty() ? 0 : parse_int(field(f, 3));
  if (data_lines_ == 1) first_order_ = order;
  // The last line for a type number wins: 1,4,20 adds type 1, and a later 1,4,1 takes it out
  // again.
  if (nktp == 4 && order == 20) tetra_types_.insert(type);
  else tetra_types_.erase(type);
}

bool NisaDeckReader::node_line(std::string_view l) {
  const auto f = fields_of(l);
  if (f.size() < 5)
    throw deck_text::LineError("A node line has the node number in field 1 and x, y, z in fields 5 to 7: " + std::string(l),
                               J("節点行はフィールド 1 に節点番号、フィールド 5 - 7 に x, y, z を持ちます: ") + std::string(l));
  const std::int64_t label = parse_int(field(f, 1));
  const double x = parse_real(field(f, 5)), y = parse_real(field(f, 6)), z = parse_real(field(f, 7));
  // A refused node ends the whole read, not just this line.
  if (!append_node(label, x, y, z)) return false;
  if (node_count % 100000 == 0)
    status_text(TForm1::StatusBar1, 0, J(" 節点データ　読み込み中　　節点数＝") + num(node_count));
  run_deck_node_count = node_count;
  return true;
}

// An element's first line and its node line; false at the end of the element section.
bool NisaDeckReader::element_lines(std::string_view l) {
  // A head line needs label, material, type and property, hence three commas. Anything shorter
  // ends the elements and, through the false result, the read.
  if (deck_records::comma_count(l) < 3) {
    status_text(TForm1::StatusBar1, 0, J(" 要素データ　読込終了　　要素数＝") + num(elem_count));
    return false;
  }
  // The element card as NISA reads it and the program's NISA writers write it: label,
  // material, type, property.
  const auto head = fields_of(l);
  // Empty or absent fields become 1. The deck's own label in field 1 is not used, as store_element
  // numbers the elements itself.
  const std::int32_t material = field(head, 2).empty() ? 1 : int32_field(field(head, 2));
  const std::int32_t type = field(head, 3).empty() ? 1 : int32_field(field(head, 3));
  const std::int32_t property = field(head, 4).empty() ? 1 : int32_field(field(head, 4));
  std::string_view raw;
  if (!run_.next(raw)) throw deck_text::LineError("The element's node line is missing", J("要素の節点行がありません"));
  deck_text::compress_into(raw, node_line_);
  store_element(material, type, property, fields_of(node_line_));
  // The stop flag is looked at after storing, so a stop falls between elements and not between the
  // two lines of one.
  return !ui_stop;
}

// The element by the number of nodes on its node line: triangles repeat their third node,
// wedges take the eight-slot form 1, 2, 3, 3, 4, 5, 6, 6, quadratic solids keep their
// corners; other counts are not stored.
void NisaDeckReader::store_element(std::int32_t material, std::int32_t type, std::int32_t property,
                                   const std::vector<std::string_view>& fields) {
  if (counting_) return;
  std::vector<std::int32_t> n;
  n.reserve(fields.size());
  for (const std::string_view f : fields) n.push_back(int32_field(f));
  const auto node = [&](int k) { return n[static_cast<std::size_t>(k - 1)]; };
  const auto positive = [](std::int32_t v) { return v > 0 ? v : 0; };
  // Slots that a shape does not set stay 0: a triangle 5,6,7 becomes 5,6,7,7 and six zeros.
  std::array<std::int32_t, 10> slots{};
  bool tetra = false;
  switch (n.size()) {
    case 3: slots = {node(1), node(2), node(3), node(3)}; break;
    case 4:
      slots = {positive(node(1)), positive(node(2)), positive(node(3)), positive(node(4))};
      tetra = tetra_types_.count(type) > 0;
      break;
    case 6:
      slots = {positive(node(1)), positive(node(2)), positive(node(3)), positive(node(3)),
               positive(node(4)), positive(node(5)), positive(node(6)), positive(node(6))};
      break;
    case 8:
      // Corner and midside nodes alternate around a quadratic face, so 11,12,13,14,15,16,17,18 is
      // stored as 11,13,15,17. The order tested is that of the first type line.
      if (type == 1 && first_order_ == 2) slots = {node(1), node(3), node(5), node(7)};
      else slots = {node(1), node(2), node(3), node(4), node(5), node(6), node(7), node(8)};
      break;
    case 10:
      // Ten nodes make a tetrahedron whatever the type line said, with nodes 1, 3 and 5 as the
      // base corners and 10 as the apex.
      slots = {node(1), node(3), node(5), node(10)};
      tetra = true;
      break;
    default: return;
  }
  // The label is the element's position in the model, one past the current count. A result of 0
  // means there is no row, so no record may be written.
  const std::int32_t e = append_element(static_cast<std::int64_t>(elem_count) + 1, slots);
  if (e == 0) return;
  ElemRecord& rec = elem_rec[e];
  rec.material = material;
  rec.type = type;
  // The minus sign tells a tetrahedron from a quadrilateral with the same four slots. Taking the
  // absolute value first makes 3 and -3 both give -3.
  rec.property = tetra ? -std::abs(property) : property;
  // Remainder 1 shows the message at element 1 and then at 100001, 200001 and so on.
  if (elem_count % 100000 == 1)
    status_text(TForm1::StatusBar1, 0, J(" 要素データ　読み込み中　　要素数＝") + num(elem_count));
}

}  // namespace

DeckReadResult read_nisa_deck(const std::string& path, bool node_only) {
  // Taken before the reader touches the tables, as the mark to which a stopped read returns.
  const std::int32_t nodes_before = node_count, elems_before = elem_count;
  const bool stop_before = ui_stop != 0;
  ReaderRun run(J("NISA入力ファイル 　"));
  NisaDeckReader reader(run, node_only);
  run.attempt([&] {
    if (run.open(path)) reader.read();
  });
  // Only a stop made during this read rolls back; a flag set beforehand, a failed run or a report
  // leaves the counts alone. The rows past the old counts are not cleared here.
  if (ui_stop && !stop_before && !run.failed() && last_report.empty()) {
    // The Stop button drops what this read added.
    node_count = nodes_before;
    elem_count = elems_before;
  }
  DeckReadResult result = run.finish();
  if (node_only) {
    // Counting never reaches append_node, so the number has to come from the reader's own counter.
    run_deck_node_count = static_cast<std::int32_t>(reader.nodes_counted());
    status_text(TForm1::StatusBar3, 1, J("　NISA入力ファイル確認完了　バッチ計算開始"));
    status_text(TForm1::StatusBar1, 1, J("  節点数＝ ") + num(reader.nodes_counted()) + J("    要素数＝ ") +
                                           num(reader.elements_counted()));
  }
  return result;
}

}  // namespace rv::import

namespace rv {

void TForm1::Read_nisa_file(const std::string& NISAFile, bool node_only) { import::read_nisa_deck(NISAFile, node_only); }

}  // namespace rv
