/*
 * Reads blocks of number pairs from a text file into the script arrays table_x and table_y.
 * Read_table checks that both arrays exist and have two dimensions, then a TableReader walks the
 * file once, line by line. The table count lives in table_y[1][2]: it is read before the first
 * line and written back at each "end", so successive files add to one another. The first error
 * stops the reading, while elements stored before it stay.
 */
#include "interpreter/table_files.h"

#include <charconv>

#include "interpreter/array_elements.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_variables.h"
#include "interpreter/words.h"
#include "platform/files.h"
#include "shell/ui_flags.h"

namespace rv {

std::optional<double> parse_plain_number(std::string_view text) {
  // std::from_chars takes no leading plus, so it is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  bool digit = false;
  for (const char ch : text) {
    if (ch >= '0' && ch <= '9') {
      digit = true;
    } else if (ch != '.' && ch != '-' && ch != '+' && ch != 'e' && ch != 'E') {
      // Letters other than e stop here, since std::from_chars would accept "inf" and "nan".
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // "1.2.3" fails because parsing stops at the second point, "1e999" because it is out of range.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

namespace {

using words::J;

void refuse_missing_end(int i) {
  TForm2::Write_Message(i, "Error please write down end", J("エラー　 end　記述が抜けています"));
}

// Blanks have to go because std::from_chars skips none: "1.0 , 2.5" becomes "1.0,2.5".
std::string without_blanks(const std::string& line) {
  std::string out;
  out.reserve(line.size());
  for (const char ch : line)
    if (ch != ' ' && ch != '\t') out += ch;
  return out;
}

bool holds(const std::string& lower_line, const char* word) { return lower_line.find(word) != std::string::npos; }

// State of one pass over one file: k_ is the table being filled, points_ its points so far, and
// open_ tells whether a "start" still waits for its "end".
class TableReader {
 public:
  TableReader(int i, std::string path, std::int32_t jx, std::int32_t jy) : i_(i), path_(std::move(path)), jx_(jx), jy_(jy) {}

  // False when the reading ended on an error.
  bool read_lines() {
    const platform::TextReadResult file = platform::read_text_lines(path_);
    if (!file.ok) {
      TForm2::Write_Message(i_, "Error  table data file cannot be read " + path_ + " " + file.error,
              J("エラー　テーブルデータファイルを読めません ") + path_ + " " + file.error);
      return false;
    }
    const auto count = element_value(jy_, 'Y', 1, 2);
    if (!count) return false;
    k_ = TForm2::Roundoff(*count);
    for (std::size_t n = 0; n < file.lines.size(); ++n) {
      line_number_ = static_cast<int>(n) + 1;
      if (!line(without_blanks(file.lines[n]))) return false;
    }
    // A table left open was not added to the stored count, so the next read uses its number again.
    if (open_) {
      refuse_missing_end(i_);
      return false;
    }
    return true;
  }

 private:
  bool line(std::string text) {
    const std::string lower = words::lower(text);
    if (holds(lower, "start")) {
      if (open_) {
        refuse_missing_end(i_);
        return false;
      }
      ++k_;
      open_ = true;
      points_ = 0;
      TForm2::table_read = true;
      return ids(lower + ",");
    }
    if (!open_) return true;
    if (holds(lower, "end")) {
      open_ = false;
      return store(jy_, 'Y', 1, 2, words::num(k_)) && store(jy_, 'Y', k_, 1, words::num(points_));
    }
    const std::size_t comma = text.find(',');
    // Inside a block a line without a comma is passed over and not counted as a point.
    if (comma == std::string::npos) return true;
    ++points_;
    const std::size_t second = text.find(',', comma + 1);
    const std::string x = text.substr(0, comma);
    const std::string y = text.substr(comma + 1, second == std::string::npos ? std::string::npos : second - comma - 1);
    // Columns 1 and 2 are reserved, hence the offset: point 3 of table 2 lands in [2][5]. A third
    // value on the line is ignored.
    return store(jx_, 'X', k_, points_ + 2, x) && store(jy_, 'Y', k_, points_ + 2, y);
  }

  // "id1=" and "id2=": the text after the key up to the next comma, double quote or "i".
  bool ids(const std::string& lower) {
    for (int n = 1; n <= 2; ++n) {
      const std::string key = "id" + words::num(n) + "=";
      const std::size_t at = lower.find(key);
      if (at == std::string::npos) continue;
      const std::size_t from = at + key.size();
      // Blanks are already gone, so "start id1=3 id2=7" arrives as "startid1=3id2=7,"; the "i" of
      // the next key is what ends the 3.
      const std::size_t to = lower.find_first_of(",\"i", from);
      if (!store(jx_, 'X', k_, n, lower.substr(from, to - from))) return false;
    }
    return true;
  }

  // "table_X[a][b]": the element name the reader addresses.
  static std::string element_name(char xy, std::int32_t a, std::int32_t b) {
    return std::string("table_") + xy + "[" + words::num(a) + "][" + words::num(b) + "]";
  }

  std::optional<double> element_value(std::int32_t jhh, char xy, std::int32_t a, std::int32_t b) {
    const std::int32_t position = TForm2::Hai_to_Floatj(i_, jhh, element_name(xy, a, b));
    if (position <= 0) return std::nullopt;
    return array_element(jhh, position);
  }

  // Stores a value text that must be a plain number.
  bool store(std::int32_t jhh, char xy, std::int32_t a, std::int32_t b, const std::string& text) {
    // Parsing comes before the element lookup, so a refused text changes no element.
    const std::optional<double> value = parse_plain_number(text);
    if (!value) {
      TForm2::Write_Message(i_,
              "Error  table data file " + path_ + "  line " + words::num(line_number_) + "  value " + text +
                  "  is not a number.",
              J("エラー　テーブルデータファイル ") + path_ + " " + words::num(line_number_) + J(" 行目の値 ") + text +
                  J(" は数値ではありません"));
      return false;
    }
    const std::int32_t position = TForm2::Hai_to_Floatj(i_, jhh, element_name(xy, a, b));
    return position > 0 && set_array_element(jhh, position, *value);
  }

  int i_;
  std::string path_;
  std::int32_t jx_, jy_;
  std::int32_t k_ = 0;
  std::int32_t points_ = 0;
  bool open_ = false;
  int line_number_ = 0;
};

}  // namespace

void TForm5::Read_table(int i, const std::string& data) {
  const std::int32_t jx = TForm2::jtarget_j("table_x", 4);
  const std::int32_t jy = TForm2::jtarget_j("table_y", 4);
  if (jx <= 0 || jy <= 0) {
    TForm2::Write_Message(i, "Error to define 2 dimentional array of both tabel_x and table_y is necesarry. But not defined.",
            J("エラー　2次元配列　table_x　table_y　の　配列事前設定が必要です"));
    return;
  }
  // The dimension entries are indexed by jx and jy, so the test for positive numbers has to come
  // first.
  if (var_array_dims[jx].dims != 2 || var_array_dims[jy].dims != 2) {
    TForm2::Write_Message(i, "Error both tabel_x and table_y must be 2 dimensional.",
            J("エラー　配列　table_x　table_y　は、二次元配列でなければなりません"));
    return;
  }
  TForm2::Write_Message(i, "Start Reading table data file " + data, J("テーブルデータの読込開始スタート") + data);
  TableReader(i, data, jx, jy).read_lines();
}

}  // namespace rv
