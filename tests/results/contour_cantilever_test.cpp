// A cantilever built by a script, saved as a CalculiX deck, solved by the real ccx from the
// batch panel's start button and read back: its von Mises stresses drawn as bands on the
// deformed shape run from the legend's low end at the free end to its high end at the clamp,
// where the mark of the largest value sits.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "decks/save_flows.h"
#include "platform/application.h"
#include "platform/files.h"
#include "shell/work_folder.h"
#include "platform/image_io.h"
#include "results/contour_labels.h"
#include "results/contour_settings.h"
#include "results/post_panel.h"
#include "results_test_support.h"
#include "runs/batch_panel.h"
#include "selection/selection_model.h"
#include "shell/stop_button.h"
#include "test_ccx_batch_panel.h"
#include "view/view_fitting.h"
#include "results/result_state.h"
#include "view/view_state.h"

namespace rv {
namespace {

using platform::TColor;

constexpr int kLength = 10;  // elements along x, each 1 x 1 x 1

// Nodes (i, j, k) at x = i, y = j, z = k numbered 1 + i + 11 j + 22 k; C3D8 bricks along x;
// clamped at x = 0, a downward load of 1 on each of the four nodes at the free end x = 10.
std::vector<std::string> cantilever_script() {
  auto id = [](int i, int j, int k) { return 1 + i + (kLength + 1) * j + 2 * (kLength + 1) * k; };
  std::vector<std::string> s;
  for (int k = 0; k <= 1; ++k)
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= kLength; ++i)
        s.push_back("node," + std::to_string(id(i, j, k)) + "," + std::to_string(i) + "," + std::to_string(j) + "," +
                    std::to_string(k));
  for (int i = 0; i < kLength; ++i) {
    std::string e = "elem";
    for (const auto& [di, dj, dk] : std::vector<std::array<int, 3>>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                                                     {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}})
      e += "," + std::to_string(id(i + di, dj, dk));
    s.push_back(e);
  }
  const std::vector<std::string> deck = {
      "solver,calculix,cantilever.inp", "output,\"*NODE, NSET=NALL\"", "nodesel,all", "output_node,calc",
      "output,\"*ELEMENT, TYPE=C3D8, ELSET=EALL\"", "elemsel,all", "output_elem,calc",
      "output,\"*MATERIAL, NAME=STEEL\"", "output,\"*ELASTIC\"", "output,\"210000., 0.3\"",
      "output,\"*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\"", "output,\"*BOUNDARY\""};
  s.insert(s.end(), deck.begin(), deck.end());
  for (int j = 0; j <= 1; ++j)
    for (int k = 0; k <= 1; ++k) s.push_back("output,\"" + std::to_string(id(0, j, k)) + ", 1, 3\"");
  s.insert(s.end(), {"output,\"*STEP\"", "output,\"*STATIC\"", "output,\"*CLOAD\""});
  for (int j = 0; j <= 1; ++j)
    for (int k = 0; k <= 1; ++k) s.push_back("output,\"" + std::to_string(id(kLength, j, k)) + ", 3, -1.\"");
  s.insert(s.end(), {"output,\"*NODE FILE\"", "output,\"U\"", "output,\"*EL FILE\"", "output,\"S\"",
                     "output,\"*END STEP\"", "end"});
  return s;
}

class ContourCantilever : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    platform::set_clock(nullptr);
    ASSERT_TRUE(platform::make_dir(path_work));
    ASSERT_TRUE(platform::make_dir("C:\\decks"));
    use_test_ccx_in_batch_panel();
  }

  // The script's deck saved and registered in slot 1, solved from the start button, read.
  void solve_and_read() {
    const auto script = cantilever_script();
    TForm2::memo_macro.Lines = script;
    run(script);
    ASSERT_FALSE(scr_error_stop) << last_message();
    platform::queue_file_answer("C:\\decks\\cantilever.inp");
    platform::queue_message_answer(platform::MsgResult::Yes);
    TForm1::save_rename(false);
    ASSERT_TRUE(TForm1::B_Start.Click());
    const std::string frd = "C:\\decks\\cantilever.frd";
    ASSERT_TRUE(platform::file_exists(frd)) << TForm1::bfe1.Text;
    ASSERT_TRUE(results::read_result_file(frd)) << res_last_error_english;
    ASSERT_EQ(elem_count, kLength);
    // The model is the result file's: node 35 stands at (1, 1, 1).
    const std::int32_t n35 = node_index_of_label[35];
    EXPECT_EQ(node_xyz.at(n35, 1), 1);
    EXPECT_EQ(node_xyz.at(n35, 2), 1);
    EXPECT_EQ(node_xyz.at(n35, 3), 1);
  }

  static TColor at(double x, double y) {
    return TForm1::BakBMP.Canvas.Pixels(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))) & 0xFFFFFF;
  }
  // Screen centre of the top face (z = 1) of element e.
  static std::pair<double, double> face_centre(int e) {
    double x = 0, y = 0;
    for (int s = 5; s <= 8; ++s) {
      const std::int32_t n = node_index_of_label[elem_conn.at(e, s)];
      x += node_xyz.at(n, 4) / 4, y += node_xyz.at(n, 5) / 4;
    }
    return {x, y};
  }
};

