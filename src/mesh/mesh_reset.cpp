/*
 * Returns the state that mesh commands carry from line to line to its start values by calling the
 * reset of each owner.
 */
#include "mesh/mesh_reset.h"

#include "mesh/coordinate_systems.h"
#include "mesh/cover_settings.h"
#include "mesh/element_attributes.h"
#include "mesh/element_copy_order.h"
#include "mesh/element_shape_check.h"
#include "mesh/node_table.h"

namespace rv {

void reset_mesh_state() {
  reset_input_systems();
  reset_element_attributes();
  reset_element_copy_order();
  reset_cover_settings();
  mesh::forget_node_index();
  reset_element_shape_check();
}

}  // namespace rv
