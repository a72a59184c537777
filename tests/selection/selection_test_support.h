// Shared set-up of the selection tests: the mesh tests' small tables and statement runner,
// models built with node and element commands, and readers of the selected flags.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mesh/mesh_test_support.h"
#include "mesh/node_table.h"
#include "selection/selection_model.h"

namespace rv {

class SelectionTest : public MeshTest {
 protected:
  // Nodes 1 .. n at x = 1 .. n on the x axis.
  static void node_line(int n) {
    std::vector<std::string> l;
    for (int k = 1; k <= n; ++k) l.push_back("node," + std::to_string(k) + "," + std::to_string(k) + ",0,0");
    lines(l);
  }
  static void node_at(int label, double x, double y, double z) {
    line("node," + std::to_string(label) + "," + num(x) + "," + num(y) + "," + num(z));
  }
  static std::string num(double v) {
    std::string t = std::to_string(v);
    return t;
  }
  // Labels of the selected nodes, ascending.
  static std::vector<int> selected_nodes() {
    std::vector<int> v;
    for (int s = 1; s <= node_count; ++s)
      if (node_flag.at(s, 2)) v.push_back(node_label[s]);
    std::sort(v.begin(), v.end());
    return v;
  }
  // Slots of the selected elements, ascending.
  static std::vector<int> selected_elems() {
    std::vector<int> v;
    for (int e = 1; e <= elem_count; ++e)
      if (elem_flag.at(e, 2)) v.push_back(e);
    return v;
  }
  static std::vector<int> range(int a, int b, int step = 1) {
    std::vector<int> v;
    for (int k = a; k <= b; k += step) v.push_back(k);
    return v;
  }
  static std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
  }
};

// Runs scripts closed with "end" and reads the message of their last command.
class EndedScriptTest : public SelectionTest {
 protected:
  // Runs the script with its closing "end".
  int run(std::vector<std::string> lines) {
    lines.push_back("end");
    return SelectionTest::run(lines);
  }
  // The message of the last command, before the message that the run finished.
  static std::string command_message() {
    const auto m = messages();
    return m.size() >= 2 ? m[m.size() - 2] : std::string();
  }
};

}  // namespace rv
