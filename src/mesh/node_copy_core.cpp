/*
 * Turns the position cells of a node copy into row coordinates and writes the resulting nodes so
 * that a failed copy can be taken back. read_copy_items sorts the cells into modes,
 * evaluate_copy_items fills in the numbers, and copy_row_point computes a row from them, after
 * grade_copy_source when the copy is graded. Points pass through point_in_system and
 * system_to_global around that step. NodeCopyWriter then changes the shared node tables directly
 * and keeps a record for undo, so success has to be confirmed with keep().
 */
#include "mesh/node_copy_core.h"

#include <algorithm>
#include <cmath>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "mesh/grading.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "selection/node_definition.h"
#include "selection/text_search.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv::mesh {

namespace {

char letter_of(const std::string& cell) {
  const std::string l = words::lower(cell);
  if (l == "m" || l == "k" || l == "i" || l == "n") return l[0];
  return 0;
}

// Columns 1 to 4 are used, hence a width above 4.
bool has_result_row(std::int32_t s) {
  return s >= 1 && static_cast<std::size_t>(s) < res_node_vec.rows() && res_node_vec.width() > 4;
}

}  // namespace

int CopyItems::modes_used() const { return int(end_value) + int(end_increment) + int(mirror) + int(normal); }

// When letters of several modes are mixed, the first match in this order wins; modes_used() shows
// that there was a mixture.
CopyMode CopyItems::mode() const {
  if (normal) return CopyMode::normal;
  if (end_value) return CopyMode::end_value;
  if (end_increment) return CopyMode::end_increment;
  if (mirror) return CopyMode::mirror;
  return CopyMode::plain;
}

CopyItems read_copy_items() {
  CopyItems it;
  for (int a = 0; a < 3; ++a) it.text[a] = scr_field[a + 6];
  it.words = TForm4::spell_check_i(it.text[0] + it.text[1] + it.text[2]);
  // The sign carries the row-number word, the thousands the word family and the rest the axes:
  // -3111 sets kais, sel, mot and all_axes.
  const int code = std::abs(it.words);
  const int kind = code / 1000;
  it.kais = it.words < 0;
  it.sel = kind == 1 || kind == 3;
  it.mot = kind == 2 || kind == 3;
  it.all_axes = kind != 0 && code % 1000 == 111;
  if (it.all_axes) {
    it.end_value = true;
    it.c = 0;
  }
  for (int a = 0; a < 3; ++a) {
    const char l = letter_of(it.text[a]);
    it.letter[a] = l;
    if (l == 'm') it.end_value = true, it.c = 0;
    if (l == 'k') it.end_increment = true, it.c = 1;
    if (l == 'i') it.mirror = true, it.c = 1;
    if (l == 'n') it.normal = true;
  }
  const char kept = it.end_value ? 'm' : it.end_increment ? 'k' : it.mirror ? 'i' : 0;
  // Axes are kept only when a single mode is in use. Cells "m", "k", "5" set two modes, so no axis
  // is marked.
  if (it.modes_used() == 1 && kept != 0)
    for (int a = 0; a < 3; ++a) it.keep[a] = it.letter[a] == kept;
  return it;
}

bool evaluate_copy_items(int i, CopyItems& items) {
  for (int a = 0; a < 3; ++a) {
    // Lettered axes hold no number and stay at 0. The first error ends the loop, leaving later
    // axes unevaluated.
    if (items.letter[a] != 0) continue;
    items.value[a] = items.text[a].empty() ? 0.0 : TForm2::Buf_To_Float(i, items.text[a]);
    if (scr_error_stop) return false;
  }
  return true;
}

bool copy_is_graded(const CopyItems& items, int t, double ratio) {
  // With two rows there is nothing between source and end to grade, and a ratio of 1 is covered by
  // the linear formula.
  return items.letter_mode() && !items.kais && ratio != 1.0 && t > 2;
}

double copy_end_value(const CopyItems& items, int a, double s) {
  // A source at 3 mirrored about 5 ends at 7.
  if (items.mirror) return 2 * items.value[a] - s;
  return items.c * s + items.value[a];
}

