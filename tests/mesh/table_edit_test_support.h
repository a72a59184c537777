// Shared set-up of the tests of the commands that merge, delete, compress and reorder nodes
// and elements: nodes and elements written straight into the tables, named sets, and the
// quadratic rows (ten-node tetrahedron, six-node triangle, pyramid) whose every slot must
// survive each command.
#pragma once

#include <string>
#include <vector>

#include "mesh/node_table.h"
#include "mesh_test_support.h"
#include "selection/named_sets.h"

namespace rv {

class TableEditTest : public MeshTest {
 protected:
  static void add_node(int label, double x, double y = 0, double z = 0, bool selected = true) {
    const std::int32_t s = mesh::take_node_slot(label);
    mesh::set_node_position(s, {x, y, z});
    node_flag.at(s, 2) = selected ? 1 : 0;
  }
  // Appends an element with these node slots (slot 1 first) and attributes.
  static int add_elem(const std::vector<int>& slots, int property = 1, int material = 1, int type = 1, int label = 0) {
    const int e = ++elem_count;
    for (std::size_t c = 0; c < slots.size(); ++c) elem_conn.at(e, c + 1) = slots[c];
    elem_rec[e] = {4, property, material, type, label ? label : e};
    return e;
  }
  static std::vector<int> node_labels() {
    std::vector<int> v;
    for (int s = 1; s <= node_count; ++s) v.push_back(node_label[s]);
    return v;
  }
  static std::vector<int> row(int e) {
    std::vector<int> v;
    for (int c = 1; c <= 10; ++c) v.push_back(elem_conn.at(e, c));
    return v;
  }
  static std::vector<int> elem_labels() {
    std::vector<int> v;
    for (int e = 1; e <= elem_count; ++e) v.push_back(elem_rec[e].label);
    return v;
  }
  // A named set of the given kind (1 nodes, 2 elements) holding these rows; returns its number.
  static int make_set(const std::string& name, int kind, const std::vector<int>& rows) {
    const int s = ++set_count;
    set_name[s] = name;
    set_kind[s] = kind;
    for (int r : rows) set_member.at(r, s) = 1;
    return s;
  }
  static std::vector<int> members(int s, int last) {
    std::vector<int> v;
    for (int r = 1; r <= last; ++r)
      if (set_member.at(r, s)) v.push_back(r);
    return v;
  }
  // Every node number names exactly its node, and no number of `gone` leads anywhere.
  static void expect_clean_index(const std::vector<int>& gone) {
    for (int s = 1; s <= node_count; ++s) EXPECT_EQ(node_index_of_label[node_label[s]], s) << "node " << node_label[s];
    for (int l : gone) EXPECT_EQ(node_index_of_label[l], 0) << "ghost entry of " << l;
  }

  // Quadratic rows over nodes 1 .. 10: a ten-node tetrahedron (negative property), a six-node
  // triangle (corners 1-3, slot 4 repeating 3, mid-sides 5-7) and a pyramid (apex 5).
  static const std::vector<int>& tet10() {
    static const std::vector<int> r{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    return r;
  }
  static const std::vector<int>& tri6() {
    static const std::vector<int> r{1, 2, 3, 3, 5, 6, 7, 0, 0, 0};
    return r;
  }
  static const std::vector<int>& pyramid() {
    static const std::vector<int> r{1, 2, 3, 4, 5, 0, 0, 0, 0, 0};
    return r;
  }
  // Nodes 1 .. 10 on a small tetrahedron's corners and edges.
  static void quadratic_nodes(bool selected = true) {
    const double p[10][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {.5, 0, 0},
                             {.5, .5, 0}, {0, .5, 0}, {0, 0, .5}, {.5, 0, .5}, {0, .5, .5}};
    for (int k = 0; k < 10; ++k) add_node(k + 1, p[k][0], p[k][1], p[k][2], selected);
  }
  static void quadratic_elements() {
    add_elem(tet10(), -1);
    add_elem(tri6());
    add_elem(pyramid());
  }
};

}  // namespace rv
