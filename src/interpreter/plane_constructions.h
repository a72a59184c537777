// Line and circle constructions in a coordinate plane: crossings of two lines, fillets,
// crossings of a line and a circle and the foot of the perpendicular from a circle's centre.
#pragma once

#include "interpreter/builtin_values.h"

namespace rv::values {

void plane_construction_value(Lookup& l);

}  // namespace rv::values
