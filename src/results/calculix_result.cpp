#include "results/calculix_result.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <system_error>
#include <thread>

#include "decks/command_line_run.h"
#include "decks/solver_code.h"
#include "heat_exchanger/element_temperatures.h"
#include "import/abaqus_deck_reader.h"
#include "import/deck_sets.h"
#include "import/import_entry.h"
#include "import/import_messages.h"
#include "import/model_stage.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "mesh/element_order.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/memory_pages.h"
#include "platform/work_sharing.h"
#include "results/frd_file.h"
#include "results/post_panel.h"
#include "results/result_reading.h"
#include "results/result_state.h"
#include "results/result_steps.h"
#include "selection/element_kinds.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/model_counts.h"
#include "view/view_tables_ahead.h"

namespace rv::results {

void report_result_error(const std::string& english, const std::string& japanese, bool refusal) {
  res_last_error_english = english;
  res_last_error_japanese = japanese;
  // A read for a script statement reports on its line; a command-line run logs the refusal
  // like any other error, which ends the run.
  const bool to_run = import::report_target.run_messages || command_line_run();
  if (!to_run) {
    platform::message_box(ui_english ? english : japanese, "", platform::MsgKind::Error);
    return;
  }
  const int line = import::report_target.run_messages ? import::report_target.run_line : 0;
  TForm2::Write_Message(line, (refusal ? std::string("ERROR ") : std::string()) + platform::utf8_to_cp932(english),
                        platform::utf8_to_cp932((refusal ? "エラー " : "") + japanese));
}

}  // namespace rv::results

