// Two heat-exchanger halves joined in one body through the import panel: the gap mesh and the
// plates refined across the gap, placed right and left. The joined mesh has labels without
// gaps, no unused node and no coincident pair, and its CalculiX deck is solved by ccx; halves
// whose seams do not match are refused with the current half restored.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "decks/output_list.h"
#include "decks/save_flows.h"
#include "heat_exchanger/import_panel.h"
#include "heat_exchanger/model_halves.h"
#include "hx_test_support.h"
#include "peer_process.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "shell/model_tables.h"
#include "view/model_counts.h"

namespace rv {
namespace {

// A half: a front plate (z = 0) and a back plate (z = 50) of 3 x 4 body-plate shells over
// x 0 .. 30 and y 0 .. 32. Front labels 300 * column + row, back ones 1500 more (the next
// multiple of the column step 300 above the front plate's labels).
std::vector<std::string> half_script() {
  std::vector<std::string> s;
  for (int layer = 0; layer < 2; ++layer)
    for (int c = 1; c <= 4; ++c)
      for (int r = 1; r <= 5; ++r)
        s.push_back("node," + std::to_string(1500 * layer + 300 * c + r) + "," + std::to_string(10 * (c - 1)) + "," +
                    std::to_string(8 * (r - 1)) + "," + std::to_string(50 * layer));
  for (int layer = 0; layer < 2; ++layer)
    for (int c = 1; c <= 3; ++c)
      for (int r = 1; r <= 4; ++r) {
        const int n = 1500 * layer + 300 * c + r;
        s.push_back("elem," + std::to_string(n) + "," + std::to_string(n + 300) + "," + std::to_string(n + 301) + "," +
                    std::to_string(n + 1));
      }
  return s;
}

// The deck of the joined model: every node and element, steel shells, the bottom rows of the
// current half's columns and of the kept body's two middle columns held (their labels stay
// whatever the seam merges), a load on the current half's top.
std::vector<std::string> deck_lines() {
  std::vector<std::string> s = {"solver,calculix,joined.inp",
                                "output,\"*NODE, NSET=NALL\"", "nodesel,all", "output_node,calc",
                                "output,\"*ELEMENT, TYPE=S4, ELSET=EALL\"", "elemsel,all", "output_elem,calc",
                                "output,\"*MATERIAL, NAME=STEEL\"", "output,\"*ELASTIC\"", "output,\"210000., 0.3\"",
                                "output,\"*SHELL SECTION, ELSET=EALL, MATERIAL=STEEL\"", "output,\"1.\"",
                                "output,\"*BOUNDARY\""};
  const int shift = 2705;  // the current half's largest label
  for (int layer = 0; layer < 2; ++layer) {
    for (int c = 1; c <= 4; ++c) s.push_back("output,\"" + std::to_string(1500 * layer + 300 * c + 1) + ", 1, 6\"");
    for (int c = 2; c <= 3; ++c) s.push_back("output,\"" + std::to_string(shift + 1500 * layer + 300 * c + 1) + ", 1, 6\"");
  }
  for (const char* l : {"output,\"*STEP\"", "output,\"*STATIC\"", "output,\"*CLOAD\"", "output,\"305, 3, -1.\"",
                        "output,\"*NODE FILE\"", "output,\"U\"", "output,\"*END STEP\""})
    s.push_back(l);
  return s;
}

class JoinTest : public HxTest {
 protected:
  void SetUp() override {
    HxTest::SetUp();
    platform::clear_dialog_log();
    hx_head_values[25][0] = 50;  // heat-exchanger length
    hx_head_values[25][1] = 12;  // fins
    scr_slot_path[0] = "C:\\scripts\\12_half.kva";
  }
  // Runs a half (with the deck lines) and shows the panel, which keeps it as the current half.
  void build_half() {
    std::vector<std::string> s = half_script();
    const std::vector<std::string> deck = deck_lines();
    s.insert(s.end(), deck.begin(), deck.end());
    s.push_back("end");
    run(s);
    ASSERT_FALSE(error_shown()) << last_message();
    for (int e = 1; e <= elem_count; ++e) elem_rec[e].property = 3;
    hx_data_loaded = 1;
    ASSERT_TRUE(TForm4::elem_node_keep());
  }
  // The first half kept aside, the second one built: the panel is ready to place.
  void two_halves(const char* combine, const char* distance = "30") {
    build_half();
    ASSERT_TRUE(tick(true));
    build_half();
    TForm1::ComboBox10.Text = combine;
    TForm1::Edit43.Text = distance;
  }
  static std::string dialogs() {
    std::string all;
    for (const auto& d : platform::dialog_log()) all += d.text + "\n";
    return all;
  }
  // Labels 1 .. n, every node used, every element on existing nodes, no two nodes within 0.1.
  static void expect_clean_mesh() {
    for (int e = 1; e <= elem_count; ++e) ASSERT_EQ(elem_rec[e].label, e);
    std::set<int> used;
    for (int e = 1; e <= elem_count; ++e)
      for (int c = 1; c <= 4; ++c) {
        ASSERT_NE(mesh::node_slot_refreshed(elem_conn.at(e, c)), 0) << "element " << e << " slot " << c;
        used.insert(elem_conn.at(e, c));
      }
    EXPECT_EQ(static_cast<int>(used.size()), node_count);
    std::vector<std::array<double, 3>> p;
    for (int s = 1; s <= node_count; ++s) p.push_back(mesh::node_position(s));
    std::sort(p.begin(), p.end());
    for (std::size_t a = 0; a < p.size(); ++a)
      for (std::size_t b = a + 1; b < p.size() && p[b][0] - p[a][0] < 0.1; ++b) {
        const double dy = p[b][1] - p[a][1], dz = p[b][2] - p[a][2];
        EXPECT_GE(std::hypot(p[b][0] - p[a][0], dy, dz), 0.1) << p[a][0] << " " << p[a][1] << " " << p[a][2];
      }
  }
  // Saves the joined model (every output set holding the whole of it) and runs ccx on the deck.
  static void expect_ccx_solves() {
    for (int set = 1; set < static_cast<int>(out_member.width()); ++set)
      for (int s = 1; s <= std::max(node_count, elem_count); ++s) out_member.at(static_cast<std::size_t>(s), static_cast<std::size_t>(set)) = 1;
    ASSERT_TRUE(platform::make_dir("C:\\decks"));
    out_file_name[1] = "C:\\decks\\joined.inp";
    ASSERT_TRUE(TForm1::hozon());
    const auto folder = platform::host_path("C:\\decks");
    ASSERT_TRUE(folder.has_value());
    setenv("OMP_NUM_THREADS", "1", 1);
    const int rc = run_in(*folder, {"/usr/bin/ccx", "-i", "joined"}, *folder / "ccx.out");
    std::ifstream said(*folder / "ccx.out");
    EXPECT_EQ(rc, 0) << std::string(std::istreambuf_iterator<char>(said), {});
    EXPECT_TRUE(std::filesystem::exists(*folder / "joined.frd"));
  }
};

TEST_F(JoinTest, JoinedMeshIsCleanAndSolved) {
  struct Case {
    const char* combine;
    bool right;
    int nodes, elems;
    double kept_seam_x;  // where the kept body's seam column stands after the join
    const char* distance = "30";  // the pipe distance field; not a number: 40
  };
  // The gap mesh: 7 strips over the 4 seam edges of each layer (6 new nodes per seam node);
  // the plates refined across the gap: both seams meet at the gap centre and merge.
  for (const Case& k : {Case{"一体", true, 140, 104, -30}, Case{"一体", false, 140, 104, 60},
                        Case{"一体", true, 140, 104, -40, "abc"}, Case{"一体1", true, 70, 48, -15},
                        Case{"一体a", false, 70, 48, 45}}) {
    SCOPED_TRACE(std::string(k.combine) + (k.right ? " right " : " left ") + k.distance);
    reset_model_halves();
    reset_import_panel();
    two_halves(k.combine, k.distance);
    ASSERT_EQ(press(k.right), k.right ? 1 : 2) << dialogs();
    EXPECT_EQ(node_count, k.nodes);
    EXPECT_EQ(elem_count, k.elems);
    // The seam row of the current half at y = 16 and its partner on the kept body (label
    // shifted by the current half's largest label); in mode 1 the partner merged into it.
    const int current_seam = k.right ? 303 : 1203, kept_seam = (k.right ? 1203 : 303) + 2705;
    if (k.nodes == 140) {
      EXPECT_DOUBLE_EQ(at(kept_seam)[0], k.kept_seam_x);
      EXPECT_DOUBLE_EQ(at(current_seam)[0], k.right ? 0 : 30);
    } else {
      EXPECT_DOUBLE_EQ(at(current_seam)[0], k.kept_seam_x);
      EXPECT_EQ(mesh::node_slot_refreshed(kept_seam), 0);
    }
    expect_clean_mesh();
    expect_ccx_solves();
    // The active button is lowered in white, the other raised; the keep box waits.
    const platform::Panel& active = k.right ? TForm1::migi : TForm1::hida;
    const platform::Panel& idle = k.right ? TForm1::hida : TForm1::migi;
    EXPECT_EQ(active.BevelOuter, platform::Bevel::Lowered);
    EXPECT_EQ(active.Font.Color, platform::clWhite);
    EXPECT_EQ(idle.BevelOuter, platform::Bevel::Raised);
    EXPECT_FALSE(TForm1::CheckBox1.Enabled);
    EXPECT_EQ(TForm1::naka.Font.Color, platform::clBlack);
    // Pressed again (placed right) or undone (placed left): the current half comes back.
    if (k.right) {
      ASSERT_EQ(press(k.right), 0);
    } else {
      TForm1::nakaClick();
      ASSERT_EQ(hx::placement(), 0);
      EXPECT_EQ(TForm1::migi.Color, platform::rgb(255, 205, 205));
    }
    EXPECT_TRUE(TForm1::CheckBox1.Enabled);
    EXPECT_EQ(node_count, 40);
    EXPECT_EQ(elem_count, 24);
    ASSERT_TRUE(tick(false));
  }
}

TEST_F(JoinTest, SeamsThatDoNotMatchAreRefused) {
  struct Case {
    int from, to;  // a kept-body label renamed
    const char* message;
  };
  for (const Case& k : {Case{1203, 1299, "エラー　継ぎ目の節点番号の数が両側で異なります　現在側=301-305　取込側=1201-1299"},
                        Case{2703, 2799, "エラー　継ぎ目の節点がありません　取込側 節点番号=2703"}}) {
    SCOPED_TRACE(k.message);
    reset_model_halves();
    reset_import_panel();
    platform::clear_dialog_log();
    two_halves("一体");
    auto rename = [&](std::int32_t& l) {
      if (l == k.from) l = k.to;
    };
    for (auto& l : hx_kept_body.label) rename(l);
    for (auto& c : hx_kept_body.conn)
      for (auto& l : c) rename(l);
    EXPECT_FALSE(TForm1::Buffa_Out(true, 0));
    EXPECT_NE(dialogs().find(k.message), std::string::npos) << dialogs();
    EXPECT_EQ(node_count, 40);
    EXPECT_EQ(elem_count, 24);
    EXPECT_DOUBLE_EQ(at(303)[0], 0);
    ASSERT_TRUE(tick(false));
  }
}

}  // namespace
}  // namespace rv
