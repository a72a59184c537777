// Table files: text files of number pairs in blocks, each opened by a line holding "start"
// (with optional "id1=" and "id2=" values) and closed by a line holding "end", read into the
// two-dimensional script arrays table_x and table_y.
//
//   table_y[1][2]      number of tables read so far in the run
//   table_x[k][1], [2] id1 and id2 of table k
//   table_y[k][1]      number of points of table k
//   table_x[k][p+2], table_y[k][p+2]  x and y of point p of table k
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rv {

// The value of a text that is one decimal number and nothing else (sign, digits, point,
// exponent); empty for anything else, including names, expressions, "inf" and "nan".
std::optional<double> parse_plain_number(std::string_view text);

}  // namespace rv

namespace rv::TForm5 {

// Reads the table file at program path `data` for script line i, appending its tables
// after those already counted. Values must be plain numbers; anything else is reported with
// the file, line and value, and ends the reading.
void Read_table(int i, const std::string& data);

}  // namespace rv::TForm5
