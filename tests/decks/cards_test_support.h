// Shared set-up of the card writer tests: small model tables with nodes and elements put
// straight into them, digit settings, and the statement runner of the mesh tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "decks/output_list.h"
#include "interpreter/output_records.h"
#include "interpreter/text_items.h"
#include "mesh/mesh_test_support.h"
#include "selection/element_kinds.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"

namespace rv {

class CardsTest : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    digits(12, 2, 0);
    reset_card_context();
    node_count = 0;
    elem_count = 0;
  }

  static void digits(int real, int exp, int integer) {
    out_real_digits = real;
    out_exp_digits = exp;
    out_int_digits = integer;
  }

  // Appends node `label` at (x, y, z); returns its slot.
  static int add_node(int label, double x, double y, double z) {
    const int s = ++node_count;
    node_label[s] = label;
    node_xyz.at(s, 1) = x;
    node_xyz.at(s, 2) = y;
    node_xyz.at(s, 3) = z;
    node_index_of_label[label] = s;
    return s;
  }

  // Appends an element with the nodes of slots 1, 2, ... and its numbers; the kind and the
  // drawn kind are computed as the element command does. Returns its slot.
  static int add_elem(std::initializer_list<int> nodes, int property = 1, int material = 1, int type = 1,
                      int label = 0) {
    const int e = ++elem_count;
    int c = 1;
    for (const int n : nodes) elem_conn.at(e, c++) = n;
    elem_rec[e] = ElemRecord{0, property, material, type, label == 0 ? e : label};
    elem_rec[e].kind = selection::elem_kind(e);
    if (elem_rec[e].kind == 10) elem_rec[e].property = -std::abs(elem_rec[e].property);
    elem_conn.at(e, 0) = selection::drawn_kind(elem_rec[e].kind, elem_rec[e].property, type);
    return e;
  }

  static std::string real(double v) { return TForm1::henkan_xxx_keta_e2(v, out_real_digits, out_exp_digits); }
};

}  // namespace rv
