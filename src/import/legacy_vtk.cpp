/*
 * Reads an ASCII VTK unstructured grid in two stages. Reader takes the file word by word into a
 * VtkFile and throws a Refusal at the first thing it cannot accept, which becomes an empty result
 * with an error text. Only a finished VtkFile is copied by put_legacy_vtk into the node, element
 * and result tables, so a refused file leaves them alone. Point numbers, cell types and data
 * counts are checked against the points and cells read before them. Read_Vtk_file joins the stages
 * and passes the free room of the tables as limits.
 */
#include "import/legacy_vtk.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>
#include <utility>

#include "import/import_messages.h"
#include "import/item_progress.h"
#include "platform/encoding.h"
#include "platform/line_stream.h"
#include "results/result_steps.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "view/main_window.h"
#include "runs/solver_settings.h"

namespace rv::import {

namespace {

// Carries a refusal from any depth of the parsing up to Reader::read, which catches it.
struct Refusal {
  std::string english, japanese;
};

// The Japanese name of an item a refusal names (UTF-8); file keywords keep their own name.
const char* japanese_name(const char* what) {
  static constexpr std::pair<std::string_view, const char*> kNames[] = {
      {"the type of POINTS", "POINTS の型"},
      {"a coordinate", "座標値"},
      {"the CELLS size", "CELLS のサイズ"},
      {"the point count of a cell", "セルの節点数"},
      {"a point number", "節点番号"},
      {"a cell type", "セルタイプ"},
      {"the FIELD name", "FIELD の名前"},
      {"the FIELD array count", "FIELD の配列数"},
      {"an array name", "配列名"},
      {"the components of an array", "配列の成分数"},
      {"the tuples of an array", "配列の組数"},
      {"the type of an array", "配列の型"},
      {"an array value", "配列の値"},
      {"a cell number of the cellID array", "cellID 配列のセル番号"},
  };
  for (const auto& [english, japanese] : kNames)
    if (english == what) return japanese;
  // Names missing from the table, such as POINTS or CELLS, come back unchanged.
  return what;
}

// The file's words one after another across lines, with the line each came from.
class Words {
 public:
  bool open(const std::string& path, std::string* error) { return in_.open(path, error); }

  // The next whole line (the header lines); false at the end.
  bool line(std::string_view& out) {
    // The unread rest of the current line is dropped, so a later word cannot come from before the
    // header line just returned.
    rest_ = {};
    return in_.next(out);
  }
  // The next word, skipping blanks and empty lines; false at the end of the file.
  bool word(std::string_view& out) {
    for (;;) {
      // The carriage return counts as a blank, so files with CR LF line ends give clean words.
      const std::size_t start = rest_.find_first_not_of(" \t\r");
      if (start != std::string_view::npos) {
        rest_ = rest_.substr(start);
        // The last word of a line has no blank after it; the search then gives npos, which min
        // turns into the length of the rest.
        const std::size_t end = std::min(rest_.find_first_of(" \t\r"), rest_.size());
        out = rest_.substr(0, end);
        rest_ = rest_.substr(end);
        return true;
      }
      if (!in_.next(rest_)) return false;
    }
  }
  std::int64_t line_number() const { return in_.line_number(); }

 private:
  // Words are views of the line this stream handed out, so the callers convert or copy each one
  // before asking for the next.
  platform::LineStream in_;
  std::string_view rest_;
};

class Reader {
 public:
  Reader(const std::string& path, bool mesh_only, std::int64_t max_points, std::int64_t max_cells)
      : path_(path), mesh_only_(mesh_only), max_points_(max_points), max_cells_(max_cells) {}

  // Good for one call: the collected file is moved out on success.
  std::optional<VtkFile> read(VtkError* error) {
    try {
      read_all();
    } catch (const Refusal& r) {
      if (error) *error = {r.english, r.japanese};
      return std::nullopt;
    }
    return std::move(file_);
  }

 private:
  // The Japanese text arrives as UTF-8 and is converted here, while the path is added outside the
  // conversion. The line number is that of the line last fetched, which is where the refused word
  // stood.
  [[noreturn]] void refuse(const std::string& english, const std::string& japanese) const {
    const std::string line = std::to_string(words_.line_number());
    throw Refusal{english + "  (" + path_ + ", line " + line + ")",
                  platform::sjis(japanese) + "  (" + path_ + ", " + line + platform::sjis(" 行)")};
  }

