#include "import/deck_reader_run.h"

#include <algorithm>
#include <cstdlib>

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

constexpr int kProgressMax = 10000;
constexpr std::int64_t kProgressEvery = 1000;

void status_text(platform::StatusBar& bar, std::size_t panel, const std::string& cp932) {
  if (bar.Panels.size() > panel) bar.Panels[panel].Text = platform::cp932_to_utf8(cp932);
}

}  // namespace

bool model_tables_ready() {
  const auto sets = static_cast<std::size_t>(std::max(cap_set, 0)) + 2;
  return set_name.size() >= sets && set_kind.size() >= sets && face_set_name.size() >= sets &&
         face_set_size.size() >= sets && set_member.width() + 1 >= sets &&
         node_index_of_label.size() >= static_cast<std::size_t>(std::max(cap_node_label, 0)) &&
         !node_label.empty() && !elem_rec.empty();
}

ReaderRun::ReaderRun(std::string path, const std::string& status_title) : path_(std::move(path)) {
  last_report.clear();
  stop_before_ = ui_stop;
  report_place = [this] { return place(); };
  status_text(TForm1::StatusBar1, 2, status_title + TForm2::Aname_A(path_));
  TForm1::ProgressBar1.Max = kProgressMax;
  TForm1::ProgressBar1.Position = 1;
  TForm1::ProgressBar1.Show();
}

ReaderRun::~ReaderRun() {
  if (!finished_) finish();
}

bool ReaderRun::open() {
  if (!model_tables_ready()) {
    fail("ERROR  The model tables are not allocated", J("エラー　モデルの配列が確保されていません"));
    return false;
  }
  std::string error;
  if (!file_.open(path_, &error)) {
    fail("ERROR  The file cannot be read: " + error, J("エラー　ファイルを読めません: ") + error);
    return false;
  }
  return true;
}

bool ReaderRun::next(std::string_view& line) {
  if (failed_ || (ui_stop && !stop_before_)) return false;
  if (!file_.next(line)) return false;
  if (file_.line_number() % kProgressEvery == 1) {
    TForm1::ProgressBar1.Position = static_cast<int>(file_.line_number() / kProgressEvery % kProgressMax);
    platform::ProcessMessages();
    if (ui_stop && !stop_before_) return false;
  }
  return true;
}

// "  (file F, line N)": where the read has got to.
std::string ReaderRun::place() const {
  const std::int64_t line = file_.line_number();
  return ui_english ? "  (file " + path_ + ", line " + num(line) + ")"
                    : J("  (ファイル ") + path_ + " " + num(line) + J(" 行目)");
}

void ReaderRun::mark_end() {
  failed_ = true;
  result_.completed = false;
  result_.file = path_;
  result_.line = file_.line_number();
}

void ReaderRun::fail(const std::string& english, const std::string& japanese) {
  if (failed_) return;
  mark_end();
  report(english, japanese);
  result_.message = last_report;
}

void ReaderRun::fail(const deck_text::LineError& e) { fail(std::string("ERROR  ") + e.what(), J("エラー　") + e.what()); }

DeckReadResult ReaderRun::finish() {
  if (finished_) return result_;
  finished_ = true;
  if (!failed_ && ui_stop && !stop_before_) {
    // A full table or the Stop button ended the read.
    mark_end();
    result_.message = last_report.empty() ? "Stopped" + place() : last_report;
  }
  if (!failed_) result_.completed = true;
  report_place = nullptr;
  TForm1::ProgressBar1.Hide();
  TForm1::show_en();
  return result_;
}

bool append_node(std::int64_t label, double x, double y, double z) {
  if (label < 1) throw deck_text::LineError("Node number " + num(label) + " is not valid: node numbers begin at 1");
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
      report(en, jp);
    }
    ui_stop = 1;
    return false;
  }
  const std::int32_t s = ++node_count;
  node_label[s] = static_cast<std::int32_t>(label);
  node_index_of_label[static_cast<std::size_t>(label)] = s;
  node_xyz.at(s, 1) = x;
  node_xyz.at(s, 2) = y;
  node_xyz.at(s, 3) = z;
  return true;
}

std::int32_t append_element(std::int64_t label, std::span<const std::int32_t> slots) {
  if (label < 1) throw deck_text::LineError("Element number " + num(label) + " is not valid: element numbers begin at 1");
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
  const std::int32_t e = ++elem_count;
  const std::size_t width = std::min<std::size_t>(10, elem_conn.width() - 1);
  for (std::size_t c = 1; c <= width; ++c) elem_conn.at(e, c) = c <= slots.size() ? slots[c - 1] : 0;
  elem_rec[e] = {1, 1, 1, 1, static_cast<std::int32_t>(label)};
  return e;
}

int append_named_set(const std::string& name, int kind) {
  if (set_count >= cap_set) {
    if (!ui_stop)
      limit_message("ERROR EXCEED LIMITATION LIMITATIO=" + num(cap_set),
                    J("エラー　節点・要素セットが　上限を超えています。  上限=") + num(cap_set));
    ui_stop = 1;
    return 0;
  }
  const int s = ++set_count;
  set_kind[static_cast<std::size_t>(s)] = kind;
  set_name[static_cast<std::size_t>(s)] = name;
  deck_sets::clear_set_column(s);
  TForm1::Combo_NE.Items.push_back(deck_sets::item_text(name));
  return s;
}

void add_member(int s, std::int32_t row) {
  if (s >= 1 && row >= 1 && static_cast<std::size_t>(row) < set_member.rows() &&
      static_cast<std::size_t>(s) < set_member.width())
    set_member.at(static_cast<std::size_t>(row), static_cast<std::size_t>(s)) = 1;
}

std::int32_t node_slot_of(std::int64_t label) { return mesh::node_slot(label); }
std::int32_t elem_slot_of(std::int64_t label) {
  if (deck_sets::elem_index_built_for != elem_count) deck_sets::build_elem_label_index();
  const std::int32_t e = deck_sets::elem_index(label);
  return e >= 1 && elem_rec[e].label == label ? e : 0;
}
std::int32_t node_number_at(std::int32_t s) { return node_label[s]; }
std::int32_t elem_number_at(std::int32_t e) { return elem_rec[e].label; }
std::int32_t node_total() { return node_count; }
std::int32_t elem_total() { return elem_count; }

}  // namespace rv::import
