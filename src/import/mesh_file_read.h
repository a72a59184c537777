// What the line-by-line readers of foreign mesh files share: the file being read and its line
// number, reports that name them, a line that cannot be taken ending the read there, and how
// the read ended. The model keeps what was read before the read ended.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "import/abaqus_deck_reader.h"
#include "import/deck_lines.h"

namespace rv::import {

class MeshFileRead {
 public:
  MeshFileRead();
  ~MeshFileRead();
  MeshFileRead(const MeshFileRead&) = delete;
  MeshFileRead& operator=(const MeshFileRead&) = delete;

  // Opens a file of the read (it becomes the file lines are read from and reports name); false
  // when it cannot be read, which ends the read with a message.
  bool open(const std::string& path);
  // The next line of the open file; false at its end. Every few thousand lines the progress
  // bar moves and pending window messages run.
  bool next(std::string_view& line);
  // Ends the read with a message naming the file and line.
  void fail(const std::string& english, const std::string& japanese);
  // Ends the read: a message already reported (the last report) says why.
  void end_reported();
  bool failed() const { return failed_; }

  // Runs the read; a line the reader refuses (deck_text::LineError, a number field that is
  // not a number included) ends it with a message naming the file, the line and the field.
  DeckReadResult run(const std::function<void()>& body);

  // "  (file F, line N)".
  std::string place() const;

 private:
  std::unique_ptr<DeckLineFile> file_;
  std::string path_;
  std::int64_t lines_ = 0;
  bool failed_ = false;
  DeckReadResult result_;
};

// Appends node `label` at (x, y, z) and enters it in node_index_of_label; a number outside
// 1 .. cap_node_label - 1 is refused (deck_text::LineError). False when the table is full.
bool append_mesh_node(std::int64_t label, double x, double y, double z);
// Appends an element with the label, empty node slots and property, material and type 1;
// a label outside 1 .. |cap_face| is refused. Its slot, or 0 when the table is full.
std::int32_t append_mesh_element(std::int64_t label);
// A node number of an element line: refused when outside 1 .. cap_node_label - 1.
std::int32_t node_number(std::int64_t label);

// The blank- and tab-separated values of a line, in order.
void split_blanks(std::string_view line, std::vector<std::string_view>& out);

}  // namespace rv::import
