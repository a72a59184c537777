/*
 * Reads a NISA static listing into staging vectors, copies them into the model and result tables
 * and serves display values from there. The parser is a state machine: a line is offered to the
 * type table, then to the handler of the current stage, from node rows over element lines to
 * result blocks. A handler returning false refuses the listing, and since the tables are written
 * only after the parse, the old model survives a refusal. Rows 1 to n hold the case on display;
 * the step choice copies another case into them, and the display function reads them alone.
 */
#include "results/nisa_static_result.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "decks/solver_code.h"
#include "platform/encoding.h"
#include "results/calculix_result.h"
#include "results/display_values.h"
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
#include "platform/letter_case.h"

namespace rv {

namespace {

using results::cols;
using results::digit_at;
using results::filled_at;

// Eight node places are kept per element whatever its shape; smaller shapes repeat a node or leave
// 0 in the places they do not use.
struct NisaStaticElement {
  std::int32_t property = 0, material = 0, type = 0;
  std::array<std::int32_t, 8> nodes{};
  std::array<std::int32_t, 10> ten{};  // the nodes of a ten-node line, for its continuation
  bool ten_node = false;
};

// Stresses of one load case by node: components 1-9 of the top and the bottom layer.
using LayerValues = std::array<std::array<double, 10>, 2>;

// Call read() once, then ask model_read() before using the vectors: read() can succeed on a
// listing whose element block was never reached, and the temperature vectors are sized only when
// the node block ends.
class NisaStaticParser : public results::ListingReader {
 public:
  using ListingReader::ListingReader;

  // labels and xyz grow together; index k belongs to node slot k + 1.
  std::vector<std::int32_t> labels;
  std::vector<std::array<double, 3>> xyz;
  std::vector<NisaStaticElement> elements;
  std::vector<std::vector<std::array<double, 3>>> disp;  // by load case, by node slot - 1
  std::vector<std::vector<LayerValues>> stress;          // by load case, by node slot - 1
  // Indexed by slot - 1. A node listed in several temperature blocks keeps the value read last.
  std::vector<double> temperature;
  std::vector<std::uint8_t> has_temperature;
  // Set once a principal stress row is stored for a node of the model.
  bool principal = false;
  // Stops the reading early, but the listing still counts as accepted: the model is kept and a
  // note is reported.
  bool implausible = false;
  std::array<double, 3> largest{};  // largest magnitude of each displacement component
  std::int64_t unknown_rows = 0, types_over_100 = 0;

  bool read() {
    if (!open()) return false;
    std::string_view l;
    while (next(l)) {
      // Past this heading the rest is read without being examined, and the test for open blocks
      // below is not made.
      if (cols(l, 11, 21) == "O V E R A L") return read_to_end();
      if (!examine(l)) return false;
      if (implausible) return true;
    }
    if (!read_to_end()) return false;
    // The file ended inside a block, so its last rows may be missing; such a listing is refused
    // rather than loaded in part.
    if (stage_ == Stage::Nodes || stage_ == Stage::Elements || disp_open_ || stress_open_ || temperature_open_) return truncated();
    return true;
  }

  // The Results stage is entered only at the end of the element block, so this also proves that
  // model_size() has run.
  bool model_read() const { return stage_ == Stage::Results && !labels.empty(); }

 private:
  enum class Stage { BeforeNodes, Nodes, BeforeElements, Elements, Results };

  bool examine(std::string_view l) {
    // Runs in every stage, since the type table is recognised by its line shape alone and not by a
    // heading.
    type_table(l);
    switch (stage_) {
      case Stage::BeforeNodes:
        if (cols(l, 8, 18) == "NO.    SYS.") stage_ = Stage::Nodes;
        return true;
      case Stage::Nodes:
        if (cols(l, 1, 5) == "  ***") {
          stage_ = Stage::BeforeElements;
          // Must run at this point: all nodes are known, and the result blocks need both the model
          // size and the temperature vectors.
          model_size();
          return true;
        }
        // Lines of another length are page headings or blanks between the rows and are passed
        // over.
        return l.size() == 83 ? node_row(l) : true;
      case Stage::BeforeElements:
        if (cols(l, 1, 8) == "  ------") stage_ = Stage::Elements;
        return true;
      case Stage::Elements:
        if (cols(l, 1, 5) == "  ***") {
          stage_ = Stage::Results;
          return true;
        }
        return element_line(l);
      case Stage::Results:
        return results_line(l);
    }
    return true;
  }

