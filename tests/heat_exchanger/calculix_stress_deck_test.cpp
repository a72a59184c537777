// The CalculiX thermal-stress deck: ccx solves a heat-transfer deck, its result is read, the
// menu entry writes the stress deck beside the result and registers it, ccx solves that deck
// and the free thermal expansion of the read stress result is the one the temperatures give.
// Four-node shells go out as eight-node shells whose mid-side nodes carry the mean temperature
// of their edge; a shell without a thickness and an element CalculiX cannot take are refused.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "decks/batch_slots.h"
#include "decks/solver_code.h"
#include "heat_exchanger/calculix_stress_deck.h"
#include "heat_exchanger/temperature_sensors.h"
#include "heat_exchanger/thermal_stress_deck.h"
#include "heat_result_fixture.h"
#include "import/import_entry.h"
#include "platform/dialogs.h"
#include "view/main_window.h"

namespace rv {
namespace {

// Two bricks side by side (x from 0 to 2), numbered from 601 so that the fixed points of the
// title values below hold the body without restraining its expansion: 601 at the origin in
// x and y, 602 on the y axis in x, 605 on the z axis in x and y, 604 on the x axis in z.
std::vector<std::string> heat_script() {
  return {"node,601,0,0,0", "node,604,1,0,0", "node,603,1,1,0", "node,602,0,1,0", "node,605,0,0,1",
          "node,608,1,0,1", "node,607,1,1,1", "node,606,0,1,1", "node,610,2,0,0", "node,609,2,1,0",
          "node,612,2,0,1", "node,611,2,1,1", "elem,601,604,603,602,605,608,607,606",
          "elem,604,610,609,603,608,612,611,607", "solver,calculix,plate.inp",
          "output,\"*NODE, NSET=NALL\"", "nodesel,all", "output_node,calc",
          "output,\"*ELEMENT, TYPE=DC3D8, ELSET=EALL\"", "elemsel,all", "output_elem,calc",
          "output,\"*MATERIAL, NAME=STEEL\"", "output,\"*CONDUCTIVITY\"", "output,\"50.\"",
          "output,\"*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL\"", "output,\"*NSET, NSET=HOT\"",
          "output,\"601, 602, 605, 606\"", "output,\"*NSET, NSET=COLD\"", "output,\"609, 610, 611, 612\"",
          "output,\"*STEP\"", "output,\"*HEAT TRANSFER, STEADY STATE\"", "output,\"*BOUNDARY\"",
          "output,\"HOT, 11, 11, 100.\"", "output,\"COLD, 11, 11, 20.\"", "output,\"*NODE FILE\"", "output,\"NT\"",
          "output,\"*END STEP\"", "end"};
}

class CalculixStressDeck : public HeatResultTest {
 protected:
  void SetUp() override {
    HeatResultTest::SetUp();
    ui_english = 0;
    // Steel, expansion from 20 degrees; fixed points 602 (x), 601 and 605 (x, y), 604 (z).
    steel_titles();
    hx_title_v12 = 1000;
    hx_title_v3 = 1;
    hx_title_v4 = 4;
    hx_title_v0_code = 604;
  }
  // The deck's lines of block `head`, up to the next keyword line.
  static std::vector<std::string> block(const std::vector<std::string>& deck, const std::string& head) {
    std::vector<std::string> out;
    auto at = std::find(deck.begin(), deck.end(), head);
    EXPECT_NE(at, deck.end()) << head;
    for (auto l = at == deck.end() ? at : at + 1; l != deck.end() && !l->starts_with("*"); ++l) out.push_back(*l);
    return out;
  }
  static double field(const std::string& line, std::size_t k) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < k; ++i) at = line.find(',', at) + 1;
    return std::strtod(line.c_str() + at, nullptr);
  }
};

