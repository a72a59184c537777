// Placing selected nodes on the values of a script array along one axis: the nearest form
// ("near") moves, for each value, the node nearest to it, from both ends of the values
// inwards, in up to three passes, and can space the nodes between the placed ones evenly;
// the outside-in form ("out") places the values from both ends in one inward sweep.
#pragma once

#include <string>

namespace rv::TForm4 {

// Item 2 the axis (x, -x ...), item 3 the count (or -100 for the counted form), item 5 the
// mode: -1 no closeness checks, 1 smoothing after the placement.
void Hairetu_to_nsel_Near(int i, const std::string& hai);
void Hairetu_to_nsel_Soto(int i, const std::string& hai);

}  // namespace rv::TForm4
