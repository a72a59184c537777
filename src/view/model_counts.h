// Model-table routines the drawing and the readers rely on: the node-number index with the
// attribute and label ranges, the element kind from the filled connectivity slots, and the
// node and element counts in the status bar.
#pragma once

#include <array>
#include <cstdint>

namespace rv {

// Largest and smallest absolute property, material and type number over all elements
// ([0] property, [1] material, [2] type). The range of element numbers, elem_label_range,
// belongs to the mesh commands (mesh/element_attributes.h).
extern std::array<std::int32_t, 3> elem_attr_max, elem_attr_min;

void reset_model_counts();

}  // namespace rv

namespace rv::TForm1 {

// Rebuilds node_index_of_label from the nodes 1 .. node_count (entries of numbers no longer
// in use are cleared) and the attribute and label ranges.
void Define_EPmax();

// Element kind of element ii from its connectivity slots: 2, 4, 6, 8 or 10.
int define_nm(std::int32_t ii);

// The node slot of a node number (its sign ignored), or 0 when no node has that number.
std::int32_t node_slot(std::int32_t label);

// Node and element counts in panel 1 of the status bar.
void show_en();
void show_en_elf();
// The counts while a run goes on, every few lines: window messages (the Stop button) are let
// through every time, the counts text is made again at most four times a second.
void show_en_running();

}  // namespace rv::TForm1
