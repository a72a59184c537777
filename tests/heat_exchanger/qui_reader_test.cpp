// The companion design reader on generated ".qui" files: a complete file read into every
// table, the table-line count of each data version, the header digit and the reversed lines,
// malformed files refused (counts beyond the tables, missing lines and mesh, bad numbers,
// bad pass lines) with nothing left marked loaded, the length-only read and the edition switch.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "decks/save_flows.h"
#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/qui_reader.h"
#include "interpreter/expression.h"
#include "interpreter/interpreter_test_support.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "qui_fixture.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {
namespace {

using qui_test::QuiDesign;

// Checks the companion design reader by writing generated ".qui" files and comparing the global hx
// tables afterwards. A test takes the sample from design(), changes cells or finished lines, and
// passes the lines to read(), which saves them and calls TForm1::Read_Qb_data. Results come back
// through shared globals such as hx_head_values, hx_line_kind and hx_data_loaded, and refusals
// through the dialog log. Since a second read in one test meets the tables of the first, the order
// of reads is part of what several tests check.
class QuiReaderTest : public InterpreterTest {
 protected:
  // The edition switch must be 1, since with 0 Read_Qb_data returns 0 and fills nothing. The
  // folder has to exist before read() writes into it, and the log is emptied so that last_dialog()
  // reports only what the test itself caused.
  void SetUp() override {
    InterpreterTest::SetUp();
    ui_edition_hx = 1;
    ASSERT_TRUE(platform::make_dir("C:\\designs"));
    platform::clear_dialog_log();
  }
  // Values are picked so that each derived result can be told apart; what is not set here keeps
  // the QuiDesign default, for example data version 2.95, which gives 120 table lines. Cell keys
  // are {line, column}, with lines from 1 and columns from 0.
  static QuiDesign design() {
    QuiDesign d;
    d.cells[{1, 0}] = 180;
    d.cells[{2, 0}] = 3;
    d.cells[{2, 1}] = 40;
    d.cells[{2, 2}] = 10;
    d.cells[{10, 0}] = 10;
    d.cells[{25, 0}] = 52.5;
    d.cells[{25, 1}] = 12;
    d.cells[{25, 2}] = 0.3;
    d.cells[{26, 1}] = 20;
    d.cells[{26, 2}] = 15;
    d.cells[{26, 3}] = 0.25;
    d.cells[{26, 4}] = 8;
    d.cells[{24, 2}] = 30;
    d.cells[{24, 3}] = 0.5;
    d.cells[{24, 4}] = 2;
    d.cells[{25, 4}] = 10;
    d.cells[{77, 0}] = 12;
    d.cells[{77, 4}] = 40;
    // The pair is {lines per group, groups}, so block 8 adds 3 x 2 = 6 lines to the file.
    d.wall_counts[8] = {3, 2};
    d.wall_counts[9] = {2, 1};
    d.wall_counts[1] = {2, 1};
    qui_test::add_ring_mesh(d, 2);
    // 70 padded characters plus the closing "0" give the 71-character form that counts as an
    // element line but not as a quadrilateral.
    d.skipped_quads.push_back(qui_test::padded("        1        2        3        4", 70) + "0");
    return d;
  }
  // Writes the lines as C:\designs\NAME and reads them fully.
  static void read(const std::vector<std::string>& lines, const std::string& name = "a.qui") {
    // An ASSERT failing in this helper leaves only the helper, not the calling test, so callers
    // check hx_data_loaded themselves.
    const std::string path = "C:\\designs\\" + name;
    ASSERT_TRUE(platform::write_text_file(path, lines));
    TForm1::Read_Qb_data(path, false);
  }
  // Gives the newest message box text in UTF-8, or an empty string when none was shown.
  static std::string last_dialog() {
    const auto& log = platform::dialog_log();
    return log.empty() ? std::string() : log.back().text;
  }
};

// One read of the unedited sample, followed through the file from header to mesh and then to the
// values derived from several lines. Expected numbers follow from design() and the QuiDesign
// defaults, so a change in either needs new numbers here.
TEST_F(QuiReaderTest, ACompleteFileFillsTheTables) {
  const QuiDesign d = design();
  read(d.lines());
  ASSERT_EQ(hx_data_loaded, 1) << last_dialog();
  EXPECT_EQ(hx_line_kind[1], 1);
  EXPECT_DOUBLE_EQ(hx_head_values[1][2], 2.95);
  EXPECT_DOUBLE_EQ(hx_calc_version, 2.96);
  EXPECT_DOUBLE_EQ(hx_head_values[7][6], 2.96);
  EXPECT_DOUBLE_EQ(hx_exch_length(), 52.5);
  EXPECT_DOUBLE_EQ(hx_fin_count(), 12);
  EXPECT_DOUBLE_EQ(hx_head_values[3][5], 0.6);  // below 0.01 in the file
  EXPECT_DOUBLE_EQ(hx_head_values[5][6], 1);
  EXPECT_EQ(hx_design_note, "NOTE");
  // The fixture writes -5 into the header, and the reader keeps it with the sign turned.
  EXPECT_DOUBLE_EQ(hx_wall_origin_1, 5);
  EXPECT_DOUBLE_EQ(hx_wall_factor, 1.1);
  EXPECT_EQ(hx_wall_rows[8][0], 3);
  EXPECT_EQ(hx_wall_rows[8][2], 2);
  EXPECT_EQ(hx_wall_index_1, 7);
  EXPECT_EQ(hx_wall_index_2, 8);
  EXPECT_DOUBLE_EQ(hx_wall_value_2, 105);
  // Ratios become temperatures with the mesh header's reference (300 K); a "9" line is -273.
  EXPECT_FLOAT_EQ(hx_wall_grid(1, 1)[0], 27);
  // Row 2 carries 200 where row 1 carries 100, which raises the ratio from 1.0 to 1.1: 1.1 x 300 -
  // 273 = 57.
  EXPECT_FLOAT_EQ(hx_wall_grid(2, 1)[0], 57);
  EXPECT_FLOAT_EQ(hx_wall_grid(1, 2)[0], -273);
  // The last field is divided by 320000: column 2 holds 2 x 640000 = 1280000, hence 4.
  EXPECT_FLOAT_EQ(hx_wall_grid(2, 2)[2], 4);
  EXPECT_FLOAT_EQ(hx_side_blocks(8, 2, 3)[0], 57 + 30);  // (0.3 + 0.9) / 1.0 * 300 - 273, "vend" cut
  EXPECT_FLOAT_EQ(hx_side_blocks(8, 2, 1)[2], 2);
  EXPECT_FLOAT_EQ(hx_side_blocks(9, 1, 2)[0], 57);
  EXPECT_EQ(hx_calc_count, 2400);
  // Two rings of 16 points for each of two pipes make 64 points; 16 quadrilaterals per pipe make
  // 32, and the skipped line brings the element lines to 33.
  EXPECT_EQ(hx_node_base, 64);
  EXPECT_EQ(hx_elem_lines, 33);
  EXPECT_EQ(hx_quad_count, 32);  // the 71-character line ending in "0" is skipped
  EXPECT_FLOAT_EQ(hx_mesh_factor, 1.85f);  // old method: (2 - 1) x 0.85 + 1
  EXPECT_DOUBLE_EQ(hx_mesh_c48, 48);
  EXPECT_EQ(hx_count_1, 1);
  EXPECT_EQ(hx_count_2, 1);
  EXPECT_EQ(hx_pass[1][3].column, 3);
  EXPECT_EQ(hx_pass[1][4].column, 4);
  EXPECT_EQ(hx_pipe_codes[0], 1);
  EXPECT_EQ(hx_pipe_codes[3], 3);
  EXPECT_EQ(hx_wall_rows[2][3], 1);
  EXPECT_DOUBLE_EQ(hx_film_rows[1][3], 10);
  EXPECT_DOUBLE_EQ(hx_film_rows[1][4], 20);
  EXPECT_DOUBLE_EQ(hx_film_rows[1][1], 10);  // pass 1 of kind 3 takes column 3 of row 1
  // Profile of kind 3: inlet 15, pass 40, after the last pass 40 + 25 / 2.
  EXPECT_DOUBLE_EQ(hx_temp_rows[1][16], 40);
  EXPECT_DOUBLE_EQ(hx_temp_rows[2][16], 52.5);
  // Midway between inlet and pass: (15 + 40) / 2 = 27.5 for kind 3, and (25 + 50) / 2 = 37.5 for
  // kind 4 two lines below.
  EXPECT_DOUBLE_EQ(hx_temp_rows[1][22], 27.5);
  EXPECT_DOUBLE_EQ(hx_temp_rows[1][25], 52.5);
  EXPECT_DOUBLE_EQ(hx_temp_rows[1][23], 37.5);
  // Table rows count from 1 and the fixture's vector from 0. The file carries four decimals, which
  // sets the tolerance.
  EXPECT_NEAR(hx_point_rows[1][0], d.points[0].x, 1e-4);
  EXPECT_NEAR(hx_point_rows[40][1], d.points[39].y, 1e-4);
  // The last quadrilateral closes the second pipe's ring: point 32 is joined back to 17, and the
  // outer points are the same two shifted by 32.
  EXPECT_EQ(hx_quad_rows[32], (std::array<std::int32_t, 4>{32, 17, 49, 64}));
  EXPECT_DOUBLE_EQ(hx_quad_values[1][2], 3);
  // Two circuits (nB > 0): the second flow takes line 24's bypass; fuel code 2 is kW.
  EXPECT_DOUBLE_EQ(hx_flow_eff_1, 15);
  EXPECT_DOUBLE_EQ(hx_flow_eff_2, 4);
  EXPECT_DOUBLE_EQ(hx_water_temp_2, 30);
  // 10 kW x 860.421 = 8604.21.
  EXPECT_NEAR(hx_heat_input, 8604.21, 1e-9);
  EXPECT_EQ(path_data_folder, "C:\\designs\\");
  // The script names read the tables.
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "ifmai_quelbarn"), 12);
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "d_z2_quelbarn*2+qread"), 81);
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "q_t_quelbarn"), 15);
  EXPECT_TRUE(last_dialog().empty()) << last_dialog();
}