  // The element-type table: the first run of lines of 60 characters with digits at columns
  // 12, 24 and 36 (type number, codes A and B).
  void type_table(std::string_view l) {
    if (types_done_) return;
    const bool row = l.size() == 60 && digit_at(l, 12) && digit_at(l, 24) && digit_at(l, 36);
    if (!row) {
      // Lines before the table leave both flags false; the first line that is no row after at
      // least one row closes the table for good.
      types_done_ = types_open_;
      return;
    }
    types_open_ = true;
    std::int32_t k = 0, a = 0, b = 0;
    if (!results::parse_int(cols(l, 10, 12), k) || !results::parse_int(cols(l, 22, 24), a) || !results::parse_int(cols(l, 34, 36), b)) return;
    if (k < 1 || k > 100) {
      ++types_over_100;
      return;
    }
    // Type k sits at index k, so index 0 is spare and a type without a row keeps the codes 0, 0.
    codes_[static_cast<std::size_t>(k)] = {a, b};
  }

  // Returns the 1-based slot, with 0 for a label that no node row has given.
  std::int32_t slot_of(std::int32_t label) const {
    const auto it = slot_.find(label);
    return it == slot_.end() ? 0 : it->second;
  }

  bool node_row(std::string_view l) {
    std::int32_t label = 0;
    if (!node_number(l, 1, 8, label)) return false;
    // Tested before anything is stored, so a model that is too large is refused while still in
    // staging.
    if (static_cast<std::int64_t>(labels.size()) >= cap_count - 2) return past_table(cols(l, 1, 8), "Number of nodes", "節点総数", cap_count);
    std::array<double, 3> p{};
    for (std::size_t k = 0; k < 3; ++k)
      if (!real(l, 26 + 18 * k, 37 + 18 * k, p[k])) return false;
    labels.push_back(label);
    xyz.push_back(p);
    // The size after push_back is the 1-based slot. If a label is repeated, both rows stay in the
    // model and later lookups find the second.
    slot_[label] = static_cast<std::int32_t>(labels.size());
    return true;
  }

  // The largest extent of the model: displacements beyond it are implausible.
  void model_size() {
    // Takes the longest side of the bounding box: a model of 100 by 20 by 5 gives size_ = 100.
    for (std::size_t c = 0; c < 3; ++c) {
      double lo = 1e300, hi = -1e300;
      for (const auto& p : xyz) lo = std::min(lo, p[c]), hi = std::max(hi, p[c]);
      if (!xyz.empty()) size_ = std::max(size_, hi - lo);
    }
    temperature.assign(labels.size(), 0.0);
    has_temperature.assign(labels.size(), 0);
  }

  // Node numbers stand in fields of 7 columns: with first = 57 the second field is columns 64 to
  // 70.
  bool element_nodes(std::string_view l, std::size_t first, int n, std::int32_t* out) {
    for (int j = 0; j < n; ++j) {
      const std::size_t a = first + 7 * static_cast<std::size_t>(j);
      if (!node_number(l, a, a + 6, out[j])) return false;
    }
    return true;
  }