void grade_copy_source(const CopyItems& items, const std::array<double, 3>& S, int t, double ratio) {
  // The table contents depend on S, so they must be filled again for each source before
  // copy_row_point reads them.
  for (int a = 0; a < 3; ++a)
    if (!items.keep[a]) TForm2::Fill_Node_Fill_KX(a + 1, t - 2, S[a], copy_end_value(items, a, S[a]), ratio);
}

std::array<double, 3> copy_row_point(const CopyItems& items, const std::array<double, 3>& S, int W, int t,
                                     bool use_grading, double P) {
  std::array<double, 3> p = S;
  // A single row has f = 0, which also avoids dividing by zero.
  const double f = t > 1 ? double(W - 1) / double(t - 1) : 0.0;
  for (int a = 0; a < 3; ++a) {
    if (items.keep[a]) continue;
    const double v = items.value[a];
    // Tested before the letter modes because the items already belong to this one row, so no
    // interpolation applies.
    if (items.kais) {
      p[a] = P * S[a] + v;
    } else if (items.letter_mode()) {
      if (use_grading) {
        p[a] = W == 1 ? S[a] : graded(W - 1, a + 1);
      } else {
        // In row 2 of 5, f = 0.25. With S = 2 and an item of 8, end-value mode gives 1.5 + 2 = 3.5
        // and end-increment mode 2 + 2 = 4.
        const double w = items.end_increment ? 1.0 : 1.0 - f;
        p[a] = w * S[a] + f * (items.mirror ? 2 * v - S[a] : v);
      }
    } else {
      p[a] = S[a] + (W - 1) * v;
    }
  }
  return p;
}

int input_system_kind() { return static_cast<int>(std::lround(scr_csys.kind)); }

