#include "mesh/element_copy.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/element_attributes.h"
#include "mesh/element_copy_order.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv {

namespace {

using mesh::num;
using mesh::say;
using words::J;

// A field value that ends the command without a message.
constexpr std::int64_t kQuietEnd = -1000000;

// How the node message of a failed copy reads.
enum class NodeNote { plain, last_n_copy, selected };

// Property, material and type numbers that step with the copy number.
struct AttributeStep {
  std::int64_t add = 0;
  bool word[4] = {false, false, false, false};  // 1 property, 2 material, 3 type
};

struct CopyJob {
  std::int64_t count = 0;
  std::int64_t inc = 0;
  AttributeStep attr;
  NodeNote note = NodeNote::plain;
};

bool copy_slot_filled(std::int32_t e, int c) { return elem_conn.at(e, c) >= 1; }

// Evaluates field c into v; false (ending the command) after an evaluation error, which is put
// on show, and for the quiet end value.
bool read_field(int i, int c, std::int64_t& v) {
  v = TForm2::Buf_to_Int(i, scr_field[c]);
  if (scr_error_stop) {
    TForm1::Edit11.Visible = true;
    return false;
  }
  return v != kQuietEnd;
}

// Fields 6 and 7: the increment and the attributes it steps.
bool read_attribute_step(int i, AttributeStep& a) {
  if (scr_field[7].empty()) return true;
  std::int64_t v = 0;
  if (!read_field(i, 7, v)) return false;
  a.add = v;
  const std::string words6 = mesh::cell_lower(6);
  if (a.add == 0 || words6.size() <= 2) return true;
  a.word[1] = words6.find("rea") != std::string::npos;
  a.word[2] = words6.find("mat") != std::string::npos;
  a.word[3] = words6.find("typ") != std::string::npos;
  return true;
}

void say_missing_node(int i, const CopyJob& job, std::int64_t node, std::int32_t e, int slot) {
  std::string ja = J("エラー、節点番号 ") + num(node) + J(" が定義されていません");
  if (job.note == NodeNote::last_n_copy) ja += J("　増分=") + num(job.inc);
  if (job.note == NodeNote::selected) ja += J(" 【sall】 要素番号=") + num(e) + "  " + num(slot);
  say(i, "ERROR ERROR NODE " + num(node) + " is not defined", ja);
}

// True when every node number of the sources, raised by each copy's increment, names a node:
// each number the sources share is looked up once per copy.
bool all_shifted_nodes_exist(const CopyJob& job, const std::vector<std::int32_t>& sources, std::int64_t copies) {
  const int width = std::min<int>(elem_conn_width, 10);
  std::vector<std::int32_t> numbers;
  numbers.reserve(sources.size() * static_cast<std::size_t>(width));
  for (const std::int32_t e : sources)
    for (int j = 1; j <= width; ++j)
      if (const std::int32_t v = elem_conn.at(e, j); v >= 1) numbers.push_back(v);
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  for (std::int64_t c = 1; c <= copies; ++c)
    for (const std::int32_t v : numbers) {
      const std::int64_t w = v + c * job.inc;
      if (!mesh::label_in_range(w) || mesh::node_slot(w) == 0) return false;
    }
  return true;
}

// Checks every row the job writes; false after the message of the first missing node.
bool check_rows(int i, const CopyJob& job, const std::vector<std::int32_t>& sources, std::int64_t copies) {
  if (all_shifted_nodes_exist(job, sources, copies)) return true;
  mesh::ConnRow row{};
  std::int64_t missing = 0;
  int slot = 0;
  for (std::int64_t c = 1; c <= copies; ++c)
    for (const std::int32_t e : sources)
      if (!mesh::shifted_row(e, c * job.inc, row, missing, slot)) {
        say_missing_node(i, job, missing, e, slot);
        return false;
      }
  return true;
}

// Row e of a connectivity table of all eleven columns, its entries side by side (a row
// table's row), for the copy loops of large models; nullptr for a narrower table, whose
// entries are reached one by one.
std::int32_t* whole_row(std::int32_t e) { return elem_conn.width() >= 11 ? &elem_conn.at(e, 0) : nullptr; }

void write_copied_row(std::int32_t target, const mesh::ConnRow& row) {
  if (std::int32_t* to = whole_row(target)) {
    for (int c = 1; c <= elem_conn_width && c <= 10; ++c) to[c] = row[c];
    return;
  }
  for (int c = 1; c <= elem_conn_width && c <= 10; ++c) elem_conn.at(target, c) = row[c];
}

// Appends copy c of source e.
void append_copy(std::int32_t e, std::int64_t c, const CopyJob& job) {
  mesh::ConnRow row{};
  mesh::shifted_row_checked(e, c * job.inc, row);
  const std::int32_t n = ++elem_count;
  write_copied_row(n, row);
  ElemRecord& rec = elem_rec[n];
  const ElemRecord& src = elem_rec[e];
  rec.property = src.property;
  rec.material = src.material;
  rec.type = src.type;
  for (int k = 1; k <= 3; ++k)
    if (job.attr.word[k]) elem_attribute(rec, k) = static_cast<std::int32_t>(elem_attribute(rec, k) + c * job.attr.add);
  // A fresh row's flag is already zero: only a row used before is written.
  if (std::uint8_t& flag = elem_flag.at(n, 2); flag != 0) flag = 0;
}

void say_capacity(int i) {
  say(i, "ERROR Number of element exceed " + num(cap_count), J("エラー、要素数が") + num(cap_count) + J("を超えてます。"));
}

// Copies 1 to |count| - 1 of the sources, grouped by copy number, or the rewrite in place for
// |count| = 1. Nothing is written unless every row can be. False after an error.
bool run_job(int i, const CopyJob& job, const std::vector<std::int32_t>& sources) {
  const std::int64_t magnitude = std::llabs(job.count);
  if (magnitude == 1) {
    // Every row is made, each node checked, before the first is written: a refusal changes nothing.
    std::vector<mesh::ConnRow> rows(sources.size());
    std::int64_t missing = 0;
    int slot = 0;
    for (std::size_t k = 0; k < sources.size(); ++k)
      if (!mesh::shifted_row(sources[k], job.inc, rows[k], missing, slot)) {
        say_missing_node(i, job, missing, sources[k], slot);
        return false;
      }
    for (std::size_t k = 0; k < sources.size(); ++k) write_copied_row(sources[k], rows[k]);
    return true;
  }
  if (magnitude < 2 || sources.empty()) return true;
  const std::int64_t copies = magnitude - 1;
  if (!mesh::elem_room(copies * static_cast<std::int64_t>(sources.size()))) {
    say_capacity(i);
    return false;
  }
  if (!check_rows(i, job, sources, copies)) return false;
  const auto first = static_cast<std::size_t>(elem_count) + 1;
  const std::size_t end = first + static_cast<std::size_t>(copies) * sources.size();
  elem_conn.map_rows_ahead(first, end);
  elem_rec.map_entries_ahead(first, end);
  for (std::int64_t c = 1; c <= copies; ++c)
    for (const std::int32_t e : sources) append_copy(e, c, job);
  return true;
}

// The order text: the code and the first eight entries of the order, for a rotation code or
// any negative count; empty otherwise. `english` gives the texts of the selected form.
std::string copy_order_text(std::int64_t count, bool english) {
  const bool reversed = count < 0;
  const std::int32_t code = reversed ? scr_copy_order : scr_copy_order_shell;
  if (!reversed && code == 0) return {};
  std::string t = J(english ? "　Type=" : "　タイプ=") + num(code) + " (";
  for (int s = 1; s <= 8; ++s) t += num(scr_copy_perm[s]) + (s == 4 ? ") (" : s == 8 ? "" : "-");
  if (english) return t + (reversed ? ") Maging by Reverse" : ") Changing order");
  return t + J(reversed ? ") 反転作成" : ") 組替作成");
}

std::vector<std::int32_t> index_run(std::int64_t from, std::int64_t to) {
  std::vector<std::int32_t> v;
  const std::int64_t step = from <= to ? 1 : -1;
  for (std::int64_t e = from;; e += step) {
    v.push_back(static_cast<std::int32_t>(e));
    if (e == to) break;
  }
  return v;
}

bool range_in_table(int i, std::int64_t a, std::int64_t b) {
  if (std::max(a, b) <= elem_count) return true;
  say(i, "ERROR ERROR element " + num(a) + " to " + num(b) + " exceed number of elements " + num(elem_count),
      J("エラー、要素番号 ") + num(a) + J("～") + num(b) + J(" が要素数 ") + num(elem_count) + J(" を超えてます。"));
  return false;
}

// Range (first to last) or downward (first down to last) copies with their message.
void copy_range(int i, const CopyJob& job, std::int64_t first, std::int64_t last) {
  if (!range_in_table(i, first, last)) return;
  if (!run_job(i, job, index_run(first, last))) return;
  const std::string inc = num(job.inc);
  const std::string span = num(first) + J("～") + num(last);
  if (job.count == 1) {
    say(i, "Element has been copied " + num(first) + " to " + num(last),
        J("要素をコピーしました。(節点値シフト)") + span + copy_order_text(job.count, false) + J("　増分値=") + inc);
  } else if (job.count == -1) {
    say(i, "Element has been copyed revercebly " + num(first) + " to " + num(last),
        J("要素を反転コピーしました。(-1)") + span + copy_order_text(job.count, false) + J("　増分値=") + inc);
  } else if (job.count < 0) {
    say(i, "Element has been copied revercebly " + num(first) + " to " + num(last),
        J("要素を反転コピーしました。") + span + copy_order_text(job.count, false));
  } else if (job.count >= 2) {
    const char* to = first <= last ? " to " : " downto ";
    say(i, J("Elements has copied。　originalelement number= ") + num(first) + to + num(last) + J("　node add=") + inc,
        J("要素コピーしました。　コピー数＝") + num(job.count) + J("　　要素番号=") + span + J("　増分値=") + inc);
  }
}

// Copies of the elements that were the last n before the command.
void copy_last(int i, CopyJob job, std::int64_t n) {
  const std::int64_t old = elem_count;
  if (n > old) {
    say(i, "ERROR ERROR too big figure  exceed number od total elements " + num(old),
        J("エラー、コピー元要素数　") + num(n) + J("　が　現在のモデル要素数　") + num(old) + J("　を超えてます。"));
    return;
  }
  if (std::llabs(job.count) >= 2) job.note = NodeNote::last_n_copy;
  if (n > 0 && !run_job(i, job, index_run(old - n + 1, old))) return;
  say(i,
      "element copy " + num(job.count) + " last " + num(n) + " (" + num(old - n + 1) + " to " + num(old) +
          ")has copyed ",
      J("要素コピー コピー数=") + num(job.count) + J(" 最後に作成された") + num(n) + J("個 (") + num(old - n + 1) +
          J("～") + num(old) + J(")　をコピー元とします。処理後要素数=") + num(elem_count) +
          copy_order_text(job.count, false) + J("　増分値=") + num(job.inc));
}

// A count of 1 with an increment copies nothing: a node shift alone is asked for by name.
bool count_one_refused(const CopyJob& job, bool shift) {
  return !shift && scr_copy_order_shell == 0 && job.count == 1 && job.inc != 0;
}

void normalise_count(CopyJob& job) {
  if (job.count > 0 && job.inc == 0) job.count = 1;
  if (job.count == -2 && job.inc == 0) job.count = -1;
}

}  // namespace

