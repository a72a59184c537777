/*
 * Reads the printed listing of an ABAQUS run and makes it the program's current model and result.
 * Read_Result_Abaqus runs an AbaqusParser, whose examine() takes one line at a time and hands it
 * to the reader of the open block. All rows go into the parser's own vectors first. Element tables
 * add their integration point values to sums per node slot, which end_table turns into averages.
 * Nodes must be printed before the elements that name them, and elements before their tables,
 * because rows are looked up in what was read earlier. put_in_place copies the tables over once
 * the file is accepted.
 */
#include "results/abaqus_result.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "decks/element_axes.h"
#include "platform/encoding.h"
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

namespace rv {

namespace {

// 1-based position of " label " in the lower-cased line (the line's end counts as a blank);
// 0 when absent.
std::size_t key_position(const std::string& label, std::string_view line) {
  // The blank added to the line lets a label at its very end match. The result is the position of
  // the blank before the label, not of its first letter: for "  S11 " find gives 1 and the
  // function returns 2.
  const std::size_t p = (platform::ascii_lower(line) + " ").find(" " + platform::ascii_lower(label) + " ");
  return p == std::string::npos ? 0 : p + 1;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Value column 1 begins at position 25, and the blank before the label may stand there or three
// characters further on. Position 25 gives a = 9 and (9 + 3) / 12 = 1, position 28 gives a = 12
// and also 1, position 37 gives a = 21 and 2. An absent label makes a = -16 and stops at the first
// test.
int TForm4::define_e11(const std::string& label, std::string_view line) {
  const std::int64_t a = static_cast<std::int64_t>(key_position(label, line)) - 16;
  if (a < 9) return 0;
  if ((a + 3) % 12 == 0) return static_cast<int>((a + 3) / 12);
  if (a % 12 == 0) return static_cast<int>(a / 12);
  return 0;
}

// Node output begins further left than the element tables: position 20 gives a = 12 and column 1,
// position 32 gives column 2. An absent label or another spacing gives 0, which
// node_output_heading refuses.
int TForm4::define_u1(const std::string& label, std::string_view line) {
  const std::int64_t a = static_cast<std::int64_t>(key_position(label, line)) - 8;
  if (a < 12 || a % 12 != 0) return 0;
  return static_cast<int>(a / 12);
}

// Counts by distance from the label to the last heading of its family: S11 at 25 and the last one
// at 61 give (61 - 25) / 12 + 1 = 4. Headings in between are not checked, so the family is taken
// to fill adjacent columns.
int TForm4::define_e11n(const std::string& label, std::string_view line) {
  const std::string l = platform::ascii_lower(label), text = platform::ascii_lower(line);
  if (l.size() < 2) return 0;
  std::size_t p = key_position(l, line);
  // An absent label becomes position 1, which keeps the loop's start index at 0 and is turned down
  // later by the a < 10 test.
  const std::int64_t a = p == 0 ? 1 : static_cast<std::int64_t>(p);
  // The last column heading of the family: " s" + two digits ("s11" .. "s23") or " sp" + a
  // digit ("sp1" .. "sp3").
  const bool two_digits = is_digit(l[1]);
  std::int64_t b = 0;
  for (std::size_t i = static_cast<std::size_t>(a - 1); i + 3 < text.size(); ++i) {
    if (text[i] != ' ' || text[i + 1] != l[0]) continue;
    const bool match = two_digits ? is_digit(text[i + 2]) && is_digit(text[i + 3])
                                  : text[i + 2] == l[1] && is_digit(text[i + 3]);
    // Later matches overwrite earlier ones, so b ends at the last heading. Without a match it
    // stays 0 and b - a is negative.
    if (match) b = static_cast<std::int64_t>(i) + 1;
  }
  if (a < 10 || b - a < 0 || (b - a) % 12 != 0) return 0;
  return static_cast<int>((b - a) / 12 + 1);
}

namespace {

using results::cols;
using results::filled_at;
using Vec = std::array<double, 3>;

// The values double as numbers of corner nodes, which corners() relies on.
constexpr int kS3 = 3, kS4 = 4, kC3D8 = 8;
// Columns 1 .. 16 of res_elem_stress (entry 0 unused).
using Columns = std::array<double, 17>;

struct Element {
  std::int32_t label = 0;
  int type = 0;  // kS3, kS4, kC3D8
  // Node numbers as the file prints them, not slots; node_slot translates them where a slot is
  // needed.
  std::array<std::int32_t, 8> nodes{};
  int corners() const { return type == kC3D8 ? 8 : type; }
};

// A state machine over the listing: block_ decides how an ordinary line is read, and type_ names
// the element kind of the next table. A method that returns false ends the whole read.
class AbaqusParser : public results::ListingReader {
 public:
  using ListingReader::ListingReader;

  std::vector<std::int32_t> labels;  // node numbers by slot - 1
  std::vector<Vec> xyz;
  std::vector<Element> elements;
  // Stays empty until the first displacement row, then has one entry per node.
  std::vector<Vec> disp;
  std::vector<Columns> values;          // averaged element values by node slot - 1
  std::vector<std::uint8_t> family;     // kShellResults / kSolidResults by node slot - 1
  // Set once a table has stress, principal or Mises columns, for solids as well as shells; it ends
  // up in res_shell_layers.
  bool layers = false;

  bool read() {
    if (!open()) return false;
    std::string_view l;
    while (next(l))
      if (!examine(l)) return false;
    if (!read_to_end()) return false;
    // Blocks are closed by a short line, so one still open at the end of the file means the
    // listing stops inside a table.
    if (block_ != Block::None) return truncated();
    return true;
  }

 private:
  enum class Block { None, Nodes, Elements, Displacements, Table };

  // Table columns of the current element table (1-based table columns; 0: none).
  struct TableColumns {
    int stress = 0, stresses = 0, principal = 0, principals = 0, mises = 0;
  };

  // Headings are known by their fixed positions and are tested before the row readers, so a new
  // section takes over even when the block before it had no closing short line.
  bool examine(std::string_view l) {
    if (cols(l, 34, 53) == "N O D E   D E F I N ") return open_block(Block::Nodes, 4);
    if (cols(l, 31, 50) == "E L E M E N T   D E ") return open_block(Block::Elements, 4);
    if (cols(l, 40, 59) == "N O D E   O U T P U ") return node_output_heading();
    if (cols(l, 4, 16) == "THE FOLLOWING") {
      // The running table is closed before type_ is set, because end_table puts type_ back to 0.
      if (block_ == Block::Table && !end_table()) return false;
      type_ = 0;
      // Just the leading characters are compared, so S4R is read as S4 and C3D8R as C3D8. Another
      // element type leaves type_ at 0, and the heading test below then passes over its table.
      if (cols(l, 78, 81) == "C3D8") type_ = kC3D8;
      else if (cols(l, 78, 79) == "S4") type_ = kS4;
      else if (cols(l, 78, 79) == "S3") type_ = kS3;
      return true;
    }
    if (type_ != 0 && block_ == Block::None && cols(l, 5, 15) == "ELEMENT  PT") return table_heading(l);
    switch (block_) {
      case Block::Nodes: return node_row(l);
      case Block::Elements: return element_row(l);
      case Block::Displacements: return displacement_row(l);
      case Block::Table: return table_row(l);
      case Block::None: return true;
    }
    return true;
  }

  // A running element table is closed first; its sums would otherwise be cleared by the next table
  // heading without being averaged.
  bool open_block(Block b, int skipped) {
    if (block_ == Block::Table && !end_table()) return false;
    block_ = b;
    return skip(skipped);
  }

  // Node output: the seventh line after the heading names the columns; two more follow.
  bool node_output_heading() {
    if (block_ == Block::Table && !end_table()) return false;
    if (!skip(6)) return false;
    std::string_view l;
    if (!next(l)) return truncated();
    u1_ = TForm4::define_u1("u1", l);
    if (u1_ == 0)
      return fail(l, "The output file is not suitable: the node output names no U1 column", "出力ファイルが、不適切です。");
    block_ = Block::Displacements;
    return skip(2);
  }

  // Slots count from 1, which leaves 0 free to mean that the node is not defined.
  std::int32_t node_slot(std::int32_t label) const {
    const auto it = node_slot_.find(label);
    return it == node_slot_.end() ? 0 : it->second;
  }

  bool node_row(std::string_view l) {
    // A coordinate row has at least 48 characters: the third field begins at 41 and its short form
    // ends at 48.
    if (l.size() <= 47) {
      block_ = Block::None;
      return true;
    }
    std::int32_t label = 0;
    if (!node_number(l, 1, 11, label)) return false;
    if (static_cast<std::int64_t>(labels.size()) >= cap_count - 2)
      return past_table(cols(l, 1, 11), "Number of nodes", "節点総数", cap_count);
    Vec p{};
    for (std::size_t i = 1; i <= 3; ++i) {
      // The fields begin at 15, 28 and 41. The first is read from 15 to 22, or up to 26 when
      // position 23 is filled, which shows the longer number format.
      const std::size_t a = 13 * i + 2;
      if (!real(l, a, filled_at(l, 13 * i + 10) ? a + 11 : a + 7, p[i - 1])) return false;
    }
    labels.push_back(label);
    xyz.push_back(p);
    node_slot_[label] = static_cast<std::int32_t>(labels.size());
    return true;
  }

  bool element_row(std::string_view l) {
    if (l.size() <= 47) {
      block_ = Block::None;
      // Family marks gathered so far are dropped when an element list ends; the tables that follow
      // set them again.
      std::fill(family.begin(), family.end(), 0);
      return true;
    }
    Element e;
    // The length of the row tells the type: 30 characters plus 10 per node, so 60 means three
    // nodes, 70 four and 110 eight. Trailing characters would therefore change the type or get the
    // row refused.
    if (l.size() == 60) e.type = kS3;
    else if (l.size() == 70) e.type = kS4;
    else if (l.size() == 110) e.type = kC3D8;
    else
      return fail(l, "Only eight-node solids (C3D8) and three- and four-node shells (S3, S4) are read",
                  "8節点要素(ソリッド)と4節点要素(シェル)　以外は未対応です");
    if (static_cast<std::int64_t>(elements.size()) >= cap_count - 1)
      return past_table(cols(l, 20, 29), "Number of elements", "要素総数", cap_count);
    if (!whole(l, 20, 29, e.label)) return false;
    const int n = e.type == kS3 ? 3 : e.corners();
    for (int k = 1; k <= n; ++k) {
      // Node fields are 10 wide from position 31 on; the third covers 51 to 60.
      const auto a = static_cast<std::size_t>(10 * k + 21);
      if (!node_number(l, a, a + 9, e.nodes[static_cast<std::size_t>(k - 1)])) return false;
      if (node_slot(e.nodes[static_cast<std::size_t>(k - 1)]) == 0)
        return fail(cols(l, a, a + 9), "The element names a node that is not defined", "要素の節点が定義されていません");
    }
    if (e.type == kS3) e.nodes[3] = e.nodes[2];
    // emplace leaves an existing entry alone and reports it, which is how a repeated element
    // number is caught. The index stored is the one the push_back below gives the element.
    if (!element_slot_.emplace(e.label, static_cast<std::int32_t>(elements.size())).second)
      return fail(cols(l, 20, 29), "The element number is defined twice", "要素番号が重複しています");
    elements.push_back(e);
    return true;
  }

  // Value field of table column c; `principal`: also the short form where the line ends early.
  static std::string_view value_field(std::string_view l, int c, bool principal) {
    // Column 1 is read from 25 to 31, or up to 35 when position 32 is filled; column 2 begins at
    // 37.
    const auto a = static_cast<std::size_t>(12 * c + 13);
    const bool long_form = filled_at(l, a + 7) && !(principal && a + 6 >= l.size());
    return cols(l, a, long_form ? a + 10 : a + 6);
  }

  bool displacement_row(std::string_view l) {
    if (l.size() <= 50) {
      block_ = Block::None;
      return true;
    }
    std::int32_t label = 0;
    if (!whole(l, 1, 11, label)) return false;
    const std::int32_t s = node_slot(label);
    if (s == 0)
      return fail(cols(l, 1, 11), "Node number " + std::to_string(label) + " is not defined",
                  "節点番号　" + std::to_string(label) + "　が、定義されていません");
    // Sized to the nodes known by now; a node that the output leaves out keeps zero displacements.
    if (disp.size() < labels.size()) disp.resize(labels.size(), Vec{});
    for (int i = 1; i <= 3; ++i) {
      // U2 and U3 are taken from the two columns after U1. With U1 in column 1 its field is 17 to
      // 23, or 17 to 27 when position 24 is filled.
      const int r = u1_ + i - 1;
      const auto a = static_cast<std::size_t>(12 * r + 5);
      if (!real(l, a, filled_at(l, static_cast<std::size_t>(12 * (r + 1))) ? a + 10 : a + 6,
                disp[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(i - 1)]))
        return false;
    }
    return true;
  }

  bool table_heading(std::string_view l) {
    cols_ = {};
    cols_.stress = TForm4::define_e11("s11", l);
    // The caps here and for the principal values are the sizes of the arrays that row_values
    // fills.
    cols_.stresses = std::min(TForm4::define_e11n("s11", l), 6);
    cols_.principal = TForm4::define_e11("sp1", l);
    cols_.principals = std::min(TForm4::define_e11n("sp1", l), 3);
    cols_.mises = TForm4::define_e11("mises", l);
    // define_e11 accepts fewer heading positions than define_e11n, so a count can come without a
    // first column. Dropping it keeps row_values from reading at column 0.
    if (cols_.stress == 0) cols_.stresses = 0;
    if (cols_.principal == 0) cols_.principals = 0;
    // filled_ marks the result columns this table supplies. end_table writes just these, so a
    // table with Mises alone leaves the stresses of an earlier table in place.
    filled_.fill(false);
    if (cols_.stresses > 0)
      for (int c : {1, 2, 3, 4, 5, 6, 13, 14, 15, 16}) filled_[static_cast<std::size_t>(c)] = true;
    if (cols_.principals > 0)
      for (int c : {7, 8, 9, 10}) filled_[static_cast<std::size_t>(c)] = true;
    if (cols_.mises > 0) filled_[11] = filled_[12] = true;
    if (cols_.stresses > 0 || cols_.principals > 0 || cols_.mises > 0) layers = true;
    sums_.clear();
    counts_.clear();
    held_ = {};
    block_ = Block::Table;
    return skip(2);
  }

  // The values a row gives in the columns the table has.
  bool row_values(std::string_view l, std::array<double, 6>& stress, std::array<double, 3>& principal, double& mises) {
    // Columns that the table lacks are left as the caller set them, which is zero.
    for (int j = 0; j < cols_.stresses; ++j)
      if (!real_field(value_field(l, cols_.stress + j, false), stress[static_cast<std::size_t>(j)])) return false;
    for (int j = 0; j < cols_.principals; ++j)
      if (!real_field(value_field(l, cols_.principal + j, true), principal[static_cast<std::size_t>(j)])) return false;
    return cols_.mises == 0 || real_field(value_field(l, cols_.mises, false), mises);
  }

  Columns& sum_of(std::int32_t slot) {
    // Sums and count of a new slot are created together, both zero. A reference into an
    // unordered_map stays valid when other slots are added.
    auto [it, added] = sums_.try_emplace(slot);
    if (added) counts_[slot] = 0;
    return it->second;
  }

  bool table_row(std::string_view l) {
    if (l.size() <= 50) return end_table();
    std::int32_t number = 0, point = 0;
    if (!whole(l, 1, 12, number) || !whole(l, 16, 16, point)) return false;
    const auto it = element_slot_.find(number);
    if (it == element_slot_.end())
      return fail(cols(l, 1, 12), "Element number " + std::to_string(number) + " is not defined",
                  "要素番号　" + std::to_string(number) + "　が、定義されていません");
    const Element& e = elements[static_cast<std::size_t>(it->second)];
    if (e.type != type_)
      return fail(cols(l, 1, 12), "The element is not of the type the table is printed for", "要素のタイプが表のタイプと異なります");
    std::array<double, 6> stress{};
    std::array<double, 3> principal{};
    double mises = 0;
    if (!row_values(l, stress, principal, mises)) return false;
    if (type_ == kC3D8) return solid_row(l, e, point, stress, principal, mises);
    return shell_row(l, e, point, stress, principal, mises);
  }

  bool point_past(std::string_view l, std::size_t c, int points) {
    return fail(cols(l, c, c), "The integration point is past the element's " + std::to_string(points) + " nodes",
                "積分点が要素の節点数 " + std::to_string(points) + " を超えています");
  }

  // A point's values are credited to the element node of the same number, without extrapolation to
  // the corner. Two elements giving 100 and 140 at a shared node leave a sum of 240 and a count of
  // 2, which end_table turns into 120.
  bool solid_row(std::string_view l, const Element& e, std::int32_t point, const std::array<double, 6>& stress,
                 const std::array<double, 3>& principal, double mises) {
    if (point < 1 || point > 8) return point_past(l, 16, 8);
    const std::int32_t s = node_slot(e.nodes[static_cast<std::size_t>(point - 1)]);
    Columns& sum = sum_of(s);
    ++counts_[s];
    family_of(s) |= kSolidResults;
    for (int j = 0; j < cols_.principals; ++j) sum[static_cast<std::size_t>(7 + j)] += principal[static_cast<std::size_t>(j)];
    for (int j = 0; j < cols_.stresses; ++j) sum[static_cast<std::size_t>(1 + j)] += stress[static_cast<std::size_t>(j)];
    // Solids have no surfaces to tell apart, so the top and bottom Mises columns get the same
    // value.
    sum[11] += mises;
    sum[12] += mises;
    return true;
  }

  // Section point 1 is the bottom surface, section point 5 the top one: each has its own
  // columns (principal 7-8 top, 9-10 bottom; Mises 11 top, 12 bottom), and only the first two
  // principal values of a shell (its in-plane ones) are kept. The global normal stresses of a
  // surface (columns 1-3 top, 4-6 bottom) are the in-plane stresses S11, S22 weighted by the
  // magnitudes of the element axes' direction cosines: an approximation, exact for elements
  // whose axes lie along the global axes.
  bool shell_row(std::string_view l, const Element& e, std::int32_t point, const std::array<double, 6>& stress,
                 const std::array<double, 3>& principal, double mises) {
    std::int32_t section = 0;
    std::vector<std::int32_t> slots;
    const int corners = e.type == kS3 ? 3 : 4;
    // With position 19 filled, 16 is the integration point and 19 the section point, and the row
    // belongs to one corner. Otherwise 16 is the section point and the values go to all corners.
    if (filled_at(l, 19)) {
      if (!whole(l, 19, 19, section)) return false;
      if (point < 1 || point > corners) return point_past(l, 16, corners);
      slots.push_back(node_slot(e.nodes[static_cast<std::size_t>(point - 1)]));
    } else {
      section = point;
      for (int k = 0; k < corners; ++k) slots.push_back(node_slot(e.nodes[static_cast<std::size_t>(k)]));
    }
    if (section != 1 && section != 5) return true;
    const bool top = section == 5;
    // S11 and S22 of a surface are held until the top row arrives, which adds both surfaces at
    // once. The bottom row of a point therefore has to come before its top row.
    std::array<double, 2>& held = top ? held_.top : held_.bottom;
    held = {stress[0], stress[1]};
    for (std::int32_t s : slots) {
      Columns& sum = sum_of(s);
      // Counted on the bottom row alone: a bottom and a top row make one contribution, and
      // counting both would halve the averages.
      if (!top) {
        ++counts_[s];
        family_of(s) |= kShellResults;
      }
      for (int j = 0; j < std::min(cols_.principals, 2); ++j) sum[static_cast<std::size_t>((top ? 7 : 9) + j)] += principal[static_cast<std::size_t>(j)];
      sum[top ? 11 : 12] += mises;
    }
    if (!top || cols_.stresses == 0) return true;
    // Entries 0 to 2 weight S11 and entries 3 to 5 weight S22. With axes {1, 0, 0, 0, 1, 0}, held
    // top stresses of 100 and 40 add 100, 40 and 0 to columns 1 to 3.
    const std::array<double, 6> axes =
        shell_axes(xyz_of(e.nodes[0]), xyz_of(e.nodes[1]), xyz_of(e.nodes[static_cast<std::size_t>(corners - 1)]));
    for (std::int32_t s : slots) {
      Columns& sum = sum_of(s);
      for (std::size_t k = 0; k < 3; ++k) {
        sum[1 + k] += std::fabs(axes[k]) * held_.top[0] + std::fabs(axes[k + 3]) * held_.top[1];
        sum[4 + k] += std::fabs(axes[k]) * held_.bottom[0] + std::fabs(axes[k + 3]) * held_.bottom[1];
      }
      // Columns 13 to 16 take the in-plane stresses unweighted, the top pair first.
      sum[13] += held_.top[0];
      sum[14] += held_.top[1];
      sum[15] += held_.bottom[0];
      sum[16] += held_.bottom[1];
    }
    return true;
  }

  // Needs a defined node, since slot 0 would index before the table; element_row has already
  // refused elements with undefined nodes.
  Vec xyz_of(std::int32_t node) const { return xyz[static_cast<std::size_t>(node_slot(node) - 1)]; }

  std::uint8_t& family_of(std::int32_t slot) {
    if (family.size() < labels.size()) family.resize(labels.size(), 0);
    return family[static_cast<std::size_t>(slot - 1)];
  }

  // The table's averages replace the values of the nodes it reached.
  bool end_table() {
    if (values.size() < labels.size()) values.resize(labels.size(), Columns{});
    for (const auto& [slot, sum] : sums_) {
      // A slot without a counted row has no divisor and keeps its earlier values.
      const std::int32_t n = counts_[slot];
      if (n < 1) continue;
      Columns& v = values[static_cast<std::size_t>(slot - 1)];
      for (std::size_t c = 1; c <= 16; ++c)
        if (filled_[c]) v[c] = sum[c] / n;
    }
    sums_.clear();
    counts_.clear();
    // The next table needs a THE FOLLOWING line of its own to name its type.
    type_ = 0;
    block_ = Block::None;
    return true;
  }

  Block block_ = Block::None;
  int type_ = 0;
  int u1_ = 0;
  TableColumns cols_;
  std::array<bool, 17> filled_{};
  std::unordered_map<std::int32_t, Columns> sums_;
  std::unordered_map<std::int32_t, std::int32_t> counts_;
  struct {
    std::array<double, 2> top{}, bottom{};
  } held_;
  std::unordered_map<std::int32_t, std::int32_t> node_slot_;     // node number -> slot
  std::unordered_map<std::int32_t, std::int32_t> element_slot_;  // element number -> index
};

// Model slots count from 1, the parser's vectors from 0. Displacements and element values that the
// file did not give are written as zeros, so that nothing of the previous result shows through.
void put_in_place(const AbaqusParser& p) {
  node_count = 0;
  elem_count = 0;
  res_node_family.assign(p.labels.size() + 1, 0);
  for (std::size_t k = 0; k < p.labels.size(); ++k) {
    const std::int32_t s = results::append_model_node(p.labels[k], p.xyz[k]);
    for (std::size_t c = 0; c < 3; ++c) res_node_vec.at(s, c + 1) = k < p.disp.size() ? p.disp[k][c] : 0.0;
    if (static_cast<std::size_t>(s) < res_elem_stress.rows())
      for (std::size_t c = 1; c <= 16; ++c) res_elem_stress.at(s, c) = k < p.values.size() ? p.values[k][c] : 0.0;
    if (k < p.family.size()) res_node_family[static_cast<std::size_t>(s)] = p.family[k];
  }
  for (const Element& e : p.elements) {
    const std::int32_t slot = ++elem_count;
    ElemRecord& rec = elem_rec[slot];
    rec.label = e.label;
    rec.property = rec.material = rec.type = 1;
    results::fill_element_nodes(slot, e.nodes.data(), static_cast<std::size_t>(e.corners()));
  }
}

}  // namespace

namespace TForm1 {

bool Read_Result_Abaqus() {
  ui_stop = 0;
  AbaqusParser parser(path_data_file);
  ProgressBar1.Show();
  bool ok = parser.read();
  ProgressBar1.Hide();
  // A text file of another kind can pass the parser without an error, simply because no heading in
  // it was recognised.
  if (ok && (parser.labels.empty() || parser.elements.empty())) {
    const std::string file = platform::cp932_to_utf8(path_data_file);
    parser.english = "The file holds no node and element definitions of an ABAQUS run (file " + file + ")";
    parser.japanese = "ABAQUS の節点・要素定義がありません（ファイル " + file + "）";
    ok = false;
  }
  // Row 0 is not used, so a table of 1001 rows takes 1000 nodes; hence the >= here and the - 1 in
  // the message.
  if (ok && static_cast<std::int64_t>(parser.labels.size()) >= static_cast<std::int64_t>(res_elem_stress.rows())) {
    const std::string file = platform::cp932_to_utf8(path_data_file);
    parser.english = "The result has more nodes than the result tables hold (" + std::to_string(res_elem_stress.rows() - 1) +
                     ", file " + file + ")";
    parser.japanese = "結果の節点数が結果テーブルの上限 " + std::to_string(res_elem_stress.rows() - 1) + " を超えています（ファイル " + file + "）";
    ok = false;
  }
  if (!ok) {
    results::report_result_error(parser.english, parser.japanese);
    return false;
  }
  // The old model is replaced from here on, so a check that can refuse the file has to stand above
  // this line.
  results::prepare_result_model();
  put_in_place(parser);
  res_shell_layers = parser.layers ? 1 : 0;
  // The step list gets the single entry 1, as the parser keeps one set of values for the whole
  // file.
  TForm11::data_iter.assign(1, 0);
  TForm11::step_start.assign(1, {});
  TForm11::iter_before = 1;
  TForm11::Iter.Clear();
  TForm11::Iter.Add("1");
  TForm11::Iter.Text = "1";
  selection::define_kinds();
  Define_EPmax();
  return true;
}

}  // namespace TForm1

}  // namespace rv
