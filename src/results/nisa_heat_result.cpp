/*
 * Loads the node coordinates, elements and nodal temperatures of a NISA heat listing into the
 * model tables. Two entry points share one parser and differ only in a Layout, which gives the
 * columns, line lengths and end marks of their listing form. The parser walks the lines as a small
 * state machine, nodes first, then elements, then temperature tables, and gathers the rows in its
 * own containers. Only when the whole listing has been accepted does read_heat clear the model and
 * copy those rows into it, so a refused listing leaves the model tables alone.
 */
#include "results/nisa_heat_result.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/import_entry.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/line_stream.h"
#include "results/calculix_result.h"
#include "results/fixed_fields.h"
#include "results/listing_reader.h"
#include "results/model_rows.h"
#include "results/result_reading.h"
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

// Where the two listing layouts put things (1-based columns).
struct Layout {
  std::size_t node_length;                 // length of a node line
  std::size_t label_end, x_from;           // node label 1..label_end; x, y, z: 12 columns from x_from + 18k
  const char* block_end;                   // text in columns 1..n that ends the node and element blocks
  std::size_t wedge_length, triangle_length;  // 0: no such element line
  bool pairs;                              // temperature lines of up to four pairs (kind 2)
};

// The lengths follow from the column rules: z ends at 27 + 36 + 11 = 74, the node line length
// here, and element node k ends at column 54 + 7k, giving 75 for three nodes and 96 for six.
// Change a length and its columns together.
constexpr Layout kSheat{74, 8, 27, "1      NIS", 96, 75, true};
constexpr Layout kHeat{83, 8, 26, "1  ***", 98, 0, false};

// One element line, held until the whole listing is accepted. A slot left at 0 means the element
// has no node there.
struct NisaHeatElement {
  std::int32_t property, material, type;
  std::array<std::int32_t, 8> nodes;
};

class NisaHeatParser {
 public:
  // The layout is kept by reference, so it must outlive the parser; the two constants above do.
  NisaHeatParser(const std::string& path, const Layout& layout) : path_(path), layout_(layout) {}

  std::vector<std::int32_t> labels;
  std::vector<std::array<double, 3>> xyz;
  std::vector<NisaHeatElement> elements;
  std::unordered_map<std::int32_t, double> temperature;  // node number -> last value read
  std::int64_t unknown_rows = 0, first_unknown_line = 0;
  std::string english, japanese;

  // Reads to the end or to the first refused line. On false, english and japanese hold the
  // message.
  bool read() {
    std::string why;
    if (!in_.open(path_, &why))
      return fail("", "Cannot open " + platform::cp932_to_utf8(why), "ファイルを開けません: " + platform::cp932_to_utf8(why));
    while (in_.next(line_)) {
      // Lets the application handle its events during a long listing, once per 4096 lines.
      if (in_.line_number() % 4096 == 0) platform::ProcessMessages();
      if (!examine(line_)) return false;
    }
    if (in_.read_failed()) return fail("", "The file could not be read to its end", "ファイルを最後まで読めません");
    return true;
  }

  // Relies on the order of the Stage values. A listing cut off inside the element block does not
  // qualify, while one without temperatures does.
  bool model_read() const { return stage_ >= Stage::AfterElements && !labels.empty(); }

 private:
  enum class Stage { BeforeNodes, Nodes, Elements, AfterElements, Temperatures };

  // Always returns false, so a check can end in "|| fail(...)". It takes the stream's current line
  // number, so call it before the next line is read.
  bool fail(std::string_view value, const std::string& en, const std::string& ja) {
    results::describe_refusal(path_, in_.line_number(), value, en, ja, english, japanese);
    return false;
  }
  bool whole(std::string_view l, std::size_t a, std::size_t b, std::int32_t& v) {
    const std::string_view f = cols(l, a, b);
    return results::parse_int(f, v) || fail(f, "Not a number", "数値ではありません");
  }
  bool real(std::string_view l, std::size_t a, std::size_t b, double& v) {
    const std::string_view f = cols(l, a, b);
    return results::parse_real(f, v) || fail(f, "Not a number", "数値ではありません");
  }
  // Keeps a number within 0 to cap_node_label - 1, because read_heat later uses the temperature
  // labels directly as an index into node_index_of_label.
  bool node_number(std::string_view l, std::size_t a, std::size_t b, std::int32_t& v) {
    if (!whole(l, a, b, v)) return false;
    if (v >= 0 && v < cap_node_label) return true;
    return fail(cols(l, a, b), "Exceed limitation of node Number " + std::to_string(cap_node_label),
                "エラー　節点番号上限 " + std::to_string(cap_node_label) + " を超えました");
  }
  bool ends_block(std::string_view l) const {
    const std::string_view mark(layout_.block_end);
    return cols(l, 1, mark.size()) == mark;
  }