// The same names have two sources, and hx_data_loaded decides which one the expression reader
// uses.
TEST_F(QuiReaderTest, WithoutDesignDataTheQuelbarnNamesAreTheScriptsOwn) {
  // A script of a model without design data gives these names its own values.
  run({"変数,q_q_quelbarn,0.8", "変数,q_t_quelbarn,70", "end"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "q_q_quelbarn"), 0.8);
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "q_t_quelbarn*2"), 140);
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "f_q_quelbarn"), 0);  // no variable of that name
  // With design data read the names are the built-ins again.
  hx_head_values[26][1] = 20;
  // With a share of 0 nothing is taken off the 20. The script's own 0.8 is still defined, so
  // getting 20 shows that the built-in name wins.
  hx_head_values[26][3] = 0;
  hx_data_loaded = 1;
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "q_q_quelbarn"), 20);
}

// Each pair of neighbouring versions lies 0.00001 apart around a limit, which is why the fixture
// writes versions with five decimals. A calculation version of 2.91424 turns the header digit from
// 1 to 0, while 2.91425 keeps it.
TEST_F(QuiReaderTest, DataVersionsDecideTheTableLinesAndTheHeaderDigit) {
  struct Case {
    double data_version, calc_version;
    int lines;
    int kind_1;
  };
  const Case cases[] = {
      {2.82089, 2.96, 60, 1}, {2.8209, 2.96, 80, 1}, {2.92494, 2.96, 80, 1}, {2.92495, 2.96, 120, 1},
      {2.95, 2.91425, 120, 1}, {2.95, 2.91424, 120, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.data_version << " / " << c.calc_version);
    QuiDesign d = design();
    d.data_version = c.data_version;
    d.calc_version = c.calc_version;
    // A mark on the last line expected for this version; it arrives only if the reader goes that
    // far.
    d.cells[{c.lines, 3}] = 7.5;  // the last table line
    read(d.lines());
    EXPECT_EQ(hx::table_lines_of_version(c.data_version), c.lines);
    ASSERT_EQ(hx_data_loaded, 1) << last_dialog();
    EXPECT_DOUBLE_EQ(hx_head_values[static_cast<std::size_t>(c.lines)][3], 7.5);
    EXPECT_EQ(hx_line_kind[1], c.kind_1);
    // The mesh comes after the table, so a wrong line count would also shift where its header is
    // looked for.
    EXPECT_EQ(hx_node_base, 64);
  }
}

