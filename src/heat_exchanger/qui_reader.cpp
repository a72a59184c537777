/*
 * Turns the lines of a companion design file into the shared hx_ tables. TForm1::Read_Qb_data
 * loads the text and then either picks three numbers with read_design_length or calls
 * read_design_lines, which clears the tables and runs DesignReader. The reader takes the parts
 * strictly in file order through one forward cursor, and counts from earlier parts decide how many
 * lines later parts consume, so a wrong count shifts everything after it. A refusal is a thrown
 * ReadStop, caught in read_design_lines; the closing steps still run then, and Progress tells them
 * which wall records were filled.
 */
#include "heat_exchanger/qui_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "decks/save_flows.h"
#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/hx_state.h"
#include "interpreter/words.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "shell/file_names.h"
#include "shell/information_window.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

namespace hx {

// Overwritten by each length-only read that reaches the file, with zeros when the numbers are not
// found.
DesignLength last_length_read;

namespace {

using words::J;

// A refusal of the read: how it ends and the detail (program text) that names line and value.
struct ReadStop {
  ReadEnd end;
  std::string detail;
};

// Strips blanks and tabs only; another stray character, such as a carriage return, stays and makes
// the number conversion fail.
std::string_view trimmed(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// A real number written with a decimal point and an optional exponent; nullopt for anything
// else (an empty text included).
std::optional<double> real_of(std::string_view text) {
  std::string_view t = trimmed(text);
  // std::from_chars does not accept a leading plus sign, so one is removed here.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The end test refuses trailing text such as "1.5x", and isfinite refuses "inf" and "nan", which
  // from_chars would accept.
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Nearest whole number, halves to the even neighbour; nullopt beyond the 32-bit range.
std::optional<std::int32_t> whole_of(double v) {
  const double r = std::nearbyint(v);
  // Written as a negated range test so that NaN, for which both comparisons are false, is refused
  // as well. The check must precede the cast, which is undefined for a value out of range.
  if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
    return std::nullopt;
  return static_cast<std::int32_t>(r);
}

// The lines of one file, read forward; every column is taken within its line.
class QuiLines {
 public:
  // Keeps a reference, not a copy: the vector must outlive this object, and the references next()
  // hands out point into it.
  QuiLines(const std::vector<std::string>& lines) : lines_(lines) {}

  // The next line; a file that ends where a line must follow is malformed.
  const std::string& next(const char* part) {
    // pos_ counts the lines already taken, so pos_ + 1 is the 1-based number of the missing line.
    if (pos_ >= lines_.size())
      throw ReadStop{ReadEnd::Malformed, J("ファイルが途中で終わっています（") + part + J("）　行=") +
                                             std::to_string(pos_ + 1)};
    return lines_[pos_++];
  }
  bool at_end() const { return pos_ >= lines_.size(); }
  int line_number() const { return static_cast<int>(pos_); }  // of the line last taken

  // Columns col .. col + width - 1 (1-based) of `line`, as far as the line reaches.
  static std::string_view cols(const std::string& line, int col, int width) {
    const std::size_t from = static_cast<std::size_t>(col - 1);
    // substr would throw for a start beyond the end; an empty view is returned instead, which
    // real() then reports as a bad number. A field that begins inside the line is cut at its end.
    if (from >= line.size()) return {};
    return std::string_view(line).substr(from, static_cast<std::size_t>(width));
  }
  double real(const std::string& line, int col, int width = 9) const {
    const std::string_view text = cols(line, col, width);
    if (auto v = real_of(text)) return *v;
    throw bad_number(col, text);
  }
  // Goes through real(), so "12.0" is accepted and 2.5 becomes 2 under the default rounding to
  // even.
  std::int32_t whole(const std::string& line, int col, int width = 9) const {
    const double v = real(line, col, width);
    if (auto w = whole_of(v)) return *w;
    throw bad_number(col, cols(line, col, width));
  }
  ReadStop bad_number(int col, std::string_view text) const {
    return {ReadEnd::BadNumber, J("数値に変換できません　行=") + std::to_string(line_number()) + J("　桁=") +
                                    std::to_string(col) + J("　値=「") + std::string(text) + J("」")};
  }
  // A count that must lie in 0 .. limit.
  std::int32_t count(const std::string& line, int col, int width, std::int32_t limit, const char* what) const {
    // The limit is tested here, before the number is used as a loop bound or table index; callers
    // pass the table size or a plain ceiling for lines that are merely skipped.
    const std::int32_t n = whole(line, col, width);
    if (n < 0 || n > limit)
      throw ReadStop{ReadEnd::Malformed, std::string(what) + "=" + std::to_string(n) + J("（上限 ") +
                                             std::to_string(limit) + J("）　行=") + std::to_string(line_number())};
    return n;
  }

 private:
  const std::vector<std::string>& lines_;
  std::size_t pos_ = 0;
};

// The five blank-separated fields of a wall-grid or side-block line: f1 starts in column 1,
// each following field after a single blank, f5 runs to the end of the line.
WallRecord wall_record(const QuiLines& in, const std::string& line) {
  // The views point into `line`, which lets the error paths compute a column by subtracting
  // line.data(). Two blanks in a row give an empty field, which is refused unless it is the first.
  std::array<std::string_view, 5> f;
  std::size_t from = 0;
  for (int k = 0; k < 4; ++k) {
    const std::size_t blank = line.find(' ', from);
    if (blank == std::string::npos) throw in.bad_number(static_cast<int>(from + 1), std::string_view(line).substr(from));
    f[static_cast<std::size_t>(k)] = std::string_view(line).substr(from, blank - from);
    from = blank + 1;
  }
  f[4] = std::string_view(line).substr(from);
  std::array<double, 5> v{};
  // Starts at 1: the first field has to be present but is not converted.
  for (std::size_t k = 1; k < 5; ++k) {
    auto x = real_of(f[k]);
    if (!x) throw in.bad_number(static_cast<int>(f[k].data() - line.data() + 1), f[k]);
    v[k] = *x;
  }
  // With second field 200 and third field 100 the ratio is (0.1 + 0.9) / (0.2 + 0.8) = 1. It is
  // stored as a ratio because hx_ref_kelvin stands further down the file; ratios_to_temperatures
  // converts it later.
  const double ratio = (v[2] / 1000 + 0.9) / (v[1] / 1000 + 0.8);
  // A second field of -800 makes the divisor zero, and the result would spread into the
  // temperatures.
  if (!std::isfinite(ratio)) throw in.bad_number(static_cast<int>(f[1].data() - line.data() + 1), f[1]);
  return {static_cast<float>(ratio), static_cast<float>(v[3] / 320000), static_cast<float>(v[4] / 320000), 0.0f};
}

// What the closing steps need to know of a read, also after a refusal.
struct Progress {
  // Updated only after a record is stored, so a read that stops inside the wall grid or side
  // blocks still tells exactly which entries hold ratios.
  int grid_columns_read = 0;  // wall-grid columns fully read
  int grid_rows_in_column = 0;
  std::array<int, 10> side_lines_read{};  // rows 8 and 9: lines read so far (group-major)
};

// Writes straight into the shared tables while it reads, so a refusal leaves the parts before it
// filled. One object serves one pass over one file.
class DesignReader {
 public:
  DesignReader(const std::vector<std::string>& lines) : in_(lines) {}

  // The order is that of the file, except for pass_profiles, which takes no line: it combines the
  // passes of the pass line with the pipe values and so must follow both.
  void read() {
    read_header();
    read_line_table();
    read_skipped_block();
    read_wall_grid();
    read_side_blocks();
    read_calculation_log();
    read_mesh_header();
    read_pass_line();
    read_pipe_values();
    pass_profiles(3);
    pass_profiles(4);
    read_points();
    read_quads();
  }
  const Progress& progress() const { return progress_; }
  std::string panel18_text;

 private:
  void read_header() {
    const std::string& h = in_.next("header");
    // Fields are nine characters wide and start at columns 3, 13, 23, 33 and 43. They are stored
    // before the first refusal below, so the data version can still be shown afterwards.
    for (int c = 0; c < 5; ++c) hx_head_values[1][static_cast<std::size_t>(c)] = in_.real(h, 3 + 10 * c);
    hx_wall_origin_2 = -hx_head_values[1][3];
    // Stands in until the header's own calculation version is read from column 143; a header too
    // short for it keeps the data version.
    hx_calc_version = hx_head_values[1][2];
    if (hx_head_values[1][2] < -1) throw ReadStop{ReadEnd::Compressed, {}};
    // Column 111 is the last one of the field that starts at 103; likewise 151 below closes the
    // field at 143.
    if (h.size() < 111) throw ReadStop{ReadEnd::Incomplete, {}};
    hx_skip_rows = in_.count(h, 73, 9, 1000000, "skip rows");
    hx_skip_cols = in_.count(h, 83, 9, 1000000, "skip columns");
    hx_wall_grid_rows = in_.count(h, 93, 9, kGridRows, "wall grid rows");
    hx_wall_grid_cols = in_.count(h, 103, 9, kGridCols, "wall grid columns");
    hx_wall_origin_1 = 0;
    hx_wall_factor = 1.05;
    if (h.size() < 151) throw ReadStop{ReadEnd::Incomplete, {}};
    hx_wall_origin_1 = -in_.real(h, 113);
    hx_wall_factor = in_.real(h, 133);
    hx_calc_version = in_.real(h, 143);
    // Older files leave the first character unused here, and the line kind stays as the clearing
    // left it.
    if (hx_calc_version >= 2.91425) {
      if (!is_digit(h[0])) throw in_.bad_number(1, QuiLines::cols(h, 1, 1));
      hx_line_kind[1] = h[0] - '0';
    }
  }

  // Line 2, 3 or 4: counts n (four characters) and m (two characters) of three wall rows.
  void wall_row_counts(const std::string& line, int first_row) {
    const int n_cols[3] = {63, 68, 73}, m_cols[3] = {78, 81, 84};
    for (int k = 0; k < 3; ++k) {
      const int row = first_row + k;
      // Rows 8 and 9 are stored in hx_side_blocks, so their counts are held to its size. For rows
      // 1 to 7 the counts only tell read_side_blocks how many lines to pass over.
      const bool kept = row >= 8;
      hx_wall_rows[static_cast<std::size_t>(row)][0] = in_.count(line, n_cols[k], 4, kept ? kSideLines : 1000000, "n");
      hx_wall_rows[static_cast<std::size_t>(row)][2] = in_.count(line, m_cols[k], 2, kept ? kSideGroups : 99, "m");
    }
  }

  void read_line_table() {
    const int n = table_lines_of_version(hx_head_values[1][2]);
    for (int r = 2; r <= n; ++r) {
      const std::string& line = in_.next("line table");
      auto& row = hx_head_values[static_cast<std::size_t>(r)];
      if (line.empty() || !is_digit(line[0])) throw in_.bad_number(1, QuiLines::cols(line, 1, 1));
      hx_line_kind[static_cast<std::size_t>(r)] = line[0] - '0';
      for (int c = 0; c < 5; ++c) row[static_cast<std::size_t>(c)] = in_.real(line, 3 + 10 * c);
      if (line.size() >= 60) row[5] = in_.real(line, 53);
      if ((r == 2 || r == 3) && line.size() == 85) wall_row_counts(line, r == 2 ? 1 : 4);
      if (r == 4 && line.size() >= 113) {
        wall_row_counts(line, 7);
        hx_wall_index_1 = hx_wall_rows[7][3] = in_.whole(line, 87, 3);
        hx_wall_index_2 = hx_wall_rows[8][3] = in_.whole(line, 91, 3);
        hx_wall_value_1 = in_.real(line, 95);
        hx_wall_value_2 = in_.real(line, 105);
      }
      if (r == 5 && line.size() >= 73) {
        // The text from column 73 to the line end is kept before the number at 63 is converted, so
        // it survives if that number is refused.
        panel18_text = line.substr(72);
        row[6] = in_.real(line, 63);
      }
    }
    // A first field below 10 in row 10 marks rows 10 to 20 as stored in opposite order: 1 2 3 4 5
    // becomes 5 4 3 2 1. The sixth value keeps its place.
    if (hx_head_values[10][0] < 10)
      for (int r = 10; r <= std::min(20, n); ++r) {
        auto& row = hx_head_values[static_cast<std::size_t>(r)];
        std::reverse(row.begin(), row.begin() + 5);
      }
    hx_head_values[7][6] = std::max(hx_calc_version, hx_head_values[1][2]);
  }

  void read_skipped_block() {
    // Each factor may be 1,000,000, so the product can reach 10^12 and needs 64 bits. The lines
    // must exist, but their content is not looked at.
    const std::int64_t n = static_cast<std::int64_t>(hx_skip_rows) * hx_skip_cols;
    for (std::int64_t k = 0; k < n; ++k) in_.next("skipped block");
    if (hx_head_values[3][5] < 0.01) hx_head_values[3][5] = 0.6;
  }

  // The grid is stored column by column: all rows of column 1 come first, then those of column 2.
  void read_wall_grid() {
    for (int j = 1; j <= hx_wall_grid_cols; ++j) {
      for (int i = 1; i <= hx_wall_grid_rows; ++i) {
        const std::string& line = in_.next("wall grid");
        if (!line.empty() && line[0] == '9') {
          // A line starting with 9 carries no record. The 0 counts as a ratio in the closing
          // conversion and ends as -273.
          hx_wall_grid(i, j)[0] = 0;
        } else {
          hx_wall_grid(i, j) = wall_record(in_, line);
        }
        progress_.grid_rows_in_column = i;
      }
      progress_.grid_columns_read = j;
      // Reset once the column counts as complete; otherwise ratios_to_temperatures would take the
      // old row count for the next column, which has not been read.
      progress_.grid_rows_in_column = 0;
    }
    // A zero origin is replaced by half of the remaining width, negated: with width 1000 and 11
    // positions 80 apart, (1000 - 10 * 80) * -0.5 = -100.
    if (hx_wall_origin_1 == 0)
      hx_wall_origin_1 = (hx_head_values[1][0] - (hx_head_values[2][0] - 1) * hx_head_values[2][1]) * -0.5;
  }

  void read_side_blocks() {
    for (int r = 1; r <= 9; ++r) {
      const int n = hx_wall_rows[static_cast<std::size_t>(r)][0], m = hx_wall_rows[static_cast<std::size_t>(r)][2];
      for (int a = 1; a <= m; ++a)
        for (int b = 1; b <= n; ++b) {
          // Copied, because a closing "vend" is cut off before parsing; it would otherwise spoil
          // the fifth number.
          std::string line = in_.next("side blocks");
          if (line.size() >= 4 && line.compare(line.size() - 4, 4, "vend") == 0) line.resize(line.size() - 4);
          // Lines of rows 1 to 7 are consumed without being stored, which keeps the cursor in step
          // with the file.
          if (r < 8) continue;
          hx_side_blocks(r, a, b) = wall_record(in_, line);
          ++progress_.side_lines_read[static_cast<std::size_t>(r)];
        }
    }
  }

  void read_calculation_log() {
    std::int32_t highest = 0;
    for (;;) {
      if (in_.at_end()) throw ReadStop{ReadEnd::NoMesh, {}};
      const std::string& line = in_.next("calculation log");
      // Tested again after taking the line: an AST line that ends the file has no mesh behind it
      // and is refused too.
      if (in_.at_end()) throw ReadStop{ReadEnd::NoMesh, {}};
      if (line.compare(0, 3, "AST") == 0) {
        ast_ = &line;
        break;
      }
      // Log lines with a run number are recognised by their length of 53 and a blank in column 9;
      // other lines are passed over.
      if (line.size() == 53 && line[8] == ' ') {
        highest = std::max(highest, in_.whole(line, 1));
        // A highest number of 1 counts as no calculation: a log with 1 alone gives 0, one with 1
        // and 250 gives 250.
        if (highest == 1) highest = 0;
      }
    }
    hx_calc_count = highest;
  }

  // Works on the AST line that read_calculation_log left in ast_, so it cannot run before it.
  void read_mesh_header() {
    const std::string& a = *ast_;
    hx_node_base = in_.count(a, 8, 9, kPoints, "P");
    hx_elem_lines = in_.count(a, 18, 9, kQuads, "Q");
    double f = 0;
    // Only an AST line of exactly 136 characters carries these values; with another length f stays
    // 0 and the mesh values and hx_ref_kelvin are not set here.
    if (a.size() == 136) {
      f = in_.real(a, 28) / 4.5126;
      hx_mesh_c38 = static_cast<float>(in_.real(a, 38));
      hx_mesh_c48 = in_.real(a, 48);
      hx_ref_kelvin = in_.real(a, 58);
      hx_mesh_c68 = in_.real(a, 68);
    }
    const bool new_method = hx_head_values[77][1] == 1;
    // The old method takes 85 percent of the excess over 1: f = 1.2 gives 1.17, while the new
    // method keeps 1.2.
    hx_mesh_factor = static_cast<float>(new_method ? f : (f - 1) * 0.85 + 1);
    TForm13::Edit2.Text = platform::cp932_to_utf8(J(new_method ? " 新解法" : " 旧解法"));
  }

  void read_pass_line() {
    const std::string& line = in_.next("pass line");
    // Columns 16 and 26 are the last ones of the two count fields, so each count must be
    // right-aligned and end in a digit.
    if (line.size() < 26 || !is_digit(line[15]) || !is_digit(line[25])) throw ReadStop{ReadEnd::BadPassLine, {}};
    const std::int32_t n1 = in_.count(line, 8, 9, kPasses, "passes 1");
    const std::int32_t n2 = in_.count(line, 18, 9, kPasses, "passes 2");
    hx_count_1 = n1;
    hx_count_2 = n2;
    const int n = n1 + n2;
    for (int g = 1; g <= n; ++g) {
      // The first n1 passes are of kind 3, the rest of kind 4, each numbered from 1. With n1 = 3,
      // g = 5 is pass 2 of kind 4; its column and row stand at text columns 48 and 50.
      const int kind = g <= n1 ? 3 : 4;
      const int k = g <= n1 ? g : g - n1;
      Pass& p = hx_pass[static_cast<std::size_t>(k)][static_cast<std::size_t>(kind)];
      p.column = in_.whole(line, 5 * g + 23, 2);
      p.row = in_.whole(line, 5 * g + 25, 2);
      // pass_profiles uses both numbers as table indexes without a further test, so they are
      // checked here.
      if (p.column < 1 || p.column > 4 || p.row < 1 || p.row > kFilmRows)
        throw ReadStop{ReadEnd::Malformed, J("パス ") + std::to_string(g) + J(" の列・行が範囲外です　(") +
                                               std::to_string(p.column) + "," + std::to_string(p.row) + ")"};
    }
    // Default for lines that end before the three codes. With n = 4 the codes stand at columns 48,
    // 50 and 52, and the line must reach column 53.
    hx_pipe_codes[2] = whole_of(hx_head_values[2][0]).value_or(0);
    if (static_cast<int>(line.size()) >= 5 * n + 33) {
      hx_pipe_codes[0] = in_.whole(line, 5 * n + 28, 2);
      hx_pipe_codes[2] = in_.whole(line, 5 * n + 30, 2);
      hx_pipe_codes[3] = in_.whole(line, 5 * n + 32, 2);
    }
  }

  // Two parallel lines: the first fills columns 3 and 4 of hx_film_rows, the second columns 19 and
  // 20 of hx_temp_rows. Value g starts at column 10 g + 18, and with na = 3 value 4 goes to row 1
  // of the second group. The counts stand in the first line and serve for both.
  void read_pipe_values() {
    const std::string& first = in_.next("pipe values 1");
    const std::int32_t na = in_.count(first, 8, 9, kFilmRows, "nA");
    const std::int32_t nb = in_.count(first, 18, 9, kFilmRows, "nB");
    hx_wall_rows[2][3] = na;
    hx_wall_rows[3][3] = nb;
    for (int g = 1; g <= na + nb; ++g) {
      const double v = in_.real(first, 10 * g + 18);
      if (g <= na) hx_film_rows[static_cast<std::size_t>(g)][3] = v;
      else hx_film_rows[static_cast<std::size_t>(g - na)][4] = v;
    }
    const std::string& second = in_.next("pipe values 2");
    // Here columns 8 and 18 hold no counts but the row 0 values, from which pass_profiles starts
    // each profile.
    hx_temp_rows[0][19] = in_.real(second, 8);
    hx_temp_rows[0][20] = in_.real(second, 18);
    for (int g = 1; g <= na + nb; ++g) {
      const double v = in_.real(second, 10 * g + 18);
      if (g <= na) hx_temp_rows[static_cast<std::size_t>(g)][19] = v;
      else hx_temp_rows[static_cast<std::size_t>(g - na)][20] = v;
    }
  }

  // The pass profile of kind m; a kind without passes has none.
  static void pass_profiles(int m) {
    const int n = static_cast<int>(m == 3 ? hx_count_1 : hx_count_2);
    // Without this return, profile(n - 1) below would index row -1.
    if (n < 1) return;
    const std::size_t pc = static_cast<std::size_t>(13 + m);
    auto pass = [m](int k) -> const Pass& { return hx_pass[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)]; };
    for (int k = 1; k <= n; ++k) {
      const Pass& p = pass(k);
      // Gathers the values in pass order: a pass with column 3 and row 5 takes film row 5 of
      // column 3 and temperature row 5 of column 19. Kind 3 collects in film column 1 and
      // temperature column 16, kind 4 in 2 and 17.
      hx_film_rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(m - 2)] =
          hx_film_rows[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.column)];
      hx_temp_rows[static_cast<std::size_t>(k)][pc] = hx_temp_rows[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(16 + p.column)];
    }
    auto profile = [pc](int k) { return hx_temp_rows[static_cast<std::size_t>(k)][pc]; };
    hx_temp_rows[0][pc] = hx_temp_rows[0][static_cast<std::size_t>(16 + m)];
    // Extends the profile by half of its last step: 30 then 50 gives 60. Row 0 has to be set
    // first, since with a single pass it is the earlier of the two points.
    hx_temp_rows[static_cast<std::size_t>(n + 1)][pc] = profile(n) + (profile(n) - profile(n - 1)) / 2;
    for (int k = 1; k <= n; ++k) {
      const Pass& p = pass(k);
      auto& row = hx_temp_rows[static_cast<std::size_t>(p.row)];
      // Stores the means on both sides of a pass at its pipe row. For a start of 20 and passes 30
      // and 50, pass 1 gets 25 and 40; pass 2 gets 40 and the extended end value 60.
      row[static_cast<std::size_t>(19 + p.column)] = (profile(k - 1) + profile(k)) / 2;
      row[static_cast<std::size_t>(22 + p.column)] = k == n ? profile(n + 1) : (profile(k) + profile(k + 1)) / 2;
    }
  }

