/*
 * Turns an NEi Nastran heat listing into the program's model and node temperatures in one pass.
 * The parser holds one line back and hands it to examine, where flags set by table headings decide
 * which row reader gets it: nodes, then elements, then the property table, then temperatures. Rows
 * collect in the parser's own vectors under the printed node numbers, with slot_ giving the
 * position of each. The model tables are emptied and refilled after the whole listing has been
 * read and found to hold nodes and a property section.
 */
#include "results/nei_heat_result.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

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
#include "results/nei_echo_element.h"
#include "results/result_reading.h"
#include "results/result_state.h"
#include "selection/element_kinds.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/model_counts.h"

namespace rv {

namespace {

using results::cols;

using results::digit_at;
using results::digit_or_end_at;

// The mark may begin in column 91 or 92, and a line of 95 characters or fewer is not taken for a
// header.
bool page_header(std::string_view l) { return l.size() > 95 && (cols(l, 92, 94) == "NEi" || cols(l, 91, 93) == "NEi"); }

// A node is shown once an element row names it. has_temperature tells a printed temperature of
// zero from a node that no temperature row reached.
struct NeiHeatNode {
  std::int32_t label;
  std::array<double, 3> xyz;
  bool shown;
  double temperature;
  bool has_temperature;
};

// The corners are node numbers as printed, not positions in the node list; slots that the row does
// not fill stay 0.
struct NeiHeatElement {
  std::int32_t label, property, type;
  std::array<std::int32_t, 8> nodes;
};

class NeiHeatParser {
 public:
  explicit NeiHeatParser(const std::string& path) : path_(path) {}

  std::vector<NeiHeatNode> nodes;  // in listing order; after the property table only the shown ones
  std::vector<NeiHeatElement> elements;
  std::unordered_map<std::int32_t, std::int32_t> material_of;  // property -> material
  // Both texts are set by fail, so they have meaning after read has returned false.
  std::string english, japanese;
  // Turns true at the PROPERTY line behind the element rows, before any row of that table has been
  // read.
  bool model_complete() const { return model_complete_; }

  // A listing that ends within the lines skipped at the start still gives true; the caller then
  // turns it down because no nodes were collected.
  bool read() {
    std::string why;
    if (!in_.open(path_, &why))
      return fail(0, "", "Cannot open " + platform::cp932_to_utf8(why), "ファイルを開けません: " + platform::cp932_to_utf8(why));
    for (int k = 0; k < 160; ++k)
      if (!in_.next(line_)) return true;
    // The last line of the listing is not examined: one line is always read ahead.
    if (!in_.next(line_)) return true;
    // line_ is a view that the next read replaces, so the held line needs a string of its own.
    std::string current(line_);
    std::int64_t number = in_.line_number();
    while (in_.next(line_)) {
      const std::string ahead(line_);
      const std::int64_t ahead_number = in_.line_number();
      // Messages have to name the held line, not the one already read ahead.
      line_no_ = number;
      if (!examine(current)) return false;
      current = ahead;
      number = ahead_number;
      if (number % 4096 == 0) platform::ProcessMessages();
    }
    // The loop ends in the same way at the end of the file and on a read error, so the two are
    // told apart here.
    if (in_.read_failed()) return fail(0, "", "The file could not be read to its end", "ファイルを最後まで読めません");
    return true;
  }

 private:
  bool fail(std::int64_t line, std::string_view value, const std::string& en, const std::string& ja) {
    results::describe_refusal(path_, line, value, en, ja, english, japanese);
    return false;
  }
  bool fail_here(std::string_view value, const std::string& en, const std::string& ja) { return fail(line_no_, value, en, ja); }
  bool whole(std::string_view l, std::size_t a, std::size_t b, std::int32_t& v) {
    const std::string_view f = cols(l, a, b);
    return results::parse_int(f, v) || fail_here(f, "Not a number", "数値ではありません");
  }
  bool real(std::string_view l, std::size_t a, std::size_t b, double& v) {
    const std::string_view f = cols(l, a, b);
    return results::parse_real(f, v) || fail_here(f, "Not a number", "数値ではありません");
  }
  // Positions count from 1, which leaves 0 free for a number the model does not have; callers
  // subtract 1 before indexing nodes.
  std::int32_t slot_of(std::int32_t label) const {
    const auto it = slot_.find(label);
    return it == slot_.end() ? 0 : it->second;
  }

