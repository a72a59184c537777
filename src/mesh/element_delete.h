// The element delete: removes the selected elements from the element select base on and
// closes the gaps keeping the order; named element sets follow. Deleting elements at or
// below the highest index a set command stored needs the third item.
#pragma once

namespace rv::TForm2 {

// Declared with the command routines: void set_elem_del(int i).

// Deletes the elements from sel_elem_floor on whose flag `column` is set, compacts the table
// and moves the element sets; returns the number deleted. No element is selected afterwards.
int set_elem_del_eokf(int column);

}  // namespace rv::TForm2