  void read_points() {
    const int p = static_cast<int>(hx_node_base);
    for (int i = 1; i <= p; ++i) {
      const std::string& line = in_.next("mesh points");
      const double c1 = in_.real(line, 1), c11 = in_.real(line, 11), c21 = in_.real(line, 21),
                   c31 = in_.real(line, 31), c41 = in_.real(line, 41);
      // Five fields make one point: 100, 50, 20, 5, 3 become 95, 53, -20.
      hx_point_rows[static_cast<std::size_t>(i)] = {static_cast<float>(c1 - c31), static_cast<float>(c11 + c41),
                                                    static_cast<float>(-c21)};
      // Flagged 1 only when the line is 81 characters long and does not end in 1; a line of
      // another length gets 0.
      hx_point_flags[static_cast<std::size_t>(i)] = line.size() == 81 && line[80] != '1' ? 1 : 0;
    }
  }

  void read_quads() {
    const int p = static_cast<int>(hx_node_base);
    int k = 0;
    for (int q = 1; q <= hx_elem_lines; ++q) {
      const std::string& line = in_.next("mesh elements");
      // An element line of 71 characters that does not end in 1 is left out. k advances only for
      // kept ones, so hx_quad_rows has no gaps and hx_quad_count may be smaller than
      // hx_elem_lines.
      if (line.size() == 71 && line[70] != '1') continue;
      ++k;
      auto& quad = hx_quad_rows[static_cast<std::size_t>(k)];
      for (int c = 0; c < 4; ++c) {
        quad[static_cast<std::size_t>(c)] = in_.whole(line, 1 + 10 * c);
        // Node numbers are 1-based and must name one of the points just read, as they index
        // hx_point_rows.
        if (quad[static_cast<std::size_t>(c)] < 1 || quad[static_cast<std::size_t>(c)] > p)
          throw ReadStop{ReadEnd::Malformed, J("要素の節点番号が範囲外です　行=") + std::to_string(in_.line_number()) +
                                                 J("　値=") + std::to_string(quad[static_cast<std::size_t>(c)])};
      }
      for (int c = 0; c < 3; ++c) hx_quad_values[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] = in_.real(line, 41 + 10 * c);
    }
    hx_quad_count = k;
  }