  bool element_line(std::string_view l) {
    // An element line has its number ending in column 8; a line without a digit there can only
    // continue the element before it.
    if (!digit_at(l, 8)) return continuation(l);
    const std::size_t n = l.size();
    // The line length tells the node count, as 56 columns precede fields of 7: 84 gives (84 - 56)
    // / 7 = 4 nodes, 126 gives 10.
    if (n == 84 || n == 112 || n == 98 || n == 77 || n == 126) {
      if (static_cast<std::int64_t>(elements.size()) >= cap_count - 1)
        return past_table(cols(l, 1, 8), "Number of elements", "要素総数", cap_count);
      NisaStaticElement e;
      std::array<std::int32_t, 10> v{};
      const int count = n == 84 ? 4 : n == 112 ? 8 : n == 98 ? 6 : n == 77 ? 3 : 10;
      if (!element_nodes(l, 57, count, v.data())) return false;
      if (n == 84 || n == 112) std::copy_n(v.begin(), count, e.nodes.begin());
      // Six nodes form a wedge, stored as a hexahedron whose third node is doubled in both end
      // faces.
      if (n == 98) e.nodes = {v[0], v[1], v[2], v[2], v[3], v[4], v[5], v[5]};
      // A triangle is stored as a quadrilateral with its third node doubled.
      if (n == 77) e.nodes = {v[0], v[1], v[2], v[2], 0, 0, 0, 0};
      if (n == 126) {
        // Taken as a ten-node tetrahedron for now: the corners are nodes 1, 3, 5 and 10, the
        // others lie on edges. A continuation line replaces this choice, which is why all ten are
        // kept in e.ten.
        e.nodes = {v[0], v[2], v[4], v[9], 0, 0, 0, 0};
        e.ten = v;
        e.ten_node = true;
      }
      elements.push_back(e);
    }
    if (elements.empty()) return true;
    NisaStaticElement& e = elements.back();
    if (!whole(l, 32, 35, e.property) || !whole(l, 14, 17, e.material) || !whole(l, 23, 26, e.type)) return false;
    if (e.type >= 1 && e.type <= 100) {
      const auto [a, b] = codes_[static_cast<std::size_t>(e.type)];
      // The sign marks elements of these type codes: property 3 is stored as -3. Taking the
      // absolute value first keeps the result negative whatever sign was printed.
      if (a == 4 && (b == 20 || b == 21)) e.property = -std::abs(e.property);
    }
    return true;
  }

  // The second line of a ten-node line: a wedge (five more nodes) or a hexahedron (ten more).
  bool continuation(std::string_view l) {
    // Only the element directly before can be continued, and only if it had ten nodes; other lines
    // are headings or blanks.
    if (elements.empty() || !elements.back().ten_node || (l.size() != 89 && l.size() != 124)) return true;
    NisaStaticElement& e = elements.back();
    std::array<std::int32_t, 10> c{};
    const auto& t = e.ten;
    if (l.size() == 89) {
      if (!element_nodes(l, 55, 5, c.data())) return false;
      // Counting through both lines, the corners are nodes 1, 3, 5 and 10, 12, 14; c[1] is node 12
      // because c starts at node 11. Each end face doubles its third corner.
      e.nodes = {t[0], t[2], t[4], t[4], t[9], c[1], c[3], c[3]};
    } else {
      if (!element_nodes(l, 55, 10, c.data())) return false;
      // The lower corners are nodes 1, 3, 5, 7 and the upper ones 13, 15, 17, 19, so c[2] is node
      // 13. The edge nodes are dropped.
      e.nodes = {t[0], t[2], t[4], t[6], c[2], c[4], c[6], c[8]};
    }
    // Cleared so that a further line of the same length cannot overwrite the finished element.
    e.ten_node = false;
    return true;
  }

  bool results_line(std::string_view l) {
    // The order of these tests matters. An open displacement block takes every line until it
    // closes, and the stress heading is looked for only while no stress block is open, so a
    // heading repeated inside a block does not start another case.
    if (disp_open_) return displacement_line(l);
    if (cols(l, 11, 20) == "E       UX") return open_case(l, false);
    if (stress_open_) return stress_line(l);
    if (cols(l, 17, 31) == "E            SX") return open_case(l, true);
    if (temperature_open_) {
      if (cols(l, 9, 18) == "EMRC  NISA") temperature_open_ = false;
      else if (l.size() == 54) return temperature_row(l);
      return true;
    }
    if (cols(l, 18, 34) == "TEMPERATURE VALUE") temperature_open_ = true;
    return true;
  }

