// The post-processing panel that accompanies a loaded result: the least state the commands
// and windows that talk to it need (shown flag, item list, item box, step list and the step
// button) and its per-node expression items.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm11 {

extern platform::Form Form;
extern platform::ComboBox post_koumoku_combo;  // display item: an item of the list or an expression
extern platform::ComboBox Iter;               // load steps of the result ("1" .. "Z")
extern platform::Panel Panel5;                // "設定": applies the chosen step
extern platform::ComboBox Node_Elem;          // node or element values
extern platform::ComboBox ura_omo_combo;      // shell surface
extern platform::Panel Bpanel2;               // deformed-shape panel

// Column of the temperature in the rows of res_node_vec.
inline constexpr int t4p = 4;

// When the panel is shown, its item list holds more than 11 entries and the item text is a
// per-node expression: evaluates it once per flagged node (jj 11: the shown nodes, else the
// selected ones) into res_value and returns true. The node's number, temperature,
// coordinates (divided by out_coord_scale; r, θ, z in a cylindrical input system) and
// displacements are the values of the node names of the expression. An error of the
// expression stops the loop, leaves res_value as it was and returns false; so does a text
// that is no expression or no flagged node.
bool Enzan_atai_set(int jj);

}  // namespace rv::TForm11
