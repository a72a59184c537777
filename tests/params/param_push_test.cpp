// Pushing parameter values into the script, rebuilding the model, undo and redo, and the
// comparison with references.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "params/params_test_support.h"
#include "decks/save_flows.h"
#include "interpreter/command_line.h"
#include "mesh/node_table.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/run_entry.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "params/output_item_text.h"
#include "params/param_comparison.h"
#include "params/param_panel.h"
#include "params/param_push.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/parameter_file.h"
#include "params/repeat_counts.h"
#include "peer_process.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "shell/model_tables.h"
#include "shell/axis_marker_dialog.h"
#include "params/param_window_view.h"
#include "view/main_window.h"
#include "view/layout_dialog.h"
#include "view/view_layout.h"
#include "plate_example.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

class ParamPushTest : public ParamStudyTest {
 protected:
  void SetUp() override {
    ParamStudyTest::SetUp();
    ASSERT_TRUE(platform::make_dir("C:\\VEVUDUVID"));  // the work folder, where the plate's picture goes
  }
  // Runs the script as the Start button does.
  void start(const std::vector<std::string>& script) {
    prepare_run(script);
    TForm2::Macro_jikkou_0();
    ASSERT_FALSE(scr_error_stop) << last_message();
  }
  static platform::Edit& box(int c) { return *TForm1::value_boxes()[static_cast<std::size_t>(c)]; }
  // Shows row `row`, puts the texts into its boxes and pushes them.
  static void push(int row, const std::vector<std::pair<int, std::string>>& values) {
    TForm1::Combo_set2(row);
    for (const auto& [c, text] : values) box(c).Text = text;
    TForm1::Combo_to_jyousuu();
  }
  static double largest_z() {
    double z = -1e300;
    for (std::int32_t s = 1; s <= node_count; ++s) z = std::max(z, mesh::node_position(s)[2]);
    return z;
  }
};

// Build with two widths of the plate example: two decks whose node coordinates differ by the
// width, both solved by ccx.
TEST_F(ParamPushTest, TwoWidthsOfThePlateGiveTwoDecksThatCcxSolves) {
  start(plate_script());
  TForm1::Combo_set2(1);
  EXPECT_EQ(box(1).Text, "20");
  EXPECT_EQ(box(2).Text, "200");
  EXPECT_DOUBLE_EQ(largest_z(), 20);
  const fs::path folder = home_ / "rodaruvur" / "c" / "study";
  for (const std::string width : {"20", "35"}) {
    SCOPED_TRACE(width);
    TForm1::Combo_set2(1);
    box(1).Text = width;
    TForm1::Set_Click();
    ASSERT_FALSE(scr_error_stop) << last_message();
    EXPECT_DOUBLE_EQ(largest_z(), std::stod(width));
    EXPECT_EQ(out_title, " Kivun (" + width + ",200) (8,20) ");
    out_file_name[1] = "C:\\study\\plate_" + width + ".inp";
    ASSERT_TRUE(TForm1::hozon()) << save_failure;
    const auto deck = lines_of("C:\\study\\plate_" + width + ".inp");
    // The last node of the first row lies at the width.
    const std::string z = width == "20" ? "2.000000E+01" : "3.500000E+01";
    EXPECT_NE(std::find(deck.begin(), deck.end(), "       9,0.000000E+00,0.000000E+00," + z + ","), deck.end());
    const int rc = run_in(folder, {"/usr/bin/ccx", "-i", "plate_" + width}, folder / ("ccx_" + width + ".out"));
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(fs::exists(folder / ("plate_" + width + ".frd")));
    // The deck's parameter file holds the pushed width.
    const auto full = lines_of("C:\\study\\plate_" + width + "_Pam.txt");
    ASSERT_GE(full.size(), 4u);
    EXPECT_EQ(full[3].substr(0, 37), "\"Width-Length\",haba_input," + std::string(width == "20" ? "2.000000E+01" : "3.500000E+01").substr(0, 11));
  }
}