int mesh::copied_slot_count(std::int32_t e) {
  if (!copy_slot_filled(e, 3) || !copy_slot_filled(e, 4)) return 2;
  if (!copy_slot_filled(e, 5) || !copy_slot_filled(e, 8)) return 4;
  if (elem_conn_width < 10 || !copy_slot_filled(e, 9) || !copy_slot_filled(e, 10)) return 8;
  return 10;
}

namespace {

// copied_slot_count of a whole row (whole_row).
int copied_slot_count_of(const std::int32_t* r) {
  if (r[3] < 1 || r[4] < 1) return 2;
  if (r[5] < 1 || r[8] < 1) return 4;
  if (elem_conn_width < 10 || r[9] < 1 || r[10] < 1) return 8;
  return 10;
}

}  // namespace

bool mesh::shifted_row(std::int32_t e, std::int64_t add, ConnRow& row, std::int64_t& missing, int& missing_slot) {
  ConnRow shifted{};
  const int width = std::min<int>(elem_conn_width, 10);
  for (int j = 1; j <= width; ++j) {
    const std::int64_t v = elem_conn.at(e, j);
    if (v < 1) continue;
    const std::int64_t w = v + add;
    if (!label_in_range(w) || node_slot(w) == 0) {
      missing = w;
      missing_slot = j;
      return false;
    }
    shifted[j] = static_cast<std::int32_t>(w);
  }
  const int n = copied_slot_count(e);
  row.fill(0);
  for (int s = 1; s <= width; ++s) row[s] = s <= n ? shifted[scr_copy_perm[s]] : shifted[s];
  return true;
}

