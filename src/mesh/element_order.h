// Element order: the command that moves the chosen elements (selected, or of a property,
// material or type number) to the top or the bottom of the table, and the sort by element
// number that deck readers run, with the remapping of element sets and face sets through the
// element numbers.
#pragma once

namespace rv::TForm2 {

// Declared with the command routines: void Set_elem_order(int i).

// Moves the chosen elements (criterion 1 property, 2 material, 3 type, 5 selected, with
// `value` for 1 to 3) to the top (direction 1) or the bottom (-1), keeping their order and
// that of the others. Element numbers, flags and set memberships stay with the index.
void Set_elem_orderx(int i, int criterion, int value, int direction);

// Sorts the elements by element number, unless they already rise; named element sets and
// face sets follow their elements.
void elem_reorder();

}  // namespace rv::TForm2

namespace rv::TForm3 {

// (0, -1): records the element number of every index before a reorder; (0, 1): after it,
// moves element-set members and face-set entries to the new index of their element number,
// unless the range of element numbers changed meanwhile.
void change_elem_set(int a, int b);

}  // namespace rv::TForm3
