// Cover division settings: the values the command stores (defaults, "auto", the override of
// J, the judgement-angle floor), the refusals of bad counts and core values, the
// confirmation text; the reversal of a four-slot element; the turn of all nodes about the
// cylinder axis; the ring lip over node pairs.
#include "mesh/cover_settings.h"
#include "mesh/mesh_text.h"
#include "mesh_test_support.h"
#include "selection/edge_list.h"
#include "shell/ui_flags.h"

namespace rv {
namespace {

// Runs the cover division command and compares what it stores in TForm2::bunc, what it refuses and
// the exact text it answers with. The command tests share those settings and the error state, so
// the loops reset one or the other before each row. The remaining tests call the helpers directly
// on small models: a reversal of the slot order, a quarter turn of the nodes and a ring lip raised
// over pairs held in edge_list. Their expected values are worked out from the input coordinates
// and node numbers.
class CoverSettingsTest : public MeshTest {};

TEST_F(CoverSettingsTest, TheCommandStoresItsSettings) {
  struct Case {
    const char* statement;
    std::array<std::int32_t, 8> expected;  // slot 0 and 5 are not compared
  };
  // The core values are stored as scaled integers: 1.1 becomes 1100000 (times 1,000,000) and 45
  // becomes 450000 (times 10,000), while an empty item, 0 or "auto" gives 0. A 5 in the sixth item
  // also replaces J = 3, but -3 there leaves J alone. An angle of 59 falls back to 75, and 60 is
  // kept.
  const Case cases[] = {
      {"rcover_ij", {0, 2, 2, 0, 0, 0, 0, 75}},
      {"rcover_ij,4,3,AUTO,auto", {0, 4, 3, 0, 0, 0, 0, 75}},
      {"rcover_ij,4,3,0,auto", {0, 4, 3, 0, 0, 0, 0, 75}},
      {"rcover_ij,4,3,1.1,45", {0, 4, 3, 1100000, 450000, 0, 0, 75}},
      {"rcover_ij,4,3,,-30", {0, 4, 3, 0, -300000, 0, 0, 75}},
      {"rcover_ij,4,3,,,,5", {0, 4, 5, 0, 0, 0, 5, 75}},
      {"rcover_ij,4,3,,,,-3", {0, 4, 3, 0, 0, 0, -3, 75}},
      {"rcover_ij,4,3,,,,,59", {0, 4, 3, 0, 0, 0, 0, 75}},
      {"rcover_ij,4,3,,,,,60", {0, 4, 3, 0, 0, 0, 0, 60}},
      {"rcover_ij,-3,-4", {0, -3, -4, 0, 0, 0, 0, 75}},
      {"Rカバー分割数,100,100", {0, 100, 100, 0, 0, 0, 0, 75}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.statement);
    // Each row starts from the run defaults, so a slot left over from the row before can't satisfy
    // the comparison.
    TForm2::Trace_Shokica(true);
    line(k.statement);
    ASSERT_FALSE(error_shown()) << last_message();
    for (int s : {1, 2, 3, 4, 6, 7}) EXPECT_EQ(TForm2::bunc[s], k.expected[s]) << "slot " << s;
  }
  // A run start puts the settings back.
  TForm2::Trace_Shokica(true);
  EXPECT_EQ(TForm2::bunc[1], 3);
  EXPECT_EQ(TForm2::bunc[2], 2);
  EXPECT_EQ(TForm2::bunc[7], 75);
}

TEST_F(CoverSettingsTest, BadCountsAndCoreValuesAreRefused) {
  struct Case {
    const char* statement;
    const char* message;
  };
  // The rows sit just past the limits: J = -5 is refused where -4 is stored above, and 101 where
  // 100 is stored. A count of 0 is refused for I, yet J = 0 is a valid setting.
  const Case cases[] = {
      {"rcover_ij,0,2", "0 is not acceptable"},
      {"rcover_ij,3,-5", "Error Illegular setting of number of the Mesh. "},
      {"rcover_ij,3,101", "Error exceed limitation please set less than 100"},
      {"rcover_ij,101,3", "Error exceed limitation please set less than 100"},
      {"rcover_ij,3,2,2.5", "ERROR ERROR 3rd item must be set at from 0.6 to 2.0  1.0 is default "},
      {"rcover_ij,3,2,0.5", "ERROR ERROR 3rd item must be set at from 0.6 to 2.0  1.0 is default "},
      {"rcover_ij,3,2,1,80", "ERROR ERROR 4th item"},
      {"rcover_ij,3,2,1,-11", "ERROR ERROR 4th item"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.statement);
    // The error of the previous row has to go first, or error_shown() would hold even if this
    // statement were accepted.
    clear_error();
    line(k.statement);
    EXPECT_TRUE(error_shown());
    EXPECT_NE(find_message(k.message), -1) << last_message();
  }
  clear_error();
  ui_english = 0;
  line("rcover_ij,3,-5");
  EXPECT_NE(find_message("エラー、分割数 -5 以下は指定不可です"), -1) << last_message();
}

TEST_F(CoverSettingsTest, TheConfirmationNamesTheCountsAndTheCore) {
  line("rcover_ij,3,2");
  EXPECT_EQ(last_message(), "Number of Mesh set to (I,J)= ( 3, 2) Make Circle Shpere  Formar (I,J)=(3,2) Core Square is set to Auto bunc[6]=0");
  line("rcover_ij,-3,-1");
  EXPECT_EQ(last_message(), "Number of Mesh set to (I,J)= ( 3, -1) Make Ring  Formar (I,J)=(-3,-1) Core Square is set to Auto bunc[6]=0");
  ui_english = 0;
  // The text shows the core factor in its stored form, so 1.1 appears as 1100000.
  line("Rカバー分割数,3,2,1.1");
  EXPECT_EQ(last_message(),
            "分割数　　(I,J)= ( 3, 2 ) に設定しました。　Rカバーでは円筒ドームを作成します 以前の分割数=(3,2)　"
            "中心の田の字　頂点メッシュは　指定=1100000 bunc[6]=0");
  line("円筒カバー分割数,3,0");
  EXPECT_EQ(last_message(),
            "分割数　　(I,J)= ( 3, 0 ) に設定しました。　RカバーではRのみを作成します 以前の分割数=(3,0)　"
            "中心の田の字　頂点メッシュは自動設定 bunc[6]=0");
  line("rcover_ij,3,-3");
  EXPECT_EQ(last_message(), " 以前の分割数=(3,-3)　中心の田の字　頂点メッシュは自動設定 bunc[6]=0");
}

TEST_F(CoverSettingsTest, ReversalSwapsTheCornerPairs) {
  lines({"node,1,0,0,0", "node,2,1,0,0", "node,3,1,1,0", "node,4,0,1,0", "elem,1,2,3,4", "elem,1,2,3,3"});
  // With 3 as the second argument the four-slot element keeps its order.
  TForm2::elem_Rev(1, 3);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{1, 2, 3, 4}));
  // Slots 1 and 2 change places, and so do 3 and 4. The same outline is then walked backwards, and
  // a second call restores it.
  TForm2::elem_Rev(1, 4);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{2, 1, 4, 3}));
  TForm2::elem_Rev(1, 4);
  EXPECT_EQ(conn(1, 4), (std::vector<std::int32_t>{1, 2, 3, 4}));
  // In a triangle slots 3 and 4 hold the same node, so the swap leaves the repeated node at the
  // end and the element stays a triangle.
  TForm2::elem_Rev(2, 4);
  EXPECT_EQ(conn(2, 4), (std::vector<std::int32_t>{2, 1, 3, 3}));
}

