/*
 * Carries one read of a mesh file from opening to result and writes what it finds into the model
 * tables. A ReaderRun holds the stack of open files, the first failure and the origin of the
 * elements read. Its constructor makes it the current run, which the free functions look up to
 * apply the rules for repeated nodes and to note elements. Those functions throw LineError for bad
 * records, attempt() turns it into a failure, and finish() checks the nodes that elements name
 * before it closes the files. Runs can nest: the outer one becomes current again when the inner
 * one finishes.
 */
#include "import/deck_reader_run.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "import/deck_sets.h"
#include "import/import_messages.h"
#include "interpreter/words.h"
#include "mesh/node_table.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "selection/named_sets.h"
#include "shell/capacities.h"
#include "shell/file_names.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/model_counts.h"

namespace rv::import {

namespace {

using words::J;
using words::num;

// Steps of the progress bar: 1 MiB read of a 4 MiB file puts it at 2500.
constexpr int kProgressMax = 10000;

ReaderRun* running = nullptr;

}  // namespace

ReaderRun* current_run() { return running; }

// A bar without that panel is left as it is.
void status_text(platform::StatusBar& bar, std::size_t panel, const std::string& cp932) {
  if (bar.Panels.size() > panel) bar.Panels[panel].Text = platform::cp932_to_utf8(cp932);
}

ReaderRun::ReaderRun(std::string status_title) : status_title_(std::move(status_title)) {
  outer_ = running;
  running = this;
  // Slots up to these two counts belong to the model as it was before the read; defined_node(),
  // note_element() and check_element_nodes() tell old from new by them.
  nodes_before_ = std::max(node_count, 0);
  elems_before_ = std::max(elem_count, 0);
  // Emptied so that finish() finds here what was reported during this read and nothing older.
  last_report.clear();
  stop_before_ = ui_stop;
  // The function refers to this run, so finish() has to clear it before the run is gone.
  report_place = [this] { return place(); };
  TForm1::ProgressBar1.Max = kProgressMax;
  TForm1::ProgressBar1.Position = 1;
  TForm1::ProgressBar1.Show();
}

ReaderRun::~ReaderRun() {
  if (!finished_) finish();
  if (running == this) running = outer_;
}

// Two kinds of exception from the body end here as failures: LineError with its own text, and
// std::out_of_range, as a checked at() throws it, as an incomplete record. Others pass on to the
// caller.
void ReaderRun::attempt(const std::function<void()>& body) {
  try {
    if (!deck_sets::tables_ready()) fail("ERROR  The model tables are not allocated", J("エラー　モデルの配列が確保されていません"));
    else body();
  } catch (const deck_text::LineError& e) {
    fail(e);
  } catch (const std::out_of_range&) {
    fail("ERROR  A record is incomplete", J("エラー　レコードが不完全です"));
  }
}

DeckReadResult ReaderRun::run(const std::function<void()>& body) {
  attempt(body);
  return finish();
}

bool ReaderRun::open(const std::string& path, const char* what) {
  // first_path_ is still empty at the first open, so a run that opens several files in turn keeps
  // the title of the first one.
  if (first_path_.empty() && !status_title_.empty()) status_text(TForm1::StatusBar1, 2, status_title_ + TForm2::Aname_A(path));
  files_.clear();
  // Set before the file is opened: with no file on the stack path() answers with it, so a failed
  // open still names the right file.
  first_path_ = path;
  auto file = std::make_unique<DeckLineFile>();
  std::string error;
  if (!file->open(path, &error)) {
    fail("ERROR  The " + std::string(what) + " cannot be read: " + error, J("エラー　ファイルを読めません: ") + error);
    return false;
  }
  // The opening gets a number of its own, by which note_element() tells two openings of one path
  // apart.
  files_.push_back({std::move(file), false, ++openings_});
  return true;
}

// The new file goes on top of the stack and is read before the rest of the file that names it. If
// it cannot be opened the stack is unchanged, so the message points to the line being read in the
// including file.
bool ReaderRun::include(const std::string& path, bool ends_block) {
  auto file = std::make_unique<DeckLineFile>();
  std::string error;
  if (!file->open(path, &error)) {
    fail("ERROR  The include file cannot be read: " + error, J("エラー　インクルードファイルを読めません: ") + error);
    return false;
  }
  files_.push_back({std::move(file), ends_block, ++openings_});
  return true;
}

bool ReaderRun::next(std::string_view& line) {
  while (!failed_ && !files_.empty() && !stopped()) {
    if (files_.back().file->next(line)) return count_line();
    // The end of an included file returns to the file that named it.
    if (files_.size() == 1) return false;
    // Copied before pop_back() destroys the entry. When it is set the caller sees an end here
    // although the outer file may go on; the next call continues there.
    const bool ends_block = files_.back().ends_block;
    files_.pop_back();
    if (ends_block) return false;
  }
  return false;
}

// Copies the line, for a caller that keeps it longer: the view from the other overload is valid
// until the next line is read.
bool ReaderRun::next(std::string& line) {
  std::string_view raw;
  if (!next(raw)) return false;
  line.assign(raw);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  return true;
}

// Needs an open file, as progress() looks at the first one. The stop is asked for afterwards,
// because progress() lets waiting window messages be handled, and one of them may be the Stop
// button.
bool ReaderRun::show_progress() {
  progress();
  return !stopped();
}

// The progress bar shows how far into the first file the read has got.
void ReaderRun::progress() {
  const DeckLineFile& first = *files_.front().file;
  // At least 1, so that an empty file does not divide by zero. The cap in the next statement
  // covers a file that has grown since it was opened.
  const std::uint64_t size = std::max<std::uint64_t>(first.size(), 1);
  TForm1::ProgressBar1.Position = static_cast<int>(std::min<std::uint64_t>(first.bytes_read() * kProgressMax / size, kProgressMax));
  platform::ProcessMessages();
}

std::int64_t ReaderRun::line_number() const { return files_.empty() ? 0 : files_.back().file->line_number(); }

const std::string& ReaderRun::path() const { return files_.empty() ? first_path_ : files_.back().file->path(); }

std::string ReaderRun::place() const {
  const std::int64_t line = line_number();
  return ui_english ? "  (file " + path() + ", line " + num(line) + ")"
                    : J("  (ファイル ") + path() + " " + num(line) + J(" 行目)");
}

// Needs the files still open, since path() and line_number() ask the one on top; finish()
// therefore calls it before it clears them.
void ReaderRun::mark_end() {
  failed_ = true;
  result_.completed = false;
  result_.file = path();
  result_.line = line_number();
}

// For an error whose message has already been reported: the run ends without a second report and
// takes over the last text.
void ReaderRun::end_reported() {
  if (failed_) return;
  mark_end();
  result_.message = last_report;
}

// The first failure stands and later ones are ignored, so that an error following from it does not
// replace the cause in the result.
void ReaderRun::fail(const std::string& english, const std::string& japanese) {
  if (failed_) return;
  mark_end();
  report(english, japanese);
  result_.message = last_report;
}

void ReaderRun::fail(const deck_text::LineError& e) { fail(std::string("ERROR  ") + e.what(), J("エラー　") + e.japanese); }

void ReaderRun::fail_at(const std::string& file, std::int64_t line, const std::string& english, const std::string& japanese) {
  if (failed_) return;
  failed_ = true;
  result_.completed = false;
  result_.file = file;
  result_.line = line;
  // The place to name is not the line being read, so report_place is exchanged for the length of
  // one report. A line below 1 is unknown and left out of the text.
  const std::function<std::string()> saved = report_place;
  report_place = [&] {
    if (line < 1) return ui_english ? "  (file " + file + ")" : J("  (ファイル ") + file + ")";
    return ui_english ? "  (file " + file + ", line " + num(line) + ")" : J("  (ファイル ") + file + " " + num(line) + J(" 行目)");
  };
  report(english, japanese);
  report_place = saved;
  result_.message = last_report;
}

void ReaderRun::note_element(std::int32_t e) {
  if (files_.empty() || e <= elems_before_) return;
  const Open& open = files_.back();
  // Coming back from an include file counts as a change too, so one path can stand in
  // origin_files_ more than once.
  if (open.opening != origin_opening_ || origin_files_.empty()) {
    origin_opening_ = open.opening;
    origin_files_.push_back(open.file->path());
  }
  const auto file = static_cast<std::uint32_t>(origin_files_.size() - 1);
  const auto k = static_cast<std::size_t>(e - elems_before_ - 1);
  const std::int64_t line = open.file->line_number();
  // An element noted again (a reader that went back over its elements) replaces the notes from
  // there on.
  while (!origin_runs_.empty() && origin_runs_.back().first >= k) origin_runs_.pop_back();
  if (!origin_runs_.empty()) {
    OriginRun& run = origin_runs_.back();
    // Shortens a run that reaches past k: with elements 0 to 5 in it and element 3 noted again, 3
    // remain.
    if (run.first + run.count > k) run.count = k - run.first;
    if (run.first + run.count == k && run.file == file) {
      if (run.count == 1 && line >= run.line) run.step = line - run.line;
      if (line == run.line + run.step * static_cast<std::int64_t>(run.count)) {
        ++run.count;
        return;
      }
    }
  }
  origin_runs_.push_back({k, 1, file, line, 0});
}

// k counts the elements of this read from 0. The search relies on runs in ascending order of their
// first element, which note_element() keeps by dropping runs that start at k or later.
ReaderRun::Origin ReaderRun::origin(std::size_t k) const {
  // The last run that starts at k or before.
  const auto after = std::upper_bound(origin_runs_.begin(), origin_runs_.end(), k,
                                      [](std::size_t key, const OriginRun& run) { return key < run.first; });
  if (after == origin_runs_.begin()) return {};
  const OriginRun& run = *(after - 1);
  if (k >= run.first + run.count) return {};
  return {run.file, run.line + run.step * static_cast<std::int64_t>(k - run.first)};
}

std::int64_t ReaderRun::items_ahead(std::int32_t slot) const {
  if (files_.empty()) return slot;
  // Items come about evenly through the first file, as far as it tells (an include file's
  // items are counted as they come).
  const DeckLineFile& first = *files_.front().file;
  const std::uint64_t read = std::max<std::uint64_t>(first.bytes_read(), 1);
  if (read >= first.size()) return slot;
  // Slot 4096 with 1 MiB of 10 MiB read gives 40960.
  return static_cast<std::int64_t>(static_cast<double>(slot) * static_cast<double>(first.size()) / static_cast<double>(read));
}

// Warns at the first repeat; finish() gives the total when there was more than one.
void ReaderRun::note_duplicate_node(std::int64_t label) {
  if (++duplicates_ > 1) return;
  report("WARNING  Node number " + num(label) + " is defined again: the later definition replaces the earlier one",
         J("注意　節点番号 ") + num(label) + J(" が再び定義されています: 後の定義で置き換えます"));
}

// An element of the read that names a node number no line defined (in the model of before or
// in the files read) ends the read, naming the element's file and line and the node.
void ReaderRun::check_element_nodes() {
  // Column 0 is not a node slot, so a table of width 11 has 10 to check. A table without columns
  // gives 0, and no row is looked at.
  const auto width = static_cast<std::int32_t>(std::min<std::size_t>(10, elem_conn.width() == 0 ? 0 : elem_conn.width() - 1));
  const mesh::NodeSlots slot_of;
  // Done after the last line, since an element may come before the nodes it names. The rows hold
  // node numbers, with 0 for an unused slot.
  for (std::int32_t e = elems_before_ + 1; e <= elem_count; ++e) {
    // A row's slots lie side by side (a row table).
    const std::int32_t* const row = width > 0 ? &elem_conn.at(static_cast<std::size_t>(e), 0) : nullptr;
    for (std::int32_t c = 1; c <= width; ++c) {
      const std::int32_t n = row[c];
      if (n == 0 || slot_of(n) != 0) continue;
      const Origin o = origin(static_cast<std::size_t>(e - elems_before_ - 1));
      const std::string file = o.file < origin_files_.size() ? origin_files_[o.file] : first_path_;
      const std::string label = num(elem_rec[e].label);
      fail_at(file, o.line, "ERROR  Element " + label + " names node " + num(n) + ", which no line defines",
              J("エラー　要素 ") + label + J(" の節点 ") + num(n) + J(" はどの行にも定義されていません"));
      return;
    }
  }
}

DeckReadResult ReaderRun::finish() {
  // A further call returns the same result without reporting or closing again.
  if (finished_) return result_;
  finished_ = true;
  if (running == this) running = outer_;
  // A read that failed or was stopped may not have come to its later nodes, so the check would
  // blame elements that are right.
  if (!failed_ && !stopped()) check_element_nodes();
  if (!failed_ && duplicates_ > 1)
    report("WARNING  " + num(duplicates_) + " node numbers were defined more than once: the later definitions were kept",
           J("注意　再定義された節点番号が ") + num(duplicates_) + J(" 個ありました: 後の定義を使いました"));
  if (!failed_ && stopped()) {
    // A full table or the Stop button ended the read.
    mark_end();
    result_.message = last_report.empty() ? "Stopped" + place() : last_report;
  }
  if (!failed_) result_.completed = true;
  if (result_.message.empty() && failed_) result_.message = last_report;
  report_place = nullptr;
  files_.clear();
  TForm1::ProgressBar1.Hide();
  TForm1::ProgressBar1.Position = 1;
  TForm1::show_en();
  return result_;
}

// When pending is true, line already holds a keyword line, as when a block has read one line too
// far to find its own end, and it is dispatched without reading another. The loop ends with the
// input, on a false answer from dispatch(), or on a failure.
void keyword_lines(ReaderRun& run, std::string_view& raw, std::string& line, bool& pending,
                   const std::function<bool(std::string_view)>& comment, const std::function<bool()>& dispatch) {
  for (;;) {
    if (!pending) {
      if (!run.next(raw)) return;
      if (comment(raw)) continue;
      deck_text::compress_into(raw, line);
    }
    // Cleared before dispatch(), so that dispatch() can set it again for the line at which it
    // stopped.
    pending = false;
    platform::ProcessMessages();
    if (!dispatch() || run.failed()) return;
  }
}

// The slot of node `label` when an earlier line defined it: a slot of the model before an
// added read (a clash, refused), or one of this read (the format's rule for a number given
// twice). 0 for a new number.
std::int32_t defined_node(std::int32_t label) {
  const std::int32_t old = mesh::node_slot(label);
  if (old == 0) return 0;
  ReaderRun* run = current_run();
  if (!run) return 0;
  if (old <= run->nodes_before())
    throw deck_text::LineError("Node number " + num(label) + " is already a node of the model: the file's node numbers must "
                               "differ from the model's",
                               J("節点番号 ") + num(label) + J(" は既にモデルの節点です: ファイルの節点番号はモデルの節点番号と重ならないようにしてください"));
  if (run->refuses_duplicate_nodes())
    throw deck_text::LineError("Node number " + num(label) + " is defined twice (node numbers must be unique)",
                               J("節点番号 ") + num(label) + J(" が二度定義されています (節点番号は重複できません)"));
  run->note_duplicate_node(label);
  return old;
}

namespace {

// Node or element slot `slot` is about to be written: a read that is growing into a large
// model tells the tables (expect_model_items), so that the rest of it is written in large
// pages, as a mesh command's nodes and elements are. Asked every 4096 slots with the items the
// read is heading for (ReaderRun::items_ahead); once the tables are told, the asking returns
// at once.
void announce_items(std::int32_t slot) {
  if (slot % 4096 != 0) return;
  const ReaderRun* run = current_run();
  expect_model_items(run ? run->items_ahead(slot) : slot);
}

}  // namespace

// A repeated number keeps its slot and gets the new coordinates. The range of label and the room
// in the table are not tested here, so the caller has to check both first, as append_node() and
// append_mesh_node() do.
std::int32_t put_node(std::int32_t label, double x, double y, double z) {
  if (const std::int32_t old = defined_node(label)) {
    node_xyz.at(static_cast<std::size_t>(old), 1) = x;
    node_xyz.at(static_cast<std::size_t>(old), 2) = y;
    node_xyz.at(static_cast<std::size_t>(old), 3) = z;
    return old;
  }
  const std::int32_t s = ++node_count;
  announce_items(s);
  // Slot to number and number to slot are written together, so that the two tables agree.
  node_label[s] = label;
  node_index_of_label[static_cast<std::size_t>(label)] = s;
  node_xyz.at(static_cast<std::size_t>(s), 1) = x;
  node_xyz.at(static_cast<std::size_t>(s), 2) = y;
  node_xyz.at(static_cast<std::size_t>(s), 3) = z;
  return s;
}

// The entries of `slots` are node numbers. Those beyond the table's width are dropped, and places
// without an entry are set to 0, so nothing from earlier use of the row remains.
std::int32_t put_element(std::int32_t label, std::span<const std::int32_t> slots) {
  const std::int32_t e = ++elem_count;
  announce_items(e);
  const std::size_t width = std::min<std::size_t>(10, elem_conn.width() - 1);
  // A row's slots lie side by side (a row table); the first one checks the row.
  std::int32_t* const row = &elem_conn.at(static_cast<std::size_t>(e), 1) - 1;
  for (std::size_t c = 1; c <= width; ++c) row[c] = c <= slots.size() ? slots[c - 1] : 0;
  elem_rec[static_cast<std::size_t>(e)] = {1, 1, 1, 1, label};
  // Has to happen while the run still stands at the element's line, since that line number is what
  // gets noted.
  if (ReaderRun* run = current_run()) run->note_element(e);
  return e;
}

void require_element_nodes(std::int64_t label, int found, int expected, std::string_view type) {
  // An expected count of 0 or less switches the test off, and surplus nodes are accepted.
  if (expected <= 0 || found >= expected) return;
  const std::string of_type = type.empty() ? std::string() : " of type " + std::string(type);
  const std::string type_ja = type.empty() ? std::string() : J(" (タイプ ") + std::string(type) + ")";
  throw deck_text::LineError("Element " + num(label) + of_type + " has " + num(found) + " of its " + num(expected) +
                                 " nodes: the record ends before its last node",
                             J("要素 ") + num(label) + type_ja + J(" の節点は ") + num(expected) + J(" 個のうち ") + num(found) +
                                 J(" 個です: 最後の節点の前でレコードが終わっています"));
}

// A number below 1 throws, while a number at or over the limit or a full table sets ui_stop and
// returns false. When ui_stop is set already, no second message is given.
bool append_node(std::int64_t label, double x, double y, double z, bool only_interactive) {
  if (label < 1)
    throw deck_text::LineError("Node number " + num(label) + " is not valid: node numbers begin at 1",
                               J("節点番号 ") + num(label) + J(" は無効です: 節点番号は 1 から始まります"));
  const bool label_ok = label < cap_node_label;
  const bool room = node_count < mesh::last_node_slot();
  if (!label_ok || !room) {
    if (!ui_stop) {
      std::string en, jp;
      if (!label_ok) {
        en += "Num. of Node Exceed limutation " + num(cap_node_label);
        jp += J("節点番号が上限超です 上限= ") + num(cap_node_label);
      }
      if (!room) {
        en += "Num. of Node Exceed limutation " + num(cap_count);
        jp += J("節点数が上限超です 　上限= ") + num(cap_count);
      }
      report(en, jp, only_interactive);
    }
    ui_stop = 1;
    return false;
  }
  put_node(static_cast<std::int32_t>(label), x, y, z);
  return true;
}

std::int32_t append_element(std::int64_t label, std::span<const std::int32_t> slots) {
  if (label < 1)
    throw deck_text::LineError("Element number " + num(label) + " is not valid: element numbers begin at 1",
                               J("要素番号 ") + num(label) + J(" は無効です: 要素番号は 1 から始まります"));
  // The largest element number allowed is the magnitude of cap_face, itself included, whereas node
  // numbers must stay below cap_node_label.
  const std::int32_t label_limit = std::abs(cap_face);
  if (elem_count >= mesh::last_elem_slot() || label > label_limit) {
    if (!ui_stop) {
      if (label > label_limit) {
        const std::string text = J("エラー　要素番号が　上限 ") + num(label_limit) + J(" を超えました");
        report("ERROR  Element number " + num(label) + " exceeds the limit " + num(label_limit), text);
      } else {
        report("Number of elements exceed limitation " + num(cap_count),
               J("要素総数が　上限 ") + num(cap_count) + J(" を超えました　　　要素読込中･･･"));
      }
    }
    ui_stop = 1;
    return 0;
  }
  return put_element(static_cast<std::int32_t>(label), slots);
}

// Unlike append_node(), it returns false on a full table without a message and without setting
// ui_stop, which leaves the report to the caller. A number out of range throws in node_number().
bool append_mesh_node(std::int64_t label, double x, double y, double z) {
  const std::int32_t n = node_number(label);
  if (node_count >= mesh::last_node_slot()) return false;
  put_node(n, x, y, z);
  return true;
}

std::int32_t append_mesh_element(std::int64_t label) {
  if (label < 1 || label > std::abs(cap_face))
    throw deck_text::LineError("Element number " + num(label) + " is outside 1 .. " + num(std::abs(cap_face)),
                               J("要素番号 ") + num(label) + J(" が 1 .. ") + num(std::abs(cap_face)) + J(" の範囲外です"));
  if (elem_count >= mesh::last_elem_slot()) return 0;
  // The row starts without nodes; the caller fills them in through the slot returned. A result of
  // 0 means a full table.
  return put_element(static_cast<std::int32_t>(label), {});
}

std::int32_t node_number(std::int64_t label) {
  if (label < 1 || label >= cap_node_label)
    throw deck_text::LineError("Node number " + num(label) + " is outside 1 .. " + num(cap_node_label - 1),
                               J("節点番号 ") + num(label) + J(" が 1 .. ") + num(cap_node_label - 1) + J(" の範囲外です"));
  return static_cast<std::int32_t>(label);
}

// The caller passes the name in lower case already. The kind must match too, so a node set and an
// element set may share a name.
int named_set_of(const std::string& lower_name, int kind) {
  for (std::int32_t s = 1; s <= set_count && static_cast<std::size_t>(s) < set_name.size(); ++s)
    if (set_kind[static_cast<std::size_t>(s)] == kind && words::lower(set_name[static_cast<std::size_t>(s)]) == lower_name)
      return s;
  return 0;
}

int new_named_set(const std::string& name, int kind) {
  // Gives 0 without a message when no set is left; append_named_set() adds the report and the
  // stop.
  if (set_count >= cap_set) return 0;
  const int s = ++set_count;
  set_kind[static_cast<std::size_t>(s)] = kind;
  set_name[static_cast<std::size_t>(s)] = name;
  // The new set must start empty, whatever its column held before.
  deck_sets::clear_set_column(s);
  TForm1::Combo_NE.Items.push_back(deck_sets::item_text(name));
  return s;
}

int append_named_set(const std::string& name, int kind) {
  if (const int s = new_named_set(name, kind)) return s;
  if (!ui_stop)
    limit_message("ERROR EXCEED LIMITATION LIMITATIO=" + num(cap_set),
                  J("エラー　節点・要素セットが　上限を超えています。  上限=") + num(cap_set));
  ui_stop = 1;
  return 0;
}

// Rows and sets out of range are ignored, so the slot 0 of an unknown number adds nothing.
void add_member(int s, std::int32_t row) {
  if (s >= 1 && row >= 1 && static_cast<std::size_t>(row) < set_member.rows() &&
      static_cast<std::size_t>(s) < set_member.width())
    set_member.at(static_cast<std::size_t>(row), static_cast<std::size_t>(s)) = 1;
}

std::int32_t node_slot_of(std::int64_t label) { return mesh::node_slot(label); }
std::int32_t elem_slot_of(std::int64_t label) {
  // The index is built anew when the element count has changed since it was made, which keeps a
  // series of lookups from rebuilding it.
  if (deck_sets::elem_index_built_for != elem_count) deck_sets::build_elem_label_index();
  const std::int32_t e = deck_sets::elem_index(label);
  // The label is compared again, so an index entry that no longer fits the record gives 0 and not
  // a wrong element.
  return e >= 1 && elem_rec[e].label == label ? e : 0;
}
std::int32_t node_number_at(std::int32_t s) { return node_label[s]; }
std::int32_t elem_number_at(std::int32_t e) { return elem_rec[e].label; }
std::int32_t node_total() { return node_count; }
std::int32_t elem_total() { return elem_count; }

}  // namespace rv::import
