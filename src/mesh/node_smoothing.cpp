// Smoothing of a structured node block in one coordinate plane: the interior nodes of the
// block N(i, j) = n1 + i * step + j * add move, sweep by sweep (Jacobi, over-relaxed by a
// factor), towards the mean of their four neighbours, while the first and last rows and
// columns stay fixed. The new values of a sweep are kept aside and written when the sweep is
// complete; the Stop button ends the command between sweeps.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "platform/application.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"

namespace rv {

namespace {

using mesh::num;
using mesh::say;
using words::J;

struct Block {
  std::int64_t n1 = 0, n2 = 0, step = 1, rows = 0, add = 0;
  int axis1 = 1, axis2 = 2;  // 1 x, 2 y, 3 z
  int plane_field = 0;       // the field holding the plane word (0: none)
};

int axis_of(char c) {
  switch (c) {
    case 'x': case 'X': return 1;
    case 'y': case 'Y': return 2;
    case 'z': case 'Z': return 3;
    default: return 0;
  }
}

// The plane word among fields 7 to 11: two letters, or three characters whose first and third
// are letters; the last field holding one wins.
void read_smoothing_plane(Block& b) {
  for (int f = 7; f <= 11; ++f) {
    const std::string& w = scr_field[f];
    if (w.size() != 2 && w.size() != 3) continue;
    const int first = axis_of(w[0]), second = axis_of(w[w.size() - 1]);
    if (first == 0 && second == 0) continue;
    if (first) b.axis1 = first;
    if (second) b.axis2 = second;
    b.plane_field = f;
  }
}

std::int64_t int_field(int i, int f, std::int64_t empty_value) {
  return scr_field[f].empty() ? empty_value : TForm2::Buf_to_Int(i, scr_field[f]);
}

// The corner form: the last row given by its first and last node; false after a refusal.
bool read_corner_form(int i, Block& b) {
  const std::int64_t last_first = std::llabs(int_field(i, 4, 0)), last_end = int_field(i, 5, 0);
  const std::int64_t last_step = int_field(i, 6, b.step);
  std::int64_t row_step = b.plane_field == 11 ? std::llabs(b.n2 - b.n1) + 1 : int_field(i, 11, std::llabs(b.n2 - b.n1) + 1);
  if (scr_error_stop) return false;
  if (b.n2 - b.n1 != std::llabs(last_end) - last_first || last_step != b.step) {
    say(i, J("エラー　パターン３の指定方法に問題があります"), J("エラー　パターン３の指定方法に問題があります"));
    return false;
  }
  if (row_step < std::llabs(b.n2 - b.n1) + 1) {
    say(i, J("エラー　パターン３の増分指定に問題があります"), J("エラー　パターン３の増分指定に問題があります"));
    return false;
  }
  if (last_first < b.n1) row_step = -row_step;
  b.add = row_step;
  b.rows = std::llabs(last_first - b.n1) / std::llabs(row_step) + 1;
  return true;
}

const char* letter(int axis) { return axis == 1 ? "x" : axis == 2 ? "y" : "z"; }

void smooth(int i, const Block& b) {
  std::int64_t sweeps = b.plane_field == 7 ? 20 : int_field(i, 7, 20);
  const double omega = b.plane_field == 10 || scr_field[10].empty() ? 1.025 : TForm2::Buf_To_Float(i, scr_field[10]);
  if (scr_error_stop) return;
  sweeps = std::max<std::int64_t>(sweeps, 1);
  mesh::refresh_node_index();
  const std::int64_t columns = std::llabs(b.n2 - b.n1) / std::llabs(b.step);  // M
  if (b.rows - 2 > 1 && columns - 1 > 1)
    TForm2::Write_Message(i, "n1=" + num(b.n1) + " n2=" + num(b.n2) + " Step=" + num(b.step) + " Ngen=" + num(b.rows) + " add=" +
                                 num(b.add) + " Poason_ITER=" + num(sweeps) + " coordinate " + letter(b.axis1) + "-" + letter(b.axis2));
  // Slots of the block, row by row; a missing node ends the command.
  std::vector<std::int32_t> slots(static_cast<std::size_t>((columns + 1) * b.rows));
  auto at = [&](std::int64_t c, std::int64_t r) -> std::int32_t& { return slots[static_cast<std::size_t>(r * (columns + 1) + c)]; };
  for (std::int64_t r = 0; r < b.rows; ++r)
    for (std::int64_t c = 0; c <= columns; ++c) {
      const bool corner = (r == 0 || r == b.rows - 1) && (c == 0 || c == columns);
      const std::int64_t label = b.n1 + c * b.step + r * b.add;
      at(c, r) = mesh::label_in_range(label) ? mesh::node_slot(label) : 0;
      if (at(c, r) == 0 && !corner) {
        say(i, "ERROR Node does not exist", J("エラー　節点が存在しません"));
        return;
      }
    }
  const auto a1 = static_cast<std::size_t>(b.axis1), a2 = static_cast<std::size_t>(b.axis2);
  std::vector<std::array<double, 2>> next(slots.size());
  for (std::int64_t sweep = 0; sweep < sweeps; ++sweep) {
    for (std::int64_t r = 1; r + 1 < b.rows; ++r)
      for (std::int64_t c = 1; c < columns; ++c) {
        const std::int32_t s = at(c, r), w = at(c - 1, r), e = at(c + 1, r), n = at(c, r - 1), u = at(c, r + 1);
        auto relaxed = [&](std::size_t a) {
          const double mean = (node_xyz.at(w, a) + node_xyz.at(e, a) + node_xyz.at(n, a) + node_xyz.at(u, a)) / 4;
          return node_xyz.at(s, a) + (mean - node_xyz.at(s, a)) * omega;
        };
        next[static_cast<std::size_t>(r * (columns + 1) + c)] = {relaxed(a1), relaxed(a2)};
      }
    for (std::int64_t r = 1; r + 1 < b.rows; ++r)
      for (std::int64_t c = 1; c < columns; ++c) {
        const auto& v = next[static_cast<std::size_t>(r * (columns + 1) + c)];
        node_xyz.at(at(c, r), a1) = v[0];
        node_xyz.at(at(c, r), a2) = v[1];
      }
    platform::ProcessMessages();
    if (ui_stop) return;
  }
}

}  // namespace

void TForm3::set_poason(int i) {
  Block b;
  b.n1 = int_field(i, 1, 0);
  b.n2 = int_field(i, 2, 0);
  b.step = int_field(i, 3, 1);
  b.rows = int_field(i, 4, 0);
  b.add = int_field(i, 5, std::llabs(b.n2 - b.n1) + 1);
  read_smoothing_plane(b);
  const std::int64_t form = b.plane_field == 8 ? 0 : int_field(i, 8, 0);
  if (scr_error_stop || mesh::run_stopped()) return;
  if (b.step == 0) return;
  if (form == 3 && !read_corner_form(i, b)) return;
  if (b.rows <= 3 || (b.n2 - b.n1) / b.step <= 3) return;
  smooth(i, b);
}

}  // namespace rv