  QuiLines in_;
  Progress progress_;
  // Points into the caller's lines and is null until the log has been read.
  const std::string* ast_ = nullptr;
};

// With a reference of 300, a ratio of 1.1 gives 330 - 273 = 57.
float as_temperature(float ratio) { return static_cast<float>(ratio * hx_ref_kelvin - 273); }

// The temperatures of the wall-grid and side-block records read in this call.
void ratios_to_temperatures(const Progress& p) {
  // Goes one column past the complete ones to catch a column broken off midway: with 4 rows, 2
  // full columns and 3 rows of the next, 11 records are converted.
  for (int j = 1; j <= p.grid_columns_read + 1 && j <= hx_wall_grid_cols; ++j) {
    const int rows = j <= p.grid_columns_read ? hx_wall_grid_rows : p.grid_rows_in_column;
    for (int i = 1; i <= rows; ++i) hx_wall_grid(i, j)[0] = as_temperature(hx_wall_grid(i, j)[0]);
  }
  for (int r = 8; r <= 9; ++r) {
    const int n = hx_wall_rows[static_cast<std::size_t>(r)][0];
    for (int k = 0; k < p.side_lines_read[static_cast<std::size_t>(r)]; ++k) {
      float& t = hx_side_blocks(r, 1 + k / n, 1 + k % n)[0];
      t = as_temperature(t);
    }
  }
}

void derive_water_values() {
  const auto& L = hx_head_values;
  hx_flow_1 = L[26][1];
  // The share in field 3 is taken off: a flow of 200 with 0.1 leaves 180.
  hx_flow_eff_1 = (1 - L[26][3]) * L[26][1];
  hx_water_temp_1 = L[26][2];
  hx_flow_2 = hx_flow_eff_2 = 0;
  hx_water_temp_2 = L[26][2];
  // The second circuit has values of its own if the pipe lines gave a second group or line kind 55
  // is set; otherwise its flows stay 0 and it shares the first temperature.
  if (hx_wall_rows[3][3] > 0 || hx_line_kind[55] > 0) {
    hx_flow_2 = L[26][4];
    hx_flow_eff_2 = (1 - L[24][3]) * L[26][4];
    hx_water_temp_2 = L[24][2];
  }
  const long code = std::lround(L[24][4]);
  const double factors[] = {1, 1, 860.421, 0.79 * 60 / 1000 * 10300, 1875};
  // The code picks a conversion factor: an input of 2 with code 3 becomes 2 * 488.22 = 976.44.
  // Codes outside 1 to 4 leave the value unconverted, which also keeps the index inside the array.
  hx_heat_input = code >= 1 && code <= 4 ? L[25][4] * factors[code] : L[25][4];
}

// The values other tables of the program keep of the line table.
void share_title_values() {
  for (std::size_t k = 0; k < hx_section_values.size(); ++k) hx_section_values[k] = sv(static_cast<std::int64_t>(k));
  hx_title_values[0] = hx_fin_count();
}

// Fixed notation with four decimals, independent of the locale: 2.9 becomes "2.9000".
std::string fixed4(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4);
  return std::string(buf, r.ptr);
}

