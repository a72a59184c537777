// Marc results: the formatted post file (".t19") read block by block into staging tables
// (nodes, elements, header integers, the displacements of the last step and the element
// values of the last step averaged onto the corner nodes), then put in place; a chosen load
// step is read again from where it begins in the file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rv::results {

// Where a load step begins in the file: line number (from 1) and byte offset of that line.
struct MarcStepStart {
  std::int64_t line = 0;
  std::uint64_t offset = 0;
};

struct MarcRead {
  std::vector<std::int32_t> node_label;          // slots 1 .. node_count (entry 0 unused)
  std::vector<std::array<double, 3>> node_xyz;
  std::int32_t node_count = 0;
  struct Element {
    std::int32_t label = 0, type = 0;
    std::vector<std::int32_t> nodes;  // node numbers in slot order
  };
  std::vector<Element> elements;
  std::vector<std::int64_t> header;  // H[0] the field width, H[1..] the header integers
  // Values by node row 1 .. node_count: displacements (3 a row) and element values
  // (values_per_point a row); rows a step did not reach keep what an earlier step gave.
  std::vector<double> disp;
  std::vector<std::uint8_t> disp_set;
  std::vector<double> stress;
  std::vector<std::int32_t> stress_count;
  int values_per_point = 0;
  bool any_disp = false, any_stress = false;
  std::vector<MarcStepStart> steps;  // step k starts at steps[k - 1]
  std::int32_t disp_steps = 0, stress_steps = 0;
  std::string english, japanese;  // why the read was refused
};

// Reads the whole file; false with read.english / read.japanese on a refusal.
bool read_marc_file(const std::string& path, MarcRead& read);

// Reads step `step` (>= 1) from `start` into read.disp / read.stress, whose rows are the slots
// of the model (read.node_label, read.elements and read.header as the first read left them).
bool read_marc_step(const std::string& path, int step, const MarcStepStart& start, MarcRead& read);

}  // namespace rv::results

namespace rv::TForm1 {

// step -1: first read of path_data_file (model, every step, the step list); k >= 1: reads
// load step k again into the result tables. False when the file was refused: the model and
// the tables are then as they were.
bool Read_Result_Marc(int step);

}  // namespace rv::TForm1

namespace rv::results {

// Values per integration point of the Marc result loaded last (its element quantities).
int marc_values_per_point();

}  // namespace rv::results

namespace rv::TForm11 {

// The step choice of the post panel for Marc results: reads step j again (unless it is the
// one loaded) and rebuilds the item list.
void data_set_Iter_Marc(int j);

// Display values of Marc results: element values only (node values are refused with a
// message); the item's last digit names the element quantity.
void Marc_set();
void Marc_set_elem();

}  // namespace rv::TForm11