  // A displacement (or stress) block opens the next load case of its kind; its rows must fit
  // the result table that keeps them (case k of n nodes in rows k n + 1 .. (k + 1) n, stresses
  // of case m in rows 3 m n + 1 .. (3 m + 1) n).
  bool open_case(std::string_view l, bool stresses) {
    const auto n = static_cast<std::int64_t>(labels.size());
    const auto k = static_cast<std::int64_t>(stresses ? stress.size() : disp.size()) + 1;
    // Last row the case needs. With 1000 nodes, case 2 ends at row 3000 for displacements and at
    // row 7000 for stresses.
    const std::int64_t last = (stresses ? 3 * k * n : k * n) + n;
    // Row 0 is not used, hence one row less than the table has.
    const std::int64_t rows = static_cast<std::int64_t>(stresses ? res_node_stress.rows() : res_node_vec.rows()) - 1;
    if (last > rows)
      return fail(cols(l, 1, 40), "Over capacity: nodes=" + std::to_string(n) + " load cases=" + std::to_string(k),
                  "容量オーバーです　節点数=" + std::to_string(n) + "　計算回数=" + std::to_string(k));
    if (stresses) {
      // Starts with zeros, so a node without a row in this block shows 0.
      stress.emplace_back(labels.size(), LayerValues{});
      stress_open_ = true;
      section_ = 1;
      principal_part_ = false;
      component_rows_ = principal_rows_ = 0;
    } else {
      disp.emplace_back(labels.size(), std::array<double, 3>{});
      disp_open_ = true;
    }
    return true;
  }

  // Slot - 1 of the node a row names; -1 (counted) when it is not in the model.
  std::int64_t row_of(std::int32_t label) {
    const std::int32_t s = slot_of(label);
    if (s == 0) ++unknown_rows;
    return s - 1;
  }

  bool displacement_line(std::string_view l) {
    if (l.size() == 106) {
      std::int32_t label = 0;
      std::array<double, 3> u{};
      if (!whole(l, 1, 10, label)) return false;
      for (std::size_t c = 0; c < 3; ++c)
        if (!real(l, 15 + 16 * c, 26 + 16 * c, u[c])) return false;
      // A row for an unknown node is skipped before the size test and cannot make the case
      // implausible.
      const std::int64_t r = row_of(label);
      if (r < 0) return true;
      disp.back()[static_cast<std::size_t>(r)] = u;
      for (std::size_t c = 0; c < 3; ++c) {
        largest[c] = std::max(largest[c], std::fabs(u[c]));
        // Only noted here; the reading stops at the first line that is not a row, so that largest
        // also covers the remaining rows of this run.
        if (std::fabs(u[c]) > size_) implausible_block_ = true;
      }
      return true;
    }
    if (implausible_block_) {
      implausible = true;
      return true;
    }
    // The summary line after the rows closes the block; headings in between leave it open.
    if (cols(l, 2, 5) == "LARG") disp_open_ = false;
    return true;
  }

  // Sections 1 and 3 are the top layer, section 2 the bottom layer; the third ends the block.
  bool stress_line(std::string_view l) {
    // Section 3 goes to the top layer like section 1 and overwrites the values that section 1 gave
    // for the same nodes.
    const std::size_t layer = section_ == 2 ? 1 : 0;
    if (!principal_part_) {
      // A line of 47 characters separates the components from the principal stresses of the same
      // section.
      if (l.size() == 47) {
        principal_part_ = true;
        principal_rows_ = 0;
        return true;
      }
      if (l.size() != 113 || !filled_at(l, 17)) return true;
      std::int32_t label = 0;
      std::array<double, 6> v{};
      if (!whole(l, 10, 17, label)) return false;
      for (std::size_t j = 0; j < 6; ++j)
        if (!real(l, 22 + 16 * j, 33 + 16 * j, v[j])) return false;
      // Counted even if the node is unknown, because the principal part prints a row for that node
      // too.
      ++component_rows_;
      const std::int64_t r = row_of(label);
      if (r >= 0)
        for (std::size_t j = 0; j < 6; ++j) stress.back()[static_cast<std::size_t>(r)][layer][j + 1] = v[j];
      return true;
    }
    // A line of 43 characters ends the principal part and leads to the next section.
    if (l.size() == 43) {
      principal_part_ = false;
      component_rows_ = 0;
      if (++section_ > 3) stress_open_ = false;
      return true;
    }
    // No more principal rows are taken than the section had component rows; lines of the same
    // length after them are ignored.
    if (l.size() != 125 || !filled_at(l, 12) || principal_rows_ >= component_rows_) return true;
    std::int32_t label = 0;
    std::array<double, 3> v{};
    if (!whole(l, 1, 12, label)) return false;
    for (std::size_t j = 0; j < 3; ++j)
      if (!real(l, 19 + 22 * j, 30 + 22 * j, v[j])) return false;
    ++principal_rows_;
    const std::int64_t r = row_of(label);
    if (r >= 0) {
      // Components 1 to 6 are already in place from the first part; the principal stresses follow
      // as 7 to 9.
      for (std::size_t j = 0; j < 3; ++j) stress.back()[static_cast<std::size_t>(r)][layer][j + 7] = v[j];
      principal = true;
    }
    return true;
  }