  // `what` names the awaited item for the refusal text; it is not compared with the word read.
  std::string_view word(const char* what) {
    std::string_view w;
    if (!words_.word(w)) refuse(std::string("The file ends where ") + what + " was expected",
                                std::string("ファイルが終わりました (") + japanese_name(what) + " がありません)");
    return w;
  }
  std::int64_t integer(const char* what) {
    const std::string_view w = word(what);
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // The whole word must be used up: "12a" stops at the letter and is refused, and a number too
    // large for 64 bits sets ec.
    if (ec != std::errc() || end != w.data() + w.size())
      refuse(std::string(what) + " is not a whole number: " + std::string(w), std::string(japanese_name(what)) + " が整数ではありません: " + std::string(w));
    return v;
  }
  double real(const char* what) {
    std::string_view w = word(what);
    // from_chars takes no leading plus sign, so one is removed and "+1.5" reads as 1.5.
    if (!w.empty() && w.front() == '+') w.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || end != w.data() + w.size())
      refuse(std::string(what) + " is not a number: " + std::string(w), std::string(japanese_name(what)) + " が数値ではありません: " + std::string(w));
    return v;
  }
  // A value of the cellID array: a cell number from 0, whose element number (one more) fits
  // the element labels.
  double cell_number() {
    const double v = real("a cell number of the cellID array");
    // The negated form also refuses nan, which from_chars accepts and for which every comparison
    // is false. The largest value let through is 2147483646, whose label 2147483647 still fits 32
    // bits.
    if (!(v >= 0 && v < std::numeric_limits<std::int32_t>::max() && v == std::floor(v))) {
      char text[40];
      // Seventeen significant digits show the value exactly enough to tell it from its neighbours;
      // sign and exponent included, the text stays well below 40 characters.
      std::snprintf(text, sizeof text, "%.17g", v);
      refuse(std::string("A cell number of the cellID array is not a whole number from 0 to 2147483646: ") + text,
             std::string("cellID 配列のセル番号が 0 - 2147483646 の整数ではありません: ") + text);
    }
    return v;
  }
  // Bounds a number from the file before anything is sized or looped by it, so a huge count is
  // refused and not allocated.
  std::int64_t count(const char* what, std::int64_t most) {
    const std::int64_t n = integer(what);
    if (n < 0 || n > most)
      refuse(std::string(what) + " " + std::to_string(n) + " is outside 0 to " + std::to_string(most),
             std::string(japanese_name(what)) + " " + std::to_string(n) + " が範囲 0 - " + std::to_string(most) + " の外です");
    return n;
  }

  void read_all() {
    std::string why;
    // No line has been read yet, so this refusal bypasses refuse and carries the reason of the
    // failed open, the same in both languages.
    if (!words_.open(path_, &why)) throw Refusal{why, why};
    std::string_view line;
    if (!words_.line(line) || platform::ascii_lower(line).find("# vtk datafile") != 0)
      refuse("This is not a legacy VTK file (no \"# vtk DataFile\" line)", "VTK レガシー形式のファイルではありません");
    // The title may hold any text, so it is taken as a whole line and not looked at.
    if (!words_.line(line)) refuse("The file ends after its first line", "ファイルが 1 行目で終わっています");
    if (!words_.line(line)) refuse("The file ends after its title", "ファイルがタイトルで終わっています");
    // Only the first word of the format line counts, so blanks or a carriage return after it do no
    // harm.
    const std::string format = platform::ascii_lower(line.substr(0, std::min(line.find_first_of(" \t\r"), line.size())));
    if (format == "binary")
      refuse("cannot Read Binary File: only ASCII VTK files are read", "バイナリーファイルは読めません (ASCII の VTK のみ)");
    if (format != "ascii") refuse("The format line is not ASCII: " + std::string(line), "形式の行が ASCII ではありません: " + std::string(line));
    // The two words are read by the condition itself, left to right; the second is fetched only
    // when the first fits.
    if (platform::ascii_lower(word("DATASET")) != "dataset" || platform::ascii_lower(word("UNSTRUCTURED_GRID")) != "unstructured_grid")
      refuse("Only the DATASET UNSTRUCTURED_GRID is read", "DATASET UNSTRUCTURED_GRID のみ読み込めます");
    std::string_view w;
    // Each section reader must consume exactly its own values, because the next word is taken as a
    // keyword. A number left over would end here as an unknown keyword.
    while (words_.word(w)) {
      const std::string key = platform::ascii_lower(w);
      if (key == "points") read_points();
      else if (key == "cells") read_cells();
      else if (key == "cell_types") read_cell_types();
      else if (key == "field") read_field(nullptr, 0);
      else if (key == "cell_data" || key == "point_data") {
        // A mesh-only read stops at the first data section, so nothing after it is read or
        // checked.
        if (mesh_only_) break;
        read_section(key == "cell_data");
      } else refuse("Unknown keyword " + std::string(w), "不明なキーワード " + std::string(w));
    }
    // A file without CELLS still gets its one closing offset, which keeps the rule of cells + 1
    // entries.
    if (file_.cell_start.empty()) file_.cell_start.push_back(0);
  }

