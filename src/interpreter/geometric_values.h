// Geometric families of the built-in values: distances, coordinate differences of two nodes,
// slopes and angles of a line through two nodes, the centre of a circle through two points
// and the nearest node to a point.
#pragma once

#include "interpreter/builtin_values.h"

namespace rv::values {

void distance_value(Lookup& l);
void coordinate_difference_value(Lookup& l);
void slope_value(Lookup& l);
void circle_centre_value(Lookup& l);
void nearest_node_value(Lookup& l);

}  // namespace rv::values
