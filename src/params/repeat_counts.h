// Repeat settings turned into numbers of saves and order checks, and the basic values that
// repeated runs start from.
#pragma once

#include "platform/widgets.h"

namespace rv::params {

// Number of saves of pattern p (1..5): the product of the rounded counts of its variable cells
// (count >= 2 and order >= 1 after rounding); 1 without one.
double pattern_saves(int p);
// Order check of pattern p: no variable cell, or 1..5 variable cells whose orders are exactly
// 1..(their number).
bool pattern_orders_valid(int p);

}  // namespace rv::params

namespace rv::TForm5 {

// ptx -1: all patterns, 0: the range of the parameter window's range combos, 1..5: one
// pattern. True when every examined pattern passes its order check; shows the save counts.
bool check_g5(int ptx);
// The highest order already given in pattern ptt by the cells other than (column i, row j),
// both counted from 0, when those orders are 1..k with k from 1 to 4; otherwise 0.
int define_g5(int i, int j, int ptt);
// Total number of saves of patterns 1..5 (ptx -1) or of the window's range (ptx 0).
int count_kosuu(int ptx);
// The table's values become the basic values of repeated runs.
void kihon_set_0();
// One step of a repeated run: the script runs again with the values the caller put into the
// table and the script parameters.
void Set_Click();

}  // namespace rv::TForm5

namespace rv::TForm1 {

extern platform::MenuItem k_set;        // "繰返し設定": repeat settings shown

// "繰返し設定": shows or hides the repeat settings.
void k_setClick();

}  // namespace rv::TForm5
