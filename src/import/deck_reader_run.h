// The frame every line reader of a deck or mesh file runs in: the file opened line by line,
// progress and pending window messages, reports that name the file and line, the end of a
// read on a bad line, a full table or the Stop button, and the appends of nodes, elements and
// named sets with their capacity checks. What was read before a read ended stays.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "import/abaqus_deck_reader.h"
#include "import/deck_lines.h"
#include "import/deck_text.h"

namespace rv::import {

// Whether the model tables are allocated for the capacities the readers check against.
bool model_tables_ready();

class ReaderRun {
 public:
  // status_title (CP932) goes into panel 2 of the status bar before the file name.
  ReaderRun(std::string path, const std::string& status_title);
  ~ReaderRun();
  ReaderRun(const ReaderRun&) = delete;
  ReaderRun& operator=(const ReaderRun&) = delete;

  // Checks the tables and opens the file; false (reported) when the read cannot start.
  bool open();
  // The next line (valid until the next call); false at the end of the file or once ui_stop
  // is set.
  bool next(std::string_view& line);
  std::int64_t line_number() const { return file_.line_number(); }
  const std::string& path() const { return path_; }

  // Ends the read with a report naming the file and line.
  void fail(const std::string& english, const std::string& japanese);
  // Ends the read on a line the reader cannot take.
  void fail(const deck_text::LineError& e);
  bool failed() const { return failed_; }
  // Closes the file, hides the progress bar and says how the read ended.
  DeckReadResult finish();

 private:
  std::string place() const;
  void mark_end();
  std::string path_;
  DeckLineFile file_;
  DeckReadResult result_;
  bool failed_ = false;
  bool finished_ = false;
  std::int32_t stop_before_ = 0;
};

// Appends node `label` at (x, y, z) and enters it in node_index_of_label; false (reported,
// ui_stop set) when the number or the table is past its limit.
bool append_node(std::int64_t label, double x, double y, double z);

// Appends an element with the node numbers of `slots` (slot 1 first, at most ten), property,
// material and type 1 and the label; returns its slot, or 0 (reported, ui_stop set) when the
// table is full or the label is past |cap_face|.
std::int32_t append_element(std::int64_t label, std::span<const std::int32_t> slots);

// A new named set of kind 1 (nodes) or 2 (elements) with no members, listed in Combo_NE;
// 0 when the set table is full: then the read ends with the message of a full table (no set
// is overwritten).
int append_named_set(const std::string& name, int kind);

// Makes row `row` (node or element slot) a member of set s.
void add_member(int s, std::int32_t row);

// Calls f with the slot of every node (element) whose number lies in lo .. hi: by number when
// the range is shorter than the table, else by a pass over the table, so a range of any size
// costs no more than one pass.
template <class F>
void for_nodes_numbered(std::int64_t lo, std::int64_t hi, F f);
template <class F>
void for_elements_numbered(std::int64_t lo, std::int64_t hi, F f);

std::int32_t node_slot_of(std::int64_t label);
std::int32_t elem_slot_of(std::int64_t label);
std::int32_t node_number_at(std::int32_t s);
std::int32_t elem_number_at(std::int32_t e);
std::int32_t node_total();
std::int32_t elem_total();

template <class F>
void for_nodes_numbered(std::int64_t lo, std::int64_t hi, F f) {
  if (hi < lo) return;
  if (hi - lo < node_total()) {
    for (std::int64_t n = lo; n <= hi; ++n)
      if (const std::int32_t s = node_slot_of(n)) f(s);
    return;
  }
  for (std::int32_t s = 1; s <= node_total(); ++s)
    if (node_number_at(s) >= lo && node_number_at(s) <= hi) f(s);
}

template <class F>
void for_elements_numbered(std::int64_t lo, std::int64_t hi, F f) {
  if (hi < lo) return;
  if (hi - lo < elem_total()) {
    for (std::int64_t n = lo; n <= hi; ++n)
      if (const std::int32_t e = elem_slot_of(n)) f(e);
    return;
  }
  for (std::int32_t e = 1; e <= elem_total(); ++e)
    if (elem_number_at(e) >= lo && elem_number_at(e) <= hi) f(e);
}

}  // namespace rv::import