TEST_F(CoverSettingsTest, NodesTurnAboutTheCylinderAxis) {
  // The nodes come before the cylindrical line so that their values are read as x, y, z. The axis
  // stands at x = 1: node 1 is offset by (9, 0), which turns to (0, 9) and lands at (1, 9).
  lines({"node,1,10,0,5", "node,2,0,3,1", "cylindrical,1,0,0,0,0,0"});
  TForm2::node_isou(90);
  EXPECT_NEAR(at(1)[0], 1, 1e-9);
  EXPECT_NEAR(at(1)[1], 9, 1e-9);
  EXPECT_NEAR(at(1)[2], 5, 1e-9);
  EXPECT_NEAR(at(2)[0], 1 - 3, 1e-9);
  EXPECT_NEAR(at(2)[1], -1, 1e-9);
}

TEST_F(CoverSettingsTest, RingLipRisesOverNodePairsAndClosesAFullRing) {
  // Eight pairs round the axis (45° apart from -157.5°): inner radius 10, outer 14.
  std::vector<std::string> s{"cylindrical,0,0,0,0,0,0"};
  for (int k = 0; k < 8; ++k) {
    const std::string the = mesh::real(-157.5 + 45 * k);
    s.push_back("node," + std::to_string(1 + k) + ",10," + the + ",0");
    s.push_back("node," + std::to_string(11 + k) + ",14," + the + ",0");
  }
  lines(s);
  ASSERT_FALSE(error_shown()) << last_message();
  edge_count = 8;
  // The pairs hold table slots, not labels, hence the slot() lookups.
  for (int k = 1; k <= 8; ++k) edge_list[k] = {slot(k), slot(10 + k), 0};
  const std::int32_t nodes = node_count, elems = elem_count;
  direct("x,10,18,,100,3", [](int i) { TForm2::make_wakka(i, 2.0); });
  ASSERT_FALSE(error_shown()) << last_message();
  // 4 inner arc layers, 3 straight layers, 4 outer arc layers of 8 nodes; 10 bands closed round.
  EXPECT_EQ(node_count - nodes, 11 * 8);
  EXPECT_EQ(elem_count - elems, 10 * 8);
  const auto radius = [&](int label) { return std::hypot(at(label)[0], at(label)[1]); };
  EXPECT_NEAR(radius(100), 10, 1e-9);                                    // first inner layer on the inner node
  // Each layer takes eight consecutive numbers, so 100 + 3 * 8 is the first node of the fourth
  // layer.
  EXPECT_NEAR(radius(100 + 3 * 8), 10 - 2 + 2 * std::cos(M_PI * 3 / 8), 1e-9);  // φ = 67.5°
  EXPECT_NEAR(at(100 + 3 * 8)[2], 2 * std::sin(M_PI * 3 / 8), 1e-9);
  EXPECT_NEAR(at(100 + 4 * 8)[2], 2, 1e-9);                              // straight layers at height SR
  EXPECT_NEAR(radius(100 + 4 * 8), 11, 1e-9);                            // t2 = 1 - 2/8: a quarter across
  EXPECT_NEAR(radius(100 + 6 * 8), 13, 1e-9);
  EXPECT_NEAR(radius(100 + 10 * 8), 14, 1e-9);                           // last outer layer on the outer node
  EXPECT_EQ(conn(elems + 1, 4), (std::vector<std::int32_t>{100, 108, 109, 101}));
  // The eighth element of a band joins the last pair to the first: after 107 and 115 it returns to
  // 108 and 100 instead of running on to 116.
  EXPECT_EQ(conn(elems + 8, 4), (std::vector<std::int32_t>{107, 115, 108, 100}));
  clear_error();
  direct("x,10,10,,500,3", [](int i) { TForm2::make_wakka(i, 2.0); });
  EXPECT_TRUE(error_shown());
}

}  // namespace
}  // namespace rv
