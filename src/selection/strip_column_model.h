// The column model of the selection strip: which controls a column offers for its criterion,
// the events of the strip's controls, enabling and disabling the strip while runs are busy,
// and its state after a model or result is loaded.
#pragma once

#include <string>

namespace rv::TForm4 {

// Adapts column i to the text of its criterion list: the edits, mode list, named-set list and
// value lists it offers.
void Change_combo_f(int i);
// After a named set was picked in column m: node sets hide the element buttons, element sets
// the node buttons.
void but_set(int m);
// Before an element filter: whether the face order must be rebuilt.
void merge_set();
// Enables (true) or disables (false) the strip and the view controls of the main window.
void Form4_True(int vvv);
// Resets the strip after a model or result is loaded.
void First_show();

// The node-number and axis toggles and the tolerance field.
void v_bangouClick();
void v_zahyouClick();
void Edit1Click();

// Wires the events of the strip's controls (once, where the controls are made).
void wire_strip_events();

// Creation and showing of the strip window.
void FormCreate();
void FormShow();

}  // namespace rv::TForm4
