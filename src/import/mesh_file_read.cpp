/*
 * Carries one read of a foreign mesh file from opening to result. A reader constructs the object,
 * then does its open and next calls in the body given to run, which turns a refused line into a
 * recorded failure. The append functions fill the global node and element tables, whose slots
 * start at 1, and throw before changing a count when a label is out of range.
 */
#include "import/mesh_file_read.h"

#include <algorithm>
#include <cstdlib>

#include "import/deck_sets.h"
#include "import/deck_text.h"
#include "import/import_messages.h"
#include "interpreter/words.h"
#include "mesh/node_table.h"
#include "platform/application.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/model_counts.h"

namespace rv::import {

namespace {

using words::J;
using words::num;

constexpr std::int64_t kProgressEvery = 10000;
constexpr int kProgressMax = 100000;

}  // namespace

MeshFileRead::MeshFileRead() {
  // Cleared so that end_reported cannot pick up the message of an earlier read.
  last_report.clear();
  // The callback holds this object's address, so the destructor must clear it; a copy would leave
  // it pointing at the wrong object.
  report_place = [this] { return place(); };
  TForm1::ProgressBar1.Max = kProgressMax;
  TForm1::ProgressBar1.Position = 1;
  TForm1::ProgressBar1.Show();
}

MeshFileRead::~MeshFileRead() {
  report_place = nullptr;
  TForm1::ProgressBar1.Hide();
  TForm1::ProgressBar1.Position = 1;
  TForm1::show_en();
}

bool MeshFileRead::open(const std::string& path) {
  path_ = path;
  file_ = std::make_unique<DeckLineFile>();
  std::string error;
  if (file_->open(path, &error)) return true;
  file_.reset();
  fail("ERROR  The file cannot be read: " + error, J("エラー　ファイルを読めません: ") + error);
  return false;
}

bool MeshFileRead::next(std::string_view& line) {
  if (!file_ || !file_->next(line)) return false;
  // Counts on across files, since open does not reset lines_.
  if (++lines_ % kProgressEvery == 1) {
    TForm1::ProgressBar1.Position = static_cast<int>(lines_ % kProgressMax);
    platform::ProcessMessages();
  }
  return true;
}

std::string MeshFileRead::place() const {
  const std::int64_t line = file_ ? file_->line_number() : 0;
  return ui_english ? "  (file " + path_ + ", line " + num(line) + ")"
                    : J("  (ファイル ") + path_ + " " + num(line) + J(" 行目)");
}

void MeshFileRead::end_reported() {
  // The first failure wins: later ones neither report nor replace the stored message and line.
  if (failed_) return;
  failed_ = true;
  result_.file = path_;
  result_.line = file_ ? file_->line_number() : 0;
  result_.message = last_report;
}

void MeshFileRead::fail(const std::string& english, const std::string& japanese) {
  if (failed_) return;
  report(english, japanese);
  end_reported();
}

DeckReadResult MeshFileRead::run(const std::function<void()>& body) {
  try {
    if (!deck_sets::tables_ready()) fail("ERROR  The model tables are not allocated", J("エラー　モデルの配列が確保されていません"));
    else body();
  } catch (const deck_text::LineError& e) {
    // Other exception types pass through to the caller.
    fail(std::string("ERROR  ") + e.what(), J("エラー　") + e.what());
  }
  result_.completed = !failed_;
  return result_;
}

bool append_mesh_node(std::int64_t label, double x, double y, double z) {
  const std::int32_t n = node_number(label);
  if (node_count >= mesh::last_node_slot()) return false;
  const std::int32_t s = ++node_count;
  node_label[s] = n;
  // A repeated label still takes a new slot, and the index then points to the latest one.
  node_index_of_label[static_cast<std::size_t>(n)] = s;
  node_xyz.at(static_cast<std::size_t>(s), 1) = x;
  node_xyz.at(static_cast<std::size_t>(s), 2) = y;
  node_xyz.at(static_cast<std::size_t>(s), 3) = z;
  return true;
}

std::int32_t append_mesh_element(std::int64_t label) {
  if (label < 1 || label > std::abs(cap_face))
    throw deck_text::LineError("Element number " + num(label) + " is outside 1 .. " + num(std::abs(cap_face)));
  if (elem_count >= mesh::last_elem_slot()) return 0;
  const std::int32_t e = ++elem_count;
  for (int c = 1; c <= 10; ++c) elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(c)) = 0;
  elem_rec[static_cast<std::size_t>(e)] = {1, 1, 1, 1, static_cast<std::int32_t>(label)};
  return e;
}

std::int32_t node_number(std::int64_t label) {
  if (label < 1 || label >= cap_node_label)
    throw deck_text::LineError("Node number " + num(label) + " is outside 1 .. " + num(cap_node_label - 1));
  return static_cast<std::int32_t>(label);
}

void split_blanks(std::string_view line, std::vector<std::string_view>& out) {
  out.clear();
  std::size_t p = 0;
  // Counting '\r' as blank keeps a Windows line end out of the last value: "1  2.5\r" gives "1"
  // and "2.5".
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (p < line.size()) {
    while (p < line.size() && blank(line[p])) ++p;
    const std::size_t a = p;
    while (p < line.size() && !blank(line[p])) ++p;
    // Trailing blanks leave an empty range, which is skipped. The values are views into the line
    // and last only as long as its text.
    if (p > a) out.push_back(line.substr(a, p - a));
  }
}

}  // namespace rv::import
