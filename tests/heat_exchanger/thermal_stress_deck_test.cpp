// The NISA thermal-stress deck made from a heat result: the deck name beside the result (a
// result of another name refused with a message and no file), the fixed points of the title
// value -10000, an element whose slot 5 holds a node but slot 8 does not written with 4
// nodes, the materials from the title values, the node temperatures and the pipe pressures;
// the material reset after an NEi Nastran static result as a table.
#include <string>
#include <vector>

#include "heat_exchanger/temperature_sensors.h"
#include "heat_exchanger/thermal_stress_deck.h"
#include "hx_test_support.h"
#include "params/output_item_text.h"
#include "platform/dialogs.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "heat_exchanger/hx_state.h"

namespace rv {
namespace {

class ThermalStressDeck : public HxTest {
 protected:
  static bool has(const std::vector<std::string>& lines, const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
  }
};

TEST_F(ThermalStressDeck, DeckNamesBesideTheHeatResult) {
  struct Case {
    std::string data, deck;
  };
  for (const Case& c : std::vector<Case>{{"C:\\r\\model_heat.out", "C:\\r\\model_Nisa.nis"},
                                         {"C:\\r\\model_NEiH.nas", "C:\\r\\model_Nisa.nis"},
                                         {"C:\\r\\modelHEAT.out", "C:\\r\\modelNisa.nis"},
                                         {"C:\\r\\model_static.out", ""},
                                         {"C:\\r\\heat", ""}})
    EXPECT_EQ(hx::stress_deck_name(c.data), c.deck) << c.data;
  ASSERT_TRUE(platform::make_dir("C:\\r"));
  platform::clear_dialog_log();
  EXPECT_FALSE(TForm1::Output_Stress_nisaFile("C:\\r\\model_static.out"));
  ASSERT_FALSE(platform::dialog_log().empty());
  EXPECT_EQ(platform::dialog_log().back().text, "データ名    model_static が不適切です。データ＝C:\\r\\model_static.out");
  EXPECT_FALSE(platform::file_exists("C:\\r\\model_Nisa.nis"));
}

TEST_F(ThermalStressDeck, TheDeckOfAHeatResult) {
  ASSERT_TRUE(platform::make_dir("C:\\r"));
  run({"node,1,0,-20,0", "node,101,1,-20,0", "node,3,1,-15,0", "node,4,0,-15,0", "node,5,0,-20,1",
       "real,5", "mat,11", "elem,1,101,3,4", "real,1", "mat,42", "elem,1,101,3,4,5,0,0,0", "end"});
  ASSERT_FALSE(error_shown()) << last_message();
  for (int s = 1; s <= node_count; ++s) res_value[static_cast<std::size_t>(s)] = static_cast<float>(100 + node_label[static_cast<std::size_t>(s)]);
  hx_title_v13 = -10000;
  steel_titles();
  hx_title_v12 = 500;
  hx_title_v5 = 0.25;
  hx_fin_no = 2;
  ASSERT_TRUE(TForm1::Output_Stress_nisaFile("C:\\r\\model_heat.out"));
  const std::vector<std::string> got = lines_of_file("C:\\r\\model_Nisa.nis");
  ASSERT_GE(got.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 6),
            (std::vector<std::string>{"PROBLEM=THERMAL_STRESS", "MEMORY=10000000", "ANALYSIS=STATIC", "FILE=KTEMP",
                                      "SOLVER=ITER,1.E-5", "*TITLE"}));
  const auto r10 = [](double v) { return TForm1::henkan_xxx_keta_e2(v, 10, 1); };
  EXPECT_TRUE(has(got, "101,,,," + r10(1) + "," + r10(-20) + "," + r10(0) + ", 0"));
  // Element 2: slot 5 holds a node, slot 8 does not: four nodes.
  EXPECT_TRUE(has(got, "2,42,1,1"));
  EXPECT_TRUE(has(got, "1,101,3,4,"));
  EXPECT_TRUE(has(got, "EX,1,0," + r10(200000)));
  EXPECT_TRUE(has(got, "EX,2,0," + r10(200000)));  // title value -10000: material 2 keeps the modulus
  EXPECT_TRUE(has(got, "EX,6,0," + r10(100000)));
  EXPECT_TRUE(has(got, "ALPX,200,0," + r10(1.2e-5)));
  EXPECT_TRUE(has(got, " 0, 1, 1, 0,-1, 1, 0,20,   0.000"));
  const std::string tail = ", 0.00000E+00,,,,,,,,     0";
  const auto spd = std::find(got.begin(), got.end(), "*SPDISP");
  ASSERT_NE(spd, got.end());
  EXPECT_EQ(std::vector<std::string>(spd + 1, spd + 10),
            (std::vector<std::string>{"16996,UX  " + tail, "16996,UX  " + tail, "16086,UX  " + tail, "16086,UY  " + tail,
                                      "31838,UX  " + tail, "31838,UY  " + tail, "132887,UZ  " + tail, "132887,UZ  " + tail,
                                      "*** jondo[1]=-10000"}));
  // The property-5 element's nodes above node 1 + 0.5 and below -10: 3 and 4.
  EXPECT_EQ(*(spd + 10), "3,ROTX" + tail);
  EXPECT_EQ(*(spd + 13), "4,ROTX" + tail);
  EXPECT_TRUE(has(got, "101,TEMP," + r10(201) + ",,, 0"));
  // Pressure by property (title value below 0): property 5 gets none, property 1 none.
  const auto pressure = std::find(got.begin(), got.end(), "*PRESSURE");
  ASSERT_NE(pressure, got.end());
  EXPECT_EQ(*(pressure + 1), "*ENDDATA");
  EXPECT_EQ(got.back(), "*ENDDATA");
  // By material (title value above 0): material 11 on face 1, material 42 on face 2.
  hx_title_v13 = 10000;
  ASSERT_TRUE(TForm1::Output_Stress_nisaFile("C:\\r\\model_heat.out"));
  const std::vector<std::string> again = lines_of_file("C:\\r\\model_Nisa.nis");
  EXPECT_TRUE(has(again, "1,,,1,0,0,0.25"));
  EXPECT_TRUE(has(again, "2,,,2,0,0,0.25"));
}

TEST_F(ThermalStressDeck, MaterialResetAfterAStaticResult) {
  struct Case {
    std::vector<std::pair<int, int>> elements;  // property, material
    std::vector<int> materials;                 // afterwards
  };
  const std::vector<Case> cases = {
      {{{9, 12}, {115, 13}, {165, 1}, {3, 3}}, {13, 15, 15, 3}},       // 12 .. 13: reset; 9 takes the highest
      {{{9, 10}, {115, 20}}, {10, 20}},                                // 10 .. 20 spans 4 or more: unchanged
      {{{9, 1}, {115, 2}}, {1, 2}},                                    // no material of 10 .. 38: unchanged
      {{{145, 12}, {195, 43}}, {45, 45}},                              // a material of 41 .. 45: 140 .. 150, 190 .. 200 too
  };
  ui_edition_hx = 1;
  for (const Case& c : cases) {
    std::vector<std::string> script = {"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0"};
    for (const auto& [p, m] : c.elements) {
      script.push_back("real," + std::to_string(p));
      script.push_back("mat," + std::to_string(m));
      script.push_back("elem,1,2,3");
    }
    script.push_back("end");
    run(script);
    ASSERT_FALSE(error_shown()) << last_message();
    TForm2::real_mat_set_Rv();
    std::vector<int> got;
    for (int e = 1; e <= elem_count; ++e) got.push_back(elem_rec[static_cast<std::size_t>(e)].material);
    EXPECT_EQ(got, c.materials);
  }
  ui_edition_hx = 0;
  run({"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "real,9", "mat,12", "elem,1,2,3", "end"});
  TForm2::real_mat_set_Rv();
  EXPECT_EQ(elem_rec[1].material, 12);
}

}  // namespace
}  // namespace rv