TEST_F(ParamPushTest, WholeNumberParametersTakeRoundedValues) {
  start({"nw==3", "t==1", "change_para,\"A\",nw,t", "end"});
  push(1, {{1, "2.5"}, {2, "2.5"}});
  EXPECT_DOUBLE_EQ(parameter("nw"), 2);
  EXPECT_DOUBLE_EQ(parameter("t"), 2.5);
  EXPECT_DOUBLE_EQ(param_table_value[1][1], 2);
  // A hidden box is never pushed.
  box(2).Hide();
  box(2).Text = "99";
  TForm1::Combo_to_jyousuu();
  EXPECT_DOUBLE_EQ(parameter("t"), 2.5);
}

// Undo and redo walk the pushes; each entry holds the old and the new value of every cell the
// push changed, so redo gives back the state after the change.
TEST_F(ParamPushTest, UndoAndRedoWalkThePushes) {
  start({"a==1", "b==2", "c==10", "change_para,\"K1\",a,b", "change_para,\"K2\",,,c", "end"});
  push(2, {{3, "12"}});
  push(2, {{3, "15"}});
  push(1, {{1, "4"}, {2, "6"}});
  push(1, {{1, "4"}, {2, "6"}});  // no change: no entry
  ASSERT_EQ(param_hist.size(), 3u);
  struct Step {
    int jpm;
    double a, b, c;
    bool undo_shown, redo_shown;
  };
  const Step steps[] = {
      {-1, 1, 2, 15, true, true}, {-1, 1, 2, 12, true, true}, {-1, 1, 2, 10, false, true},
      {-1, 1, 2, 10, false, true}, {1, 1, 2, 12, true, true},   {1, 1, 2, 15, true, true},
      {1, 4, 6, 15, true, false},  {1, 4, 6, 15, true, false},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(n++);
    TForm17::cancel_mp(s.jpm);
    EXPECT_DOUBLE_EQ(parameter("a"), s.a);
    EXPECT_DOUBLE_EQ(parameter("b"), s.b);
    EXPECT_DOUBLE_EQ(parameter("c"), s.c);
    EXPECT_DOUBLE_EQ(param_table_value[2][3], s.c);
    EXPECT_EQ(TForm17::cancel_1.Visible, s.undo_shown);
    EXPECT_EQ(TForm17::cancel_2.Visible, s.redo_shown);
  }
  EXPECT_EQ(param_hist.size(), 3u);  // undo and redo record nothing
  // A push after an undo drops what could have been redone.
  TForm17::cancel_mp(-1);
  push(2, {{3, "20"}});
  EXPECT_EQ(param_hist.size(), 3u);
  EXPECT_FALSE(TForm17::cancel_2.Visible);
  TForm17::cancel_mp(-1);
  EXPECT_DOUBLE_EQ(parameter("c"), 15);
}

TEST_F(ParamPushTest, TheHistoryKeepsTheLatestPushes) {
  start({"a==0", "change_para,\"K\",a", "end"});
  for (int k = 1; k <= 250; ++k) push(1, {{1, std::to_string(k)}});
  EXPECT_EQ(param_hist.size(), static_cast<std::size_t>(kParamHistory));
  EXPECT_EQ(param_hist_pos, kParamHistory);
  TForm17::cancel_mp(-1);
  EXPECT_DOUBLE_EQ(parameter("a"), 249);
}

// The current settings as the reference: a changed value is marked in its edit and its row.
TEST_F(ParamPushTest, AChangedValueIsMarkedAgainstTheReference) {
  start({"a==1", "b==2", "change_para,\"K1\",a", "change_para,\"K2\",b", "end"});
  TForm1::sansho_para_panel.Show();
  platform::queue_message_answer(platform::MsgResult::Yes);
  TForm3::set_hikaku("*");
  EXPECT_EQ(TForm1::hikaku_combo.Color, platform::rgb(255, 230, 255));
  const platform::TColor pink = platform::rgb(255, 200, 200);
  struct Case {
    std::string value;
    bool marked;
  };
  for (const Case& c : {Case{"2", true}, Case{"1", false}, Case{"1.000000000001", true}, Case{"1", false}}) {
    SCOPED_TRACE(c.value);
    push(1, {{1, c.value}});
    EXPECT_EQ(TForm1::ha01.Color == pink, c.marked);
    EXPECT_EQ(TForm17::StringGridc.Cells[0][0], c.marked ? "*" : "");
    EXPECT_EQ(TForm17::StringGridc.Cells[0][1], "");
    EXPECT_EQ(TForm1::ha01.Text, "1");
  }
}