  void read_points() {
    const std::int64_t n = count("POINTS", max_points_);
    word("the type of POINTS");
    file_.xyz.resize(static_cast<std::size_t>(3 * n));
    for (std::size_t i = 0; i < file_.xyz.size(); ++i) {
      file_.xyz[i] = real("a coordinate");
      // The bar counts points and not coordinates, so it moves after each z value.
      if (i % 3 == 2) progress_.step(static_cast<std::int64_t>(i / 3) + 1);
    }
  }

  void read_cells() {
    const std::int64_t n = count("CELLS", max_cells_);
    // A cell takes its count word and at most 10 point numbers, hence 11 words each: 2 cells can
    // give a size of 22 at most.
    const std::int64_t size = count("the CELLS size", 11 * n);
    // Taken from the points read so far, so POINTS has to stand before CELLS for a point number to
    // be accepted.
    const auto points = static_cast<std::int64_t>(file_.points());
    file_.cell_start.assign(1, 0);
    // A second CELLS section replaces the first and does not add to it.
    file_.cell_points.clear();
    file_.cell_points.reserve(static_cast<std::size_t>(size));
    for (std::int64_t c = 0; c < n; ++c) {
      // Ten is the number of slots in CellSlots, which is filled later without another check.
      const std::int64_t k = count("the point count of a cell", 10);
      if (k < 1) refuse("A cell without points", "節点のないセル");
      for (std::int64_t j = 0; j < k; ++j) {
        const std::int64_t p = integer("a point number");
        if (p < 0 || p >= points)
          refuse("Point number " + std::to_string(p) + " is not a point of the file",
                 "節点番号 " + std::to_string(p) + " はファイルの節点にありません");
        file_.cell_points.push_back(static_cast<std::int32_t>(p));
      }
      // Each offset is the end of one cell and the start of the next: a tetrahedron followed by a
      // wedge gives 0, 4, 10.
      file_.cell_start.push_back(static_cast<std::int64_t>(file_.cell_points.size()));
      progress_.step(c + 1);
    }
    // The size in the file includes the count word of each cell. The tetrahedron and wedge hold 10
    // point numbers, and with their 2 count words the size must be 12.
    if (static_cast<std::int64_t>(file_.cell_points.size()) + n != size)
      refuse("The CELLS size " + std::to_string(size) + " does not match its cells", "CELLS のサイズ " + std::to_string(size) + " がセルと合いません");
  }

  void read_cell_types() {
    const std::int64_t n = count("CELL_TYPES", max_cells_);
    // CELLS must come first, since each type is checked against the point count of its cell just
    // below.
    if (n != static_cast<std::int64_t>(file_.cells()))
      refuse("CELL_TYPES " + std::to_string(n) + " differs from the number of cells", "CELL_TYPES " + std::to_string(n) + " がセル数と異なります");
    file_.cell_types.resize(static_cast<std::size_t>(n));
    for (std::size_t c = 0; c < file_.cell_types.size(); ++c) {
      const std::int64_t t = integer("a cell type");
      const std::int64_t k = file_.cell_start[c + 1] - file_.cell_start[c];
      if (!type_fits(t, k))
        refuse("Cell type " + std::to_string(t) + " with " + std::to_string(k) + " points is not read",
               "セルタイプ " + std::to_string(t) + " (" + std::to_string(k) + " 節点) は読めません");
      file_.cell_types[c] = static_cast<int>(t);
    }
  }

