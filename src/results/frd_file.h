// The CalculiX result file (.frd, ASCII form) read into staging tables in one pass: nodes,
// elements, where each load step starts, and the values of the blocks read (the last step of
// the file, or one chosen step). Nothing of the program's model or result tables is written
// here: a file that is refused leaves them as they were, and the caller puts an accepted read
// in place.
//
// Lines are recognised by their length and by texts at fixed 1-based columns; node and
// element numbers are the last 7 characters of 10-character fields, values 12-character
// fields. Every number that would index a table is checked against that table's size.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/memory_pages.h"
#include "shell/zeroed_vector.h"

namespace rv::results {

// One element record of the element block: its number, the type text of its header record
// (columns 17-18), and where its node numbers (a of the first record, n with the
// continuation) start in FrdRead::element_nodes. Plain data, so that the table of a large
// block takes its memory as it is written (a record is written whole when read).
struct FrdElement {
  std::int32_t label;
  std::array<char, 2> type;
  std::int32_t first_count;  // a: nodes of the first connectivity record
  std::int32_t count;        // n = a + b
  std::uint64_t first_node;
};

// Where a load step begins: its first "CL" header line (number counting from 1) and the
// byte offset of that line.
struct FrdStepStart {
  std::int64_t line = 0;
  std::uint64_t offset = 0;
};

// One kind's values, `per_row` a row; made when the first value of that kind is read and
// kept, with the room it has, for the next read.
struct FrdValueTable {
  std::unique_ptr<double[]> v;
  std::size_t rows = 0;  // rows the table has room for
  double& operator[](std::size_t i) { return v[i]; }
  double operator[](std::size_t i) const { return v[i]; }
};

// Values of the result blocks, by node row (the model's node slot), rows 1 .. rows.
// mask bit 0..2: UX..UZ, bit 3: temperature, bit 4..9: stress components 1..6 were written.
// Entries whose mask bit is clear hold no value (the tables are not cleared: a table of a
// million rows is touched once, by the values themselves, and its memory serves the next
// read as well).
struct FrdValues {
  FrdValueTable disp;    // 3 per row
  FrdValueTable temp;    // 1 per row
  FrdValueTable stress;  // 6 per row
  std::vector<std::uint16_t> mask;
  void size_for(std::int32_t rows);
  void make_room(int per_row, FrdValueTable& kind);
};

// The tables of a large file take their memory in large pages, page by page as the rows are
// written: the rows of a large block are written by several threads side by side, and a first
// read in a program run pays for its new memory there, not in making the tables.
struct FrdRead {
  // Model (full read only): slots 1 .. node_count; entry 0 unused.
  large_vector<std::int32_t> node_label;
  large_vector<std::array<double, 3>> node_xyz;
  std::int32_t node_count = 0;
  std::int32_t largest_label = 0;
  large_vector<FrdElement> elements;
  large_vector<std::int32_t> element_nodes;  // the node numbers of all elements, in order
  // Node k (1-based) of element e.
  std::int32_t node_of(const FrdElement& e, int k) const {
    return element_nodes[static_cast<std::size_t>(e.first_node) + static_cast<std::size_t>(k - 1)];
  }
  bool element_block_read = false;
  // Steps found (full read): step k starts at steps[k - 1].
  std::vector<FrdStepStart> steps;
  std::int32_t step_count = 0;
  bool marker_seen = false;  // a "PSTEP"/"PMODE" line was met
  bool any_temp = false, any_stress = false, any_disp = false;
  bool split_shell = false;  // a 20-node record (an expanded shell) was read
  std::int64_t nan_lines = 0;  // data lines whose values were "NaN" (not taken)
  FrdValues values;
  large_vector<std::int32_t> slot_of_label;  // node number -> slot of this file's nodes
  // Told the record count that the header of the node block (nodes true) or of the element
  // block announces, before its records are read, so that a caller can make room for a model
  // of that size beside the read. Kept by restart().
  std::function<void(bool nodes, std::int32_t count)> on_block_size;
  // Empties the read for the next one; the tables keep their memory, so reading a file of
  // the same size again touches no new memory.
  void restart();
};

// What made a read fail: the line (0 when none), the text found there, and the message in
// both languages (UTF-8) naming the file, the line and the value.
struct FrdError {
  std::int64_t line = 0;
  std::string value;
  std::string english, japanese;
};

// What the read shows in the windows as it goes (the progress bar, the step reached in the
// process bar), kept instead by a read that runs on a thread of its own: the last of each,
// for the caller to show once the read is done.
struct FrdFeedback {
  bool progress_started = false;
  int progress = 0;         // the progress bar's last position
  std::string step_status;  // the process bar's last step text; empty when no step was met
};

// The full read: nodes, elements and every step; the values of the last step stay in
// read.values (rows are the file's node slots). False with *error on a refusal. `read` is
// restarted first; a caller that keeps it between reads saves the memory work.
// With `quiet`, the read touches no window, runs no window messages and tells no block size
// (read.on_block_size is not called): it may run on a thread of its own while the program
// goes on, and *quiet keeps what it would have shown.
bool read_frd_file(const std::string& path, FrdRead& read, FrdError& error, FrdFeedback* quiet = nullptr);

// The node count that the node block's header announces when it lies in the first lines of
// the file (where the solver writes it), 0 otherwise: read from the file's first few
// kilobytes only, so that a caller can make room for the model before the file is parsed.
std::int32_t announced_node_count(const std::string& path);

// Shows what a quiet read kept, as the read itself would have shown it.
void show_frd_feedback(const FrdFeedback& feedback);

// Reads only step `step` (>= 1) from its stored start, with data rows found through
// `row_of_label` (indexed by node number, size row_count_labels) and at most `node_count`
// data lines a block; values go to `values` sized for `rows` rows.
struct FrdStepRequest {
  std::int32_t step = 1;
  FrdStepStart start;
  const std::int32_t* row_of_label = nullptr;
  std::size_t labels = 0;
  std::int32_t node_count = 0;
  std::int32_t rows = 0;
};
bool read_frd_step(const std::string& path, const FrdStepRequest& request, FrdValues& values,
                   FrdError& error);

// Node number of the step-marker line ("PSTEP"/"PMODE" in columns 6-10): see define_step_cal.

}  // namespace rv::results