namespace rv::TForm3 {

namespace {

using results::FrdElement;
using results::FrdRead;
using results::FrdValues;

void report(const results::FrdError& e) { results::report_result_error(e.english, e.japanese); }

std::string deck_of(const std::string& result) {
  return result.substr(0, result.size() >= 4 ? result.size() - 4 : 0) + ".inp";
}

std::string lower_tail(const std::string& s, std::size_t n) {
  return platform::ascii_lower(s.substr(s.size() >= n ? s.size() - n : 0));
}

// Imports the deck beside the result (nodes, elements, named sets); its element count is
// what the result file must match, or -1 when the deck could not be read to its end (its
// message has been shown: the model then comes from the result file alone).
std::int32_t import_deck(const std::string& deck) {
  set_count = 0;
  const import::DeckReadResult read = import::read_abaqus_deck(deck, false);
  if (read.completed) return elem_count;
  node_count = 0;
  elem_count = 0;
  return -1;
}

void clear_model() {
  node_count = 0;
  elem_count = 0;
  node_index_of_label.zero_range(0, node_index_of_label.size());
}

void put_nodes(const FrdRead& r) {
  for (std::int32_t s = 1; s <= r.node_count; ++s) {
    node_label[s] = r.node_label[s];
    for (int c = 0; c < 3; ++c) node_xyz.at(s, c + 1) = r.node_xyz[s][c];
  }
  node_count = r.node_count;
  for (std::int32_t s = 1; s <= node_count; ++s) node_index_of_label[node_label[s]] = s;
}

void set_row(std::int32_t row, std::initializer_list<std::int32_t> nodes, const FrdRead& r, const FrdElement& e) {
  const std::size_t width = elem_conn.width();
  for (std::size_t c = 1; c < width; ++c) elem_conn.at(row, c) = 0;
  std::size_t c = 1;
  for (std::int32_t k : nodes) elem_conn.at(row, c++) = r.node_of(e, k);
}

// Element slot e from its record; split shells also fill the two surface rows e + n and
// e + 2n (n the element count).
void put_element(std::int32_t e, const FrdRead& r, const FrdElement& f, std::int32_t n) {
  ElemRecord& rec = elem_rec[e];
  rec.label = f.label;
  rec.property = rec.material = rec.type = 1;
  const bool type3 = f.type[0] == ' ' && f.type[1] == '3';
  const bool type10 = f.type[0] == '1' && f.type[1] == '0';
  switch (f.count) {
    case 4: set_row(e, {1, 2, 3, 4}, r, f); if (type3) rec.property = -1; break;
    case 10: set_row(e, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, r, f); if (type3) rec.property = -1; break;
    case 6: set_row(e, {1, 2, 3, 3, 4, 5, 6, 6}, r, f); break;
    case 8: set_row(e, {1, 2, 3, 4, 5, 6, 7, 8}, r, f); if (type10) rec.type = -1; break;
    case 20:
      set_row(e, {13, 14, 15, 16}, r, f);
      set_row(e + n, {1, 2, 3, 4}, r, f);
      set_row(e + 2 * n, {5, 6, 7, 8}, r, f);
      break;
    default: break;
  }
}

// Split-shell finishing: rows with eight corners get identical surface rows; the surface
// rows of split shells were filled from their records. The surfaces keep the positions the
// file gives their nodes.
void finish_split_shells(std::int32_t n) {
  for (std::int32_t k = 1; k <= n; ++k) {
    if (elem_conn.at(k, 7) < 1 || elem_conn.at(k, 8) < 1) continue;
    for (std::int32_t c = 1; c <= 8; ++c) {
      elem_conn.at(k + n, c) = elem_conn.at(k, c);
      elem_conn.at(k + 2 * n, c) = elem_conn.at(k, c);
    }
  }
  TForm11::ura_omo_combo.Font.Color = platform::clRed;
  res_shell_layers = 1;
}

// Writes rows first .. last that a read filled into the result tables (rows it did not fill
// keep theirs).
void put_values(const FrdValues& v, std::int32_t first, std::int32_t last) {
  const std::size_t layers = res_node_stress.width() / 10;
  for (std::int32_t i = first; i <= last && static_cast<std::size_t>(i) < v.mask.size(); ++i) {
    const std::uint16_t m = v.mask[static_cast<std::size_t>(i)];
    if (m == 0) continue;
    const auto r = static_cast<std::size_t>(i);
    for (std::size_t k = 0; k < 3; ++k)
      if (m & (1u << k)) res_node_vec.at(r, k + 1) = v.disp[3 * r + k];
    if (m & (1u << 3)) res_node_vec.at(r, 4) = v.temp[r];
    for (std::size_t k = 0; k < 6; ++k)
      if (m & (1u << (4 + k))) res_node_stress.at(r, (k + 1) * layers + 1) = v.stress[6 * r + k];
  }
}

// Below this many elements and nodes the copy runs on the calling thread alone.
constexpr std::size_t kItemsForHelpers = 50000;

// Element slots 1 .. n from the result's records and its values into the result tables; a
// large model's slots and rows are shared out among a few threads, each writing rows of its
// own.
void put_elements_and_values(const FrdRead& r, std::int32_t n) {
  // Element records still due their start values take them here, not on the threads.
  if (n >= 1 && static_cast<std::size_t>(n) < elem_rec.size()) elem_rec[static_cast<std::size_t>(n)];
  const auto elements = static_cast<std::size_t>(std::max(n, 0));
  const auto rows = static_cast<std::size_t>(std::max(r.node_count, 0));
  const std::size_t runs = platform::sharing_threads(std::max(elements, rows), kItemsForHelpers);
  platform::run_shared(runs, [&](std::size_t p) {
    const platform::SlotRun slots = platform::slots_of_run(n, runs, p), values = platform::slots_of_run(r.node_count, runs, p);
    for (std::int32_t e = slots.first; e <= slots.last; ++e) put_element(e, r, r.elements[static_cast<std::size_t>(e - 1)], n);
    put_values(r.values, values.first, values.last);
  });
}

// The step table, the step list of the post panel and the result kind of a first read.
void record_steps(const FrdRead& r) {
  if (r.any_temp && !r.any_stress && !r.any_disp) res_kind = 41;
  TForm11::data_iter.assign(1, 0);
  TForm11::step_start.assign(1, {});
  for (const auto& s : r.steps) {
    TForm11::data_iter.push_back(static_cast<std::int32_t>(s.line));
    TForm11::step_start.push_back(s);
  }
  const std::int32_t z = std::max(r.step_count, 1);
  for (std::int32_t k = 1; k <= z; ++k) TForm11::Iter.Add(std::to_string(k));
  TForm11::Iter.Text = std::to_string(z);
  TForm11::iter_before = z;
}

// What a successful full read leaves out, said once it is in place.
void report_gaps(const FrdRead& r, std::int32_t deck_elements) {
  if (deck_elements >= 0 && deck_elements != static_cast<std::int32_t>(r.elements.size())) {
    results::report_result_error(
        "The result file has " + std::to_string(r.elements.size()) + " elements, the input deck " +
            std::to_string(deck_elements) + ": the model is shown without result values",
        "結果ファイルの要素数 " + std::to_string(r.elements.size()) + " が入力ファイルの要素数 " +
            std::to_string(deck_elements) + " と異なります: 結果値なしでモデルを表示します",
        false);
  } else if (!r.marker_seen) {
    results::report_result_error("The result file holds no result step (no PSTEP or PMODE line)",
                                 "結果ファイルに結果ステップ (PSTEP, PMODE 行) がありません", false);
  }
}

bool check_room(const FrdRead& r, std::int32_t n) {
  if (!r.split_shell) return true;
  if (std::int64_t{3} * n < cap_count) return true;
  results::report_result_error("Exceed limitation of number of the elements " + std::to_string(cap_count),
                               "エラー　要素総数が　上限 " + std::to_string(cap_count) + " を超えました");
  return false;
}

// Entries 1 up to `end` (or the table's end) of a table counted from 1, mapped ahead.
template <class Table>
void map_entries_from_one(Table& table, std::size_t end) {
  if (table.size() > 1) platform::map_pages_ahead(&table[1], (std::min(end, table.size()) - 1) * sizeof(table[1]));
}

// The coordinates and labels of node rows 1 up to `end`, mapped ahead.
void map_node_place_rows(std::size_t end) {
  for (std::size_t c = 1; c <= 3; ++c) node_xyz.map_column_ahead(c, 1, end);
  map_entries_from_one(node_label, end);
}

// The stresses that a result writes in node rows 1 up to `end` (the six components of the
// first layer, each a column of its own), mapped ahead.
void map_stress_rows(std::size_t end) {
  const std::size_t layers = res_node_stress.width() / 10;
  for (std::size_t k = 1; k <= 6 && layers > 0; ++k) res_node_stress.map_column_ahead(k * layers + 1, 1, end);
}

// The model rows that a result of `count` nodes (or elements) fills, from its deck and then
// from the result itself: their pages are mapped beside the rest of the read
// (platform::map_pages_ahead), in large pages for a large model, so that the writes do not
// stop at each page they touch first. Nothing is written. The tables that the reset before a
// model clears are left to map_cleared_rows: mapped before it, the clear would write them all.
void map_model_rows(bool nodes, std::int32_t count) {
  expect_model_items(count);
  const auto end = static_cast<std::size_t>(count) + 1;
  if (nodes) {
    map_node_place_rows(end);
    node_flag.map_rows_ahead(1, end);
    map_stress_rows(end);
  } else {
    elem_rec.map_entries_ahead(1, end);
  }
}

// The same for the tables the reset has just cleared (see map_model_rows), the label index up
// to the file's largest node number included.
void map_cleared_rows(std::int32_t nodes, std::int32_t elements, std::int32_t largest_label) {
  if (largest_label >= 1) map_entries_from_one(node_index_of_label, static_cast<std::size_t>(largest_label) + 1);
  res_node_vec.map_rows_ahead(1, static_cast<std::size_t>(nodes) + 1);
  elem_conn.map_rows_ahead(1, static_cast<std::size_t>(elements) + 1);
  elem_flag.map_rows_ahead(1, static_cast<std::size_t>(elements) + 1);
}

// Faces the view's list takes for element record f, as the face builder makes them: a
// hexahedron six, a wedge five, a tetrahedron four, a shell (an expanded one too) one.
std::int32_t view_faces(const FrdElement& f) {
  const bool type3 = f.type[0] == ' ' && f.type[1] == '3';
  const bool type10 = f.type[0] == '1' && f.type[1] == '0';
  switch (f.count) {
    case 8: return type10 ? 1 : 6;
    case 6: return 5;
    case 4: return type3 ? 4 : 1;
    case 10: return 4;
    default: return 1;
  }
}

// The view's tables that the set-up after the read fills (view_tables_ahead.h), mapped by a
// helper while the result fills the model and the post panel is set up. Asked for once the
// deck beside the result is read: the helper's mapping beside the deck's read slowed the read
// more than it saved.
void map_view_rows(const FrdRead& r) {
  std::int64_t faces = 0;
  for (const FrdElement& f : r.elements) faces += view_faces(f);
  TForm1::map_view_tables_ahead(r.node_count, static_cast<std::int32_t>(std::min<std::int64_t>(faces, INT32_MAX)));
}

// The rows that the deck beside a result of about `count` nodes writes into the stage's tables
// (its elements taken as many as its nodes), mapped as map_model_rows maps them while the deck
// is read; the model's own node rows (flags, values) only once it has been read, so that the
// helper maps the deck's rows first. Only tables of the stage: the model's own tables that the
// reset clears are mapped after it (map_cleared_rows).
void map_deck_rows(std::int32_t count) {
  expect_model_items(count);
  const auto end = static_cast<std::size_t>(count) + 1;
  map_node_place_rows(end);
  map_entries_from_one(node_index_of_label, end);
  elem_conn.map_rows_ahead(1, end);
  elem_rec.map_entries_ahead(1, end);
}
void map_node_rows_after_deck(std::int32_t count) {
  const auto end = static_cast<std::size_t>(count) + 1;
  node_flag.map_rows_ahead(1, end);
  map_stress_rows(end);
}

// Whether a parsed .frd can be taken: parsed, and with a node block; else its error is told.
bool frd_accepted(bool parsed, const results::FrdError& error, const FrdRead& r) {
  if (!parsed) {
    report(error);
    return false;
  }
  if (r.node_count == 0 && !r.element_block_read) {
    results::report_result_error("The file holds no node block of a CalculiX result",
                                 "CalculiX 結果の節点ブロックがありません");
    return false;
  }
  return true;
}

// The staging of reads: kept with its memory between reads, as the result tables are, so
// that reading a result of the same size again (another step, the next run) touches no new
// memory.
FrdRead& staged() {
  static FrdRead read = [] {
    FrdRead r;
    r.on_block_size = map_model_rows;
    return r;
  }();
  return read;
}

}  // namespace

bool read_all_step_cal() {
  TForm1::Cal_Mar_Nei_Iter_read.Enabled = false;
  TForm1::Cal_Mar_Nei_Iter_read.ItemIndex = 1;
  TForm1::Cal_Mar_Nei_Iter_read.Text = "One_by_One";
  TForm1::ReadWhole.Enabled = false;
  TForm1::ReadWhole.Checked = false;
  TForm1::ReadOneByeOne.Checked = true;
  TForm1::Cal_Mar_Nei_Iter_read.Color = platform::rgb(165, 255, 255);
  TForm1::Cal_Mar_Nei_Iter_read.Font.Color = platform::rgb(0, 0, 215);
  return false;
}

bool Read_Result_CalculiX_frd(int iter_target) {
  if (iter_target >= 1) {
    if (static_cast<std::size_t>(iter_target) >= TForm11::step_start.size()) {
      results::report_result_error("The result has no step " + std::to_string(iter_target),
                                   "結果にステップ " + std::to_string(iter_target) + " がありません");
      return false;
    }
    results::FrdStepRequest q;
    q.step = iter_target;
    q.start = TForm11::step_start[static_cast<std::size_t>(iter_target)];
    q.row_of_label = node_index_of_label.data();
    q.labels = node_index_of_label.size();
    q.node_count = node_count;
    q.rows = node_count;
    FrdValues& values = staged().values;
    results::FrdError error;
    TForm1::ProgressBar1.Show();
    const bool ok = results::read_frd_step(path_data_file, q, values, error);
    TForm1::ProgressBar1.Hide();
    if (!ok) {
      report(error);
      return false;
    }
    put_values(values, 1, node_count);
    return true;
  }
  read_all_step_cal();
  FrdRead& r = staged();
  results::FrdError error;
  TForm1::ProgressBar1.Show();
  const bool ok = results::read_frd_file(path_data_file, r, error);
  TForm1::ProgressBar1.Hide();
  return frd_accepted(ok, error, r);
}

namespace {

// What the process bars and the progress bar show: a read made ahead of its turn gives them
// back as they were, and shows its own texts once its turn has come.
struct ReadBars {
  platform::WidgetState status1, status3, progress;