  // The cell types the model can hold, with their point counts.
  static bool type_fits(std::int64_t type, std::int64_t points) {
    switch (type) {
      case 1: return points == 1;               // vertex: a point, not drawn
      case 2: return true;                      // poly-vertex: points, not drawn
      case 3: return points == 2;               // line
      case 5: return points == 3;               // triangle
      case 7: return points == 3 || points == 4;  // polygon of 3 or 4 points
      case 8: case 9: return points == 4;       // pixel, quad
      case 10: return points == 4;              // tetrahedron
      case 11: case 12: return points == 8;     // voxel, hexahedron
      case 13: return points == 6;              // wedge
      case 14: return points == 5;              // pyramid
      case 24: return points == 10;             // quadratic tetrahedron
      default: return false;
    }
  }

  void read_section(bool cells) {
    const std::int64_t n = count(cells ? "CELL_DATA" : "POINT_DATA", cells ? max_cells_ : max_points_);
    const auto expected = static_cast<std::int64_t>(cells ? file_.cells() : file_.points());
    // The count must match exactly, because the values are later assigned to points or cells by
    // position alone.
    if (n != expected)
      refuse(std::string(cells ? "CELL_DATA " : "POINT_DATA ") + std::to_string(n) + " differs from the file's " +
                 (cells ? "cells" : "points"),
             std::string(cells ? "CELL_DATA " : "POINT_DATA ") + std::to_string(n) + " が数と異なります");
    std::vector<VtkArray>& out = cells ? file_.cell_data : file_.point_data;
    std::string_view w;
    // A data section with nothing after its count may end the file.
    if (!words_.word(w)) return;
    const std::string key = platform::ascii_lower(w);
    // One FIELD block is read, then control goes back to the keyword loop of read_all.
    if (key == "field") return read_field(&out, n);
    refuse("Only FIELD arrays are read in a data section, not " + std::string(w), "データは FIELD 形式のみ読めます: " + std::string(w));
  }

  // A FIELD block: its name, the array count, then per array "name components tuples type"
  // and the values. Arrays named u or p (or p...mean) are kept into `out`.
  void read_field(std::vector<VtkArray>* out, std::int64_t tuples_expected) {
    // With a null `out`, as for a FIELD outside the data sections, the block is parsed but nothing
    // is kept.
    word("the FIELD name");
    const std::int64_t arrays = count("the FIELD array count", 1000);
    for (std::int64_t a = 0; a < arrays; ++a) {
      const std::string name = platform::ascii_lower(word("an array name"));
      const std::int64_t components = count("the components of an array", 9);
      // Arrays that are not kept may have a tuple count of their own, so the bound is loose here;
      // a kept array must match exactly below.
      const std::int64_t tuples = count("the tuples of an array", std::max<std::int64_t>(tuples_expected, max_points_));
      word("the type of an array");
      // The first character can be read without a length check, as a word is never empty. The test
      // on "mean" lets pmean through along with p.
      const bool keep = out && (name == "u" || name == "p" || name == "cellid" || (name[0] == 'p' && name.find("mean") != std::string::npos));
      if (keep && tuples != tuples_expected)
        refuse("The array " + name + " has " + std::to_string(tuples) + " values, not " + std::to_string(tuples_expected),
               "配列 " + name + " の値の数 " + std::to_string(tuples) + " が " + std::to_string(tuples_expected) + " と異なります");
      VtkArray array{name, static_cast<int>(components), {}};
      if (keep) array.values.reserve(static_cast<std::size_t>(tuples * components));
      // The values of unwanted arrays are parsed too: they have to be passed over to reach the
      // next array, and a bad one refuses the file.
      for (std::int64_t j = 0; j < tuples * components; ++j) {
        const double v = name == "cellid" ? cell_number() : real("an array value");
        if (keep) array.values.push_back(v);
        progress_.step(j + 1);
      }
      if (keep) out->push_back(std::move(array));
    }
  }

