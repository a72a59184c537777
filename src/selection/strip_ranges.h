// The ranges a selection-strip column gives its filters: node numbers, attribute and element
// numbers, coordinates, and the angle and length limits of the element check, read from the
// column's lower, upper and step edits through the expression evaluator. Also the attribute
// filter, the lists of numbers present that lie over a column's edits, and the switch of a
// column to the element check.
#pragma once

#include <cstdint>
#include <string>

namespace rv {

// The attribute or element-number range of the last strip filter (the step is
// sel_label_step), and the element check's allowed angle (degrees) and edge length.
extern std::int32_t sel_attr_min, sel_attr_max;
extern double sel_check_angle, sel_check_length;

void reset_strip_ranges();

}  // namespace rv

namespace rv::TForm4 {

// Node-number range of column m into sel_node_label_min, _max and sel_label_step. "all", an
// empty text or a 0 bound take every node; a step "*" selects the two ends.
void nmax12(int m);
// Attribute (kpr 1 property, 2 material, 3 type) or element-number (kpr 4 label, 0 index)
// range of column m into sel_attr_min, _max and sel_label_step. A range whose span is not a
// multiple of the step is a list of the three numbers. Plain integer edits are rewritten with
// the values used.
void nmax_ep(int m, int kpr);
// Coordinate range of column m into sel_coord_min and _max, ordered; kx 1 to 3 confirms it.
void Max_Min_Set(int m, int kx);
// The element check's allowed angle (lower edit) and edge length (upper edit) of column m.
void Kmax_set(int m);

// The shown flags of the elements by their attribute kpr (0 index, 1 property, 2 material,
// 3 type, 4 label) in the range or list of nmax_ep, combined by sel_mode.
void elem_sel_p(int kpr);

// The numbers of attribute |kpr| present, ascending, as the list elf_real_4 (kpr >= 1) or the
// main window's elf_real; |kpr| 10: the counts of elements per node.
void define_elf_Panel(int kpr);
// The picks of column m's value lists into its edits: lower and upper, or one value into both
// with step 1.
void elf_to_edit(int m);

// After the element check command found bad elements: the last shown column on the angle and
// length check (never column 1), with the command's two limit texts.
void set_kcheck_combo(const std::string& angle_text, const std::string& length_text);

}  // namespace rv::TForm4