void mesh::shifted_row_checked(std::int32_t e, std::int64_t add, ConnRow& row) {
  ConnRow shifted{};
  const int width = std::min<int>(elem_conn_width, 10);
  int n = 0;
  if (const std::int32_t* from = whole_row(e)) {
    for (int j = 1; j <= width; ++j)
      if (const std::int32_t v = from[j]; v >= 1) shifted[j] = static_cast<std::int32_t>(v + add);
    n = copied_slot_count_of(from);
  } else {
    for (int j = 1; j <= width; ++j)
      if (const std::int32_t v = elem_conn.at(e, j); v >= 1) shifted[j] = static_cast<std::int32_t>(v + add);
    n = copied_slot_count(e);
  }
  row.fill(0);
  for (int s = 1; s <= width; ++s) row[s] = s <= n ? shifted[scr_copy_perm[s]] : shifted[s];
}

void TForm2::Set_Elem_Copy(int i, bool shift) {
  mesh::refresh_node_index();
  CopyJob job;
  std::int64_t f3 = 0, f4 = 0, f5 = 0;
  job.count = 1;
  if (!shift && !read_field(i, 1, job.count)) return;
  if (!read_field(i, 2, job.inc) || !read_field(i, 3, f3) || !read_field(i, 4, f4) || !read_field(i, 5, f5)) return;
  if (!read_attribute_step(i, job.attr)) return;
  if (f3 == 0) {
    say(i, "ERROR ERROR 3rd item is wrong Omit Processing Element copy", J("エラー　3番目が０です"));
    return;
  }
  normalise_count(job);
  if (count_one_refused(job, shift)) {
    say(i, "Omit Processing Element copy",
        J("要素コピー数=1　要素コピーを行いません。　節点番号増分のみ実施する場合　①-nshift　を指定"));
    return;
  }
  if (f3 < 0) {
    copy_last(i, job, -f3);
    return;
  }
  if (f4 <= 0) {
    say(i, "ERROR ERROR  3rd and 4th Item must be gerater than 1 otherwise minus to 3rd item ",
        J("エラー、指定が誤りです。3番目4番目は共に１以上の整数　又は　3番目を負に設定願います"));
    return;
  }
  if (f4 >= f3) copy_range(i, job, f3, f4);
  if (scr_error_stop) return;
  if (f3 >= f4 && f5 == -1 && std::llabs(job.count) >= 2) copy_range(i, job, f3, f4);
}

