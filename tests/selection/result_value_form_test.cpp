// The result-value form of the node selection command and the face and section forms of the
// element selection by coordinates.
#include <cmath>

#include "mesh/coordinate_systems.h"
#include "results/post_panel.h"
#include "selection/result_value_form.h"
#include "selection/selection_list_window.h"
#include "selection_test_support.h"

namespace rv {
namespace {

// Runs nodesel and elemsel lines on small meshes and checks the globals, widgets and messages they
// leave. The result fixtures build their nodes with commands but write res_node_vec by hand:
// columns 1 to 3 hold the displacement components, column 4 the value read as n_tmp. A post line
// carries these values, or an expression worked out for the selected nodes, into res_value, which
// the tests compare. TForm11::Form.Visible must be true for that, so both result fixtures set it.
// The face and section tests use no results and read the element selection flags.
class ResultValueFormTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    node_line(3);
    // Columns differ within a node, so reading a wrong one shows up: node 2 gets 2, 4, 6 and 20.
    for (int s = 1; s <= 3; ++s)
      for (int c = 1; c <= 4; ++c) res_node_vec.at(s, c) = s * (c == 4 ? 10.0 : c);
    TForm11::Form.Visible = true;
  }
};

TEST_F(ResultValueFormTest, DisplayValuesFromResultItems) {
  struct Case {
    const char* line;
    int column;  // 0: the displacement length
  } cases[] = {{"nodesel,post,ux", 1}, {"nodesel,post,UY", 2}, {"nodesel,post,uz", 3}, {"nodesel,post,n_tmp", 4},
               {"nodesel,post,ut", 0},  {"nodesel,post,dtz", 3}};
  for (const Case& c : cases) {
    line(c.line);
    EXPECT_FALSE(error_shown()) << c.line << ": " << last_message();
    for (int s = 1; s <= 3; ++s) {
      // Column 0 counts as false and picks the length; for node 2 that is the root of 4 + 16 + 36,
      // about 7.483.
      const double want = c.column ? res_node_vec.at(s, c.column)
                                   : std::hypot(res_node_vec.at(s, 1), res_node_vec.at(s, 2), res_node_vec.at(s, 3));
      EXPECT_FLOAT_EQ(res_value[s], static_cast<float>(want)) << c.line;
    }
    // The message must have at least four characters, since a shorter one would wrap size() - 4
    // and make substr throw.
    EXPECT_EQ(last_message().substr(last_message().size() - 4), "iw=0") << c.line;
  }
  // The caption comes from the last row of the table, so a row added after dtz changes what is
  // expected here.
  EXPECT_EQ(TForm6::pk.Caption, "DTZ");
  EXPECT_EQ(TForm6::StatusBar1.Panels[1].Text, "DTZ");
}

// The second byte of 度 in CP932 is the letter x; the caption's upper-casing leaves it.
TEST_F(ResultValueFormTest, JapaneseItemKeepsItsCaption) {
  line("nodesel,post,温度");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(TForm6::pk.Caption, "温度");
  EXPECT_EQ(TForm11::post_koumoku_combo.Text, "温度");
  for (int s = 1; s <= 3; ++s) EXPECT_FLOAT_EQ(res_value[s], static_cast<float>(res_node_vec.at(s, 4)));
}

TEST_F(ResultValueFormTest, StressesRefusedAndPreProcessingOmitted) {
  line("nodesel,post,ux,xy");
  EXPECT_EQ(TForm6::Combo_nxyz.Text, "xy");
  EXPECT_EQ(TForm6::Combo_nxyz.Color, platform::rgb(255, 210, 210));
  EXPECT_NE(last_message().find("Result Data order has set to xy"), std::string::npos) << last_message();
  // A marker no post line wrote: if it is still 7 after the refused line and the omitted one,
  // neither touched the values.
  res_value[1] = 7;
  line("nodesel,post,sxx");
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(last_message(), "ERROR　Setting is not correct ");
  EXPECT_EQ(res_value[1], 7);
  // Cleared so that the check after the next line cannot see the error of the sxx line.
  clear_error();
  // With the panel hidden, a line that is otherwise valid is passed over with a message and raises
  // no error.
  TForm11::Form.Visible = false;
  line("nodesel,post,uy");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(last_message(), "Data Settting process has omitted because of Pre Prosessing.  ");
  EXPECT_EQ(res_value[1], 7);
}