void show_versions() {
  const auto& L = hx_head_values;
  TForm13::QB_V0.Text = platform::cp932_to_utf8(J(" Quelbarn モデル保存 Ver.=") + fixed4(hx_calc_version));
  TForm13::QB_V1.Text = platform::cp932_to_utf8(J(" Quelbarn モデル作成時データ Ver.=") + fixed4(L[1][2]));
  // A file with 60 table lines has no row 72, so the cleared value leads to the text for old
  // versions.
  TForm13::QB_V2.Text = platform::cp932_to_utf8(std::abs(L[72][2]) <= 1.9 ? J(" Quelbarn 計算時バージョン =2.900　以前")
                                                                           : J(" Quelbarn 計算 Ver.=") + fixed4(L[72][2]));
  TForm13::QB_V3.Text = platform::cp932_to_utf8(L[5][6] >= 0.01 && L[72][3] >= 1
                                                    ? J(" Quelbarn 熱応力メッシュ確認 Ver.=") + fixed4(L[72][3])
                                                    : J(" Quelbarn 熱応力メッシュ確認は未完了"));
}

// The companion program's run count; green marks data it has not calculated, and stays green
// while a body is kept.
void show_run_count() {
  platform::Panel& t = TForm1::qb_time;
  // Read before the colour is set below, since the previous colour decides whether green is
  // carried over.
  const bool was_green = t.Font.Color == platform::clGreen;
  std::string text = J("回数=") + std::to_string(hx_calc_count);
  if (hx_calc_count > 15000) {
    t.Color = platform::rgb(255, 200, 200);
    t.Font.Color = platform::clRed;
  } else {
    text += "**";
    t.Color = platform::rgb(100, 200, 255);
    t.Font.Color = platform::clBlue;
  }
  // Comes last so that green overrides the font colour chosen above while the panel colour stays:
  // a count of 1500 gives a blue panel with green text.
  if (hx_calc_count < 2001 || (TForm1::CheckBox1.Checked && was_green)) {
    text += J(" ×");
    t.Font.Color = platform::clGreen;
  }
  t.Caption = platform::cp932_to_utf8(text);
}

}  // namespace