  // The order of the tests matters. An open property section takes its lines first, page headers
  // are dropped before any row test, and headings are looked at before the rows of the open table.
  bool examine(std::string_view l) {
    if (property_open_) {
      ++property_lines_;
      if (cols(l, 39, 53) == "I S O T R O P I") {
        property_open_ = false;
        return true;
      }
      // Digits at the ends of both fields with blanks between them mark a row. If a property is
      // listed twice, the later material stays.
      if (digit_at(l, 9) && digit_at(l, 22) && cols(l, 11, 13) == "   ") {
        std::int32_t property = 0, material = 0;
        if (!whole(l, 5, 9, property) || !whole(l, 19, 22, material)) return false;
        material_of[property] = material;
      }
      if (property_lines_ % 1000 != 0) return true;
    }
    if (page_header(l)) return true;
    if (!temperature_open_ && model_complete_ && cols(l, 6, 26) == "GRID      TEMPERATURE") {
      temperature_open_ = true;
      return true;
    }
    if (l.size() < 27) return true;
    // Once an element table has been met, this heading can no longer reopen the node table.
    if (!element_seen_ && l.size() > 83 && cols(l, 44, 62) == "G R I D   P O I N T") {
      node_open_ = true;
      return true;
    }
    if (node_open_) return node_line(l);
    if (!element_open_ && node_closed_ && element_heading(l)) return true;
    if (element_open_) return element_line(l);
    if (temperature_open_) return temperature_line(l);
    return true;
  }

  // Rows have a digit in column 9. Other lines are passed over, except the ELEMENT line, which
  // closes the table and allows element headings from then on.
  bool node_line(std::string_view l) {
    if (!digit_at(l, 9)) {
      if (cols(l, 5, 11) == "ELEMENT") {
        node_open_ = false;
        node_closed_ = true;
      }
      return true;
    }
    std::int32_t label = 0;
    if (!whole(l, 1, 9, label)) return false;
    if (label < 1 || label >= cap_node_label)
      return fail_here(cols(l, 1, 9), "Exceed limitation of node Number " + std::to_string(cap_node_label),
                       "エラー　節点番号上限 " + std::to_string(cap_node_label) + " を超えました");
    // With a cap_count of 1000, for example, 998 nodes are accepted and the 999th is refused.
    if (static_cast<std::int64_t>(nodes.size()) >= cap_count - 2)
      return fail_here(cols(l, 1, 9), "Exceed limitation of number of the nodes " + std::to_string(cap_count),
                       "エラー　節点番号総数が　上限 " + std::to_string(cap_count) + " を超えました");
    NeiHeatNode n{label, {}, false, 0, false};
    if (!real(l, 31, 40, n.xyz[0]) || !real(l, 44, 53, n.xyz[1]) || !real(l, 57, 66, n.xyz[2])) return false;
    nodes.push_back(n);
    // The size after the append is the 1-based position. For a number listed twice, the later row
    // is the one elements can mark, so the earlier one is dropped by compact_nodes.
    slot_[label] = static_cast<std::int32_t>(nodes.size());
    return true;
  }

  bool element_heading(std::string_view l) {
    if (l.size() <= 50) return false;
    const bool tri = cols(l, 46, 50) == "T R I";
    if (cols(l, 45, 51) != "Q U A D" && cols(l, 46, 50) != "H E X" && !tri) return false;
    element_open_ = element_seen_ = true;
    for (NeiHeatNode& n : nodes) n.shown = false;
    // A command-line run skips the box, so the read does not wait for someone to close it.
    if (tri && !command_line_run()) platform::message_box("tri");
    return true;
  }

  bool element_line(std::string_view l) {
    if (!(l.size() > 73 && digit_at(l, 48))) {
      if (cols(l, 4, 11) == "PROPERTY") {
        element_open_ = false;
        property_open_ = true;
        property_lines_ = 0;
        model_complete_ = true;
        // From here slot_ refers to the reduced list, so the temperature rows that follow find the
        // right nodes.
        compact_nodes();
      }
      return true;
    }
    if (static_cast<std::int64_t>(elements.size()) >= cap_count - 1)
      return fail_here(cols(l, 1, 9), "Exceed limitation of number of the elements " + std::to_string(cap_count),
                       "エラー　要素総数が　上限 " + std::to_string(cap_count) + " を超えました");
    NeiHeatElement e{};
    e.type = 1;
    if (!whole(l, 1, 9, e.label) || !whole(l, 19, 22, e.property)) return false;
    const auto read_node = [this](std::string_view f, std::size_t a, std::size_t b, std::int32_t& n) { return node_at(f, a, b, n); };
    if (!results::read_echo_element_nodes(l, e.nodes, e.type, read_node, digit_or_end_at)) return false;
    // Empty corners and numbers without a node row give position 0 and are passed over without
    // refusing the listing.
    for (std::int32_t n : e.nodes)
      if (const std::int32_t s = slot_of(n)) nodes[static_cast<std::size_t>(s - 1)].shown = true;
    elements.push_back(e);
    return true;
  }

