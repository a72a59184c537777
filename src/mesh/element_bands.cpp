/*
 * Tiles a grid of node numbers with four-node elements, finding the corners by arithmetic alone.
 * Each cell's corner numbers come from its row and place, are looked up in the node index, and go
 * to append_quad only when all four exist. append_quad raises elem_count without testing for room,
 * so the whole grid's room must be settled before the loop.
 */
#include "mesh/element_bands.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "interpreter/words.h"
#include "mesh/element_attributes.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"

namespace rv {

namespace {

void append_quad(const std::array<std::int64_t, 4>& corners) {
  const std::int32_t e = ++elem_count;
  for (int c = 0; c < 4; ++c) elem_conn.at(e, c + 1) = static_cast<std::int32_t>(corners[c]);
  for (std::int32_t c = 5; c <= elem_conn_width && static_cast<std::size_t>(c) < elem_conn.width(); ++c)
    elem_conn.at(e, c) = 0;
  elem_rec[e].property = elem_default_attr[1];
  elem_rec[e].material = elem_default_attr[2];
  elem_rec[e].type = elem_default_attr[3];
}

bool corners_exist(const std::array<std::int64_t, 4>& corners) {
  for (std::int64_t n : corners)
    if (mesh::node_slot(n) == 0) return false;
  return true;
}

}  // namespace

void TForm3::elem_set_node_copy(int i, int ngen, int zoub, int n1, int n2, int nstep, int n12) {
  if (n12 < 1 || n12 > 4 || nstep == 0) return;
  const std::int64_t rows = std::llabs(ngen) - 1;
  // ngen = 3 puts the first corners of its two bands 0 and 1 times zoub away from the source row;
  // ngen = -3 puts them 1 and 2 times away.
  const int first = ngen >= 1 ? 1 : 0;
  const std::int64_t places = std::llabs(static_cast<std::int64_t>(n2) - n1) / std::llabs(nstep);
  if (places == 0 || rows < 1) return;
  if (!mesh::elem_room(rows * places)) {
    mesh::say_elem_table_full(i);
    return;
  }
  const std::int64_t along = n12 <= 2 ? nstep : zoub;
  const std::int64_t across = n12 <= 2 ? zoub : nstep;
  mesh::ensure_node_index();
  for (std::int64_t q = 1; q <= rows; ++q)
    for (std::int64_t p = 0; p < places; ++p) {
      const std::int64_t c = n1 + p * nstep + (q - first) * zoub;
      // With c = 1, nstep = 1 and zoub = 10, forms 1 to 4 give 1-2-12-11, 2-1-11-12, 1-11-12-2 and
      // 11-1-2-12.
      const std::array<std::int64_t, 4> corners =
          n12 % 2 == 1 ? std::array<std::int64_t, 4>{c, c + along, c + along + across, c + across}
                       : std::array<std::int64_t, 4>{c + along, c, c + across, c + along + across};
      if (corners_exist(corners)) append_quad(corners);
    }
}

}  // namespace rv