void TForm2::Set_Elem_Copys(int i, bool shift) {
  if (mesh::cell_lower(3) == "salln") {
    say(i, "ERROR ERROOR Please set Sall", J("エラー　要素を選択の上　sallを、指定願います"));
    return;
  }
  mesh::refresh_node_index();
  CopyJob job;
  job.note = NodeNote::selected;
  std::int64_t f5 = 0;
  job.count = 1;
  if (!shift && !read_field(i, 1, job.count)) return;
  if (!read_field(i, 2, job.inc) || !read_field(i, 5, f5)) return;
  if (!read_attribute_step(i, job.attr)) return;
  normalise_count(job);
  if (count_one_refused(job, shift)) {
    say(i, "Omit Processing Element copy",
        J("要素コピー数=1　要素コピーを行いません。　節点番号増分のみ実施する場合　１番目に　nshift　を指定"));
    return;
  }
  if (!shift && scr_copy_order_shell == 0 && job.count > 0 && job.inc == 0) {
    say(i, "Omit Processing Element copy", J("増分値が０のため、要素コピー処理を行いません。"));
    return;
  }
  std::vector<std::int32_t> sources;
  for (std::int32_t e = 1; e <= elem_count; ++e)
    if (elem_flag.at(e, 2)) sources.push_back(e);
  const std::int64_t magnitude = std::llabs(job.count);
  if (!run_job(i, job, sources)) return;
  const std::size_t processed = magnitude >= 1 ? sources.size() : 0;
  const bool made = magnitude >= 2 && processed > 0;
  const std::string tail_en =
      copy_order_text(job.count, true) + (made ? J("　Number of element=") + num(elem_count) : "");
  const std::string tail_ja =
      copy_order_text(job.count, false) + (made ? J("　処理後の要素数=") + num(elem_count) : "");
  const std::string k = num(static_cast<long long>(processed));
  if (job.count >= 1) {
    say(i, "Elements has Copied.         Nubmer of copy original=" + k + "  Copy= " + num(job.count) + " ADD=" + num(job.inc) + tail_en,
        J("要素コピー　コピー元要素数＝") + k + "  " + J("コピー数= ") + num(job.count) + "  " + J("増分値= ") + num(job.inc) + tail_ja);
  } else if (job.count < 0) {
    say(i, "Elements has Reverse Copied.         Nubmer of copy original=" + k + "  Copy= " + num(job.count) + " ADD=" + num(job.inc) + tail_en,
        J("要素反転コピー　コピー元要素数＝") + k + "  " + J("コピー数= ") + num(job.count) + "  " + J("増分値= ") + num(job.inc) + tail_ja);
  }
  if (processed == 0 && f5 != -1)
    say(i, "ERROR No Element sellected. If 3rd input is 1 then skip element copy process.",
        J("エラー　選択要素数ゼロ。　要素選択願います。　⑤を-1とすると、選択要素ゼロで、処理を飛ばします。"));
}

}  // namespace rv
