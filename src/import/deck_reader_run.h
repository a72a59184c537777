// The frame every line reader of a deck or mesh file runs in: the files of the read opened
// line by line (include files on a stack over the file that names them), progress and pending
// window messages, reports that name the file and line, the end of a read on a bad line, a full
// table or the Stop button, and the appends of nodes, elements and named sets with their
// capacity checks. The checks every format shares run here too: a node number defined twice
// (by the format's rule), a node number of the model defined again by an added file, and, once
// the files are read, an element naming a node that no line defined. The callers stage the
// read (import/model_stage.h), so that a read that ended early leaves the model as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/abaqus_deck_reader.h"
#include "import/deck_lines.h"
#include "import/deck_text.h"
#include "platform/widgets.h"
#include "shell/ui_flags.h"
#include "shell/zeroed_vector.h"

namespace rv::import {

// Sets panel `panel` of a status bar to a CP932 text (a bar with fewer panels is left alone).
void status_text(platform::StatusBar& bar, std::size_t panel, const std::string& cp932);

class ReaderRun {
 public:
  // status_title (CP932), when not empty, goes into panel 2 of the status bar before the name
  // of the first file opened.
  explicit ReaderRun(std::string status_title = {});
  ~ReaderRun();
  ReaderRun(const ReaderRun&) = delete;
  ReaderRun& operator=(const ReaderRun&) = delete;

  // Runs the read: a model without allocated tables ends it at once, and a line the reader
  // refuses (deck_text::LineError, a number field that is not a number included) or a record
  // cut short ends it with a message naming the file, the line and the field. Then finish().
  DeckReadResult run(const std::function<void()>& body);
  // run() without the finish: for readers that still have reports to make while the place of
  // the read is known.
  void attempt(const std::function<void()>& body);

  // Opens the file lines are read from (in place of any file of the read before); false when
  // it cannot be read, which ends the read with a message. `what` names the file in English
  // ("file", "deck", "mesh file").
  bool open(const std::string& path, const char* what = "file");
  // Opens an include file: lines come from it until its end, then from the file that named it.
  // ends_block: its end also ends the block it holds (next() gives false once). False when it
  // cannot be read, which ends the read with a message.
  bool include(const std::string& path, bool ends_block);
  // Files open: 1 while the first file is read, more inside include files.
  std::size_t depth() const { return files_.size(); }

  // The next line (valid until the next call); false at the end of the file, once the read
  // has ended, or once the Stop button (ui_stop) was pressed during the read. Every thousand
  // lines the progress bar moves and pending window messages run.
  bool next(std::string_view& line);
  // The next line, copied.
  bool next(std::string& line);
  // For a block reader that reads lines in place in the buffer of their file (see
  // DeckLineFile::unread_begin): the file the next line comes from, or null where next() is
  // to give it (the read has ended or was stopped, no file is open).
  DeckLineFile* line_file() { return !failed_ && !files_.empty() && !stopped() ? files_.back().file.get() : nullptr; }
  // Counts a line taken in place (DeckLineFile::take_line) as next() counts the lines it
  // gives, moving the progress bar and running pending window messages every thousand lines;
  // false when the Stop button was pressed meanwhile: then next() would have given false, and
  // the line is not used.
  bool count_line() { return ++lines_ % kProgressEvery != 1 || show_progress(); }
  std::int64_t line_number() const;
  // The file lines are read from.
  const std::string& path() const;
  // "  (file F, line N)": where the read has got to.
  std::string place() const;

  // Ends the read with a report naming the file and line.
  void fail(const std::string& english, const std::string& japanese);
  // Ends the read on a line the reader cannot take.
  void fail(const deck_text::LineError& e);
  // Ends the read: a message already reported (the last report) says why.
  void end_reported();
  bool failed() const { return failed_; }
  // Whether the Stop button or a full table (ui_stop) ended the read.
  bool stopped() const { return ui_stop && !stop_before_; }
  // Closes the files, hides the progress bar and says how the read ended. A read that got to
  // its end is refused when one of its elements names a node that no line defined.
  DeckReadResult finish();

  // A node number defined a second time in the read ends it (Nastran's rule); otherwise the
  // later definition replaces the earlier one with a warning naming the line.
  void refuse_duplicate_nodes() { refuse_duplicates_ = true; }
  bool refuses_duplicate_nodes() const { return refuse_duplicates_; }
  // Nodes and elements of the model before the read (the slots the read does not own).
  std::int32_t nodes_before() const { return nodes_before_; }
  // The file and line element slot e was read from (put_element notes it).
  void note_element(std::int32_t e);
  // The nodes (elements) the read is heading for when slot `slot` is the last one written:
  // slot as many again for each part of the first file as long as the part read.
  std::int64_t items_ahead(std::int32_t slot) const;
  // A later definition of node `label` replaced an earlier one of this read.
  void note_duplicate_node(std::int64_t label);