  // Stages only move forward, except that AfterElements and Temperatures alternate, since a
  // listing may hold several temperature tables. False means that the listing is refused; lines of
  // no interest return true.
  bool examine(std::string_view l) {
    switch (stage_) {
      case Stage::BeforeNodes:
        if (cols(l, 6, 16) == "NO.    SYS.") stage_ = Stage::Nodes;
        return true;
      case Stage::Nodes:
        if (ends_block(l)) {
          stage_ = Stage::Elements;
          return true;
        }
        // Headings and blank lines within the block are told apart from data by length alone. A
        // line of exactly the node length must therefore parse, or the listing is refused.
        return l.size() == layout_.node_length ? node_line(l) : true;
      case Stage::Elements:
        if (ends_block(l)) {
          stage_ = Stage::AfterElements;
          return true;
        }
        return element_line(l);
      case Stage::AfterElements:
        if (temperature_heading(l)) stage_ = Stage::Temperatures;
        return true;
      case Stage::Temperatures:
        return temperature_line(l);
    }
    return true;
  }

  bool node_line(std::string_view l) {
    std::int32_t label = 0;
    if (!whole(l, 1, layout_.label_end, label)) return false;
    // Stricter than node_number: a node of the model may not be numbered 0.
    if (label < 1 || label >= cap_node_label)
      return fail(cols(l, 1, layout_.label_end), "Exceed limitation of node Number " + std::to_string(cap_node_label),
                  "エラー　節点番号上限 " + std::to_string(cap_node_label) + " を超えました");
    if (static_cast<std::int64_t>(labels.size()) >= cap_count - 2)
      return fail(cols(l, 1, layout_.label_end), "Exceed limitation of number of the nodes " + std::to_string(cap_count),
                  "エラー　節点総数が　上限 " + std::to_string(cap_count) + " を超えました");
    std::array<double, 3> p{};
    for (std::size_t k = 0; k < 3; ++k)
      if (!real(l, layout_.x_from + 18 * k, layout_.x_from + 18 * k + 11, p[k])) return false;
    labels.push_back(label);
    xyz.push_back(p);
    return true;
  }

  // Node k (1-based) of an element line: 7 columns from column 48 + 7k.
  bool element_node(std::string_view l, int k, std::int32_t& node) {
    const auto a = static_cast<std::size_t>(48 + 7 * k);
    return node_number(l, a, a + 6, node);
  }

  // The line length alone decides the shape: a last node k ends at column 54 + 7k, so four nodes
  // give 82 and eight give 110. Other lengths are skipped as headings.
  bool element_line(std::string_view l) {
    const std::size_t n = l.size();
    // A positive entry is read from the line, -1 repeats the previous slot, and 0 leaves the slot
    // at 0. A wedge with nodes 11 to 16 becomes 11, 12, 13, 13, 14, 15, 16, 16.
    std::array<int, 8> from{};  // element-line node of each slot (0: copy of the slot before)
    if (n == 82) from = {1, 2, 3, 4, 0, 0, 0, 0};
    else if (n == 110) from = {1, 2, 3, 4, 5, 6, 7, 8};
    else if (n == layout_.wedge_length) from = {1, 2, 3, -1, 4, 5, 6, -1};
    else if (layout_.triangle_length != 0 && n == layout_.triangle_length) from = {1, 2, 3, -1, 0, 0, 0, 0};
    else return true;
    if (static_cast<std::int64_t>(elements.size()) >= cap_count - 1)
      return fail(l, "Exceed limitation of number of the elements " + std::to_string(cap_count),
                  "エラー　要素総数が　上限 " + std::to_string(cap_count) + " を超えました");
    NisaHeatElement e{};
    // Slots must be filled in ascending order, since a repeated one takes the value just stored
    // before it.
    for (std::size_t s = 0; s < 8; ++s) {
      if (from[s] > 0 && !element_node(l, from[s], e.nodes[s])) return false;
      if (from[s] < 0) e.nodes[s] = e.nodes[s - 1];  // the eight-slot forms 1, 2, 3, 3 and 4, 5, 6, 6
    }
    if (!whole(l, 32, 35, e.property) || !whole(l, 14, 17, e.material) || !whole(l, 23, 26, e.type)) return false;
    elements.push_back(e);
    return true;
  }

  // The paired form compares only the first 27 columns, so a heading that repeats the pair across
  // the line matches too.
  bool temperature_heading(std::string_view l) const {
    return layout_.pairs ? cols(l, 1, 27) == "       NODE     TEMPERATURE" : l.size() == 14 && cols(l, 3, 14) == "NODE       T";
  }

