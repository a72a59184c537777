// The shared selection state: the selection mode and the rule that combines a selection step
// with the selected flags (byte [2] of node_flag and elem_flag), the selection counts, the
// label and index floors, the registers of the last range selection, and the coordinate
// tolerance and divisor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rv {

// Selection modes (sel_mode).
enum SelectMode : std::int32_t {
  kSelNew = 0,        // new selection
  kSelWithin = 1,     // within the current selection
  kSelAdd = 2,        // add to the current selection
  kSelRemove = -1,    // remove from the current selection
  kSelOutside = -2,   // everything except the matches
  kSelInvert = -3,    // invert
};

extern std::int32_t sel_mode;
extern std::int32_t sel_node_count;  // selected nodes after the last counting node selection
extern std::int32_t sel_elem_count;  // selected elements from the index floor

// Floors: no criterion matches a node numbered below sel_node_label_floor; element
// selections work on the slots sel_elem_index_floor .. elem_count. 1 at run start and end.
extern std::int32_t sel_node_label_floor;
extern std::int32_t sel_elem_index_floor;
// The mesh commands' name of the element index floor.
inline std::int32_t& sel_elem_floor = sel_elem_index_floor;

// Registers of the last range selection.
extern std::int32_t sel_node_label_min, sel_node_label_max;
extern std::int32_t sel_label_step;    // node number step (back to 1 after each selection)
extern std::int32_t sel_elem_step;     // element number step
extern std::int32_t sel_repeat_count;  // at least 1
extern std::int32_t sel_repeat_step;   // number increment between repeats
extern double sel_coord_min, sel_coord_max;

// Coincidence distance of coordinate tests; divisor of written node coordinates.
extern double node_tolerance;
extern double out_coord_scale;
extern bool sel_tolerance_set;  // the tolerance command ran in this run
extern bool scr_temp_mark;      // "temp" given to the tolerance command
// Carry mode of result values: node copies and deletes move the per-node results with their
// nodes. The tolerance command's temp mark switches it on, and so does the node delete.
inline bool& res_carry_mode = scr_temp_mark;

// The selection strip's item last applied (-1: none).
extern int sel_strip_column;
// The selected-items window: the lines of its element list.
extern std::vector<std::string> sel_elem_list_lines;

// Nodes moved by the last nearest-node search with a move option.
extern std::int32_t sel_near_moved_count;
// Puts the nearest-node search's values back to their start values.
void reset_nearest_node();

// The new selected flag of an item: mode < 0: selected and not matched; 1: selected and
// matched; 2: selected or matched; otherwise matched.
constexpr bool combine_selection(std::int32_t mode, bool selected, bool match) {
  if (mode < 0) return selected && !match;
  if (mode == kSelWithin) return selected && match;
  if (mode == kSelAdd) return selected || match;
  return match;
}

namespace selection {

// Node slot s exists with a number at or above the label floor.
bool node_above_floor(std::int32_t s);
bool node_selected(std::int32_t s);
void set_node_selected(std::int32_t s, bool on);
bool elem_selected(std::int32_t e);
void set_elem_selected(std::int32_t e, bool on);
// First element slot element selections work on (the floor, at least 1).
std::int32_t first_elem();

// Prepares the node flags for a criterion: mode 0 clears every selected flag, mode -2 selects
// every node at or above the floor and deselects the others; other modes change nothing.
void prepare_nodes(std::int32_t mode);
// Selects every element from the floor (mode -2 preparation of the element commands).
void select_elements_from_floor();
// Clears the selected flag of the elements below the floor.
void deselect_elements_below_floor();
// Deselects every node below the label floor.
void deselect_nodes_below_floor();

// Number of selected nodes at or above the floor; of selected elements from the floor.
std::int32_t count_selected_nodes();
std::int32_t count_selected_elems();

// The Japanese label of a node selection mode in messages (CP932).
std::string node_mode_label(std::int32_t mode);

// Program reset and the start and end of a run.
void reset_selection_state();
void start_selection_run();
void end_selection_run();

}  // namespace selection
}  // namespace rv
