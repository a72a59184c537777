// The reader of the companion design program's ".qui" files: fixed-column text, read line by
// line into the companion tables (companion_tables.h). Every count of a file is checked
// against the tables before a row is written, and every column is read within its line; a
// read that fails leaves the data marked unusable and not loaded.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rv::hx {

// How a full read ended.
enum class ReadEnd {
  Complete,     // every part read: the data are loaded
  Incomplete,   // header shorter than 111 or 151 characters
  Compressed,   // data version below -1
  NoMesh,       // the file ends before its mesh
  BadPassLine,  // the pass line's counts are not digits where they must be
  Malformed,    // a count beyond the tables, a missing line or a point outside the mesh
  BadNumber,    // a field that is no number
};

struct ReadOutcome {
  ReadEnd end = ReadEnd::Malformed;
  std::string message;  // program text of the refusal; empty when none is shown
};

// The full read of the lines of a design file (CP932, without line ends) named `name`: clears
// every companion table, reads, and runs the closing steps. The caller has checked the edition
// switch; hx_data_loaded is 1 exactly after a complete read.
ReadOutcome read_design_lines(const std::vector<std::string>& lines, const std::string& name);

// The length-only read: the heat-exchanger length of line 25 and the two combustion-region
// bounds of line 77; nullopt when the file holds no such numbers.
struct DesignLength {
  double length = 0, region_1 = 0, region_2 = 0;
};
std::optional<DesignLength> read_design_length(const std::vector<std::string>& lines);

// The refusal text of a malformed or unsupported file.
std::string malformed_data_message();

// The number of table lines of a file of data version v.
int table_lines_of_version(double v);

// Values the last length-only read kept for the caller (the two region bounds).
extern DesignLength last_length_read;

}  // namespace rv::hx

namespace rv::TForm1 {

// The reader: with `dnaga_nomi` false the full read of `pname` (returns 0); with it true the
// length-only read (returns the length). Acts only while the edition switch is on and the
// file exists with a name ending in ".qui".
double Read_Qb_data(const std::string& pname, bool dnaga_nomi);

}  // namespace rv::TForm1

namespace rv::TForm2 {
// Clears rows 1 to 80 of the line table, their line kinds, the mesh counts and pipe codes.
void para_init();
}  // namespace rv::TForm2