std::array<double, 3> point_in_system(std::int32_t s, int kind) {
  const auto p = node_position(s);
  if (kind != 11) return p;
  // The conversion leaves its result in the shared scr_csys_out, elements 1 to 3, so it is read
  // out before another conversion can replace it.
  TForm2::Define_r_the(p[0], p[1], p[2]);
  return {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
}

std::array<double, 3> system_to_global(const std::array<double, 3>& p, int kind) {
  if (kind != 11) return p;
  TForm2::Define_xyz(p[0], p[1], p[2]);
  return {scr_csys_out[1], scr_csys_out[2], scr_csys_out[3]};
}

std::array<double, 3> spherical_row_point(const std::array<double, 3>& S, const std::array<double, 3>& C, double d,
                                          double R, double f) {
  // d must not be 0. For d = 2, R = 6 and f = 0.5 the scale is (3 + 1) / 2 = 2, which puts the
  // point at distance 4.
  const double scale = (f * R + (1 - f) * d) / d;
  return {C[0] + (S[0] - C[0]) * scale, C[1] + (S[1] - C[1]) * scale, C[2] + (S[2] - C[2]) * scale};
}

bool is_auto_word(const std::string& text) { return words::lower(text.substr(0, 4)) == "auto"; }

std::string hand_over_number(int i, int cell, std::int64_t value, bool tag) {
  // The name is copied first because cells 1 and 2 are overwritten next; callers must have
  // finished reading them.
  const std::string name = scr_field[cell];
  if (name.empty()) return name;
  scr_field[1] = name;
  scr_field[2] = num(value);
  if (tag) TForm4::set_node_string(i, static_cast<int>(value), 5, name);
  TForm2::Set_hensuu(-i);
  return name;
}

// Remembers the slot count at the start; slots above it are the ones undo() removes. place() finds
// existing numbers through the index prepared here.
NodeCopyWriter::NodeCopyWriter(bool carry, bool clear_selection)
    : carry_(carry), clear_selection_(clear_selection), first_count_(std::max(node_count, 0)) {
  ensure_node_index();
}

NodeCopyWriter::~NodeCopyWriter() {
  if (!kept_) undo();
}

std::int32_t NodeCopyWriter::made() const { return std::max(node_count, 0) - first_count_; }

PlaceError NodeCopyWriter::place(std::int64_t label, std::int32_t source, const std::array<double, 3>& p,
                                 std::int32_t* slot) {
  // The number is checked before the lookup, and the room before a slot is taken, so an error
  // return has changed nothing.
  if (label >= cap_node_label) return PlaceError::label_too_high;
  if (label < 1) return PlaceError::label_not_positive;
  if (!label_in_range(label)) return PlaceError::label_too_high;
  std::int32_t s = node_slot(label);
  if (s != 0) {
    // The old state is saved before the writes below. A number placed twice is recorded twice.
    Overwrite o{s, node_position(s), {}};
    if (carry_ && has_result_row(s))
      for (int c = 0; c < 4; ++c) o.result[c] = res_node_vec.at(s, c + 1);
    overwritten_.push_back(o);
  } else {
    if (!node_room(1)) return PlaceError::table_full;
    s = take_node_slot(static_cast<std::int32_t>(label));
    if (clear_selection_) node_flag.at(s, 2) = 0;
  }
  node_label[s] = static_cast<std::int32_t>(label);
  set_node_position(s, p);
  // With source 0 or a row outside the result table nothing is carried, and the slot keeps the
  // results it had.
  if (carry_ && has_result_row(s) && has_result_row(source))
    for (int c = 1; c <= 4; ++c) res_node_vec.at(s, c) = res_node_vec.at(source, c);
  last_label_ = label;
  if (slot) *slot = s;
  return PlaceError::none;
}

void NodeCopyWriter::undo() {
  // Newest first, so a slot overwritten several times ends with its oldest state. Its label needs
  // no restoring, as place() wrote the same number again.
  for (auto o = overwritten_.rbegin(); o != overwritten_.rend(); ++o) {
    set_node_position(o->slot, o->xyz);
    if (carry_ && has_result_row(o->slot))
      for (int c = 0; c < 4; ++c) res_node_vec.at(o->slot, c + 1) = o->result[c];
  }
  overwritten_.clear();
  for (std::int32_t s = node_count; s > first_count_; --s) {
    const std::int32_t label = node_label[s];
    // The index entry is cleared only if it still points to the slot being removed.
    if (label_in_range(label) && node_index_of_label[label] == s) node_index_of_label[label] = 0;
    node_label[s] = 0;
  }
  node_count = std::min(node_count, first_count_);
  forget_node_index();
  // Stops the destructor from undoing a second time.
  kept_ = true;
}

void say_place_error(int i, PlaceError e) {
  switch (e) {
    case PlaceError::none: return;
    case PlaceError::label_too_high:
      say(i, "Error Node Number Excced limitation " + num(cap_node_label),
          words::J("エラー　節点番号上限 ") + num(cap_node_label) + words::J(" を超えました"));
      return;
    case PlaceError::label_not_positive:
      say(i, "Error error node number must be greater than zer0", words::J("エラー　節点番号は正の整数でなくてはなりません。"));
      return;
    case PlaceError::table_full:
      say(i, "Error Number of then Nodes Excced limitation " + num(cap_count),
          words::J("エラー　節点数が上限 ") + num(cap_count) + words::J(" を超えました"));
      return;
  }
}

std::int32_t read_copy_count(int i) {
  const std::int32_t t = TForm2::Buf_to_Int(i, scr_field[1]);
  // Negative counts within the limit pass, because callers may give them a meaning of their own,
  // as the array copy does with -2.
  if (t >= -cap_count && t <= cap_count) return t;
  say(i, "ERROR ERROR  Copy number " + num(t) + " is more than the model tables hold (" + num(cap_count) + ")",
      words::J("エラー　コピー数が多過ぎます　コピー数=") + num(t) + words::J(" 上限=") + num(cap_count));
  // The returned 0 does not mark the failure by itself; callers have to test scr_error_stop.
  scr_error_stop = 1;
  return 0;
}

}  // namespace rv::mesh
