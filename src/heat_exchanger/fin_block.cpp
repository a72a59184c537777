/*
 * Builds the finned-tube mesh: copies of the companion fin mesh stacked along z, pipe walls
 * between neighbouring plates, and solids that join connected pipes. Set_fin works out the label
 * layout, has block_fits check the whole block before the first node is made, then creates nodes
 * and plate elements and calls Set_fpipe_3 for the rest. The two share the layout through
 * hx_title_v0, hx_node_base and hx_fin_elem_base, so Set_fpipe_3 needs the values left by Set_fin.
 * Node numbering rests on one rule: the first 16 points of the fin mesh belong to pipe ring 1, the
 * next 16 to ring 2, and so on.
 */
#include "heat_exchanger/fin_block.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "decks/solver_code.h"
#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/hx_state.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "platform/encoding.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/start_values.h"

namespace rv {

std::int32_t hx_first_fin_elem = 0, hx_first_pipe_elem = 0;

namespace {

const StartValues kFinBlockStart(hx_first_fin_elem, hx_first_pipe_elem);

}  // namespace

void reset_fin_block_state() {
  kFinBlockStart.restore();
  reset_fin_wall();
}

namespace {

using words::J;

// The layout of one fin block: base label, companion points per plate, ring nodes per
// level, layers, label step and fin count.
struct FinBlock {
  std::int64_t base = 0;
  std::int64_t points = 0;  // nb
  std::int64_t rings = 0;   // N1 + N2
  std::int64_t ring_nodes = 0;  // R
  int layers = 0;               // L' = |L|
  std::int64_t step = 0;        // S
  int fins = 0;                 // n