  bool temperature_row(std::string_view l) {
    std::int32_t label = 0;
    double t = 0;
    if (!whole(l, 2, 11, label) || !real(l, 23, 34, t)) return false;
    const std::int64_t r = row_of(label);
    if (r >= 0) {
      temperature[static_cast<std::size_t>(r)] = t;
      has_temperature[static_cast<std::size_t>(r)] = 1;
    }
    return true;
  }

  Stage stage_ = Stage::BeforeNodes;
  bool types_open_ = false, types_done_ = false;
  // Codes A and B by type number, 1 to 100.
  std::array<std::pair<std::int32_t, std::int32_t>, 101> codes_{};
  std::unordered_map<std::int32_t, std::int32_t> slot_;
  // Longest side of the model, the limit for a plausible displacement component.
  double size_ = 0;
  bool disp_open_ = false, implausible_block_ = false;
  bool stress_open_ = false, principal_part_ = false;
  // Section of the open stress block, 1 to 3.
  int section_ = 0;
  std::int64_t component_rows_ = 0, principal_rows_ = 0;
  bool temperature_open_ = false;
};

// A row holds ten components, 0 to 9, each with one column per layer.
std::size_t layers() { return res_node_stress.width() / 10; }
double& stress_at(std::size_t row, std::size_t component, std::int32_t layer) {
  // The layers of a component lie side by side: at a width of 40 there are 4 layers, and component
  // 7 of layer 1 is column 7 * 4 + 1 = 29.
  return res_node_stress.at(row, component * layers() + static_cast<std::size_t>(layer));
}

// Expects a parser whose model_read() is true; otherwise the temperature vectors may be shorter
// than labels.
void put_nisa_static_in_place(const NisaStaticParser& p) {
  node_count = 0;
  elem_count = 0;
  const auto n = static_cast<std::size_t>(p.labels.size());
  for (std::size_t k = 0; k < n; ++k) {
    const std::int32_t s = results::append_model_node(p.labels[k], p.xyz[k]);
    // Column 4 holds the temperature, next to the displacements in 1 to 3; a node without a
    // temperature row is not written here.
    if (p.has_temperature[k]) res_node_vec.at(s, 4) = p.temperature[k];
    if (static_cast<std::size_t>(s) < res_elem_stress.rows())
      for (std::size_t c = 1; c <= 16; ++c) res_elem_stress.at(s, c) = 0;
  }
  for (const NisaStaticElement& e : p.elements) {
    const std::int32_t slot = ++elem_count;
    ElemRecord& rec = elem_rec[slot];
    rec.property = e.property;
    rec.material = e.material;
    rec.type = e.type;
    results::fill_element_nodes(slot, e.nodes.data(), 8);
  }
  // Load case k in its rows and, the last one read, in the base rows.
  for (std::size_t k = 0; k < p.disp.size(); ++k)
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t c = 0; c < 3; ++c) {
        res_node_vec.at((k + 1) * n + i + 1, c + 1) = p.disp[k][i][c];
        res_node_vec.at(i + 1, c + 1) = p.disp[k][i][c];
      }
  // The base rows are cleared first, so a listing without stress blocks does not show the stresses
  // of an earlier result.
  for (std::size_t i = 1; i <= n && i < res_node_stress.rows(); ++i)
    for (std::int32_t layer : {res_layer_top, res_layer_bottom})
      for (std::size_t c = 1; c <= 9; ++c) stress_at(i, c, layer) = 0;
  for (std::size_t m = 0; m < p.stress.size(); ++m)
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t l = 0; l < 2; ++l)
        for (std::size_t c = 1; c <= 9; ++c) {
          const std::int32_t layer = l == 0 ? res_layer_top : res_layer_bottom;
          // m counts from 0 but cases from 1: with 1000 nodes the first case starts at row 3001,
          // the place open_case() checked.
          stress_at(3 * (m + 1) * n + i + 1, c, layer) = p.stress[m][i][l][c];
          stress_at(i + 1, c, layer) = p.stress[m][i][l][c];
        }
  // Only the base rows are set to zero, so the model is shown undeformed; the rows of the case
  // keep what was read.
  if (p.implausible)
    for (std::size_t i = 1; i <= n; ++i)
      for (std::size_t c = 1; c <= 3; ++c) res_node_vec.at(i, c) = 0;
}