  std::string path_;
  bool mesh_only_;
  std::int64_t max_points_, max_cells_;
  Words words_;
  VtkFile file_;
  // As a member it shows the bar while the Reader exists and hides it afterwards, on a refusal as
  // well.
  ItemProgress progress_;
};

// The slots of one cell in the model's element row, by its cell type (or, without types,
// by its point count: 4 a tetrahedron, 6 a wedge).
struct CellSlots {
  std::int32_t nodes[10] = {};
  // The number of slots written, repeated nodes included, so a triangle counts 4.
  int filled = 0;
  bool tetra = false;
};

// The order lists below index the points of the cell from 0. The slots hold node numbers from 1,
// which match the model's nodes only when it was empty before the points were put in.
CellSlots cell_slots(const VtkFile& f, std::size_t c) {
  CellSlots s;
  const std::int32_t* p = f.cell_points.data() + f.cell_start[c];
  const int k = static_cast<int>(f.cell_start[c + 1] - f.cell_start[c]);
  // Without CELL_TYPES, 4 points are treated as type 10 and 6 as type 13; other counts get 0 and
  // keep the file's order.
  const int type = f.cell_types.empty() ? (k == 4 ? 10 : k == 6 ? 13 : 0) : f.cell_types[c];
  auto take = [&](std::initializer_list<int> order) {
    for (int i : order) s.nodes[s.filled++] = p[i] + 1;
  };
  switch (type) {
    // The last corner is repeated to fill four slots: points 5, 6, 7 become nodes 6, 7, 8, 8.
    case 5: take({0, 1, 2, 2}); break;
    case 7: k == 3 ? take({0, 1, 2, 2}) : take({0, 1, 2, 3}); break;
    // A pixel numbers its corners row by row while a quad goes round the edge, so the last two are
    // swapped.
    case 8: take({0, 1, 3, 2}); break;
    // The flag is needed because a tetrahedron and a quad both fill four slots.
    case 10: case 24: s.tetra = true; for (int i = 0; i < k; ++i) take({i}); break;
    // The pixel swap, done on the lower and the upper layer.
    case 11: take({0, 1, 3, 2, 4, 5, 7, 6}); break;
    // A wedge becomes eight slots, with the third node of each triangle doubled.
    case 13: take({0, 1, 2, 2, 3, 4, 5, 5}); break;
    // Lines, quads, hexahedra and pyramids already have the order the model uses.
    default: for (int i = 0; i < k; ++i) take({i}); break;
  }
  return s;
}

// Vertex and poly-vertex cells are points the model holds as nodes already: no element.
bool drawn_cell(const VtkFile& f, std::size_t c) {
  return f.cell_types.empty() || (f.cell_types[c] != 1 && f.cell_types[c] != 2);
}

// The element of each cell of the file (counted from 0), or 0 for a cell not drawn.
std::vector<std::int32_t> cell_elements(const VtkFile& f, std::int32_t first) {
  // With first = 1 and the types 10, 1, 12 the result is 1, 0, 2. The numbering has to skip the
  // same cells as the loop in put_legacy_vtk, or values would land on the wrong elements.
  std::vector<std::int32_t> out(f.cells(), 0);
  std::int32_t e = first;
  for (std::size_t c = 0; c < f.cells(); ++c)
    if (drawn_cell(f, c)) out[c] = e++;
  return out;
}

void put_array(const VtkArray& a, bool cells, const std::vector<std::int32_t>& element_of_cell) {
  // Velocity goes to columns 1 to 3 and a single-component array to column 4. When several such
  // arrays are kept, the last one in the file stands in column 4.
  RowTable<double>& table = cells ? res_elem_stress : res_node_vec;
  const bool velocity = a.name == "u" && a.components == 3;
  const bool pressure = a.name != "u" && a.name != "cellid" && a.components == 1;
  if (!velocity && !pressure) return;
  // Divides only after the filter above, so an array declared with 0 components never gets here.
  const std::size_t tuples = a.values.size() / static_cast<std::size_t>(a.components);
  for (std::size_t t = 0; t < tuples; ++t) {
    // A cell's row is its element's; a cell not drawn has none.
    const std::size_t row = cells ? static_cast<std::size_t>(t < element_of_cell.size() ? element_of_cell[t] : 0) : t + 1;
    // Row 0 stands for a cell without an element; its value is dropped.
    if (row == 0) continue;
    if (velocity)
      for (int c = 0; c < 3; ++c) table.at(row, static_cast<std::size_t>(c + 1)) = a.values[3 * t + static_cast<std::size_t>(c)];
    else
      table.at(row, 4) = a.values[t];
  }
}

}  // namespace

