// Two heat-exchanger halves joined in one body through the import panel: the gap mesh and the
// plates refined across the gap, placed right and left. The joined mesh has labels without
// gaps, no unused node and no coincident pair, and its CalculiX deck is solved by ccx; halves
// whose seams do not match are refused with the current half restored.
#include <algorithm>
#include <cmath>
#include <array>
#include <sstream>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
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
// multiple of the column step 300 above the front plate's labels). With skirt rows, the
// lowest level (y = 0) reaches from 5 to 5 * rows ahead of the front plate and behind the
// back plate in shells of their own (labels 300 * column + 10 + row, row 1 the nearest the
// body).
std::vector<std::string> half_script(int skirt_rows = 0) {
  std::vector<std::string> s;
  for (int layer = 0; skirt_rows > 0 && layer < 2; ++layer) {
    for (int c = 1; c <= 4; ++c)
      for (int q = 1; q <= skirt_rows; ++q)
        s.push_back("node," + std::to_string(1500 * layer + 300 * c + 10 + q) + "," + std::to_string(10 * (c - 1)) + ",0," +
                    std::to_string(layer ? 50 + 5 * q : -5 * q));
    for (int c = 1; c <= 3; ++c)
      for (int q = 1; q < skirt_rows; ++q) {
        const int n = 1500 * layer + 300 * c + 10 + q;
        s.push_back("elem," + std::to_string(n) + "," + std::to_string(n + 300) + "," + std::to_string(n + 301) + "," +
                    std::to_string(n + 1));
      }
  }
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
std::vector<std::string> deck_lines(bool skirt = false) {
  std::vector<std::string> s = {"solver,calculix,joined.inp",
                                "output,\"*NODE, NSET=NALL\"", "nodesel,all", "output_node,calc",
                                "output,\"*ELEMENT, TYPE=S4, ELSET=EALL\"", "elemsel,all", "output_elem,calc",
                                "output,\"*MATERIAL, NAME=STEEL\"", "output,\"*ELASTIC\"", "output,\"210000., 0.3\"",
                                "output,\"*SHELL SECTION, ELSET=EALL, MATERIAL=STEEL\"", "output,\"1.\"",
                                "output,\"*BOUNDARY\""};
  const int shift = skirt ? 2714 : 2705;  // the current half's largest label
  for (int layer = 0; layer < 2; ++layer) {
    for (int c = 1; c <= 4; ++c) s.push_back("output,\"" + std::to_string(1500 * layer + 300 * c + 1) + ", 1, 6\"");
    for (int c = 2; c <= 3; ++c) s.push_back("output,\"" + std::to_string(shift + 1500 * layer + 300 * c + 1) + ", 1, 6\"");
    // The skirts held at their far edge.
    for (int c = 1; c <= 4 && skirt; ++c)
      for (int half : {0, shift}) s.push_back("output,\"" + std::to_string(half + 1500 * layer + 300 * c + 14) + ", 1, 6\"");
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
  void build_half(const std::vector<std::string>& script = {}) {
    std::vector<std::string> s = script;
    if (s.empty()) {
      s = half_script();
      const std::vector<std::string> deck = deck_lines();
      s.insert(s.end(), deck.begin(), deck.end());
    }
    s.push_back("end");
    run(s);
    ASSERT_FALSE(error_shown()) << last_message();
    for (int e = 1; e <= elem_count; ++e) elem_rec[e].property = 3;
    hx_data_loaded = 1;
    ASSERT_TRUE(TForm4::elem_node_keep());
  }
  // The first half kept aside, the second one built: the panel is ready to place.
  void two_halves(const char* combine, const char* distance = "30", const std::vector<std::string>& script = {},
                  const std::optional<std::vector<std::string>>& kept_script = std::nullopt) {
    build_half(kept_script.value_or(script));
    ASSERT_TRUE(tick(true));
    build_half(script);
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
  // Saves the model as C:\decks\joined.inp; the folder on the host.
  static std::filesystem::path save_deck() {
    EXPECT_TRUE(platform::make_dir("C:\\decks"));
    out_file_name[1] = "C:\\decks\\joined.inp";
    EXPECT_TRUE(TForm1::hozon());
    const auto folder = platform::host_path("C:\\decks");
    EXPECT_TRUE(folder.has_value());
    return folder.value_or(std::filesystem::path{});
  }
  // Saves the joined model (every output set holding the whole of it) and runs ccx on the deck.
  static void expect_ccx_solves() {
    for (int set = 1; set < static_cast<int>(out_member.width()); ++set)
      for (int s = 1; s <= std::max(node_count, elem_count); ++s) out_member.at(static_cast<std::size_t>(s), static_cast<std::size_t>(set)) = 1;
    const std::optional<std::filesystem::path> folder = save_deck();
    ASSERT_FALSE(folder->empty());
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

// The area of an element's four corners, and whether its two halves face the same way.
struct QuadShape {
  double area = 0;
  bool convex = false;
};
QuadShape quad_shape(int e) {
  std::array<std::array<double, 3>, 4> p;
  for (int c = 0; c < 4; ++c) p[static_cast<std::size_t>(c)] = mesh::node_position(mesh::node_slot_refreshed(elem_conn.at(e, c + 1)));
  auto tri = [&](int a, int b, int c) {
    const auto &A = p[static_cast<std::size_t>(a)], &B = p[static_cast<std::size_t>(b)], &C = p[static_cast<std::size_t>(c)];
    const std::array<double, 3> u{B[0] - A[0], B[1] - A[1], B[2] - A[2]}, v{C[0] - A[0], C[1] - A[1], C[2] - A[2]};
    return std::array<double, 3>{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  };
  const auto n1 = tri(0, 1, 2), n2 = tri(0, 2, 3), n3 = tri(1, 2, 3), n4 = tri(0, 1, 3);
  const double d = n1[0] * n2[0] + n1[1] * n2[1] + n1[2] * n2[2], d2 = n3[0] * n4[0] + n3[1] * n4[1] + n3[2] * n4[2];
  return {0.5 * (std::hypot(n1[0], n1[1], n1[2]) + std::hypot(n2[0], n2[1], n2[2])), d > 0 && d2 > 0};
}

// "一体1" on halves whose lowest level reaches ahead of the front plate: the seams meet at the
// gap centre, and the plate correction puts a row of nodes there between the skirt lines of
// both halves (four nodes, from the one nearest the body), closes the skirt with six shells
// and mirrors both to the back skirt. A kept body with a deeper skirt (a longer line) is
// joined as far as the shorter line reaches; its last row stays its own.
TEST_F(JoinTest, PlateCorrectionClosesTheSkirtAcrossTheSeam) {
  struct Case {
    const char* combine;
    bool right;
    int kept_rows;         // skirt rows of the kept body (the current half has 4)
    double xm;             // the gap centre
    int first_line_label;  // the line node nearest the body on the smaller-x side of the seam
  };
  auto script_of = [](int rows) {
    std::vector<std::string> s = half_script(rows);
    for (const std::string& l : deck_lines(true)) s.push_back(l);
    return s;
  };
  for (const Case& k : {Case{"一体1", true, 4, -15, 1211 + 2714}, Case{"一体a", false, 4, 45, 1211},
                        Case{"一体1", true, 5, -15, 1211 + 2714}, Case{"一体1", false, 5, 45, 1211}}) {
    SCOPED_TRACE(std::string(k.combine) + (k.right ? " right " : " left ") + std::to_string(k.kept_rows));
    reset_model_halves();
    reset_import_panel();
    two_halves(k.combine, "30", script_of(4), script_of(k.kept_rows));
    ASSERT_EQ(press(k.right), k.right ? 1 : 2) << dialogs();
    // 72 nodes and the kept body's 40 + 8 * rows, 10 seam nodes merged, 8 new; 42 shells
    // and the kept body's 24 + 6 * (rows - 1), 12 new.
    const int kept_nodes = 40 + 8 * k.kept_rows, kept_elems = 24 + 6 * (k.kept_rows - 1);
    EXPECT_EQ(node_count, 72 + kept_nodes - 10 + 8);
    EXPECT_EQ(elem_count, 42 + kept_elems + 12);
    // The new row: labels above the joined model's largest (the kept body's largest shifted
    // by the current half's 2714), at y = 0 on the gap centre with the z of the skirt lines;
    // its mirror behind the back plate.
    const int largest = 2714 + 1500 + 1200 + 10 + k.kept_rows;
    for (int j = 1; j <= 4; ++j) {
      const auto front = at(largest + j), back = at(largest + 4 + j);
      EXPECT_DOUBLE_EQ(front[0], k.xm);
      EXPECT_DOUBLE_EQ(front[1], 0);
      EXPECT_DOUBLE_EQ(front[2], -5.0 * j);
      EXPECT_DOUBLE_EQ(back[0], k.xm);
      EXPECT_DOUBLE_EQ(back[1], 0);
      EXPECT_DOUBLE_EQ(back[2], 50 + 5.0 * j);
    }
    // The first new shell: K + G, K + G + 1, K + 1, K with K the line node nearest the body.
    const int e = 42 + kept_elems + 1;
    EXPECT_EQ(std::vector<int>({elem_conn.at(e, 1), elem_conn.at(e, 2), elem_conn.at(e, 3), elem_conn.at(e, 4)}),
              std::vector<int>({largest + 1, largest + 2, k.first_line_label + 1, k.first_line_label}));
    double front_skirt = 0, back_skirt = 0;
    for (int f = 1; f <= elem_count; ++f) {
      if (f >= e) {
        EXPECT_EQ(elem_rec[f].property, 3);
        EXPECT_EQ(elem_rec[f].material, 3);
        EXPECT_EQ(elem_rec[f].type, 1);
      }
      const QuadShape q = quad_shape(f);
      EXPECT_GT(q.area, 1) << "element " << f;
      EXPECT_TRUE(q.convex) << "element " << f;
      const auto c = at(elem_conn.at(f, 1));
      if (c[1] == 0 && c[2] < -1) front_skirt += q.area;
      if (c[1] == 0 && c[2] > 51) back_skirt += q.area;
    }
    // The skirts (30 x 15 of the current half, 30 x 5 * (rows - 1) of the kept body) and the
    // 30 x 15 between them in front and behind: neither a gap nor an overlap.
    const double skirts = 450 + 150.0 * (k.kept_rows - 1) + 450;
    EXPECT_DOUBLE_EQ(front_skirt, skirts);
    EXPECT_DOUBLE_EQ(back_skirt, skirts);
    expect_clean_mesh();
    expect_ccx_solves();
    ASSERT_EQ(press(k.right), 0);
    ASSERT_TRUE(tick(false));
  }
}

// The node and element lines of a deck section that begins with the line `mark`: numbers of
// each line, up to the next line that begins with "*".
std::vector<std::vector<double>> section(const std::filesystem::path& deck, const std::string& mark) {
  std::ifstream in(deck);
  std::vector<std::vector<double>> rows;
  bool on = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind('*', 0) == 0) {
      on = line == mark;
      continue;
    }
    if (!on) continue;
    std::vector<double> v;
    std::stringstream ss(line);
    for (std::string item; std::getline(ss, item, ',');) v.push_back(std::stod(item));
    rows.push_back(v);
  }
  return rows;
}

// Output sets of both halves follow their members into the joined model: a node set of the
// column x = 30 and an element set of the first three shells of each half, saved after the
// join, name the joined mesh's nodes (merged ones by their survivor) and elements; after the
// undo they name the current half's again.
TEST_F(JoinTest, OutputSetsHoldTheMembersOfBothHalves) {
  std::vector<std::string> script = half_script();
  for (const char* l : {"solver,calculix,joined.inp", "output,\"** COLUMN\"", "nodesel,n,n,1201,1205", "output_node,calc",
                        "output,\"** FIRST\"", "elemsel,n,e,1,3", "output_elem,calc"})
    script.push_back(l);
  struct Case {
    const char* combine;
    bool right;
    std::set<int> nodes;     // node labels of the column set after the join
  };
  std::set<int> seam_and_far, both_columns;
  for (int r = 1; r <= 5; ++r) {
    seam_and_far.insert({1200 + r, 300 + r});  // the kept column merged into the current seam
    both_columns.insert({1200 + r, 3905 + r});
  }
  const std::set<int> elements = {1, 2, 3, 25, 26, 27};
  for (const Case& k : {Case{"一体1", true, seam_and_far}, Case{"一体", true, both_columns}, Case{"一体1", false, both_columns},
                        Case{"一体", false, both_columns}}) {
    SCOPED_TRACE(std::string(k.combine) + (k.right ? " right" : " left"));
    reset_model_halves();
    reset_import_panel();
    two_halves(k.combine, "30", script);
    ASSERT_EQ(press(k.right), k.right ? 1 : 2) << dialogs();
    auto check = [&](const std::set<int>& nodes, const std::set<int>& elems) {
      const std::filesystem::path deck = save_deck() / "joined.inp";
      std::set<int> labels;
      for (const auto& row : section(deck, "** COLUMN")) {
        ASSERT_EQ(row.size(), 4u);
        const int label = static_cast<int>(row[0]);
        labels.insert(label);
        const auto p = at(label);
        EXPECT_NEAR(row[1], p[0], 1e-6) << label;
        EXPECT_NEAR(row[2], p[1], 1e-6) << label;
        EXPECT_NEAR(row[3], p[2], 1e-6) << label;
      }
      EXPECT_EQ(labels, nodes);
      // Element slots by their four nodes; each written line names one with its label.
      std::map<std::array<int, 4>, int> slot_of;
      for (int e = 1; e <= elem_count; ++e)
        slot_of[{elem_conn.at(e, 1), elem_conn.at(e, 2), elem_conn.at(e, 3), elem_conn.at(e, 4)}] = e;
      std::set<int> written;
      for (const auto& row : section(deck, "** FIRST")) {
        ASSERT_EQ(row.size(), 5u);
        const auto it = slot_of.find({static_cast<int>(row[1]), static_cast<int>(row[2]), static_cast<int>(row[3]), static_cast<int>(row[4])});
        ASSERT_NE(it, slot_of.end()) << row[0];
        EXPECT_EQ(static_cast<int>(row[0]), elem_rec[it->second].label);
        written.insert(it->second);
      }
      EXPECT_EQ(written, elems);
      if (HasFailure()) {
        std::ifstream text(deck);
        ADD_FAILURE() << std::string(std::istreambuf_iterator<char>(text), {});
      }
    };
    check(k.nodes, elements);
    // Undone: the current half's own members.
    if (k.right) ASSERT_EQ(press(true), 0);
    else TForm1::nakaClick();
    ASSERT_EQ(node_count, 40);
    check({1201, 1202, 1203, 1204, 1205}, {1, 2, 3});
    ASSERT_TRUE(tick(false));
  }
}

}  // namespace
}  // namespace rv
