// Solver face numbering and the face-set display: the tables of each solver family, the face
// buttons of Mentat's numbering, and the elements and nodes a face set marks shown.
#include <gtest/gtest.h>

#include "import/face_numbering.h"
#include "import/face_set_display.h"
#include "import/import_test_support.h"
#include "shell/colour_set.h"
#include "view/area_volume_panel.h"
#include "import/marc_deck_reader.h"
#include "selection/strip_region.h"
#include "view/main_window.h"
#include "view/view_state.h"

namespace rv {
namespace {

using FaceSetDisplay = ImportTest;

TEST_F(FaceSetDisplay, FamiliesFillTheTablesAndMentatRelabelsTheButtons) {
  reset_face_numbering();
  TForm1::face_label.Text = "ELF";
  TForm5::face_no_set();
  EXPECT_EQ(face_no_hexa, (std::array<int, 7>{0, 1, 2, 3, 4, 5, 6}));  // no family: unchanged
  // Before a family is chosen a wedge, tetrahedron or pyramid face has no solver number.
  EXPECT_EQ(face_no_wedge, (std::array<int, 6>{}));
  EXPECT_EQ(face_no_tetra, (std::array<int, 5>{}));
  EXPECT_EQ(face_no_pyramid, (std::array<int, 6>{}));
  TForm1::face_label.Text = "Abaqus 面番号";
  TForm5::face_no_set();
  EXPECT_EQ(face_no_hexa, (std::array<int, 7>{0, 1, 3, 4, 5, 6, 2}));
  EXPECT_EQ(face_no_wedge, (std::array<int, 6>{0, 1, 3, 4, 5, 2}));
  TForm1::face_label.Text = "Mentat 面番号";
  TForm1::face_label.OnChange(TForm1::face_label);
  EXPECT_EQ(face_no_hexa, (std::array<int, 7>{0, 5, 1, 2, 3, 4, 6}));
  EXPECT_EQ(face_no_tetra, (std::array<int, 5>{0, 4, 1, 2, 3}));
  EXPECT_EQ(face_no_pyramid, (std::array<int, 6>{0, 5, 1, 2, 3, 4}));
  EXPECT_EQ(TForm1::me1.Caption, "0");
  EXPECT_EQ(TForm1::me6.Caption, "5");
  // The area panel's face list follows, keeps the face chosen, and its font marks numbering
  // from 0.
  EXPECT_EQ(TForm1::men_panel.Items, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
  EXPECT_EQ(TForm1::men_panel.Font.Color, TForm1::RColor(0, 0, 100));
  TForm1::men_panel.ItemIndex = 2;
  TForm1::face_label.Text = "MARC 面番号";
  TForm5::face_no_set();
  EXPECT_EQ(TForm1::me1.Caption, "1");
  EXPECT_EQ(TForm1::me6.Caption, "6");
  EXPECT_EQ(TForm1::men_panel.Items, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(TForm1::men_panel.Font.Color, platform::clBlack);
  EXPECT_EQ(TForm1::men_panel.ItemIndex, 2);
  EXPECT_EQ(TForm1::men_panel.Text, "3");
}

// Marked nodes and elements (by number).
std::vector<int> shown_nodes() {
  std::vector<int> v;
  for (int s = 1; s <= node_count; ++s)
    if (node_flag.at(s, 1)) v.push_back(node_label[s]);
  return v;
}

TEST_F(FaceSetDisplay, ASetMarksItsElementsAndTheNodesOfItsFaces) {
  lines({"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "node,5,0,0,1", "node,6,1,0,1",
         "node,7,1,1,1", "node,8,0,1,1", "node,9,5,5,5", "elem,1,2,3,4,5,6,7,8", "elem,5,6,7,8"});
  face_set_count = 2;
  face_set_size[1] = 3;
  face_set_size[2] = 2;
  face_set_entry[1] = 9;
  face_set_entry[4] = 1.02;  // the hexahedron's face 2
  face_set_entry[5] = 2.00;  // the shell, whatever face
  face_set_entry[6] = 0;
  EXPECT_EQ(TForm3::get_j1(2), 4);
  EXPECT_EQ(TForm3::get_j2(2), 5);
  TForm1::men_setp.Show();
  TForm1::Combo_men.Items = {"a", "b"};
  TForm1::Combo_men.ItemIndex = 1;
  TForm1::face_label.Text = "Abaqus 面番号";
  // The other display buttons are released by the face-set display.
  TForm1::i_Panel_3.BevelOuter = platform::Bevel::Lowered;
  TForm1::me2.BevelOuter = platform::Bevel::Lowered;
  TForm1::Out_BT_Red.BevelOuter = platform::Bevel::Lowered;
  TForm1::surface_red.Click();
  EXPECT_EQ(TForm1::i_Panel_3.BevelOuter, platform::Bevel::Raised);
  EXPECT_EQ(TForm1::me2.BevelOuter, platform::Bevel::Raised);
  EXPECT_EQ(TForm1::Out_BT_Red.BevelOuter, platform::Bevel::Raised);
  EXPECT_EQ(junbanx[6], 27);
  // ABAQUS face S2 is the program's face 6: slots 5 to 8.
  EXPECT_EQ(shown_nodes(), (std::vector<int>{5, 6, 7, 8}));
  EXPECT_EQ(elem_flag.at(1, 1), 1);
  EXPECT_EQ(elem_flag.at(2, 1), 1);
  EXPECT_EQ(view_mode, 12);
  EXPECT_EQ(TForm1::surface_red.BevelOuter, platform::Bevel::Lowered);

  // Marc numbering: face 2 is the program's face 3 (slots 2, 3, 7, 6); with "*" nothing is drawn.
  TForm1::face_label.Text = "MARC 面番号";
  TForm1::surface_blue.Click();
  EXPECT_EQ(shown_nodes(), (std::vector<int>{2, 3, 5, 6, 7, 8}));
  EXPECT_EQ(TForm1::surface_red.BevelOuter, platform::Bevel::Raised);
  // Shown as elements or as nodes, the strip's display code follows.
  TForm1::combo_me.Text = "要素";
  TForm1::surface_blue.Click();
  EXPECT_EQ(junbanx[6], 6);
  EXPECT_EQ(view_mode, 11);
  TForm1::combo_me.Text = "節点";
  TForm1::surface_red.Click();
  EXPECT_EQ(junbanx[6], 1);
  EXPECT_EQ(view_mode, 2);
  TForm1::combo_me.Text = "*";
  node_flag.at(1, 1) = 1;
  TForm3::push_surface(1);
  EXPECT_EQ(node_flag.at(1, 1), 1);
}

TEST_F(FaceSetDisplay, AMarcSetWithFaceZeroIsTakenInMentatNumbering) {
  const std::string path = deck("m.dat", {"sizing", "elements", "alloc", "solver", "connectivity", "1",
                                          "     1     7     1     2     3     4     5     6     7     8", "coordinates", "3,8",
                                          "       1,0.000000E+00,0.000000E+00,0.000000E+00", "       2,1.000000E+00,0.000000E+00,0.000000E+00",
                                          "       3,1.000000E+00,1.000000E+00,0.000000E+00", "       4,0.000000E+00,1.000000E+00,0.000000E+00",
                                          "       5,0.000000E+00,0.000000E+00,1.000000E+00", "       6,1.000000E+00,0.000000E+00,1.000000E+00",
                                          "       7,1.000000E+00,1.000000E+00,1.000000E+00", "       8,0.000000E+00,1.000000E+00,1.000000E+00",
                                          "define face set bottom", "1:0"});
  platform::queue_file_answer(path);
  TForm1::Read_Marc.Click();
  ASSERT_EQ(face_set_count, 1);
  TForm1::Combo_men.ItemIndex = 0;
  TForm1::surface_blue.Click();
  EXPECT_EQ(TForm1::face_label.Text, "Mentat 面番号");
  // Mentat face 0 is Marc face 1: the program's face 2, slots 1, 2, 6, 5.
  EXPECT_EQ(shown_nodes(), (std::vector<int>{1, 2, 5, 6}));
}

}  // namespace
}  // namespace rv