void list_cases(const NisaStaticParser& p) {
  const std::size_t cases = std::max(p.disp.size(), p.stress.size());
  TForm11::Iter.Clear();
  for (std::size_t k = 1; k <= cases; ++k) TForm11::Iter.Add(std::to_string(k));
  // The last case is preselected because its values are the ones in the base rows; iter_before
  // below must agree with it.
  TForm11::Iter.Text = cases >= 1 ? std::to_string(cases) : "1";
  TForm11::Iter.Font.Color = p.disp.size() >= 2 ? platform::rgb(155, 0, 0) : platform::clBlack;
  TForm11::Label5.Font.Color = p.stress.size() >= 2 ? platform::rgb(255, 0, 0) : platform::clBlack;
  TForm11::iter_before = static_cast<std::int32_t>(std::max<std::size_t>(cases, 1));
  TForm11::data_iter.assign(1, 0);
  TForm11::step_start.assign(1, {});
}

// Notes on a listing that was read: rows of nodes that are not in the model, type numbers
// past the type table, displacements larger than the model.
void report_notes(const NisaStaticParser& p) {
  if (p.unknown_rows > 0)
    results::report_result_error(std::to_string(p.unknown_rows) + " result rows name nodes that are not in the model",
                                 "節点が存在しません。　(" + std::to_string(p.unknown_rows) + " 行)", false);
  if (p.types_over_100 > 0) results::report_result_error("Element type numbers go up to 100", "上限100です", false);
  if (p.implausible) {
    auto text = [](double v) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%g", v);
      return std::string(buf);
    };
    const std::string values = text(p.largest[0]) + " , " + text(p.largest[1]) + " , " + text(p.largest[2]);
    results::report_result_error(
        "The displacements are larger than the model: probably the constraints are not set right. Largest (x,y,z) = " + values,
        "節点変位量が大き過ぎます。恐らく節点拘束条件に、設定ミスがあります。変位最大値(x,y,z)＝" + values, false);
  }
}

}  // namespace

namespace TForm1 {

bool Read_Result_Nisa_Static() {
  ui_stop = 0;
  NisaStaticParser parser(path_data_file);
  ProgressBar1.Show();
  bool ok = parser.read();
  ProgressBar1.Hide();
  // A listing of another kind can be read to its end without an error, so the absence of a model
  // is caught here, before any table changes.
  if (ok && !parser.model_read()) {
    const std::string file = platform::cp932_to_utf8(path_data_file);
    parser.english = "The listing holds no node and element blocks of a NISA static run (file " + file + ")";
    parser.japanese = "NISA 静解析の節点・要素ブロックがありません（ファイル " + file + "）";
    ok = false;
  }
  if (!ok) {
    results::report_result_error(parser.english, parser.japanese);
    return false;
  }
  // From here on the old model is given up; everything that can refuse the listing has to come
  // earlier.
  results::prepare_result_model();
  put_nisa_static_in_place(parser);
  res_shell_layers = 1;
  res_has_principal = parser.principal ? 1 : 0;
  list_cases(parser);
  selection::define_kinds();
  Define_EPmax();
  report_notes(parser);
  return true;
}

}  // namespace TForm1

