// Program-wide model tables: the node, element, face, set, output-set and result tables,
// sized once from the capacities (see capacities.h) and kept for the life of the program.
//
// Tables indexed by node or element slot have N = cap_count + 1 entries (slot 0 holds no
// item). Row tables keep their rows in one block; a flag row is one byte per flag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/zeroed_vector.h"

namespace rv {

// ---- counts ----
extern std::int32_t node_count;  // nodes in slots 1 .. node_count (-1 before the first model)
extern std::int32_t elem_count;  // elements in slots 1 .. elem_count
extern std::int32_t set_count;   // named sets
extern std::int32_t res_layer_top, res_layer_bottom;  // shell layers of the result tables

// One element: kind, property, material, type and element number.
struct ElemRecord {
  std::int32_t kind;
  std::int32_t property;
  std::int32_t material;
  std::int32_t type;
  std::int32_t label;
};

// One face of the view's face list: its twin face, colour key (negative for solid faces) and
// four corner node slots.
struct FaceEntry {
  std::int32_t twin;
  std::int32_t color_key;
  std::int32_t corner[4];
};

// Work arrays of the shared sort, indexed from 0, one entry per face of the face list.
extern zeroed_vector<double> face_depth;          // sort keys
extern zeroed_vector<std::int32_t> face_order;     // payload moved with its key
extern zeroed_vector<double> sort_key_buffer;      // scratch for keys during a merge
extern zeroed_vector<std::int32_t> node_color_key; // scratch for payloads during a merge

// Sizes each of the four sort arrays to n entries, all zero; a page is touched only when the
// sort first uses it.
void allocate_sort_arrays(std::size_t n);

// ---- tables of N = cap_count + 1 slots, F = |cap_face| faces, R = cap_result + 1 result
// rows, L shell layers, S = cap_set sets, O = cap_out_set output sets ----
extern zeroed_vector<float> res_value;               // N: display value per node
extern zeroed_vector<std::int32_t> node_label;       // N: node number per slot
extern zeroed_vector<std::int32_t> node_work_index;  // N
extern ColumnTable<double> node_xyz;                 // N x 7: x, y, z, view x, view y, depth
extern RowTable<std::int32_t> elem_conn;             // N x 11: [0] drawn kind, [1..10] nodes
extern RowTable<double> res_node_vec;                // max(N, R) x 5
extern RowTable<std::uint8_t> face_flag;             // F x 2
extern RowTable<double> res_elem_stress;             // R x 17
extern ColumnTable<double> res_node_stress;          // R x (10 x L): component c, layer l at c * L + l;
                                                     // by column: a result writes a few of them
extern RowTable<std::uint8_t> elem_flag;             // N x 5
extern RowTable<std::uint8_t> node_flag;             // N x 5
extern ColumnTable<std::uint8_t> out_member;         // N x (O + 1), one output set a column
extern zeroed_vector<double> face_set_entry;         // N: FaceSetEntry
extern std::vector<std::string> face_set_name;       // S + 2
extern std::vector<std::string> set_name;            // S + 2
extern zeroed_vector<std::int32_t> set_kind;         // S + 2
extern zeroed_vector<std::int32_t> face_set_size;    // S + 2
extern ColumnTable<std::uint8_t> set_member;         // N x (S + 1), one named set a column
extern zeroed_vector<std::uint8_t> set_in_post;      // S + 1
extern RowTable<std::uint8_t> sel_region;            // N x 3
extern StartedVector<ElemRecord> elem_rec;          // N
extern zeroed_vector<std::int32_t> node_index_of_label;  // cap_node_label + 1: slot of a node number
extern zeroed_vector<FaceEntry> face_list;           // F + 1: entries 1 .. F
// Counts the writes of the face list's twin fields outside a build (the twin search, a
// check's own list, a new or emptied table): a list kept from before one is not reused.
extern std::uint64_t face_twins_revision;

// Empties every model table and puts the counts back to their start values. A table's block
// below platform::kZeroedPagesFrom stays for its next sizing; larger blocks are freed.
void reset_model_tables();

// A builder is about to hold `items` nodes or elements. From kLargeModelItems on, the node,
// element, face-list and result tables take large pages, once per allocation of the tables:
// a large model fills them (its faces in the view's list, its values in a result read) with
// one fault per large page instead of one per page, while a small one keeps its small pages.
constexpr std::int64_t kLargeModelItems = 100'000;
void expect_model_items(std::int64_t items);

// True from the allocation of the tables until the first run clears them or a batch series
// leaves a model in them: every entry is still the zero it was allocated with, so the first
// clearing only writes the entries whose start value is not zero.
extern bool model_tables_fresh;

}  // namespace rv