  // Unlike a node row, a corner field may hold 0; the upper limit is the same.
  bool node_at(std::string_view l, std::size_t a, std::size_t b, std::int32_t& node) {
    if (!whole(l, a, b, node)) return false;
    if (node < 0 || node >= cap_node_label)
      return fail_here(cols(l, a, b), "Exceed limitation of node Number " + std::to_string(cap_node_label),
                       "エラー　節点番号上限 " + std::to_string(cap_node_label) + " を超えました");
    return true;
  }

  // The nodes that elements name keep their order; the others leave the model.
  void compact_nodes() {
    std::vector<NeiHeatNode> kept;
    for (const NeiHeatNode& n : nodes)
      if (n.shown) kept.push_back(n);
    nodes.swap(kept);
    // Positions shift when nodes leave: if 10, 20 and 30 were listed and 20 is unused, 30 moves
    // from position 3 to 2.
    slot_.clear();
    for (std::size_t s = 0; s < nodes.size(); ++s) slot_[nodes[s].label] = static_cast<std::int32_t>(s + 1);
  }

  // The MAXIMUM TEMP line closes the table so that the next heading can open another, whose rows
  // overwrite the earlier temperatures.
  bool temperature_line(std::string_view l) {
    if (cols(l, 2, 13) == "MAXIMUM TEMP") {
      temperature_open_ = false;
      return true;
    }
    if (!digit_at(l, 9)) return true;
    std::int32_t label = 0;
    if (!whole(l, 1, 9, label)) return false;
    const std::int32_t s = slot_of(label);
    // Rows of nodes that left the model are skipped before their temperature field is read.
    if (s == 0 || !nodes[static_cast<std::size_t>(s - 1)].shown) return true;
    NeiHeatNode& n = nodes[static_cast<std::size_t>(s - 1)];
    if (!real(l, 16, 27, n.temperature)) return false;
    n.has_temperature = true;
    return true;
  }

  std::string path_;
  platform::LineStream in_;
  std::string_view line_;
  std::int64_t line_no_ = 0;
  std::unordered_map<std::int32_t, std::int32_t> slot_;  // node number -> 1-based position
  bool node_open_ = false, node_closed_ = false;
  bool element_open_ = false, element_seen_ = false;
  bool property_open_ = false, model_complete_ = false;
  bool temperature_open_ = false;
  std::int64_t property_lines_ = 0;
};

void put_nei_heat_in_place(const NeiHeatParser& p) {
  // Element slots are counted up from this zero, so the first element gets slot 1.
  node_count = 0;
  elem_count = 0;
  for (const NeiHeatNode& n : p.nodes) {
    const std::int32_t s = results::append_model_node(n.label, n.xyz);
    node_flag.at(s, 1) = 1;
    if (n.has_temperature) res_node_vec.at(s, 4) = n.temperature;
  }
  // Element slots follow the listing's order; the element numbers are their labels.
  for (const NeiHeatElement& e : p.elements) {
    const std::int32_t slot = ++elem_count;
    ElemRecord& rec = elem_rec[slot];
    rec.label = e.label;
    rec.property = e.property;
    rec.type = e.type;
    // Material 1 stands when the property has no row in the table or its material number is below
    // 1.
    rec.material = 1;
    const auto m = p.material_of.find(e.property);
    if (m != p.material_of.end() && m->second >= 1) rec.material = m->second;
    results::fill_element_nodes(slot, e.nodes.data(), 8);
  }
}

}  // namespace

namespace TForm1 {

bool Read_Result_NEi_Heat() {
  sel_node_label_floor = 0;
  ui_stop = 0;
  NeiHeatParser parser(path_data_file);
  ProgressBar1.Show();
  const bool ok = parser.read();
  ProgressBar1.Hide();
  if (!ok) {
    results::report_result_error(parser.english, parser.japanese);
    return false;
  }
  // The read also succeeds on a file with no tables at all, so completeness has to be tested
  // separately.
  if (parser.nodes.empty() || !parser.model_complete()) {
    const std::string file = platform::cp932_to_utf8(path_data_file);
    results::report_result_error(
        "The listing holds no complete model echo of an NEi Nastran heat run: nodes, elements and the property table (file " + file + ")",
        "NEi Nastran 熱解析のモデル出力 (節点、要素、プロパティ表) が揃っていません（ファイル " + file + "）");
    return false;
  }
  // The checks that can refuse the listing lie before this call; from here on the previous model
  // is replaced.
  results::prepare_result_model();
  put_nei_heat_in_place(parser);
  selection::define_kinds();
  Define_EPmax();
  return true;
}

}  // namespace TForm1

}  // namespace rv