  bool temperature_line(std::string_view l) {
    if (layout_.pairs) {
      // In the paired form a line of 61 characters closes the table; the next heading opens
      // another.
      if (l.size() == 61) {
        stage_ = Stage::AfterElements;
        return true;
      }
      int pairs = 0;
      // A full line has four pairs. A repeated heading can have the same length, and its N in
      // column 8 keeps it from being read as numbers.
      if (l.size() == 117 && !(l.size() >= 8 && l[7] == 'N')) pairs = 4;
      // Shorter last lines end after their last pair: 27 / 30 + 1 = 1, 57 / 30 + 1 = 2 and 87 / 30
      // + 1 = 3. Other lengths give no pairs and are passed over.
      if (l.size() == 27 || l.size() == 57 || l.size() == 87) pairs = static_cast<int>(l.size() / 30) + 1;
      for (int q = 1; q <= pairs; ++q) {
        // Pair 1 has its label in columns 5 to 11 and its value in 14 to 27; pair 4 has them in 95
        // to 101 and 104 to 117.
        const auto label_at = static_cast<std::size_t>(30 * q - 25), value_at = static_cast<std::size_t>(30 * q - 16);
        if (!store(l, label_at, label_at + 6, value_at, value_at + 13)) return false;
      }
      return true;
    }
    if (cols(l, 1, 4) == " ***") {
      stage_ = Stage::AfterElements;
      return true;
    }
    return l.size() == 18 ? store(l, 1, 6, 7, 18) : true;
  }

  bool store(std::string_view l, std::size_t la, std::size_t lb, std::size_t va, std::size_t vb) {
    std::int32_t label = 0;
    double value = 0;
    if (!node_number(l, la, lb, label) || !real(l, va, vb, value)) return false;
    // A later table overwrites an earlier one, so a node keeps the last temperature printed for
    // it.
    temperature[label] = value;
    return true;
  }

  std::string path_;
  const Layout& layout_;
  platform::LineStream in_;
  std::string_view line_;
  Stage stage_ = Stage::BeforeNodes;
};

// Parses first and touches the model only after both checks pass. Returns true once the model is
// loaded, even if some temperatures found no node.
bool read_heat(const Layout& layout) {
  sel_node_label_floor = 0;
  ui_stop = 0;
  NisaHeatParser p(path_data_file, layout);
  TForm1::ProgressBar1.Show();
  const bool ok = p.read();
  TForm1::ProgressBar1.Hide();
  if (!ok) {
    results::report_result_error(p.english, p.japanese);
    return false;
  }
  if (!p.model_read()) {
    const std::string file = platform::cp932_to_utf8(path_data_file);
    results::report_result_error("The listing holds no node and element blocks of a NISA heat run (file " + file + ")",
                                 "NISA 熱解析の節点・要素ブロックがありません（ファイル " + file + "）");
    return false;
  }
  // From here the old model is given up, so nothing that can still refuse the listing belongs
  // below this line.
  results::prepare_result_model();
  node_count = 0;
  elem_count = 0;
  // Nodes go in before elements and temperatures, whose numbers refer to them.
  for (std::size_t k = 0; k < p.labels.size(); ++k) results::append_model_node(p.labels[k], p.xyz[k]);
  for (const NisaHeatElement& e : p.elements) {
    // Element slots are 1-based: the count is raised first and then used as the index.
    const std::int32_t slot = ++elem_count;
    ElemRecord& rec = elem_rec[slot];
    rec.property = e.property;
    rec.material = e.material;
    rec.type = e.type;
    results::fill_element_nodes(slot, e.nodes.data(), 8);
  }
  std::int64_t unknown = 0;
  for (const auto& [label, value] : p.temperature) {
    // An index below 1 means the model has no such node. The map has one entry per node, so a node
    // repeated in several tables counts once.
    const std::int32_t s = node_index_of_label[label];
    if (s >= 1) res_node_vec.at(s, 4) = value;
    else ++unknown;
  }
  selection::define_kinds();
  TForm1::Define_EPmax();
  TForm1::show_en();
  if (unknown > 0)
    results::report_result_error(std::to_string(unknown) + " temperature rows name nodes that are not in the model",
                                 "温度の " + std::to_string(unknown) + " 行の節点が存在しません。", false);
  return true;
}

}  // namespace

namespace TForm1 {

bool Read_Result_Nisa_Heat() { return read_heat(kSheat); }
bool Read_Result_Nisa_Heat3() { return read_heat(kHeat); }

}  // namespace TForm1

}  // namespace rv
