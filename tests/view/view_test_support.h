// A fresh program with small model tables, headless, and helpers that fill the node and
// element tables directly.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "decks/output_list.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/program_main.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/model_counts.h"
#include "view/view_state.h"

namespace rv::view_test {

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/rv_view_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    ::setenv("HOME", root_.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    ::unsetenv("DISPLAY");
    reset_program();
    platform::reset_paths();
    platform::set_headless(true);
    allocate(4000, 24000);
  }

  void TearDown() override {
    reset_program();
    platform::reset_paths();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // Tables for `count` nodes and elements and `faces` face-list entries.
  static void allocate(std::int32_t count, std::int32_t faces) {
    cap_count = count;
    cap_result = count;
    cap_face = -faces;
    TForm1::Set_array();
    ASSERT_EQ(ui_stop, 0);
    node_count = 0;
    elem_count = 0;
  }

  // A node shown by the strip filter and in the evaluation region; returns its slot.
  static std::int32_t node(std::int32_t label, double x, double y, double z) {
    const std::int32_t i = ++node_count;
    node_label[i] = label;
    node_xyz.at(i, 1) = x;
    node_xyz.at(i, 2) = y;
    node_xyz.at(i, 3) = z;
    node_flag.at(i, 1) = 1;
    sel_region.at(i, 1) = 1;
    return i;
  }

  // An element of drawn kind `kind` over node labels, in the evaluation region, not marked.
  static std::int32_t element(int kind, std::initializer_list<std::int32_t> labels, std::int32_t property = 1,
                              std::int32_t type = 0) {
    const std::int32_t e = ++elem_count;
    elem_conn.at(e, 0) = kind;
    int s = 1;
    for (std::int32_t l : labels) elem_conn.at(e, s++) = l;
    elem_rec[e] = ElemRecord{kind, property, 1, type, e};
    sel_region.at(e, 2) = 1;
    return e;
  }

  // A unit cube of eight nodes starting at label `first`, placed at (x0, 0, 0).
  static void cube_nodes(std::int32_t first, double x0) {
    const double p[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                            {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (int k = 0; k < 8; ++k) node(first + k, x0 + p[k][0], p[k][1], p[k][2]);
  }

  static void index_labels() { TForm1::Define_EPmax(); }

  // Nodes 1 .. 4 on the x axis; element 1 of kind `first_kind` over the labels `first`, then
  // the two-node elements 2 (nodes 2, 3) and 3 (nodes 3, 4); three output sets listed in the
  // output row's list: set 1 holds nodes 2 and 3, set 2 element 3, set 3 nodes 1 and 4.
  static void three_output_sets(int first_kind, std::initializer_list<std::int32_t> first) {
    for (int i = 1; i <= 4; ++i) node(i, i, 0, 0);
    element(first_kind, first);
    element(2, {2, 3});
    element(2, {3, 4});
    out_set_info.assign(4, {});
    out_member.at(2, 1) = out_member.at(3, 1) = 1;
    out_member.at(3, 2) = 1;
    out_member.at(1, 3) = out_member.at(4, 3) = 1;
    TForm1::Combo_OUT.Items = {"1 節点出力", "2 要素出力", "3 節点出力"};
    TForm1::out_panel.Show();  // the output row holds the list
  }

  // Column 1 of `flags` for entries 1 .. count: which are shown.
  static std::vector<int> shown(const RowTable<std::uint8_t>& flags, int count) {
    std::vector<int> v;
    for (int i = 1; i <= count; ++i) v.push_back(flags.at(static_cast<std::size_t>(i), 1));
    return v;
  }

  std::filesystem::path root_;
};

}  // namespace rv::view_test
