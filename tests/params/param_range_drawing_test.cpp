// The range drawing of a parameter cell: its draw buttons select the part of the model that
// the cell's drawing setting describes, step by step, and draw it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decks/decks_test_support.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/run_entry.h"
#include "mesh/coordinate_systems.h"
#include "params/param_events.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "platform/encoding.h"
#include "shell/model_tables.h"
#include "view/main_window.h"
#include "view/view_state.h"

namespace rv {
namespace {

// A 5 × 5 grid of nodes (x, y from 0 to 4, label 1 + x + 5y) and its 16 shells (labels 1
// to 16, row by row); the parameter w carries the drawing setting of each case.
std::vector<std::string> grid_script(const std::string& drawing) {
  std::vector<std::string> script = {"w==1",
          "loop1,j=0,j=4",
          "  loop2,k=0,k=4",
          "    node,1+k+5*j,k,j,0",
          "  loopend2",
          "loopend1",
          "loop1,j=0,j=3",
          "  loop2,k=1,k=4",
          "    elem,k+5*j,k+1+5*j,k+6+5*j,k+5+5*j",
          "  loopend2",
          "loopend1",
          "change_para,\"W\",w"};
  // A drawing given after "|" is made in the cylindrical system about the z axis.
  if (drawing.starts_with("|")) script.push_back("cylindrical,0,0,0");
  script.push_back(drawing.starts_with("|") ? drawing.substr(1) : drawing);
  script.push_back("end");
  return script;
}

class ParamRangeDrawingTest : public DecksTest {
 protected:
  void SetUp() override {
    DecksTest::SetUp();
    params::wire_parameter_controls();
  }
  // Runs the script and picks the cell of w in the parameter window, as a click does.
  void pick(const std::string& drawing) {
    prepare_run(grid_script(drawing));
    TForm2::Macro_jikkou_0();
    ASSERT_FALSE(scr_error_stop) << last_message();
    TForm17::h_set();
    TForm17::StringGrid2.Col = 1;
    platform::move_grid_cell(TForm17::StringGrid2, 0, 0);
    scr_csys = {};
    TForm1::StatusBar3.Panels.resize(2);
    TForm1::StatusBar3.Panels[0].Width = 200;
  }
  static int shown_nodes() {
    int n = 0;
    for (std::int32_t s = 1; s <= node_count; ++s) n += node_flag.at(s, 1) != 0;
    return n;
  }
  static int shown_elements() {
    int n = 0;
    for (std::int32_t e = 1; e <= elem_count; ++e) n += elem_flag.at(e, 1) != 0;
    return n;
  }
};

TEST_F(ParamRangeDrawingTest, TheButtonsSelectTheRangesOfTheCell) {
  struct Case {
    std::string drawing;
    int nodes, elements;
    std::string status;  // panel 0 of the status bar (UTF-8)
  };
  const std::vector<Case> cases = {
      // x in [0, 4], then within y = 2: a plane, so the faces lying in it.
      {"draw_para,w,\"row\",x-y,0,4,2,2", 5, -1, " X-(抽出)Y  0～4 2～2 面"},
      // x in [0, 1], then x in [3, 4] added: the elements whose nodes are all shown.
      {"draw_para,w,\"two strips\",x-x,0,1,3,4", 20, 8, " X-(追加)X  0～1 3～4"},
      // Element numbers 1 to 4 and their nodes.
      {"draw_para,w,\"first row\",elem,1,4", 10, 4, " ELEM  1～4"},
      // Node 13 and the elements touching it.
      {"draw_para,w,\"centre\",node1,13,13", 1, 4, " NODX  13～13"},
      // In the cylindrical system stored with the cell the first coordinate is the radius.
      {"|draw_para,w,\"near the axis\",x,0,1.5", 4, 1, " X 　円筒系 0～1.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawing);
    pick(c.drawing);
    EXPECT_EQ(TForm1::para_edit.Color, platform::rgb(255, 220, 220));
    EXPECT_TRUE(TForm1::Para_red.Click());
    EXPECT_EQ(shown_nodes(), c.nodes);
    if (c.elements >= 0) {
      EXPECT_EQ(shown_elements(), c.elements);
    }
    EXPECT_EQ(TForm1::StatusBar3.Panels[0].Text, c.status);
    EXPECT_EQ(view_mode, 12);
    EXPECT_EQ(TForm1::Para_red.BevelOuter, platform::Bevel::Lowered);
    EXPECT_EQ(TForm1::Para_red.Color, platform::rgb(195, 0, 0));
    // The script's coordinate system is left as it was.
    EXPECT_EQ(scr_csys.kind, 0);
  }
}

// A cell without a drawing setting leaves the view alone; the blue button draws in blue.
TEST_F(ParamRangeDrawingTest, OnlyACellWithASettingDraws) {
  pick("w2==3");
  EXPECT_EQ(TForm1::para_edit.Color, platform::clWhite);
  view_mode = 1;
  TForm1::para_blue.Click();
  EXPECT_EQ(view_mode, 1);
  EXPECT_EQ(shown_nodes(), 25);
  pick("draw_para,w,\"start---first column\",x,0,0.5");
  TForm1::para_blue.Click();
  EXPECT_EQ(view_mode, 11);
  EXPECT_EQ(shown_nodes(), 5);
  EXPECT_EQ(TForm1::para_blue.Color, platform::rgb(0, 0, 195));
  EXPECT_EQ(TForm1::StatusBar3.Panels[1].Text, "** first column **");
}

}  // namespace
}  // namespace rv