std::optional<VtkFile> read_legacy_vtk(const std::string& path, bool mesh_only, std::int64_t max_points,
                                       std::int64_t max_cells, VtkError* error) {
  return Reader(path, mesh_only, max_points, max_cells).read(error);
}

bool put_legacy_vtk(const VtkFile& f, bool with_values) {
  const std::size_t points = f.points();
  for (std::size_t i = 0; i < points; ++i) {
    // Slot and label are the same number, so the label index maps each label to itself.
    const auto s = static_cast<std::int32_t>(++node_count);
    node_label[s] = s;
    for (int c = 0; c < 3; ++c) node_xyz.at(s, static_cast<std::size_t>(c) + 1) = f.xyz[3 * i + static_cast<std::size_t>(c)];
    node_index_of_label[static_cast<std::size_t>(s)] = s;
  }
  // Taken before the loop raises elem_count, so it is the number the first drawn cell will get.
  const std::int32_t first = elem_count + 1;
  const std::vector<std::int32_t> element_of_cell = cell_elements(f, first);
  for (std::size_t c = 0; c < f.cells(); ++c) {
    if (!drawn_cell(f, c)) continue;
    const CellSlots s = cell_slots(f, c);
    const std::int32_t e = ++elem_count;
    // Columns past the filled slots are set to 0, so nothing of an element stored there earlier
    // remains.
    for (std::size_t k = 1; k < elem_conn.width(); ++k)
      elem_conn.at(e, k) = k <= static_cast<std::size_t>(s.filled) ? s.nodes[k - 1] : 0;
    // Column 0 holds the node count, except that a ten-node tetrahedron is entered as 4; the
    // record below keeps the full 10.
    elem_conn.at(e, 0) = s.filled == 10 ? 4 : s.filled;
    elem_rec[e] = {s.filled, s.tetra ? -1 : 1, 1, 1, e};
  }
  if (!with_values) return false;
  bool results = false;
  for (const VtkArray& a : f.cell_data) {
    if (a.name == "cellid" && a.components == 1) {
      // The cellID value counts from 0 and labels from 1, so a value of 41 gives label 42. Cells
      // without an element are passed over.
      for (std::size_t t = 0; t < a.values.size(); ++t)
        if (const std::int32_t e = element_of_cell[t]) elem_rec[e].label = static_cast<std::int32_t>(a.values[t]) + 1;
      continue;
    }
    // Cell values are left out when the table has no room for rows 1 to the cell count; the mesh
    // stays complete.
    if (f.cells() + 1 <= res_elem_stress.rows()) put_array(a, true, element_of_cell);
  }
  for (const VtkArray& a : f.point_data) {
    put_array(a, false, element_of_cell);
    // Only point data counts for the return value; cell data is stored without affecting it.
    results = results || (a.name == "u" && a.components == 3) || (a.name != "u" && a.components == 1);
  }
  return results;
}

}  // namespace rv::import

namespace rv::TForm3 {

bool Read_Vtk_file(const std::string& path, bool mesh_only) {
  // The clamp keeps a full table from giving a negative limit; with a limit of 0, any count above
  // 0 is refused.
  const std::int64_t room = std::max<std::int64_t>(0, cap_count - 2 - std::max(node_count, 0));
  import::VtkError error;
  const auto file = import::read_legacy_vtk(path, mesh_only, room, std::max<std::int64_t>(0, cap_count - 1 - elem_count), &error);
  if (!file) {
    import::report(error.english, error.japanese);
    return false;
  }
  // Mesh-only reads make put_legacy_vtk return false, so the result set is registered only when
  // point values were stored.
  if (import::put_legacy_vtk(*file, !mesh_only)) TForm11::data_set_Iter_vtk(0);
  if (TForm1::Read_VTKG.Checked) TForm1::select_openfoam_family();
  return true;
}

}  // namespace rv::TForm3
