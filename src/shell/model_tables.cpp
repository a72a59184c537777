/*
 * Defines the shared model tables and handles them as a group: sizing the sort arrays, emptying
 * everything and asking for large pages. The tables start empty, and other code fills and reads
 * them directly through the header's names. After reset_model_tables the counts have their start
 * values and the tables hold no entries, so they must be sized again before use.
 * expect_model_items belongs between that sizing and the filling.
 */
#include "shell/model_tables.h"

#include "shell/start_values.h"

namespace rv {

// Both -1 and 0 make a loop over slots 1 .. node_count run zero times; -1 additionally tells that
// no model has been there yet.
std::int32_t node_count = -1;
std::int32_t elem_count = 0;
std::int32_t set_count = 0;
std::int32_t res_layer_top = 0, res_layer_bottom = 1;

zeroed_vector<double> face_depth;
zeroed_vector<std::int32_t> face_order;
zeroed_vector<double> sort_key_buffer;
zeroed_vector<std::int32_t> node_color_key;
bool model_tables_fresh = false;

namespace {

// Lists the variables that reset_model_tables restores. A count added above goes back to its start
// value only if it is named here too.
const StartValues kModelCountsStart(node_count, elem_count, set_count, res_layer_top,
                                    res_layer_bottom, model_tables_fresh);

}  // namespace

zeroed_vector<float> res_value;
zeroed_vector<std::int32_t> node_label;
zeroed_vector<std::int32_t> node_work_index;
ColumnTable<double> node_xyz;
RowTable<std::int32_t> elem_conn;
RowTable<double> res_node_vec;
RowTable<std::uint8_t> face_flag;
RowTable<double> res_elem_stress;
ColumnTable<double> res_node_stress;
RowTable<std::uint8_t> elem_flag;
RowTable<std::uint8_t> node_flag;
ColumnTable<std::uint8_t> out_member;
zeroed_vector<double> face_set_entry;
std::vector<std::string> face_set_name;
std::vector<std::string> set_name;
zeroed_vector<std::int32_t> set_kind;
zeroed_vector<std::int32_t> face_set_size;
ColumnTable<std::uint8_t> set_member;
zeroed_vector<std::uint8_t> set_in_post;
RowTable<std::uint8_t> sel_region;
StartedVector<ElemRecord> elem_rec;
zeroed_vector<std::int32_t> node_index_of_label;
zeroed_vector<FaceEntry> face_list;
std::uint64_t face_twins_revision = 0;

// All four arrays get the same length because a merge moves key and payload in parallel. The two
// loops differ only in element type.
void allocate_sort_arrays(std::size_t n) {
  for (auto* v : {&face_depth, &sort_key_buffer}) {
    // Emptied first, since resizing alone would keep old entries at the front instead of giving
    // zeros.
    empty_keeping_small_block(*v);
    v->resize(n);
  }
  for (auto* v : {&face_order, &node_color_key}) {
    empty_keeping_small_block(*v);
    v->resize(n);
  }
}

// Every table defined above needs its line here; one left out would keep entries of the old model
// while the counts say there is none. Pointers and references into the tables must not be used
// afterwards.
void reset_model_tables() {
  kModelCountsStart.restore();
  // Blocks below platform::kZeroedPagesFrom stay for the next sizing of the tables, which then
  // costs only the entries written; larger blocks go back to the system.
  empty_keeping_small_block(face_depth);
  empty_keeping_small_block(face_order);
  empty_keeping_small_block(sort_key_buffer);
  empty_keeping_small_block(node_color_key);
  empty_keeping_small_block(res_value);
  empty_keeping_small_block(node_label);
  empty_keeping_small_block(node_work_index);
  node_xyz.empty_keeping_small_block();
  for (RowTable<double>* t : {&res_node_vec, &res_elem_stress}) t->empty_keeping_small_block();
  res_node_stress.empty_keeping_small_block();
  elem_conn.empty_keeping_small_block();
  for (RowTable<std::uint8_t>* t : {&face_flag, &elem_flag, &node_flag, &sel_region}) t->empty_keeping_small_block();
  out_member.empty_keeping_small_block();
  set_member.empty_keeping_small_block();
  empty_keeping_small_block(face_set_entry);
  empty_keeping_small_block(face_set_name);
  empty_keeping_small_block(set_name);
  empty_keeping_small_block(set_kind);
  empty_keeping_small_block(face_set_size);
  empty_keeping_small_block(set_in_post);
  elem_rec.empty_keeping_small_block();
  empty_keeping_small_block(node_index_of_label);
  empty_keeping_small_block(face_list);
  // Counted up and not restored with the counts: going back to an earlier number could make a face
  // list kept from before look current.
  ++face_twins_revision;
}

// 99,999 items return at once, 100,000 go on. Empty tables return too, as there is no block to ask
// for yet. The state of node_xyz stands for all tables, so a second call after the same allocation
// does nothing.
void expect_model_items(std::int64_t items) {
  // Asked once per allocation: node_xyz forgets it when allocated again.
  if (items < kLargeModelItems || node_xyz.empty() || node_xyz.uses_large_pages()) return;
  use_large_pages(res_value);
  use_large_pages(node_label);
  use_large_pages(node_work_index);
  node_xyz.use_large_pages();
  elem_conn.use_large_pages();
  elem_flag.use_large_pages();
  node_flag.use_large_pages();
  out_member.use_large_pages();
  // The tables with one entry per named set, such as set_kind and face_set_size, are not asked
  // for, as their length does not depend on the number of nodes or elements.
  use_large_pages(face_set_entry);
  set_member.use_large_pages();
  sel_region.use_large_pages();
  elem_rec.use_large_pages();
  use_large_pages(node_index_of_label);
  use_large_pages(face_list);
  face_flag.use_large_pages();
  for (auto* v : {&face_depth, &sort_key_buffer}) use_large_pages(*v);
  for (auto* v : {&face_order, &node_color_key}) use_large_pages(*v);
  res_node_vec.use_large_pages();
  res_node_stress.use_large_pages();
  res_elem_stress.use_large_pages();
}

}  // namespace rv