  static ReadBars now() { return {TForm1::StatusBar1, TForm1::StatusBar3, TForm1::ProgressBar1}; }
  void put_back() const {
    static_cast<platform::WidgetState&>(TForm1::StatusBar1) = status1;
    static_cast<platform::WidgetState&>(TForm1::StatusBar3) = status3;
    static_cast<platform::WidgetState&>(TForm1::ProgressBar1) = progress;
  }
  // The panel texts and the progress that a read changed from `before` shown again, over what
  // the windows show now.
  void show_changes_since(const ReadBars& before) const {
    show_panel_changes(TForm1::StatusBar1, before.status1, status1);
    show_panel_changes(TForm1::StatusBar3, before.status3, status3);
    TForm1::ProgressBar1.Visible = progress.Visible;
    TForm1::ProgressBar1.Position = progress.Position;
    TForm1::ProgressBar1.Max = progress.Max;
  }
  static void show_panel_changes(platform::StatusBar& bar, const platform::WidgetState& before,
                                 const platform::WidgetState& after) {
    const std::size_t n = std::min({bar.Panels.size(), before.Panels.size(), after.Panels.size()});
    for (std::size_t k = 0; k < n; ++k)
      if (after.Panels[k].Text != before.Panels[k].Text) bar.Panels[k].Text = after.Panels[k].Text;
  }
};

// A .frd smaller than this is parsed before the deck on the reading thread: starting a thread
// costs more than such a parse, and a small result is read often (a run's results one by one).
constexpr std::uint64_t kFrdBytesForAThread = 1u << 20;

// The .frd parsed on a thread of its own into the staging of reads while `beside` runs here;
// false with *error when the file was refused. The parse touches no window (what it would
// have shown is shown once both are done). A small file, or one without a thread to be had,
// is parsed before `beside` runs.
template <class Beside>
bool parse_frd_beside(FrdRead& r, results::FrdError& error, Beside&& beside) {
  results::FrdFeedback feedback;
  bool parsed = false;
  const auto parse = [&] { parsed = results::read_frd_file(path_data_file, r, error, &feedback); };
  {
    // Joined when the block ends, also when `beside` throws.
    std::optional<std::jthread> thread;
    if (platform::file_size(path_data_file).value_or(0) < kFrdBytesForAThread) {
      parse();
    } else {
      try {
        thread.emplace(parse);
      } catch (const std::system_error&) {
        parse();
      }
    }
    beside();
  }
  results::show_frd_feedback(feedback);
  return parsed;
}

// The model of a result without its .frd: the deck alone.
bool read_deck_only(const std::string& deck) {
  results::prepare_result_model();
  clear_model();
  import_deck(deck);
  TForm3::change_elem_set(0, -1);
  TForm3::change_elem_set(0, 1);
  if (elem_count >= 1) TForm5::rv_group_to_real_msh();
  TForm3::neset_visible();
  return true;
}

// The model and result of an accepted .frd with the deck read beside it (its element count,
// -1 when the deck was not read to its end): nodes and elements from the .frd, named sets
// from the deck.
void fill_from_frd(const FrdRead& r, std::int32_t deck_elements) {
  const auto n = static_cast<std::int32_t>(r.elements.size());
  TForm3::change_elem_set(0, -1);
  put_nodes(r);
  const bool counts_match = deck_elements < 0 || deck_elements == n;
  if (counts_match) {
    put_elements_and_values(r, n);
    elem_count = n;
    if (r.split_shell) finish_split_shells(n);
  }
  TForm11::Iter.Clear();
  record_steps(r);
  selection::define_kinds();
  TForm1::Define_EPmax();
  // The element temperatures of a thermal-stress chain, when its exchange file lies beside
  // the result (nothing happens without one).
  if (!scr_error_stop) TForm2::Read_elem_temperature(path_data_file);
  TForm11::data_set_Iter_CalculiX(0);
  report_gaps(r, deck_elements);
  TForm3::change_elem_set(0, 1);
  if (elem_count >= 1) TForm5::rv_group_to_real_msh();
  TForm3::neset_visible();
}

}  // namespace

bool Read_Result_CalculiX() {
  res_last_error_english.clear();
  res_last_error_japanese.clear();
  const std::string deck = deck_of(path_data_file);
  if (!platform::file_exists(deck)) {
    const std::string shown = platform::cp932_to_utf8(deck);
    results::report_result_error("Input Data File " + shown + " Does Not Exist.",
                                 "入力ファイル　" + shown + "　が必要ですが存在しません");
    return false;
  }
  if (lower_tail(path_data_file, 4) != ".frd") return read_deck_only(deck);

  read_all_step_cal();
  TForm1::ProgressBar1.Show();
  // The deck is read beside the .frd, into a stage of its own, its reports held and its
  // texts in the bars given back: the model, the windows and the messages take either only
  // once both files are accepted, in the order of a read of one after the other.
  const ReadBars before = ReadBars::now();
  const std::int32_t stop_before = ui_stop;
  import::ModelStage stage(import::ModelStage::Mode::Replace);
  // Room for a large model in the stage's tables before the deck fills them (they become the
  // model's), as far as the .frd's head tells its size.
  const std::int32_t announced = results::announced_node_count(path_data_file);
  if (announced > 0) map_deck_rows(announced);
  import::HeldReports deck_reports;
  import::DeckReadResult deck_read;
  ReadBars after_deck;
  std::int32_t stop_after_deck = 0;
  FrdRead& r = staged();
  results::FrdError error;
  const bool parsed = parse_frd_beside(r, error, [&] {
    deck_read = import::read_abaqus_deck(deck, false);
    if (announced > 0) map_node_rows_after_deck(announced);
    deck_reports.stop();
    after_deck = ReadBars::now();
    stop_after_deck = ui_stop;
    before.put_back();
    ui_stop = stop_before;
  });
  TForm1::ProgressBar1.Hide();
  if (!frd_accepted(parsed, error, r)) return false;
  const auto n = static_cast<std::int32_t>(r.elements.size());
  if (!check_room(r, n)) return false;

  // Both files are accepted: the model is replaced from here on, the deck's tables in large
  // pages for a large model (the stage's tables become the model's).
  expect_model_items(std::max<std::int64_t>(r.node_count, n));
  stage.accept([] { results::prepare_result_model(); });
  deck_reports.release();
  after_deck.show_changes_since(before);
  ui_stop = stop_after_deck;
  map_cleared_rows(r.node_count, n, r.largest_label);
  std::int32_t deck_elements = elem_count;
  if (!deck_read.completed) {
    // The deck's message has been shown: the model comes from the result file alone.
    node_count = 0;
    elem_count = 0;
    deck_elements = -1;
  }
  map_view_rows(r);
  fill_from_frd(r, deck_elements);
  return true;
}

}  // namespace rv::TForm3