TEST_F(ContourCantilever, MisesBandsOnTheDeformedShapeRunFromTheFreeEndToTheClamp) {
  solve_and_read();
  ASSERT_TRUE(TForm11::Form.Visible);
  view_rot_x = 30, view_rot_y = view_rot_z = 0;  // onto the top face, tilted so the deflection shows
  TForm11::heni_e.Text = "40";
  TForm4::Auto_Focus();
  TForm4::Auto_Size();
  TForm11::post_koumoku_combo.Text = "MISES";
  ASSERT_TRUE(TForm11::Panel1.Click());  // "変形図": the deformed shape
  EXPECT_TRUE(res_deform_button_down);
  ASSERT_TRUE(TForm11::BitBtn16.Click());  // automatic range
  EXPECT_EQ(cont_set[4], 0);
  EXPECT_GT(cont_set[6], 0);
  ASSERT_TRUE(TForm11::b_button.Click());
  ASSERT_TRUE(res_contour_shown);
  ASSERT_TRUE(platform::save_png(TForm1::BakBMP, prog(work_ / "cantilever_mises.png")));
  if (const char* keep = std::getenv("RV_KEEP_PICTURE")) std::filesystem::copy_file(work_ / "cantilever_mises.png", keep, std::filesystem::copy_options::overwrite_existing);

  // The picture shows the deformed shape: the free end has moved down the screen's z... the
  // projection adds ten times the displacement, so the free end's nodes lie lower than the
  // undeformed ones by ten times the tip deflection.
  const std::int32_t tip = node_index_of_label[kLength + 1];
  EXPECT_LT(res_node_vec.at(tip, 3), -0.001);

  // Colours: the legend's four lowest swatch colours at the free end, its four highest at the
  // clamp.
  std::set<TColor> low, high;
  for (int k = 0; k < 4; ++k) {
    low.insert(TForm1::BColor_f(cont_set[4] + k * cont_set[5]));
    high.insert(TForm1::BColor_f(cont_set[4] + (16 - k) * cont_set[5]));
  }
  const auto [fx, fy] = face_centre(kLength);
  const auto [cx, cy] = face_centre(1);
  EXPECT_TRUE(low.count(at(fx, fy))) << "free end colour " << std::hex << at(fx, fy);
  EXPECT_TRUE(high.count(at(cx, cy))) << "clamp colour " << std::hex << at(cx, cy);
  // Along the beam the colour climbs the scale from the free end to the clamp.
  int previous = -1;
  for (int e = kLength; e >= 1; --e) {
    const auto [x, y] = face_centre(e);
    const TColor c = at(x, y);
    int level = -1;
    for (int k = 0; k <= 16; ++k)
      if (TForm1::BColor_f(cont_set[4] + k * cont_set[5]) == c) level = k;
    ASSERT_GE(level, 0) << "element " << e << " colour " << std::hex << c;
    EXPECT_GE(level, previous) << "element " << e;
    previous = level;
  }

  // The mark of rank 1 (the largest value) sits at the clamp, its leader line starting there.
  ASSERT_EQ(res_rank_shown, 1);
  const std::int32_t top = node_work_index[1];
  EXPECT_EQ(node_xyz.at(top, 1), 0) << "largest Mises stress at the clamp";
  EXPECT_EQ(at(node_xyz.at(top, 4), node_xyz.at(top, 5)), platform::clRed);
  EXPECT_NE(TForm1::max_min_text(1, true).find("Max.（1）（MISES）  "), std::string::npos) << TForm1::max_min_text(1, true);
}

}  // namespace
}  // namespace rv
