// The square cover: a flat structured patch over a four-sided region whose two outer sides
// are the selected outline (one end, a corner, the other end) and whose fourth corner is the
// axis of the current cylindrical system; built by the ring builder with no rounded edge and
// the quarter centre pattern.
#include <cstdint>

#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/model_queries.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/cover_arc_order.h"
#include "mesh/cover_commands.h"
#include "mesh/cover_ring.h"
#include "mesh/mesh_text.h"
#include "mesh/node_lines.h"
#include "selection/edge_list.h"
#include "shell/model_tables.h"

namespace rv {

void TForm3::set_kaku_cover(int i) {
  std::int64_t first = scr_field[3].empty() ? 0 : TForm2::Buf_to_Int(i, scr_field[3]);
  if (scr_error_stop) return;
  if (first == 0) first = TForm2::Nodemax() + 1;
  const std::int32_t start = scr_field[6].empty() ? 0 : TForm2::Buf_to_Int(i, scr_field[6]);
  const std::int32_t second = scr_field[7].empty() ? 0 : TForm2::Buf_to_Int(i, scr_field[7]);
  if (scr_error_stop) return;
  double lowest_z = 0;
  if (!mesh::collect_cover_outline(i, 4, "ERROR no Nodes sellected  Num. of Nodes= ", lowest_z)) return;
  const std::int32_t n = edge_count;
  if (start <= 0) {
    if (TForm4::search_Node_thmin(i) == 0 || scr_error_stop) return;
    for (std::int32_t k = 1; k <= n; ++k) edge_list[static_cast<std::size_t>(k)].a = cover_arc_order[static_cast<std::size_t>(k)];
  } else {
    const std::int32_t q = TForm4::narabi_node_kyori(i, start, second, 0, 2);
    if (scr_error_stop) return;
    if (q != n) {
      mesh::say(i, "ERROR ERROR the outline could not be chained through all sellected nodes from node " + mesh::num(start),
                words::J("エラー　節点 ") + mesh::num(start) + words::J(" から選択節点すべてを輪郭として結べません"));
      return;
    }
    for (std::int32_t k = 1; k <= n; ++k) edge_list[static_cast<std::size_t>(k)].a = face_order[static_cast<std::size_t>(k)];
  }
  const std::int32_t before = node_count;
  TForm2::make_cover(i, static_cast<std::int32_t>(first), -90, 0.0, false);
  if (node_count > before) mesh::merge_cover_by_number(i, before);
}

}  // namespace rv