TEST_F(QuiReaderTest, LinesTenToTwentyAreReversedBelowTen) {
  for (const double first : {9.99, 10.0}) {
    QuiDesign d = design();
    d.cells[{10, 0}] = first;
    d.cells[{10, 4}] = 1.5;
    d.cells[{20, 0}] = 2.5;
    d.cells[{21, 0}] = 3.5;
    read(d.lines());
    ASSERT_EQ(hx_data_loaded, 1);
    const bool reversed = first < 10;
    EXPECT_DOUBLE_EQ(hx_head_values[10][0], reversed ? 1.5 : first);
    EXPECT_DOUBLE_EQ(hx_head_values[20][4], reversed ? 2.5 : 0);
    EXPECT_DOUBLE_EQ(hx_head_values[21][0], 3.5);
  }
}

// Every case runs on top of a good read, so it checks both the reason for the refusal and that the
// earlier design is no longer marked loaded.
TEST_F(QuiReaderTest, MalformedFilesAreRefusedAndNothingStaysLoaded) {
  // Outcome messages are in the Japanese code page, so the expected texts are converted to it; the
  // dialog log is compared in UTF-8.
  const std::string bad = platform::sjis("データに不具合があります、最新のQuelbarnにて保存し、再度読み込んでください");
  const std::string no_mesh = platform::sjis("メッシュデータがありません。本データではモデル構築不可です。");
  struct Case {
    const char* what;
    // Applied before the lines are written, for faults a QuiDesign can express; the edit of the
    // next field works on the finished text.
    std::function<void(QuiDesign&)> design;
    std::function<void(std::vector<std::string>&)> lines;
    hx::ReadEnd end;
    std::string message;  // start of the message box, empty: none
  };
  const QuiDesign base = design();
  // Zero-based index of the mesh header in the unedited sample. It holds for the cases that use it
  // because they leave the design alone; the pass line is at ast + 1.
  const std::size_t ast = [&] {
    const auto l = base.lines();
    for (std::size_t k = 0; k < l.size(); ++k)
      if (l[k].rfind("AST", 0) == 0) return k;
    return std::size_t{0};
  }();
  auto none = [](QuiDesign&) {};
  auto same = [](std::vector<std::string>&) {};
  // The edits of single lines rely on the column layout: l[k] is table line k + 1, and character
  // 15 of the pass line is the last digit of the first pass count. The 200 points exceed what is
  // left in the file, as only 64 point and 32 element lines follow.
  const std::vector<Case> cases = {
      {"header of 110 characters", [](QuiDesign& d) { d.header_length = 110; }, same, hx::ReadEnd::Incomplete, ""},
      {"header of 150 characters", [](QuiDesign& d) { d.header_length = 150; }, same, hx::ReadEnd::Incomplete, ""},
      {"compressed data", [](QuiDesign& d) { d.data_version = -2.95; }, same, hx::ReadEnd::Compressed, ""},
      {"wall grid of 331 columns", [](QuiDesign& d) { d.grid_cols = 331; }, same, hx::ReadEnd::Malformed, bad},
      {"wall grid of 443 rows", [](QuiDesign& d) { d.grid_rows = 443; }, same, hx::ReadEnd::Malformed, bad},
      {"side block of 12 groups", [](QuiDesign& d) { d.wall_counts[9] = {1, 12}; }, same, hx::ReadEnd::Malformed, bad},
      {"side block of 819 lines", [](QuiDesign& d) { d.wall_counts[8] = {819, 1}; }, same, hx::ReadEnd::Malformed, bad},
      {"50 passes", [](QuiDesign& d) { d.passes_1.assign(50, {3, 1}); }, same, hx::ReadEnd::Malformed, bad},
      {"a pass naming row 51", [](QuiDesign& d) { d.passes_2 = {{4, 51}}; }, same, hx::ReadEnd::Malformed, bad},
      {"51 pipe values", [](QuiDesign& d) { d.pipe_values_a.assign(51, 1.0); d.temps_a.assign(51, 1.0); }, same,
       hx::ReadEnd::Malformed, bad},
      {"3000 mesh points", [](QuiDesign& d) { d.p_override = 3000; }, same, hx::ReadEnd::Malformed, bad},
      {"more points than the file holds", [](QuiDesign& d) { d.p_override = 200; d.skipped_quads.clear(); }, same, hx::ReadEnd::Malformed, bad},
      {"a quadrilateral naming point 65", [](QuiDesign& d) { d.quads[0][2] = 65; }, same, hx::ReadEnd::Malformed, bad},
      {"a file cut in the line table", none, [](std::vector<std::string>& l) { l.resize(50); }, hx::ReadEnd::Malformed, bad},
      {"no mesh", none, [ast](std::vector<std::string>& l) { l.resize(ast); }, hx::ReadEnd::NoMesh, no_mesh},
      {"the mesh header as last line", none, [ast](std::vector<std::string>& l) { l.resize(ast + 1); },
       hx::ReadEnd::NoMesh, no_mesh},
      {"pass counts not ending in a digit", none,
       [ast](std::vector<std::string>& l) { l[ast + 1][15] = ' '; }, hx::ReadEnd::BadPassLine, bad},
      {"a table value that is no number", none, [](std::vector<std::string>& l) { l[3].replace(4, 5, "1.x.2"); },
       hx::ReadEnd::BadNumber, bad},
      {"a table line without its digit", none, [](std::vector<std::string>& l) { l[6][0] = 'x'; },
       hx::ReadEnd::BadNumber, bad},
      {"a wall-grid line of three fields", none,
       [](std::vector<std::string>& l) {
         // Stops at the first match, which is a wall-grid line because the grid precedes the side
         // blocks that start alike.
         for (std::string& s : l)
           if (s.rfind("0 200 100 320000", 0) == 0) { s = "0 200 100"; break; }
       },
       hx::ReadEnd::BadNumber, bad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    read(base.lines());  // a good read first: a refusal must not leave it loaded
    ASSERT_EQ(hx_data_loaded, 1);
    // A leftover planted in a row that the header-only refusals never reach, to show that clearing
    // comes first.
    hx_head_values[100][0] = 5;
    QuiDesign d = base;
    c.design(d);
    std::vector<std::string> lines = d.lines();
    c.lines(lines);
    platform::clear_dialog_log();
    ASSERT_TRUE(platform::write_text_file("C:\\designs\\b.qui", lines));
    // Called directly to see the ReadEnd value, which the menu's reader does not return.
    const hx::ReadOutcome outcome = hx::read_design_lines(lines, "b.qui");
    EXPECT_EQ(outcome.end, c.end) << platform::cp932_to_utf8(outcome.message);
    EXPECT_EQ(hx_data_loaded, 0);
    EXPECT_EQ(hx_line_kind[1], 0);
    EXPECT_EQ(hx_head_values[100][0], 0);  // every row cleared before the read
    EXPECT_EQ(outcome.message.rfind(c.message, 0), 0u) << platform::cp932_to_utf8(outcome.message);
    // The menu's reader shows the same text.
    read(lines, "b.qui");
    EXPECT_EQ(hx_data_loaded, 0);
    if (!c.message.empty()) {
      EXPECT_EQ(last_dialog().rfind(platform::cp932_to_utf8(c.message), 0), 0u) << last_dialog();
    }
  }
  // A malformed value is named with its line.
  std::vector<std::string> lines = base.lines();
  lines[3].replace(4, 5, "1.x.2");
  const hx::ReadOutcome outcome = hx::read_design_lines(lines, "b.qui");
  EXPECT_NE(platform::cp932_to_utf8(outcome.message).find("行=4　桁=3　値=「  1.x.2"), std::string::npos)
      << platform::cp932_to_utf8(outcome.message);
}

// The two designs differ in length (52.5 and 61.25) and in the first region value (12 and 3), so
// each check tells which file a number came from.
TEST_F(QuiReaderTest, LengthOnlyReadAndTheEditionSwitch) {
  const QuiDesign d = design();
  read(d.lines());
  ASSERT_EQ(hx_data_loaded, 1);
  QuiDesign other = d;
  other.cells[{25, 0}] = 61.25;
  other.cells[{77, 0}] = 3;
  // The upper-case ending is accepted like ".qui".
  ASSERT_TRUE(platform::write_text_file("C:\\designs\\c.QUI", other.lines()));
  EXPECT_DOUBLE_EQ(TForm1::Read_Qb_data("C:\\designs\\c.QUI", true), 61.25);
  EXPECT_DOUBLE_EQ(hx::last_length_read.region_1, 3);
  EXPECT_DOUBLE_EQ(hx::last_length_read.region_2, 40);
  EXPECT_EQ(hx_line_kind[1], 0);
  EXPECT_EQ(hx_line_kind[77], 0);
  EXPECT_DOUBLE_EQ(hx_exch_length(), 52.5);  // no other table changes
  EXPECT_EQ(hx_data_loaded, 1);
  // A name not ending in ".qui" or a missing file: nothing happens.
  ASSERT_TRUE(platform::write_text_file("C:\\designs\\c.txt", other.lines()));
  EXPECT_DOUBLE_EQ(TForm1::Read_Qb_data("C:\\designs\\c.txt", true), 0);
  EXPECT_DOUBLE_EQ(TForm1::Read_Qb_data("C:\\designs\\missing.qui", false), 0);
  EXPECT_DOUBLE_EQ(hx_exch_length(), 52.5);
  // With the edition switch off the reader only hides the smoothing label.
  ui_edition_hx = 0;
  // Set to true first, so that the hiding can be seen. The file is the one that gave 61.25 above,
  // so the 0 comes from the switch.
  TForm1::smooz.Visible = true;
  EXPECT_DOUBLE_EQ(TForm1::Read_Qb_data("C:\\designs\\c.QUI", false), 0);
  EXPECT_FALSE(TForm1::smooz.Visible);
  EXPECT_DOUBLE_EQ(hx_exch_length(), 52.5);
  EXPECT_DOUBLE_EQ(TForm2::Buf_To_Float(1, "r_a_s_t_o_v_i_n"), 0);
}

}  // namespace
}  // namespace rv