TEST_F(ResultValueFormTest, ExpressionsReadNodeValues) {
  EXPECT_TRUE(TForm2::Enzan_set("NODEX*2"));
  EXPECT_TRUE(TForm2::Enzan_set("n_tmp+1"));
  EXPECT_FALSE(TForm2::Enzan_set("nodeq"));
  EXPECT_TRUE(TForm2::Enzan_set("nodeux"));
  TForm11::Form.Visible = false;
  // The same name was accepted two lines earlier; displacement names need the visible result
  // panel.
  EXPECT_FALSE(TForm2::Enzan_set("nodeux"));
  TForm11::post_koumoku_combo.Items = {"", "UX", "Mises"};
  // Item names match without regard to case, as the list holds "Mises".
  EXPECT_TRUE(TForm2::ux_set("mises"));
  EXPECT_FALSE(TForm2::ux_set(""));
}

// A result panel with a full item list (more than 11 entries) and nodes off the axes.
class ExpressionItemTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    node_at(1, 1, 2, 0);
    node_at(2, 3, 4, 0);
    node_at(3, 0, 2, 5);
    for (int s = 1; s <= 3; ++s) {
      // The value tells its origin: 304 is node 3, column 4. The -1 in res_value marks a node that
      // no expression has reached.
      for (int c = 1; c <= 4; ++c) res_node_vec.at(s, c) = 100 * s + c;
      res_value[s] = -1;
    }
    TForm11::Form.Visible = true;
    TForm11::post_koumoku_combo.Items = {"Principal-1", "Principal-2", "Principal-3", "SX", "SY", "SZ",
                                         "Mises", "*", "UX", "UY", "UZ", "*", "SX(local)"};
    TForm11::post_koumoku_combo.Text = "UX";
  }
  static std::vector<float> values() { return {res_value[1], res_value[2], res_value[3]}; }
};

TEST_F(ExpressionItemTest, OnlySelectedNodesGetTheExpressionValue) {
  // The first line starts a new selection with node 1 and the second adds node 2, which leaves
  // node 3 out.
  lines({"nodesel,n,n,1,1", "nodesel,a,n,2,2"});
  line("nodesel,post,nodex+nodey*10");
  EXPECT_FALSE(error_shown()) << last_message();
  // Node 1 gives 1 + 2*10 = 21 and node 2 gives 3 + 4*10 = 43; node 3 keeps its marker.
  EXPECT_EQ(values(), (std::vector<float>{21, 43, -1}));
  // rfind with position 0 tests for a prefix, so text after iw=0 is allowed. The message has the
  // expression in capitals, while the status panel below keeps it as typed.
  EXPECT_EQ(last_message().rfind("*Calculation has set* Result Data of NODEX+NODEY*10 has set.  iw=0", 0), 0u)
      << last_message();
  EXPECT_EQ(TForm6::StatusBar1.Panels[0].Text, "2 datas are set to nodex+nodey*10");
  EXPECT_EQ(TForm11::post_koumoku_combo.Text, "UX") << "the old item comes back";
  EXPECT_EQ(TForm11::post_koumoku_combo.Items.back(), "UX");

  line("nodesel,post,nodey-nodex,,SET");
  EXPECT_FALSE(error_shown()) << last_message();
  EXPECT_EQ(values(), (std::vector<float>{1, 1, -1}));
  EXPECT_EQ(TForm11::post_koumoku_combo.Text, "NODEY-NODEX") << "item 4 keeps the expression as the item";
}