std::string malformed_data_message() {
  return J("データに不具合があります、最新のQuelbarnにて保存し、再度読み込んでください");
}

int table_lines_of_version(double v) {
  // Compressed data carry a negative version, hence the absolute value. Version 2.85 gives 80
  // lines, 2.93 gives 120.
  const double a = std::abs(v);
  return a >= 2.92495 ? 120 : a >= 2.8209 ? 80 : 60;
}

// Clears first, so nothing of an earlier design mixes with the new one, then reads and runs the
// closing steps in the same order for complete and refused files.
ReadOutcome read_design_lines(const std::vector<std::string>& lines, const std::string& name) {
  hx_data_loaded = 0;
  clear_companion_tables();
  hx_design_note.clear();
  // Drops the last four characters, the ".qui" that Read_Qb_data has already checked.
  const std::string base = name.size() > 4 ? name.substr(0, name.size() - 4) : name;
  DesignReader reader(lines);
  ReadOutcome outcome{ReadEnd::Complete, {}};
  try {
    reader.read();
  } catch (const ReadStop& stop) {
    outcome.end = stop.end;
    switch (stop.end) {
      case ReadEnd::NoMesh:
        outcome.message = J("メッシュデータがありません。本データではモデル構築不可です。");
        break;
      case ReadEnd::BadPassLine:
        outcome.message = malformed_data_message();
        break;
      case ReadEnd::Malformed:
      case ReadEnd::BadNumber:
        outcome.message = malformed_data_message() + "\r\n" + name + "  " + stop.detail;
        break;
      // Incomplete and compressed files get no text here; the menu command reports them itself
      // when it finds line kind 1 not set.
      default:
        break;
    }
  }
  const bool complete = outcome.end == ReadEnd::Complete;
  // The header may already have stored a 1 before a later part failed; the reset makes
  // Read_Quelbarn stop before the build.
  if (!complete) hx_line_kind[1] = 0;
  if (outcome.end == ReadEnd::Incomplete) TForm1::RfVorel.Caption = platform::cp932_to_utf8(J("&データ ") + base + J(" 読込未完了×"));
  if (complete) TForm1::RfVorel.Caption = platform::cp932_to_utf8(base + J(" 読込完了"));
  hx_design_note = reader.panel18_text;
  // Must wait for the end of the read: the reference temperature is in the mesh header, behind the
  // wall records.
  ratios_to_temperatures(reader.progress());
  derive_water_values();
  share_title_values();
  show_versions();
  show_run_count();
  if (complete) {
    hx_data_loaded = 1;
    TForm1::Output.Enabled = true;
    TForm1::Output_2.Enabled = true;
  }
  return outcome;
}

