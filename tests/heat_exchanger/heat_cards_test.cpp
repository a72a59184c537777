// Heat-transfer cards of a heat-exchanger model saved as NEi Nastran and NISA decks: a script
// builds a fin block from a generated design, asks for the heat-transfer conditions and the
// save writes the cards. The NEi deck of a small model is compared with its golden copy and
// checked card by card (every CONV has its PCONV, MAT4 and SPC; the passes agree; no inf or
// NaN); the NISA block's card counts follow the rows; models without companion data or with
// a zero film divisor write no deck.
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "decks/deck_file.h"
#include "decks/output_list.h"
#include "decks/save_flows.h"
#include "heat_exchanger/fin_block.h"
#include "hx_test_support.h"
#include "platform/paths.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"

namespace rv {
namespace {

using qui_test::QuiDesign;

class HeatCards : public HxTest {
 protected:
  // Builds the fin block, writes `deck` with the solver word and returns whether the save
  // wrote it.
  bool save(const std::string& solver, const std::string& deck, const std::vector<std::string>& values) {
    EXPECT_TRUE(platform::make_dir("C:\\decks"));
    std::vector<std::string> script = {"temae=3", "フィン作成,,1001,,30,5,10,10,5,1", "solver," + solver + "," + deck,
                                       "output,\"$ heat\""};
    script.insert(script.end(), values.begin(), values.end());
    script.insert(script.end(), {"nodesel,all", "伝熱条件出力", "end"});
    run(script);
    EXPECT_FALSE(error_shown()) << last_message();
    out_file_name[1] = "C:\\decks\\" + deck;
    return TForm1::hozon() && platform::file_exists(out_file_name[1]);
  }
  static std::vector<std::string> nei_values() {
    return {"sjyou_q=0", "skabu_q=0", "sk_kyori=0", "iuer=0", "nz3=0", "np10=1", "nd4=1"};
  }
  static std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, ',');) out.push_back(f);
    if (!line.empty() && line.back() == ',') out.push_back("");
    return out;
  }
};

TEST_F(HeatCards, NeiDeckOfASmallModelMatchesItsGoldenCopyAndEveryConvHasItsCards) {
  load(qui_test::two_pipe_design());
  ASSERT_TRUE(save("neinastran", "model.nas", nei_values())) << save_failure;
  const std::vector<std::string> got = lines_of_file("C:\\decks\\model.nas");
  const std::vector<std::string> golden = read_fixture_lines("heat_exchanger/nei_heat_small.nas");
  if (std::getenv("RV_WRITE_GOLDEN")) {
    std::ofstream out(std::string(RV_FIXTURES) + "/heat_exchanger/nei_heat_small.nas", std::ios::binary);
    for (const std::string& l : got) out << platform::sjis(l) << "\r\n";
  }
  EXPECT_EQ(got, golden);

  std::multiset<long> conv, pconv, mat4, spc;
  long chbdyg = 0, conv_cards = 0;
  for (const std::string& l : got) {
    EXPECT_EQ(l.find("nan"), std::string::npos) << l;
    EXPECT_EQ(l.find("inf"), std::string::npos) << l;
    EXPECT_EQ(l.find("NAN"), std::string::npos) << l;
    EXPECT_EQ(l.find("INF"), std::string::npos) << l;
    const auto f = fields(l);
    if (f.empty()) continue;
    if (f[0] == "CHBDYG") ++chbdyg;
    if (f[0] == "CONV") {
      ++conv_cards;
      ASSERT_EQ(f.size(), 6u) << l;
      EXPECT_EQ(f[2], f[5]) << l;  // convection property and ambient point are one number
      conv.insert(std::stol(f[2]));
    }
    if (f[0] == "PCONV") {
      EXPECT_EQ(f[1], f[2]) << l;
      pconv.insert(std::stol(f[1]));
    }
    if (f[0] == "MAT4") mat4.insert(std::stol(f[1]));
    if (f[0] == "SPC") spc.insert(std::stol(f[2]));
  }
  // Faces: 2 fin layers x 32 quadrilaterals, then 2 pass rows x 16 segments x 1 layer gap.
  EXPECT_EQ(chbdyg, 64 + 32);
  EXPECT_EQ(conv_cards, chbdyg);
  for (long p : std::set<long>(conv.begin(), conv.end())) {
    EXPECT_EQ(pconv.count(p), 1u) << p;
    EXPECT_EQ(mat4.count(p), 1u) << p;
    EXPECT_EQ(spc.count(p), 1u) << p;
  }
  // Numbers taken: 2Q for the fins, 32 fin-pipe runs, (c3 + 1) + (c4 + 1) pass walls, 1 last pass.
  EXPECT_EQ(pconv.size(), static_cast<std::size_t>(64 + 32 + 4 + 1));
  EXPECT_EQ(std::set<long>(pconv.begin(), pconv.end()).size(), pconv.size());
  // The closing comment: the passes agree.
  const std::regex closing(R"(^\$\$\$\$Nstart=(\d+) g1,g1x=  \((-?\d+),(-?\d+)\)    e1,e1x= \((\d+),(\d+)\)   1-1$)");
  std::smatch m;
  bool found = false;
  for (const std::string& l : got)
    if (std::regex_match(l, m, closing)) {
      found = true;
      EXPECT_EQ(m[2], m[3]);
      EXPECT_EQ(m[4], m[5]);
      EXPECT_EQ(std::stol(m[4]), elem_count + 1 + 96);
      EXPECT_EQ(std::stol(m[1]) - std::stol(m[2]), 101);
    }
  EXPECT_TRUE(found);
  // The fin faces and the fin-pipe faces are selected after the save; nothing else.
  for (int e = 1; e <= elem_count; ++e) EXPECT_EQ(elem_flag.at(e, 2), e <= 96 ? 1 : 0) << e;
}