TEST_F(ExpressionItemTest, NodeNamesReadNumberResultsAndTheInputSystem) {
  line("nodesel,n,n,3,3");
  struct Case {
    const char* expression;
    double csys, scale;
    float expected;
  } cases[] = {
      {"n_tmp+n_num", 0, 1, 304 + 3},
      {"nodeux+nodeuy+nodeuz", 0, 1, 301 + 302 + 303},
      {"nodehz", 0, 1, 5 + 303},
      {"nodez+nodey", 0, 2, 2.5f + 1},      // coordinates divided by the output scale
      {"nodex*1000+nodey", 11, 1, 2090},    // r = 2, θ = 90 in the cylindrical system
  };
  // Each row sets both the system and the scale, so nothing carries over from the row before. Node
  // 3 lies at (0, 2, 5): nodehz adds its z displacement to z, 5 + 303 = 308, and with scale 2 the
  // sum z + y is 2.5 + 1 = 3.5.
  for (const Case& c : cases) {
    scr_csys.kind = c.csys;
    out_coord_scale = c.scale;
    line(std::string("nodesel,post,") + c.expression);
    EXPECT_FALSE(error_shown()) << c.expression << ": " << last_message();
    EXPECT_FLOAT_EQ(res_value[3], c.expected) << c.expression;
    EXPECT_EQ(res_value[1], -1) << c.expression;
  }
}

TEST_F(ExpressionItemTest, NothingIsSetWithoutAFullListOrOnAnError) {
  // With all three nodes selected, unchanged values cannot be explained by an empty selection.
  lines({"nodesel,n,n,1,3"});
  // Eleven entries is the longest list that is still refused; an expression needs more than that.
  TForm11::post_koumoku_combo.Items.resize(11);
  line("nodesel,post,nodex");
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(last_message(), "ERROR　Setting is not correct ERROR　Setting of the calculation is not correct");
  EXPECT_EQ(values(), (std::vector<float>{-1, -1, -1}));
  clear_error();

  // The length is enough again, though the two regained entries are empty strings, so the next
  // error comes from the unknown name.
  TForm11::post_koumoku_combo.Items.resize(13);
  line("nodesel,post,nodex+nosuchname");
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(values(), (std::vector<float>{-1, -1, -1})) << "a failed expression changes no value";
}

// Three hexahedra stacked along z: 1 from 0 to 1, 2 from 1 to 2, 3 from 2 to 3.
class FaceSectionTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    for (int level = 0; level <= 3; ++level) {
      const int b = 10 * level;
      // Labels are 10 * level + corner, so the layer at z = 2 holds nodes 21 to 24.
      lines({"node," + std::to_string(b + 1) + ",0,0," + std::to_string(level),
             "node," + std::to_string(b + 2) + ",1,0," + std::to_string(level),
             "node," + std::to_string(b + 3) + ",1,1," + std::to_string(level),
             "node," + std::to_string(b + 4) + ",0,1," + std::to_string(level)});
    }
    // The fifth number is the label step to the opposite face: 1,2,3,4 with 10 gives the upper
    // nodes 11 to 14. The last line adds a two-node element at z = 0, below the ranges tested.
    lines({"elem,1,2,3,4,10", "elem,11,12,13,14,10", "elem,21,22,23,24,10", "elem,1,2"});
    // A fatal failure in SetUp keeps the test body from running on a wrong mesh.
    ASSERT_EQ(elem_count, 4);
    ASSERT_FALSE(error_shown()) << last_message();
  }
};

TEST_F(FaceSectionTest, SectionAndFaceForms) {
  struct Case {
    const char* line;
    std::vector<int> expected;
  } cases[] = {
      {"elemsel,n,z,0.5,1.5,danm", {1, 2}},   // the solids round the layer at z = 1 reach through
      {"elemsel,n,z,0.5,1.5,face", {}},
      {"elemsel,n,z,0.5,3.5,face", {1, 2, 3}},
      {"elemsel,n,z,0.5,3.5,danm", {}},
      {"elemsel,n,ze,0.5,1.5,danm", {1, 2}},
      {"elemsel,n,z,0.5,1.5", {}},            // the plain form: all tested nodes in range
  };
  // The rows start with mode n, so none builds on the selection before it. With only the layer z =
  // 1 in range, danm finds solids 1 and 2 and face none; with the layers 1 to 3 in range it is the
  // other way round.
  for (const Case& c : cases) {
    line(c.line);
    EXPECT_FALSE(error_shown()) << c.line << ": " << last_message();
    EXPECT_EQ(selected_elems(), c.expected) << c.line;
  }
}

}  // namespace
}  // namespace rv