// The comparison panel: as wide as the shown items, at the right edge, its top by the height
// of the main window; the value edits come up below the combo once a reference is chosen.
TEST_F(ParamPushTest, TheComparisonPanelLaysItselfOut) {
  start({"a==1", "b==2", "c==3", "change_para,\"K\",a,b,c", "end"});
  TForm1::Combo_set2(1);
  TForm1::sansho_para_panel.Show();
  TForm1::edit_hika.Text = "30";
  TForm1::BitBtn_sita.Top = 0;
  const int frame = TForm1::Form.Height - TForm1::client_height();
  struct Case {
    int client_height, sita_top, top;
  };
  for (const Case& c : {Case{600, 0, 180}, Case{450, 0, 160}, Case{300, 0, 158}, Case{600, 250, 250 + 3}}) {
    SCOPED_TRACE(c.client_height);
    TForm1::Form.Height = c.client_height + frame;
    TForm1::BitBtn_sita.Top = c.sita_top;
    TForm3::para_style_x();
    const int sita = c.sita_top > 0 ? TForm1::BitBtn_sita.Height : 0;
    EXPECT_EQ(TForm1::sansho_para_panel.Top, c.top + sita);
    EXPECT_EQ(TForm1::sansho_para_panel.Width, 6 * 30 + 4);
    EXPECT_EQ(TForm1::sansho_para_panel.Left, TForm1::client_width() - 6 * 30 - 4 - 2);
  }
  EXPECT_EQ(TForm1::ha03.Left, 62);
  EXPECT_EQ(TForm1::ha05.Left, 92 + 22);
  const int combo_bottom = 2 + TForm1::hikaku_combo.Height;
  EXPECT_EQ(TForm1::hikaku_panel.Top, combo_bottom + 1);
  EXPECT_EQ(TForm1::ha01.Top, combo_bottom + 25);
  platform::queue_message_answer(platform::MsgResult::Yes);
  TForm3::set_hikaku("*");
  EXPECT_EQ(TForm1::ha01.Top, combo_bottom + 1);
  EXPECT_EQ(TForm1::ha10.Top, TForm1::ha01.Top);
  EXPECT_EQ(TForm1::hikaku_panel.Top, TForm1::ha01.Top + TForm1::ha01.Height + 1);
  EXPECT_EQ(TForm1::sansho_para_panel.Height, TForm1::hikaku_panel.Top + TForm1::hikaku_panel.Height + 2);
  EXPECT_EQ(TForm1::sansho_set.Width, 30);
  EXPECT_EQ(TForm1::sansho_set.Left, 184 - 30 - 2);
  EXPECT_EQ(TForm1::hikaku_combo.Width, 152 - 2 - 2);
  EXPECT_EQ(TForm1::hikaku_panel.Width, 152 + 30 - 2);
}