TEST_F(HeatCards, NisaConvectionBlockFollowsTheRowsAndTheScriptsPipeBlocks) {
  struct Case {
    int h1, h2, h3;
    int odd_blocks, even_blocks;
  };
  // One row per kind: row 1 of each kind is odd; with c3 = c4 = 1 no even row exists, so
  // the even-row blocks never appear.
  for (const Case& c : {Case{100, 200, 631, 1, 0}, Case{100, 200, 630, 0, 0}, Case{100, 200, 2000, 2, 0}}) {
    SCOPED_TRACE(c.h3);
    load(qui_test::two_pipe_design());
    ASSERT_TRUE(save("heat", "model.nis",
                     {"nb_h1=" + std::to_string(c.h1), "nb_h2=" + std::to_string(c.h2), "nb_h3=" + std::to_string(c.h3)}))
        << save_failure;
    const std::vector<std::string> got = lines_of_file("C:\\decks\\model.nis");
    const auto start = std::find(got.begin(), got.end(), "*CONVBC,");
    ASSERT_NE(start, got.end());
    const std::vector<std::string> block(start + 1, got.end());
    // Quadrilateral rows: 32 rows x 2 faces x 2 lines; pass rows: 2 lines each; pipe blocks 2 each.
    ASSERT_EQ(block.size(), static_cast<std::size_t>(32 * 4 + 2 * 2 + 2 * (c.odd_blocks + c.even_blocks)));
    EXPECT_EQ(block[0], "1,33,32,1,-1,0,0,0,");
    EXPECT_EQ(block[2], "1,33,32,2,-1,0,0,0,");
    EXPECT_EQ(block[4], "2,34,32,1,-1,0,0,0,");
    // h = ((T + 273) B + A) (0.5 R + 0.3) with E = 0.9, c = 0.0007.
    const double a = 0.1 * 0.0007 * hx_mesh_factor, b = 0.0007 * 0.9 * hx_mesh_factor / hx_ref_kelvin;
    const double h = ((3 + 273) * b + a) * (0.5 * std::sqrt(5.0) + 0.3);
    const auto r = [](double v) { return TForm1::henkan_xxx_keta_e2(v, out_real_digits, out_exp_digits); };
    EXPECT_EQ(block[1], r(h) + "," + r(3));
    EXPECT_EQ(block[128], "65,80,  1,   1,-1,0,0,0,");
    if (c.odd_blocks >= 1) {
      EXPECT_EQ(block[130], "200,631,  1,   1,-1,0,0,0,");
    }
    for (const std::string& l : block) {
      EXPECT_EQ(l.find("nan"), std::string::npos) << l;
      EXPECT_EQ(l.find("inf"), std::string::npos) << l;
    }
  }
}

TEST_F(HeatCards, RadiationBlendIsClampedSoTheConvectiveShareNeverTurnsNegative) {
  QuiDesign d = qui_test::two_pipe_design();
  d.c38 = 4;
  d.cells[{87, 3}] = 1.0;
  d.cells[{87, 4}] = 5;  // unclamped blend 2.6
  load(d);
  ASSERT_EQ(hx_head_values[87][4], 5);
  ASSERT_TRUE(save("heat", "model.nis", {"nb_h1=0", "nb_h2=0", "nb_h3=0"})) << save_failure;
  const std::vector<std::string> got = lines_of_file("C:\\decks\\model.nis");
  const auto start = std::find(got.begin(), got.end(), "*CONVBC,");
  ASSERT_NE(start, got.end());
  const double h = (3 + 273) * 0.0007 * hx_mesh_factor / hx_ref_kelvin * (0.5 * std::sqrt(5.0) + 0.3);
  EXPECT_EQ(*(start + 2), TForm1::henkan_xxx_keta_e2(h, out_real_digits, out_exp_digits) + "," +
                              TForm1::henkan_xxx_keta_e2(3, out_real_digits, out_exp_digits));
}

TEST_F(HeatCards, NoDeckWithoutCompanionDataOrWithAZeroFilmDivisor) {
  struct Case {
    std::string name;
    bool loaded, ast;
    std::string solver, deck;
    std::string reason;
  };
  for (const Case& c : std::vector<Case>{
           {"no companion data", false, true, "neinastran", "model.nas", "companion design data"},
           {"no companion data (NISA)", false, true, "heat", "model.nis", "companion design data"},
           {"zero film divisor", true, false, "neinastran", "model.nas", "film divisor"}}) {
    SCOPED_TRACE(c.name);
    load(qui_test::two_pipe_design());
    if (!c.ast) hx_mesh_c48 = 0;  // the divisor a design without its full AST line leaves
    if (!c.loaded) hx_data_loaded = 0;
    std::vector<std::string> values = nei_values();
    values.insert(values.end(), {"nb_h1=0", "nb_h2=0", "nb_h3=0"});
    EXPECT_FALSE(save(c.solver, c.deck, values));
    EXPECT_NE(save_failure.find(c.reason), std::string::npos) << save_failure;
    EXPECT_FALSE(platform::file_exists("C:\\decks\\" + c.deck));
  }
}

}  // namespace
}  // namespace rv