  // Label base of ring k (1-based) at level `level` (0 .. L') of the gap after plate f;
  // `top` is the level that is the next plate.
  std::int64_t ring_base(int k, int f, int level, int top) const {
    const std::int64_t ring = 16 * static_cast<std::int64_t>(k - 1);
    if (level == 0) return base - 1 + ring + (f - 1) * step;
    // The top level has no nodes of its own: it uses those of the next plate, which ties the pipe
    // wall to that fin.
    if (level == top) return base - 1 + ring + f * step;
    return base - 1 + points + (level - 1) * ring_nodes + ring + (f - 1) * step;
  }
};

// The smallest multiple of 100 above v.
std::int64_t next_hundred(std::int64_t v) { return (v >= 0 ? v / 100 : (v - 99) / 100) * 100 + 100; }

int fin_count(int i) {
  const std::int32_t n = TForm2::Buf_to_Int(i, "ifmai_quelbarn");
  return n < 0 ? 0 : n;
}

bool too_many_fins(int i, int n) {
  if (n < 200) return false;
  TForm2::Write_Message(i, J("エラー　フィン枚数が多過ぎます。２００枚以下設定して下さい。"));
  return true;
}

// A connected pipe pair: the ring numbers of the inner and the outer pipe.
struct RingPair {
  std::int64_t inner, outer;
};

// Ring numbers run through the pipes of the first kind and then those of the second. With sv(0) =
// 4, sv(12) = 2, sv(456) = 0, three pairs, c1 = 2 and no shift, a is 6 and the pairs are 1-7, 2-8
// and 7-5.
std::vector<RingPair> connected_pairs() {
  std::vector<RingPair> pairs;
  const std::int32_t g = hx_pipe_codes[0];
  if (g < 1) return pairs;
  const std::int32_t c1 = hx_wall_rows[3][3];
  const std::int64_t a = std::llround(hx::sv(0) + hx::sv(12) + hx::sv(456));
  // sv(576) is row 50, column 0 of the line table, so the row's kind is tested before its value is
  // used. A value of -1 with sv(0) = 4 shifts the inner ring numbers by 3.
  const std::int64_t s = hx_line_kind[50] == 1 && hx::sv(576) <= -1 ? std::llround(hx::sv(0) + hx::sv(576)) : 0;
  for (std::int64_t h = 1; h <= std::min<std::int64_t>(c1, g); ++h) pairs.push_back({h + s, a + h});
  for (std::int64_t h = c1 + 1; h <= g; ++h) pairs.push_back({a + (h - c1), std::llround(hx::sv(0)) + (h - c1)});
  return pairs;
}

// The gap levels of a connection solid: lo .. hi of gap f.
std::pair<int, int> solid_layers(int f, int n, int layers, int temae) {
  int lo = 1, hi = layers;
  if (f == 1 && (temae == 0 || temae == 2)) lo = layers;
  if (f == n - 1 && (temae == 0 || temae == 1)) hi = 1;
  return {lo, hi};
}

std::int32_t append_element(const std::array<std::int64_t, 8>& nodes, int count, std::int32_t prop, std::int32_t mat,
                            std::int32_t type) {
  // The count grows without a room check, so the caller must have made sure of the space, as
  // block_fits does for a whole block.
  const std::int32_t e = ++elem_count;
  for (std::int32_t c = 1; c <= elem_conn_width && static_cast<std::size_t>(c) < elem_conn.width(); ++c)
    elem_conn.at(e, c) = c <= count ? static_cast<std::int32_t>(nodes[static_cast<std::size_t>(c - 1)]) : 0;
  elem_rec[e].property = prop;
  elem_rec[e].material = mat;
  elem_rec[e].type = type;
  return e;
}

// The node and element counts a block adds, and whether its labels are free and in range;
// false after a refusal message.
bool block_fits(int i, const FinBlock& b, const std::vector<RingPair>& pairs) {
  const std::int64_t n = b.fins;
  const std::int64_t inner_levels = std::max(b.layers - 1, 0);
  // For 3 fins of 500 points with 32 ring nodes and 3 layers this is 3 * 500 + 2 * 2 * 32 = 1628
  // nodes.
  const std::int64_t nodes = n * b.points + std::max<std::int64_t>(n - 1, 0) * inner_levels * b.ring_nodes;
  const int solid_layers_per_gap = hx_fin_no < 0 ? 1 : b.layers;
  // The solids are counted for every layer although solid_layers may leave some out, so this is an
  // upper bound.
  const std::int64_t elems = n * hx_quad_count + b.rings * 16 * std::max<std::int64_t>(n - 1, 0) * b.layers +
                             static_cast<std::int64_t>(pairs.size()) * std::max<std::int64_t>(n - 1, 0) * solid_layers_per_gap;
  // Set_fin copies the first ring_nodes points of the fin mesh to each level between plates, so
  // the mesh must have at least that many.
  if (b.ring_nodes > b.points) {
    TForm2::Write_Message(i, J("エラー　パイプ穴の節点数（16×パイプ数=") + std::to_string(b.ring_nodes) +
                                 J("）がフィンメッシュの節点数を超えています　節点数=") + std::to_string(b.points));
    return false;
  }
  for (const RingPair& p : pairs)
    if (p.inner < 1 || p.inner > b.rings || p.outer < 1 || p.outer > b.rings) {
      TForm2::Write_Message(i, J("エラー　接続パイプの番号が範囲外です　") + std::to_string(p.inner) + "-" +
                                   std::to_string(p.outer) + J("　パイプ数=") + std::to_string(b.rings));
      return false;
    }
  // Without fins there are no labels to check, and the block passes.
  if (n == 0) return true;
  // The last point of the last plate. With at least one layer, the nodes of a gap are numbered
  // below the next plate because step is larger than points plus the gap's ring nodes.
  const std::int64_t highest = b.base - 1 + b.points + (n - 1) * b.step;
  if (b.base < 1 || !mesh::label_in_range(highest)) {
    mesh::say_node_number_range(i);
    return false;
  }
  if (!mesh::node_room(nodes)) {
    mesh::say_node_table_full(i);
    return false;
  }
  if (!mesh::elem_room(elems)) {
    mesh::say_elem_table_full(i);
    return false;
  }
  // Every label is tested before a node is created, so a clash leaves the node and element tables
  // unchanged.
  auto in_use = [&](std::int64_t label) {
    if (mesh::node_slot_refreshed(label) == 0) return false;
    TForm2::Write_Message(i, J("エラー　フィンの節点番号が既に使われています　節点番号=") + std::to_string(label) +
                                 J("　（フィン開始番号を変えて下さい）"));
    return true;
  };
  for (int p = 1; p <= b.fins; ++p) {
    for (std::int64_t j = 1; j <= b.points; ++j)
      if (in_use(b.base - 1 + j + (p - 1) * b.step)) return false;
    if (p < b.fins)
      for (std::int64_t c = 1; c <= inner_levels * b.ring_nodes; ++c)
        if (in_use(b.base - 1 + b.points + c + (p - 1) * b.step)) return false;
  }
  return true;
}

// Plate z of plate p of n; each later rule replaces the earlier one.
double plate_z(int p, int n, double length, double z1, double z2, double d7, double d8) {
  double z = p == 1 ? z1 : z2;
  if (p == n) z = length - d8;
  if (p == n - 1) z = length - d7;
  if (p >= 2 && p <= n - 1) {
    // The lower limit of 1 avoids a division by zero with 3 fins, where t is 0.
    const double t = static_cast<double>(p - 2) / std::max(n - 3, 1);
    z = (1 - t) * z2 + t * (length - d7);
  }
  return z;
}

void new_node(std::int64_t label, double x, double y, double z) {
  const std::int32_t s = mesh::take_node_slot(static_cast<std::int32_t>(label));
  mesh::set_node_position(s, {x, y, z});
}

}  // namespace

void TForm2::Set_fin(int i) {
  if (hx_data_loaded != 1) return;
  // An empty field 9 means one layer. A given value is limited to -4 .. 4, so 7 becomes 4. The
  // magnitude is the number of pipe layers per gap; a negative sign makes each connection solid
  // span the whole gap, and 0 leaves the gaps empty.
  hx_fin_no = 1;
  if (!scr_field[9].empty()) {
    const std::int32_t l = Buf_to_Int(i, scr_field[9]);
    hx_fin_no = l >= 1 ? std::min(l, 4) : l <= -1 ? std::max(l, -4) : 0;
  }
  FinBlock b;
  b.rings = static_cast<std::int64_t>(hx_count_1 + hx_count_2);
  b.ring_nodes = 16 * b.rings;
  b.fins = fin_count(i);
  b.base = Buf_to_Int(i, scr_field[2]);
  // Set_fpipe_3 reads the base label back from here.
  hx_title_v0 = static_cast<double>(b.base);
  // Evaluating a field can stop the run, so the state is tested before the values are used for the
  // layout.
  if (mesh::run_stopped() || too_many_fins(i, b.fins)) return;
  const double length = Buf_To_Float(i, scr_field[4]), z1 = Buf_To_Float(i, scr_field[5]), z2 = Buf_To_Float(i, scr_field[6]);
  const double d7 = Buf_To_Float(i, scr_field[7]), d8 = Buf_To_Float(i, scr_field[8]);
  if (mesh::run_stopped()) return;
  b.layers = static_cast<int>(std::abs(hx_fin_no));
  b.points = std::llround(hx_node_base);
  // The step leaves room for one plate and the ring nodes of the gap after it: 500 points, 3
  // layers and 32 ring nodes need 564 labels, which gives 600.
  b.step = next_hundred(b.points + (b.layers - 1) * b.ring_nodes);
  if (!block_fits(i, b, connected_pairs())) return;
  // Stored only once the block is accepted, because Set_fpipe_3 derives the ring labels from this
  // step.
  hx_fin_elem_base = static_cast<double>(b.step);
  std::vector<double> z(static_cast<std::size_t>(b.fins) + 2, 0.0);
  for (int p = 1; p <= b.fins; ++p) z[static_cast<std::size_t>(p)] = plate_z(p, b.fins, length, z1, z2, d7, d8);
  for (int p = 1; p <= b.fins; ++p) {
    const double zp = z[static_cast<std::size_t>(p)];
    const std::int64_t first = b.base - 1 + (p - 1) * b.step;
    for (std::int64_t j = 1; j <= b.points; ++j) {
      const auto& pt = hx_point_rows[static_cast<std::size_t>(j)];
      new_node(first + j, pt[0], pt[1], pt[2] + zp);
    }
    // The last plate has no gap after it, and with fewer than two layers there is no level between
    // plates that needs nodes.
    if (p > b.fins - 1 || b.layers < 2) continue;
    // The gap is the distance to the next plate, whatever the fin count.
    const double h = z[static_cast<std::size_t>(p + 1)] - zp;
    // Labels continue straight after the plate's own points, in the order that ring_base computes:
    // level by level, and ring by ring within a level.
    std::int64_t label = first + b.points;
    for (int m = 1; m <= b.layers - 1; ++m)
      for (std::int64_t c = 1; c <= b.ring_nodes; ++c) {
        const auto& pt = hx_point_rows[static_cast<std::size_t>(c)];
        // Levels divide the gap evenly: with h = 3 and 3 layers they lie 1 and 2 above the plate.
        new_node(++label, pt[0], pt[1], pt[2] + zp + m * h / b.layers);
      }
  }
  // Taken before the first append, so it names the first plate element; the pipe start below is
  // taken the same way before Set_fpipe_3 adds to the count.
  hx_first_fin_elem = elem_count + 1;
  for (int p = 1; p <= b.fins; ++p)
    for (std::int32_t q = 1; q <= hx_quad_count; ++q) {
      const auto& quad = hx_quad_rows[static_cast<std::size_t>(q)];
      // Companion quads number their nodes from 1, so the shift turns point 1 into the first label
      // of plate p.
      const std::int64_t shift = b.base - 1 + (p - 1) * b.step;
      append_element({quad[0] + shift, quad[1] + shift, quad[2] + shift, quad[3] + shift}, 4, 1, 1, 1);
    }
  hx_first_pipe_elem = elem_count + 1;
  Set_fpipe_3(i);
  Write_Message(i, J("１　フィン開始要素=") + std::to_string(hx_first_fin_elem) + J("  パイプ開始要素=") +
                       std::to_string(hx_first_pipe_elem) + J("  フィンメッシュ数＝") + std::to_string(hx_quad_count) +
                       J("  フィン(節点)増分=") + std::to_string(b.step) + J("  フィン(節点)開始番号=") +
                       std::to_string(b.base) + J("ソルバー=") + std::to_string(std::lround(res_kind)));
}

void TForm2::Set_fpipe_3(int i) {
  if (hx_data_loaded != 1) return;
  FinBlock b;
  b.layers = static_cast<int>(std::abs(hx_fin_no));
  b.fins = fin_count(i);
  if (too_many_fins(i, b.fins)) return;
  const std::int32_t temae = Buf_to_Int(i, "temae");
  if (mesh::run_stopped()) return;
  // The layout comes from the values Set_fin stored; it must match the nodes in the table, since
  // the elements below refer to them by computed label.
  b.base = static_cast<std::int64_t>(hx_title_v0);
  b.points = std::llround(hx_node_base);
  b.rings = static_cast<std::int64_t>(hx_count_1 + hx_count_2);
  b.ring_nodes = 16 * b.rings;
  b.step = static_cast<std::int64_t>(hx_fin_elem_base);
  const int counts[2] = {static_cast<int>(hx_count_1), static_cast<int>(hx_count_2)};
  // The pass that names each pipe number.
  for (int kind = 3; kind <= 4; ++kind)
    for (int r = 1; r <= counts[kind - 3]; ++r) {
      const std::int32_t pipe = hx_pass[static_cast<std::size_t>(r)][static_cast<std::size_t>(kind)].row;
      if (pipe >= 1 && pipe <= hx::kPasses) hx_pass[static_cast<std::size_t>(pipe)][static_cast<std::size_t>(kind)].inverse = r;
    }
  std::int32_t last_material = 1;
  for (int kind = 3; kind <= 4; ++kind)
    for (int k = 1; k <= counts[kind - 3]; ++k) {
      // Pipes of the second kind follow the first in ring order, as in the fin mesh.
      const int ring = kind == 3 ? k : counts[0] + k;
      const std::int32_t pass = hx_pass[static_cast<std::size_t>(k)][static_cast<std::size_t>(kind)].inverse;
      const std::int32_t prop = pass + (kind == 3 ? 10 : 40);
      for (int j = 1; j <= 16; ++j)
        for (int f = 1; f <= b.fins - 1; ++f)
          for (int m = 1; m <= b.layers; ++m) {
            const std::int64_t a = b.ring_base(ring, f, m - 1, b.layers), c = b.ring_base(ring, f, m, b.layers);
            if (j <= 15) append_element({a + j + 1, c + j + 1, c + j, a + j}, 4, prop, prop, 1);
            else append_element({a + 1, c + 1, c + 16, a + 16}, 4, prop, prop, 1);
            // The solids below take the material of the last pipe element made, or 1 when there is
            // none.
            last_material = prop;
          }
    }
  // With a single layer, level 1 is already the next plate, so a solid runs from fin to fin and
  // uses no node between them.
  const int layers = hx_fin_no < 0 ? 1 : b.layers;
  if (layers < 1) return;
  for (const RingPair& p : connected_pairs())
    for (int f = 1; f <= b.fins - 1; ++f) {
      // A reversed range, lo above hi, adds nothing for this gap.
      const auto [lo, hi] = solid_layers(f, b.fins, layers, temae);
      for (int m = lo; m <= hi; ++m) {
        const std::int64_t a = b.ring_base(static_cast<int>(p.inner), f, m - 1, layers);
        const std::int64_t c = b.ring_base(static_cast<int>(p.inner), f, m, layers);
        const std::int64_t o = b.ring_base(static_cast<int>(p.outer), f, m - 1, layers);
        const std::int64_t d = b.ring_base(static_cast<int>(p.outer), f, m, layers);
        // The solid joins the edge between nodes 8 and 9 of the inner ring to the edge between
        // nodes 16 and 1 of the outer ring, from level m - 1 to level m.
        append_element({a + 9, c + 9, c + 8, a + 8, o + 16, d + 16, d + 1, o + 1}, 8, 1005, last_material, 2);
      }
    }
}

}  // namespace rv