TEST_F(CalculixStressDeck, CcxSolvesTheDeckOfItsHeatResult) {
  ASSERT_TRUE(platform::make_dir("C:\\decks"));
  run(heat_script());
  ASSERT_FALSE(error_shown()) << last_message();
  TForm1::Define_EPmax();
  out_file_name[1] = "C:\\decks\\plate.inp";
  ASSERT_TRUE(TForm1::hozon()) << save_failure;
  solve("C:\\decks", "plate");
  ASSERT_TRUE(results::read_result_file("C:\\decks\\plate.frd"));
  // FrontISTR, whose heat results ask for this deck, is not at hand: the ccx heat result
  // stands in for its temperatures under the name a FrontISTR heat run gives.
  path_data_file = "C:\\decks\\plate.vis_psf.0001.inp";
  res_kind = 57;
  reset_batch_slots();
  platform::clear_dialog_log();
  platform::queue_message_answer(platform::MsgResult::Yes);
  TForm1::Output.Enabled = true;
  ASSERT_TRUE(TForm1::output_3.Click());
  ASSERT_EQ(platform::dialog_log().size(), 1U) << platform::dialog_log().back().text;
  ASSERT_TRUE(platform::file_exists("C:\\decks\\plate_S.inp"));
  EXPECT_EQ(run_slot_count, 1);
  EXPECT_EQ(run_slot_file[1][1], "C:\\decks\\plate_S.inp");
  EXPECT_EQ(run_solver_code[1], 57);

  const std::vector<std::string> deck = lines_of_file("C:\\decks\\plate_S.inp");
  EXPECT_EQ(block(deck, "*NODE, NSET=NALL").size(), 12U);
  EXPECT_EQ(block(deck, "*ELEMENT, TYPE=C3D8, ELSET=EC3D8_P1_M1").size(), 2U);
  EXPECT_EQ(block(deck, "*ELASTIC"), (std::vector<std::string>{"200000,0.3"}));
  EXPECT_EQ(block(deck, "*EXPANSION, ZERO=20"), (std::vector<std::string>{"0.000012"}));
  EXPECT_EQ(block(deck, "*BOUNDARY"), (std::vector<std::string>{"602,1,1,0.", "602,1,1,0.", "601,1,1,0.", "601,2,2,0.",
                                                               "605,1,1,0.", "605,2,2,0.", "604,3,3,0.", "604,3,3,0."}));
  const std::vector<std::string> temps = block(deck, "*TEMPERATURE");
  ASSERT_EQ(temps.size(), 12U);
  for (const std::string& l : temps) {
    const int label = std::atoi(l.c_str());
    const double x = label == 601 || label == 602 || label == 605 || label == 606 ? 0 : label >= 609 ? 2 : 1;
    EXPECT_NEAR(field(l, 1), 100 - 40 * x, 1e-3) << l;
  }
  for (const std::string& l : deck) {
    std::string low = l;
    std::transform(low.begin(), low.end(), low.begin(), [](unsigned char ch) { return std::tolower(ch); });
    EXPECT_EQ(low.find("inf"), std::string::npos) << l;
    EXPECT_EQ(low.find("nan"), std::string::npos) << l;
  }

  solve("C:\\decks", "plate_S");
  ASSERT_TRUE(results::read_result_file("C:\\decks\\plate_S.frd"));
  // Free expansion along x: the end at x = 2 moves by the integral of alpha (T - 20), 80 alpha.
  const auto ux = [](int label) { return res_node_vec.at(static_cast<std::size_t>(mesh::node_slot_refreshed(label)), 1); };
  EXPECT_NEAR(ux(601), 0, 1e-9);
  EXPECT_NEAR(ux(610), 80 * 1.2e-5, 0.05 * 80 * 1.2e-5);
  EXPECT_NEAR(ux(612), 80 * 1.2e-5, 0.05 * 80 * 1.2e-5);
}

TEST_F(CalculixStressDeck, ShellsGoOutQuadratic) {
  ASSERT_TRUE(platform::make_dir("C:\\decks"));
  // Two quadrilaterals sharing an edge (property 3) and, in the second case, a bar.
  struct Case {
    std::string name;
    std::vector<std::string> extra;  // script lines before "end"
    std::string refused;             // start of the message; empty: written
  };
  const std::vector<Case> cases = {
      {"thickness set", {"define_dimension,SECDATA,10", "dim,SECDATA[3],2.5"}, ""},
      {"no thickness", {}, "シェル要素の板厚がありません　SECDATA[3]"},
      {"a bar", {"define_dimension,SECDATA,10", "dim,SECDATA[3],2.5", "elem,1,2"}, "要素 3 (節点2) は、CalculiX熱応力データに出力できません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> script = {"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0",
                                       "node,5,2,0,0", "node,6,2,1,0", "real,3", "elem,1,2,3,4", "elem,2,5,6,3"};
    script.insert(script.end(), c.extra.begin(), c.extra.end());
    script.push_back("end");
    run(script);
    ASSERT_FALSE(error_shown()) << last_message();
    TForm1::Define_EPmax();
    for (int s = 1; s <= node_count; ++s) res_node_vec.at(static_cast<std::size_t>(s), 4) = 10 * node_label[static_cast<std::size_t>(s)];
    platform::remove_file("C:\\decks\\shell_S.inp");
    platform::clear_dialog_log();
    const bool written = TForm3::Output_Stress_calculix_fromf("C:\\decks\\shell.vis_psf.0001.inp");
    EXPECT_EQ(written, c.refused.empty());
    EXPECT_EQ(platform::file_exists("C:\\decks\\shell_S.inp"), written);
    if (!written) {
      ASSERT_FALSE(platform::dialog_log().empty());
      EXPECT_EQ(platform::dialog_log().back().text.rfind(c.refused, 0), 0U) << platform::dialog_log().back().text;
      continue;
    }
    const std::vector<std::string> deck = lines_of_file("C:\\decks\\shell_S.inp");
    // Seven mid-side nodes: the shared edge 2-3 has one.
    EXPECT_EQ(block(deck, "*NODE, NSET=NALL").size(), 13U);
    const std::vector<std::string> shells = block(deck, "*ELEMENT, TYPE=S8R, ELSET=ES8R_P3_M1");
    ASSERT_EQ(shells.size(), 2U);
    EXPECT_EQ(std::count(shells[0].begin(), shells[0].end(), ','), 8);
    EXPECT_EQ(block(deck, "*SHELL SECTION, ELSET=ES8R_P3_M1, MATERIAL=M1"), (std::vector<std::string>{"2.5"}));
    // Each mid-side node carries the mean temperature of its edge's ends.
    const std::vector<std::string> temps = block(deck, "*TEMPERATURE");
    ASSERT_EQ(temps.size(), 13U);
    std::map<int, double> t;
    for (const std::string& l : temps) t[std::atoi(l.c_str())] = field(l, 1);
    for (const std::string& l : shells) {
      std::vector<int> n;
      for (std::size_t at = l.find(','); at != std::string::npos; at = l.find(',', at + 1)) n.push_back(std::atoi(l.c_str() + at + 1));
      ASSERT_EQ(n.size(), 8U) << l;
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(t[n[4 + k]], (t[n[k]] + t[n[(k + 1) % 4]]) / 2, 1e-9) << l;
    }
  }
}

}  // namespace
}  // namespace rv