 private:
  static constexpr std::int64_t kProgressEvery = 1000;
  void mark_end();
  void progress();
  // progress(); false when the read was stopped meanwhile.
  bool show_progress();
  void check_element_nodes();
  // Ends the read with a report naming file and line (not the place reached).
  void fail_at(const std::string& file, std::int64_t line, const std::string& english, const std::string& japanese);
  struct Open {
    std::unique_ptr<DeckLineFile> file;
    bool ends_block = false;
    std::uint64_t opening = 0;  // files opened in the read up to this one
  };
  std::string status_title_;
  std::vector<Open> files_;
  std::string first_path_;
  std::int64_t lines_ = 0;
  DeckReadResult result_;
  bool failed_ = false;
  bool finished_ = false;
  std::int32_t stop_before_ = 0;
  ReaderRun* outer_ = nullptr;  // the read this one runs inside, if any
  std::int32_t nodes_before_ = 0, elems_before_ = 0;
  bool refuse_duplicates_ = false;
  std::int64_t duplicates_ = 0;
  // Where each element of the read came from: an index into origin_files_ and a line (zero:
  // not noted).
  struct Origin {
    std::uint32_t file = 0;
    std::int64_t line = 0;
  };
  Origin origin(std::size_t k) const;
  // The origins of the elements of the read, k from 0 (element elems_before_ + 1 + k), as runs
  // of elements of one file whose lines lie `step` lines apart: a deck of an element a line
  // (or of three lines an element) is one run however many elements it has.
  struct OriginRun {
    std::size_t first = 0, count = 0;
    std::uint32_t file = 0;
    std::int64_t line = 0, step = 0;
  };
  std::vector<OriginRun> origin_runs_;
  std::vector<std::string> origin_files_;
  // The file of the last element noted, by the number of its opening (open, include).
  std::uint64_t origin_opening_ = 0;
  std::uint64_t openings_ = 0;
};

// The read running now, or null.
ReaderRun* current_run();

// The keyword loop of a deck whose blocks begin at keyword lines: each line that is not a
// comment, compressed into `line`, goes to `dispatch` (pending window messages run first),
// except that a block that stopped at a keyword line leaves it in `line` with `pending` set.
// Ends at the end of the file, at a dispatch that returns false, or when the read has ended.
void keyword_lines(ReaderRun& run, std::string_view& raw, std::string& line, bool& pending,
                   const std::function<bool(std::string_view)>& comment, const std::function<bool()>& dispatch);

// Writes node `label` (already checked) at (x, y, z) into the next node slot and enters it in
// node_index_of_label; returns the slot. A number the read defined before keeps its slot and
// takes the new coordinates (with a warning), or ends the read where the format refuses it; a
// number of the model an added file defines again ends the read (deck_text::LineError).
std::int32_t put_node(std::int32_t label, double x, double y, double z);
// Writes an element (already checked) into the next element slot: the node numbers of `slots`
// (slot 1 first, at most ten, the rest 0), property, material and type 1 and the label.
std::int32_t put_element(std::int32_t label, std::span<const std::int32_t> slots);

// Keyword decks: appends node `label` at (x, y, z); false (reported, ui_stop set) when the
// number or the table is past its limit. only_interactive: the report is a message box only in
// a program started without command-line arguments.
bool append_node(std::int64_t label, double x, double y, double z, bool only_interactive = false);

// Keyword decks: appends an element with the node numbers of `slots`; returns its slot, or 0
// (reported, ui_stop set) when the table is full or the label is past |cap_face|.
std::int32_t append_element(std::int64_t label, std::span<const std::int32_t> slots);

// Mesh files: appends node `label`; a number outside 1 .. cap_node_label - 1 is refused
// (deck_text::LineError). False when the table is full (the reader reports it).
bool append_mesh_node(std::int64_t label, double x, double y, double z);
// Mesh files: appends an element with the label, empty node slots and property, material and
// type 1; a label outside 1 .. |cap_face| is refused. Its slot, or 0 when the table is full.
std::int32_t append_mesh_element(std::int64_t label);
// A node number of an element line: refused when outside 1 .. cap_node_label - 1.
std::int32_t node_number(std::int64_t label);

// An element record that ended before all its nodes: refused naming the element, the nodes
// found and the nodes its type has (deck_text::LineError), where the format gives the count.
void require_element_nodes(std::int64_t label, int found, int expected, std::string_view type = {});

// A new named set of kind 1 (nodes) or 2 (elements) with no members, listed in Combo_NE;
// 0 when the set table is full: then the read ends with the message of a full table (no set
// is overwritten).
int append_named_set(const std::string& name, int kind);
// The set of that kind whose name (lower case) is `lower_name`, or 0.
int named_set_of(const std::string& lower_name, int kind);
// A new named set as append_named_set, without a message when the table is full.
int new_named_set(const std::string& name, int kind);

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