// A reference file's values become the reference values; a cell the file does not hold has
// none (no earlier reference's value stays behind).
TEST_F(ParamPushTest, AReferenceFileReplacesEveryReferenceValue) {
  start({"a==1", "b==2", "paramfile,\"_set1.txt\"", "change_para,\"K\",a,b", "end"});
  out_file_name[1] = "C:\\study\\ref.inp";
  TForm1::Write_combo_jyousuu(1);
  start({"a==7", "paramfile,\"_set1.txt\"", "change_para,\"K\",a", "end"});
  out_file_name[1] = "C:\\study\\other.inp";
  TForm1::Write_combo_jyousuu(1);
  start({"a==3", "b==4", "paramfile,\"_set1.txt\"", "change_para,\"K\",a,b", "end"});
  TForm1::sansho_para_panel.Show();
  TForm1::Combo_set2(1);
  TForm3::set_hikaku("C:\\study\\ref_set1.txt");
  EXPECT_EQ(TForm1::ha01.Text, "1");
  EXPECT_EQ(TForm1::ha02.Text, "2");
  EXPECT_DOUBLE_EQ(parameter("a"), 3);
  TForm3::set_hikaku("C:\\study\\other_set1.txt");
  EXPECT_EQ(TForm1::ha01.Text, "7");
  EXPECT_EQ(TForm1::ha02.Text, "");
  EXPECT_EQ(TForm1::hikaku_combo.Items.size(), 2u);
  EXPECT_EQ(param_read_mode, ParamReadMode::Normal);
  // Choosing the first entry again reads it again.
  TForm1::hikaku_combo.ItemIndex = 0;
  TForm1::hikaku_comboClick();
  EXPECT_EQ(TForm1::ha02.Text, "2");
}

// Taking the basic values: the table's values, the series bars back at their start and the
// axis-marker dialog showing the current marker size.
TEST_F(ParamPushTest, TakingTheBasicValues) {
  start({"a==1.5", "b==2", "change_para,\"K\",a,b", "end"});
  param_table_value[1][1] = 7;
  TForm1::ptBar2.Position = 5;
  TForm5::Edit1.Text = "x";
  TForm5::kihon_set_0();
  EXPECT_DOUBLE_EQ(param_table_basic[1][1], 7);
  EXPECT_DOUBLE_EQ(param_table_basic[1][2], 2);
  EXPECT_EQ(TForm17::cell_text(TForm17::StringGridk, 0, 0), "7");
  EXPECT_EQ(TForm1::ptBar2.Position, TForm1::ptBar2.Min);
  EXPECT_EQ(TForm5::Edit1.Text, "12");
  EXPECT_EQ(TForm5::Panel5.BevelOuter, platform::Bevel::Raised);
}

// Save counts and order checks of the repeat settings.
TEST_F(ParamPushTest, RepeatCountsAndOrders) {
  start({"a==1", "b==2", "c==3", "d==4", "change_para,\"K\",a,b,c,d", "end"});
  struct Case {
    std::vector<std::array<double, 3>> cells;  // column, count, order of pattern 1
    double saves;
    bool valid;
  };
  const std::vector<Case> cases = {
      {{{1, 3, 1}, {2, 4, 2}}, 12, true},
      {{{1, 3, 1}, {2, 4, 3}}, 12, false},
      {{{1, 3, 2}, {2, 4, 2}}, 12, false},
      {{{1, 3, 1}, {2, 1, 2}, {3, 5, 0}}, 3, true},
      {{}, 1, true},
  };
  for (const Case& c : cases) {
    param_repeat[1] = ParamCells<RepeatSetting>(kParamTableRows + 1);
    for (const auto& cell : c.cells) param_repeat[1][1][static_cast<int>(cell[0])] = {cell[1], 0, cell[2]};
    EXPECT_DOUBLE_EQ(params::pattern_saves(1), c.saves);
    EXPECT_EQ(TForm5::check_g5(1), c.valid);
  }
  param_repeat[1] = ParamCells<RepeatSetting>(kParamTableRows + 1);
  param_repeat[1][1][1] = {3, 0, 1};
  param_repeat[1][1][2] = {4, 0, 2};
  param_repeat[2][1][3] = {6, 0, 1};
  EXPECT_EQ(TForm5::count_kosuu(-1), 18);
  param_repeat[2][1][3] = {1, 0, 1};
  EXPECT_EQ(TForm5::count_kosuu(-1), 12);
  // The next free order beside the edited cell (column 3, row 1 counted from 0).
  param_repeat[1][1][3] = {2, 0, 3};
  EXPECT_EQ(TForm5::define_g5(3, 0, 1), 3);
  param_repeat[1][1][1].order = 2;
  param_repeat[1][1][2].order = 3;
  param_repeat[1][1][3].order = 4;
  EXPECT_EQ(TForm5::define_g5(3, 0, 1), 0);
}

}  // namespace
}  // namespace rv