std::optional<DesignLength> read_design_length(const std::vector<std::string>& lines) {
  if (lines.size() < 77) return std::nullopt;
  // Same fields as the full read, but a short line or bad number gives nullopt instead of a
  // ReadStop. One missing value rejects all three, so no half-filled result comes back.
  auto at = [&lines](int line, int col) {
    const std::string& l = lines[static_cast<std::size_t>(line - 1)];
    return real_of(col - 1 < static_cast<int>(l.size()) ? std::string_view(l).substr(static_cast<std::size_t>(col - 1), 9)
                                                        : std::string_view());
  };
  const auto length = at(25, 3), z1 = at(77, 3), z2 = at(77, 43);
  if (!length || !z1 || !z2) return std::nullopt;
  return DesignLength{*length, *z1, *z2};
}

}  // namespace hx

namespace {

bool has_qui_extension(const std::string& name) {
  return name.size() >= 4 && platform::ascii_lower(name.substr(name.size() - 4)) == ".qui";
}

}  // namespace

// Returns a length only for the length-only read; the outcome of a full read has to be taken from
// hx_data_loaded and the line kinds.
double TForm1::Read_Qb_data(const std::string& pname, bool dnaga_nomi) {
  if (!ui_edition_hx) {
    smooz.Hide();
    return 0;
  }
  if (!has_qui_extension(pname) || !platform::file_exists(pname)) return 0;
  const platform::TextReadResult file = platform::read_text_lines(pname);
  if (dnaga_nomi) {
    for (int r = 1; r <= 77; ++r) hx_line_kind[static_cast<std::size_t>(r)] = 0;
    const auto length = file.ok ? hx::read_design_length(file.lines) : std::nullopt;
    hx::last_length_read = length.value_or(hx::DesignLength{});
    return hx::last_length_read.length;
  }
  const std::string name = TForm2::Aname_A(pname);
  hx::ReadOutcome outcome;
  if (!file.ok) {
    // The lines could not be had, so the tables are not cleared; both marks are reset to keep the
    // previous design from passing as the new one.
    hx_data_loaded = 0;
    hx_line_kind[1] = 0;
    outcome = {hx::ReadEnd::Malformed, file.error};
  } else {
    outcome = hx::read_design_lines(file.lines, name);
  }
  // Remembered after a refusal too, so the next file dialog opens in the same folder.
  path_data_folder = TForm2::Dname_path_ya(pname);
  // A file without mesh is passed over silently while ui_busy is set; every other refusal text is
  // still shown.
  if (!outcome.message.empty() && !(outcome.end == hx::ReadEnd::NoMesh && ui_busy))
    platform::message_box(platform::cp932_to_utf8(outcome.message));
  return 0;
}

// Leaves hx_data_loaded and the wall, pass and mesh rows alone, so it does not replace the full
// clearing done in read_design_lines.
void TForm2::para_init() {
  for (int r = 1; r <= 80; ++r) {
    hx_head_values[static_cast<std::size_t>(r)] = {};
    hx_line_kind[static_cast<std::size_t>(r)] = 0;
  }
  hx_node_base = 0;
  hx_elem_lines = 0;
  hx_pipe_codes = {};
}

}  // namespace rv
