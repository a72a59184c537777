// The heat-transfer lines of ANSYS decks: a heat-transfer record replayed into a deck with no
// heat-exchanger data read (fin count 0), the material group at and past the 70-degree
// boundary, an end-wall count of 1 and of 2, the casing faces, and element indexes from script
// values that point past the model.

#include <gtest/gtest.h>

#include "decks/decks_test_support.h"
#include "decks/deck_file.h"
#include "decks/deck_writers.h"
#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/fin_block.h"
#include "heat_exchanger/hx_state.h"
#include "interpreter/dispatch.h"
#include "mesh/coordinate_systems.h"
#include "platform/dialogs.h"
#include "runs/ansys_heat_lines.h"
#include "shell/number_text.h"
#include "shell/work_folder.h"

namespace rv {
namespace {

class AnsysHeatLines : public DecksTest {
 protected:
  void SetUp() override {
    DecksTest::SetUp();
    // A bottom quad (property 3) at y = 0, a top quad (property 4) at y = 10, a property-101
    // quad 0.3 above the bottom and a property-5 quad at y = 0 that no face load takes.
    lines({"node,1,0,0,0", "node,2,1,0,0", "node,3,1,0,1", "node,4,0,0,1",
           "node,5,0,10,0", "node,6,1,10,0", "node,7,1,10,1", "node,8,0,10,1",
           "node,9,2,0.3,0", "node,10,3,0.3,0", "node,11,3,0.3,1", "node,12,2,0.3,1",
           "node,13,4,0,0", "node,14,5,0,0", "node,15,5,0,1", "node,16,4,0,1",
           "elem,1,2,3,4", "elem,5,6,7,8", "elem,9,10,11,12", "elem,13,14,15,16",
           "solver,ansys,model.txt"});
    ASSERT_FALSE(scr_error_stop) << last_message();
    elem_rec[1].property = 3;
    elem_rec[2].property = 4;
    elem_rec[3].property = 101;
    elem_rec[4].property = 5;
  }
  // Script values, then the heat-transfer record of all nodes, then the lines it writes.
  std::vector<std::string> heat_lines(const std::string& values) {
    // One assignment a line: "name,value" pairs of `values`.
    std::vector<std::string> assignments;
    for (std::size_t at = 0; at < values.size();) {
      const std::size_t name_end = values.find(',', at);
      const std::size_t value_end = values.find(',', name_end + 1);
      assignments.push_back("temp," + values.substr(at, value_end - at));
      at = value_end == std::string::npos ? values.size() : value_end + 1;
    }
    lines(assignments);
    EXPECT_FALSE(scr_error_stop) << last_message();
    line("nodesel,all");
    TForm2::Define_buf2x(1, platform::sjis("伝熱条件出力"));
    TForm16::Baai_wake_jap(1, true);
    EXPECT_FALSE(scr_error_stop) << last_message();
    const std::string deck = path_work + "heat.txt";
    EXPECT_TRUE(platform::make_dir(path_work) || platform::dir_exists(path_work));
    out_text_file.begin_save();
    EXPECT_TRUE(out_text_file.open(deck));
    TForm3::save_dennetu_ansys(1);
    EXPECT_FALSE(out_text_file.failed()) << out_text_file.error();
    out_text_file.close();
    EXPECT_TRUE(out_text_file.commit_all()) << out_text_file.error();
    EXPECT_FALSE(ui_stop) << last_message();
    return lines_of(deck);
  }
  static constexpr const char* kBase = "sjyou_q,5,skabu_q,3,sk_kyori,0,nd4,1,iuer,0";
  // The design values behind "q_q_quelbarn" (film figure of group 0) and "q_t_quelbarn" (its
  // bulk temperature); "f_q_quelbarn" stays 0.
  static void design_group0(double film, double temperature) {
    hx_head_values[26][1] = film;
    hx_head_values[26][3] = 0;
    hx_head_values[26][2] = 2 * temperature;
    hx_temp_rows[0][19] = 0;
    hx_data_loaded = 1;  // the names give design values once design data are read
  }
};

TEST_F(AnsysHeatLines, NoFinRowsOneMaterialGroupBelowTheBoundaryAndNoEndWalls) {
  platform::clear_dialog_log();
  design_group0(200, 70);
  const std::vector<std::string> got = heat_lines(std::string(kBase) + ",np10,1");
  const std::vector<std::string> want = {
      "ESEL,S,MAT,,10,10,1,",
      "SFE,ALL,1,CONV, ,2.000000E+00,", "SFE,ALL,1,CONV,2,7.000000E+01,",
      "SFE,ALL,2,CONV, ,2.000000E-03,", "SFE,ALL,2,CONV,2,1.000000E+02,",
      "ESEL,S,ELEM,,1,1,1,",
      "SFE,ALL,1,CONV, ,3.000000E-02,", "SFE,ALL,1,CONV,2,4.000000E+01,",
      "SFE,ALL,2,CONV, ,3.000000E-02,", "SFE,ALL,2,CONV,2,4.000000E+01,",
      "ESEL,S,ELEM,,3,3,1,",
      "SFE,ALL,1,CONV, ,3.000000E-02,", "SFE,ALL,1,CONV,2,4.000000E+01,",
      "SFE,ALL,2,CONV, ,3.000000E-02,", "SFE,ALL,2,CONV,2,4.000000E+01,",
      "ESEL,S,ELEM,,2,2,1,",
      "SFE,ALL,1,CONV, ,5.000000E-02,", "SFE,ALL,1,CONV,2,8.000000E+01,",
      "SFE,ALL,2,CONV, ,5.000000E-02,", "SFE,ALL,2,CONV,2,8.000000E+01,",
  };
  EXPECT_EQ(got, want);
  EXPECT_TRUE(platform::dialog_log().size() >= 1 &&
              platform::dialog_log().back().text == "ANSYS　出力設定が　不適切です");
}

TEST_F(AnsysHeatLines, PastSeventyDegreesBothFacesTakeTheRaisedTemperatureAndEndWallsAreWritten) {
  design_group0(200, 71);
  const std::vector<std::string> got = heat_lines(std::string(kBase) + ",np10,2");
  const std::vector<std::string> head = {
      "ESEL,S,MAT,,10,10,1,",
      "SFE,ALL,1,CONV, ,1.000000E+02,", "SFE,ALL,1,CONV,2,7.600000E+01,",
      "SFE,ALL,2,CONV, ,2.000000E-03,", "SFE,ALL,2,CONV,2,7.600000E+01,",
      // With no heat-exchanger data the two end-wall ranges are one and the same element:
      // wall 60 (the lowest wall temperature) and bulk 50 on the two faces.
      "ESEL,S,ELEM,,1,1,1,",
      "SFE,ALL,1,CONV, ,0.000000E+00,", "SFE,ALL,1,CONV,2,6.000000E+01,",
      "SFE,ALL,2,CONV, ,3.333333E-03,", "SFE,ALL,2,CONV,2,5.000000E+01,",
      "ESEL,S,ELEM,,1,1,1,",
      "SFE,ALL,1,CONV, ,0.000000E+00,", "SFE,ALL,1,CONV,2,6.000000E+01,",
      "SFE,ALL,2,CONV, ,3.333333E-03,", "SFE,ALL,2,CONV,2,5.000000E+01,",
  };
  ASSERT_GE(got.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + static_cast<long>(head.size())), head);
  EXPECT_EQ(got.size(), head.size() + 15);  // the three casing faces follow
}

TEST_F(AnsysHeatLines, FinRowsMaterialGroupsAndSideWallsFromHeatExchangerValues) {
  hx_quad_count = 2;
  hx_quad_values[1] = {3, 4, 100};
  hx_quad_values[2] = {0, 0, 50};  // no width: no lines
  hx_first_fin_elem = 1;
  hx_title_values[0] = 2;  // two fin positions: elements 1 and 3
  hx_mesh_factor = 1000;   // heat-flux scale
  hx_mesh_c38 = 2;         // wall figure
  hx_head_values[3][1] = 100;  // band top
  hx_head_values[4][1] = 1;    // band switch: the first band top holds
  hx_count_1 = 1;
  hx_film_rows[1][3] = 10;
  hx_temp_rows[1][19] = 45;
  const std::vector<std::string> got =
      heat_lines("sjyou_q,0,skabu_q,0,sk_kyori,0,nd4,2,iuer,0,np10,1");
  // Fin row 1: E = 1, F = 3 (first and last member), n = 2; h = ((100 + 273) * c2 + c1) * (0.5 * 5 + 0.3).
  const double c1 = 0.1 * 0.0032 * 1000, c2 = 0.0032 * 0.9 * 1000;
  const double h = ((100 + 273) * c2 + c1) * 2.8;
  const auto r = [](double v) { return TForm1::henkan_xxx_keta_e2(v, out_real_digits, out_exp_digits); };
  ASSERT_GE(got.size(), 15u);
  EXPECT_EQ(got[0], "ESEL,S,ELEM,,3,1,2,");
  EXPECT_EQ(got[1], "SFE,ALL,1,CONV, ," + r(h) + ",");
  EXPECT_EQ(got[5], "ESEL,S,ELEM,,1,1,1,");
  EXPECT_EQ(got[6], "SFE,ALL,1,CONV, ," + r(h * 0.5) + ",");
  EXPECT_EQ(got[10], "ESEL,S,ELEM,,3,3,1,");
  // Material groups 10 and 11: group 1 takes its design temperature and film figure x 0.09.
  EXPECT_EQ(got[15], "ESEL,S,MAT,,10,10,1,");
  EXPECT_EQ(got[20], "ESEL,S,MAT,,11,11,1,");
  EXPECT_EQ(got[21], "SFE,ALL,1,CONV, ," + r(0.9) + ",");
  EXPECT_EQ(got[22], "SFE,ALL,1,CONV,2," + r(45) + ",");
  // One layer of side walls (qsum 0: bulk and wall at 20), right then left.
  ASSERT_EQ(got.size(), 33u);
  EXPECT_EQ(got[23], "ESEL,S,ELEM,,1,1,1,");
  EXPECT_EQ(got[25], "SFE,ALL,1,CONV,2," + r(20) + ",");
  EXPECT_EQ(got[28], "ESEL,S,ELEM,,1,1,1,");
}

TEST_F(AnsysHeatLines, ElementIndexesPastTheModelReadNothingOutsideTheTables) {
  hx_section_values[0] = 1e6;  // ihaba ten million: the end-wall positions lie far past the model
  hx_title_values[0] = 3e6;
  hx_quad_count = 1000000;
  const auto slots = TForm3::define_nenshou_ryouiki_18(3000000 - 5, 10000003, 400);
  for (std::size_t k = 1; k <= 8; ++k) EXPECT_DOUBLE_EQ(slots[k], 1.0) << k;  // no set yet: no member
  EXPECT_DOUBLE_EQ(scr_csys_out[8], 1.0);
  std::vector<std::string> got;
  EXPECT_NO_THROW(got = heat_lines("sjyou_q,0,skabu_q,0,sk_kyori,0,nd4,400,iuer,1,np10,3"));
  EXPECT_FALSE(got.empty());
  // The fin positions of a stride past the model are examined once each at most.
  const auto fins = TForm3::define_nenshou_ryouiki_12e(2000000000);
  EXPECT_DOUBLE_EQ(fins[4], 2000000000.0);
}

TEST_F(AnsysHeatLines, CombustionRangesAndCasingKind) {
  line("nodesel,all");
  TForm2::Define_buf2x(1, platform::sjis("伝熱条件出力"));
  TForm16::Baai_wake_jap(1, true);
  // Elements 1 .. 2 for the first side, 3 .. 4 for the second.
  const auto s = TForm3::define_nenshou_ryouiki_18(2, 0, 1);
  EXPECT_EQ((std::vector<double>(s.begin() + 1, s.end())), (std::vector<double>{1, 2, 3, 4, 1, 1, 1, 1}));
  // The property-3 and property-4 quads are both 1 wide.
  EXPECT_FALSE(TForm3::sus_kantai_check());
  node_xyz.at(static_cast<std::size_t>(node_index_of_label[2]), 1) = 20;  // widen the property-3 part
  node_xyz.at(static_cast<std::size_t>(node_index_of_label[3]), 1) = 20;
  EXPECT_TRUE(TForm3::sus_kantai_check());
}

}  // namespace
}  // namespace rv
