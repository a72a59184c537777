// Emptying the model tables: tables allocated again after a reset hold no entries of the model
// before it.
#include <gtest/gtest.h>

#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/table_allocation.h"

namespace rv {
namespace {

TEST(ModelTables, AReallocatedTableStartsEmpty) {
  reset_capacities();
  cap_count = 100;
  cap_node_label = 1000;
  cap_result = 10;
  cap_face = -400;
  TForm1::Set_array();
  ASSERT_GT(node_label.size(), 50u);
  node_label[50] = 7;
  node_index_of_label[7] = 50;
  elem_rec[50].label = 9;
  face_list[3].twin = 4;
  reset_model_tables();
  TForm1::Set_array();
  EXPECT_EQ(node_label[50], 0);
  EXPECT_EQ(node_index_of_label[7], 0);
  EXPECT_EQ(elem_rec[50].label, 0);
  EXPECT_EQ(face_list[3].twin, 0);
  reset_model_tables();
  reset_capacities();
}

}  // namespace
}  // namespace rv