namespace TForm11 {

void data_set_Iter_Nisa(int j) {
  if (std::lround(res_kind) != 1 || j < 1) return;
  const auto n = static_cast<std::size_t>(std::max(node_count, 0));
  const auto step = static_cast<std::size_t>(j);
  // Both tables are checked before the first copy, so a step that does not fit leaves the base
  // rows as they were.
  if ((step + 1) * n >= res_node_vec.rows() || (3 * step + 1) * n >= res_node_stress.rows()) return;
  double m = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t c = 1; c <= 3; ++c) {
      // Step 2 of 1000 nodes takes node 5 from row 2005; its stresses come from row 6005.
      res_node_vec.at(i, c) = res_node_vec.at(n * step + i, c);
      m = std::max(m, std::fabs(res_node_vec.at(i, c)));
    }
    // The temperature counts towards m as well, so a result with temperatures alone keeps the
    // panel visible.
    m = std::max(m, std::fabs(res_node_vec.at(i, t4p)));
  }
  for (std::int32_t layer = res_layer_top; layer <= res_layer_bottom; ++layer)
    for (std::size_t c = 1; c <= 9; ++c)
      for (std::size_t i = 1; i <= n; ++i) stress_at(i, c, layer) = stress_at(3 * n * step + i, c, layer);
  Bpanel2.Visible = m != 0;
  iter_before = j;
}

namespace {

double mises(std::size_t row, std::int32_t layer) {
  const double sx = stress_at(row, 1, layer), sy = stress_at(row, 2, layer), sz = stress_at(row, 3, layer);
  const double sxy = stress_at(row, 4, layer), syz = stress_at(row, 5, layer), szx = stress_at(row, 6, layer);
  // Von Mises stress: sx = 100 alone gives sqrt((10000 + 10000) * 0.5) = 100, a single shear of 10
  // gives sqrt(300), about 17.3.
  return std::sqrt(((sx - sy) * (sx - sy) + (sx - sz) * (sx - sz) + (sz - sy) * (sz - sy)) * 0.5 +
                   (sxy * sxy + syz * syz + szx * szx) * 3);
}

// Component of the item: principal 7-9, stresses 1-3; 0: none.
std::size_t nisa_component_of(const std::string& item) {
  // The numbers must match the places where stress_line() stores the values.
  if (item == "主応力１" || item == "Principal-1") return 7;
  if (item == "主応力２" || item == "Principal-2") return 8;
  if (item == "主応力３" || item == "Principal-3") return 9;
  if (item == "SX") return 1;
  if (item == "SY") return 2;
  if (item == "SZ") return 3;
  return 0;
}

}  // namespace

void Nisa_Static_set() {
  const std::string surface = platform::utf8_lower(ura_omo_combo.Text);
  // One below the top layer stands for neither surface, and the mean of both is shown; it remains
  // so unless the text names a surface.
  Layer = res_layer_top - 1;
  if (ura_omo_combo.Text == "裏" || surface == "buttom") Layer = res_layer_bottom;
  if (ura_omo_combo.Text == "表" || surface == "top") Layer = res_layer_top;
  const bool middle = Layer < res_layer_top;
  const std::string& item = post_koumoku_combo.Text;
  const auto n = static_cast<std::size_t>(std::max(node_count, 0));
  auto each = [&](auto value) {
    for (std::size_t i = 1; i <= n; ++i) results::put_value(static_cast<std::int32_t>(i), value(i));
  };
  if (item == "温度") return each([](std::size_t i) { return res_node_vec.at(i, t4p); });
  if (item == "UX" || item == "UY" || item == "UZ") {
    const std::size_t c = item == "UX" ? 1 : item == "UY" ? 2 : 3;
    return each([c](std::size_t i) { return res_node_vec.at(i, c); });
  }
  // Stresses need rows 1 to n of their own table; temperature and displacements above do not
  // depend on it.
  if (n >= res_node_stress.rows()) return;
  const std::int32_t layer = Layer;
  if (item == "ミーゼス" || item == "Mieses") {
    // The mean of the two von Mises values, not the value of the mean stresses: in pure bending
    // with sx = 100 and -100 this gives 100, where averaging first would give 0.
    if (middle) return each([](std::size_t i) { return (mises(i, res_layer_top) + mises(i, res_layer_bottom)) / 2; });
    return each([layer](std::size_t i) { return mises(i, layer); });
  }
  const std::size_t c = nisa_component_of(item);
  // An item that is not known here leaves the display values unchanged.
  if (c == 0) return;
  if (middle) return each([c](std::size_t i) { return (stress_at(i, c, res_layer_top) + stress_at(i, c, res_layer_bottom)) / 2; });
  each([c, layer](std::size_t i) { return stress_at(i, c, layer); });
}

}  // namespace TForm11

}  // namespace rv
