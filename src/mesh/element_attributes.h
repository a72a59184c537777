// Property, material and type numbers of elements: the defaults new elements take, and the
// attribute commands that change the defaults, set a number on a range, on the last N
// elements or on the selected elements, swap two numbers, or reorder the element table.
#pragma once

#include <array>
#include <cstdint>

#include "shell/model_tables.h"

namespace rv {

// Property, material and type numbers of new elements in entries 1 to 3 (entry 0 unused);
// 1, 1, 1 when a run starts.
extern std::array<std::int32_t, 4> elem_default_attr;
// Smallest and largest element label; (1, 1) when a run starts. The reorder keeps a list
// continued over several lines as the negated number of its values in entry 1.
extern std::array<std::int32_t, 2> elem_label_range;

// Start values of a run.
void reset_element_attributes();

// The attribute word of kind k (1 property, 2 material, 3 type) of an element record.
std::int32_t& elem_attribute(ElemRecord& rec, int k);

}  // namespace rv

namespace rv::TForm2 {

// Declared with the command routines: void Set_Elem_Pro(int i, int k);

// The swap form: elements with value A get B and those with B get A.
void Set_Elem_Pro_rev(int i, int k);

}  // namespace rv::TForm2

namespace rv::TForm3 {

// The reorder form: the element table rewritten in the order of a list of attribute values.
void set_elem_order(int i, int k);

}  // namespace rv::TForm3
