/*
 * Sizes and allocates the model's tables while a progress bar and a Stop button are shown.
 * Set_array works out the sizes, has them checked and runs allocate_all, which reports progress
 * between groups of tables. The flag ui_stop links the parts: a Stop click or show_error sets it,
 * allocate_all tests it, and Set_array leaves it set for its caller. If it is already set on
 * entry, the work ends after the first group, so it must be cleared beforehand.
 */
#include "shell/table_allocation.h"

#include <algorithm>
#include <functional>
#include <new>
#include <string>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/face_twins.h"
#include "view/main_window.h"

namespace rv::TForm1 {

namespace {

using std::size_t;

// Shows the step's name on Panel26 and lets window messages (the Stop button) through.
void progress(const char* english, const char* japanese, std::int64_t position, std::int64_t maximum) {
  Panel26.Caption = ui_english ? english : japanese;
  // Totals are 64-bit but the bar takes int, so a maximum of 3000000000 becomes 2147483647. Max is
  // set first because the position is limited against it.
  ProgressBar1.Max = static_cast<int>(std::min<std::int64_t>(maximum, 2147483647));
  ProgressBar1.Position = static_cast<int>(std::min<std::int64_t>(position, ProgressBar1.Max));
  platform::ProcessMessages();
}

// The allocation steps in order; each returns false to skip the rest (a stop).
bool allocate_all(const TableSizes& s) {
  const auto n = static_cast<size_t>(s.N), f = static_cast<size_t>(s.F),
             r = static_cast<size_t>(s.R), l = static_cast<size_t>(s.L),
             sets = static_cast<size_t>(s.S), outs = static_cast<size_t>(s.O);
  progress("Node coordinate", "座標配列確保", 1, 2 * s.N);
  res_value.resize(n);
  node_label.resize(n);
  node_work_index.resize(n);
  node_xyz.allocate(n, 7);
  node_xyz.keep_column_starts_small();
  progress("Element ", "要素配列確保", s.N, 2 * s.N + 2 * s.F);
  // The test follows progress() because a Stop click is handled in its ProcessMessages call and
  // shows up in ui_stop only afterwards.
  if (ui_stop) return false;
  elem_conn.allocate(n, static_cast<size_t>(elem_conn_width) + 1);
  res_node_vec.allocate(std::max(n, r), 5);
  progress("Element ", "要素配列確保", 2 * s.N, 2 * s.N + 2 * s.F);
  if (ui_stop) return false;
  allocate_sort_arrays(f);  // face depth, colour key, sort buffer and draw order
  face_list.resize(f + 1);
  ++face_twins_revision;
  TForm3::reserve_twin_search(static_cast<std::int32_t>(s.F), static_cast<std::int32_t>(s.N));
  progress("Element ", "要素配列確保", 2 * s.N + s.F, 2 * s.N + 2 * s.F);
  if (ui_stop) return false;
  face_flag.allocate(f, 2);
  progress("Data", "データ配列確保", 1, 2 * s.R);
  if (ui_stop) return false;
  res_elem_stress.allocate(r, 17);
  res_node_stress.allocate(r, 10 * l);
  progress("Data", "データ配列確保", s.R, 5 * s.N);
  if (ui_stop) return false;
  elem_flag.allocate(n, 5);
  node_flag.allocate(n, 5);
  out_member.allocate(n, outs + 1);
  progress("Data", "データ配列確保", 3 * s.N, 5 * s.N);
  if (ui_stop) return false;
  face_set_entry.resize(n);
  // assign, unlike resize, also blanks the names left from an earlier allocation.
  face_set_name.assign(sets + 2, "");
  set_name.assign(sets + 2, "");
  set_kind.resize(sets + 2);
  face_set_size.resize(sets + 2);
  set_in_post.resize(sets + 1);
  set_member.allocate(n, sets + 1);
  elem_rec.resize(n);
  node_index_of_label.resize(static_cast<size_t>(s.labels));
  progress("Data", "データ配列確保", 4 * s.N, 5 * s.N);
  if (ui_stop) return false;
  sel_region.allocate(n, 3);
  return true;
}

void show_error(const std::string& utf8) {
  platform::message_box(utf8, "", platform::MsgKind::Error);
  // start_macro tests ui_stop after Set_array, so a failed allocation halts the start-up just as a
  // Stop click does.
  ui_stop = 1;
}

}  // namespace

void Set_array() {
  ProgressBar1.Left = 100;
  ProgressBar1.Show();
  ProgressBar1.Min = 0;
  Teisi.Color = platform::rgb(255, 220, 220);
  Teisi.Show();
  Panel26.Show();
  platform::ProcessMessages();
  elem_conn_width = 10;
  const TableSizes sizes = table_sizes(res_layer_top, res_layer_bottom);
  if (auto problem = table_sizes_problem(sizes)) {
    show_error(*problem);
  } else {
    try {
      // True only when every step ran. After a stop it is false, and the tables already sized keep
      // their new sizes.
      model_tables_fresh = allocate_all(sizes);
    } catch (const std::bad_alloc&) {
      // The exception can strike between any two tables, leaving some resized and others not, so
      // they are all reset before the message appears.
      reset_model_tables();
      show_error(ui_english ? "Not enough memory for the model tables. Choose a smaller model scale."
                            : "メモリが不足しているため、モデル配列を確保できません。上限設定を小さくして下さい。");
    }
  }
  Script_Demo.Hide();
  ProgressBar1.Hide();
  Teisi.Hide();
  Panel26.Caption = ui_english ? "Parameter" : "パラメータ表示";
  Teisi.Font.Color = ui_stop ? platform::clGreen : platform::clRed;
}

}  // namespace rv::TForm1
