// Contour range of the post panel: the extreme values of the display values over the shown
// nodes, the evaluation region and the whole model, the ranking of the shown nodes by value,
// the automatic range, the range taken from the panel boxes, the repair before a drawing, the
// arrow buttons, and the row offset that selects a shell layer's element rows.
#pragma once

namespace rv::TForm11 {

// Extreme values and ranking over the shown nodes (node_flag column 1).
void Define_Max_Min_nn();
// The same over the nodes of the shown elements of the chosen layer (rewrites the shown
// flags of the nodes to those nodes).
void Define_Max_Min_ee();
// 0, elem_count or 2 × elem_count: the element rows of the chosen shell layer.
int define_e_shift();
// Contour minimum and step from the panel boxes; the maximum follows.
void define_color_step();
// Contour range from the data range with the panel's level count; writes the three boxes.
void Define_Auto_Conter();
// Before a drawing: a level count of 1 or less shows 16 in its box; a range that separates
// no values (a step of zero or below, or one that vanishes against the size of the range's
// ends) is replaced by the automatic one. Any other range stays, also one kept from the
// previous item.
void Check_BScale();

// The range arrows of the panel.
void BitBtn7Click();   // levels + 1
void BitBtn10Click();  // levels - 1 (at least 1)
void BitBtn8Click();   // minimum up
void BitBtn11Click();  // minimum down (never below the increment)
void BitBtn9Click();   // step up
void BitBtn12Click();  // step down (never below the increment)
void BitBtn16Click();  // automatic range

}  // namespace rv::TForm11
