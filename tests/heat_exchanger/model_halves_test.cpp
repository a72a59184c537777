// The two halves: keeping and restoring the model, the information row, the fit check with
// its messages, the import-panel command, keeping a body and the separate-bodies placement,
// and the combustion-region warning.
#include <string>
#include <vector>

#include "heat_exchanger/import_panel.h"
#include "heat_exchanger/model_halves.h"
#include "hx_test_support.h"
#include "interpreter/run_state.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"

namespace rv {
namespace {

class HalvesTest : public HxTest {
 protected:
  void SetUp() override {
    HxTest::SetUp();
    platform::clear_dialog_log();
  }
  // A body of 3 x 3 plates (property 3) over x 0 .. 20 (or `width`), y `low` .. `low` + 20,
  // labels from `first`; a burner-case strip (property 100) below it at y low - 15.
  static std::vector<std::string> body_script(int first, double low = 0, double width = 20) {
    std::vector<std::string> s;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i)
        s.push_back("node," + std::to_string(first + 3 * j + i) + "," + std::to_string(width / 2 * i) + "," +
                    std::to_string(low + 10 * j) + ",0");
    for (int i = 0; i < 3; ++i) s.push_back("node," + std::to_string(first + 9 + i) + "," + std::to_string(width / 2 * i) + "," + std::to_string(low - 15) + ",0");
    auto q = [&](int a, int b, int c, int d) {
      s.push_back("elem," + std::to_string(first + a) + "," + std::to_string(first + b) + "," + std::to_string(first + c) + "," +
                  std::to_string(first + d));
    };
    q(0, 1, 4, 3);
    q(1, 2, 5, 4);
    q(3, 4, 7, 6);
    q(4, 5, 8, 7);
    q(9, 10, 1, 0);
    q(10, 11, 2, 1);
    return s;
  }
  void build(int first, double low = 0, double width = 20, int fins = 12, const std::vector<std::string>& more = {}) {
    std::vector<std::string> s = body_script(first, low, width);
    s.insert(s.end(), more.begin(), more.end());
    s.push_back("end");
    run(s);
    ASSERT_FALSE(error_shown()) << last_message();
    for (int e = 1; e <= elem_count; ++e) elem_rec[e].property = e <= 4 ? 3 : 100;
    hx_head_values[25][1] = fins;
    hx_head_values[25][0] = 52.5;
    hx_data_loaded = 1;
  }
  static std::string dialogs() {
    std::string all;
    for (const auto& d : platform::dialog_log()) all += d.text + "\n";
    return all;
  }
};

TEST_F(HalvesTest, KeepRestoreAndTheInformationRow) {
  build(1);
  ASSERT_TRUE(TForm4::elem_node_keep());
  EXPECT_EQ(hx_ref_values[0][1], 12);
  EXPECT_EQ(hx_ref_values[0][2], 6);
  const auto& row = hx_info_table[1];
  EXPECT_EQ(row[1], "-15");  // burner case lowest y
  EXPECT_EQ(row[2], "0");
  EXPECT_EQ(row[3], "20");
  EXPECT_EQ(row[4], "52.5");
  EXPECT_EQ(row[5], "12");
  EXPECT_EQ(row[7], "1");  // the B point: x of the case's lowest-left node, y of the case
  EXPECT_EQ(row[8], "*");  // no script variables
  EXPECT_EQ(platform::cp932_to_utf8(hx_info_table[0][7]), "B点");
  // The model changed and restored as it was kept.
  node_xyz.at(2, 1) = 99;
  run({"node,500,1,1,1", "end"});
  TForm4::elem_node_modoshi();
  EXPECT_EQ(node_count, 12);
  EXPECT_EQ(elem_count, 6);
  EXPECT_EQ(at(2)[0], 10);
  EXPECT_EQ(mesh::node_slot(500), 0);
  EXPECT_EQ(elem_rec[5].property, 100);
}

TEST_F(HalvesTest, FitCheck) {
  build(1);
  TForm4::elem_node_keep();
  ASSERT_TRUE(tick(true));
  hx_ref_values[0][5] = hx_ref_values[1][5] = 12;
  EXPECT_TRUE(TForm4::buffa_check(true)) << dialogs();
  // Fin counts below 8: no fit, no message.
  hx_ref_values[0][5] = hx_ref_values[1][5] = 6;
  EXPECT_FALSE(TForm4::buffa_check(true));
  EXPECT_TRUE(platform::dialog_log().empty());
  // 12 and 13 in "一体": the columns are compared, no fin-count message; in "分離" the message.
  hx_ref_values[0][5] = 12;
  hx_ref_values[1][5] = 13;
  EXPECT_TRUE(TForm4::buffa_check(true));
  TForm1::ComboBox10.Text = "分離";
  EXPECT_FALSE(TForm4::buffa_check(true));
  EXPECT_NE(dialogs().find("フィン枚数が不適切です  (1,2)=(12,13"), std::string::npos) << dialogs();
  TForm1::ComboBox10.Text = "一体";
  // A "*" in one row is not compared with the column before it.
  hx_info_table[2][6] = "*";
  hx_info_table[1][6] = "3";
  EXPECT_TRUE(TForm4::buffa_check(true)) << dialogs();
  // A body lower by more than the tolerance.
  platform::clear_dialog_log();
  hx_info_table[2][2] = "-1";
  EXPECT_FALSE(TForm4::buffa_check(true));
  EXPECT_NE(dialogs().find("熱交下部高さが不一致です"), std::string::npos) << dialogs();
}

TEST_F(HalvesTest, PanelCommandKeepAndSeparatePlacement) {
  // Without companion data the command only writes its notice.
  run({"取込パネル,1", "end"});
  EXPECT_NE(find_message("　--Quelbarnデータを読んでいないため　取込パネルは表示されません--　"), -1) << last_message();
  EXPECT_FALSE(TForm1::torikomi.Visible);
  // With data and a script named "12...": the wide panel keeps the model.
  build(1);
  scr_slot_path[0] = "C:\\scripts\\12_half.kva";
  std::vector<std::string> s = body_script(1);
  for (const char* v : {"dhaba=1", "UER=2", "ttx2=3", "取込パネル,1,,4", "end"}) s.push_back(v);
  run(s);
  for (int e = 1; e <= elem_count; ++e) elem_rec[e].property = e <= 4 ? 3 : 100;
  ASSERT_FALSE(error_shown()) << last_message();
  EXPECT_NE(find_message(" 取込パネル表示　節点数=12  要素数= 6  フィン開始番号= 0 フィン枚数とＢ節点の差=4"), -1) << last_message();
  EXPECT_TRUE(TForm1::torikomi.Visible && TForm1::naka.Visible);
  TForm4::elem_node_keep();
  ASSERT_TRUE(tick(true));
  EXPECT_EQ(hx_kept_body.nodes(), 12);
  // Labels below 1000 put the kept body at 1001 ..; it stands right of the current body.
  TForm1::ComboBox10.Text = "分離";
  hx_ref_values[0][3] = hx_ref_values[1][3] = 1000;  // every node is below the fin start number
  ASSERT_EQ(press(true), 1) << dialogs();
  EXPECT_EQ(node_count, 24);
  EXPECT_EQ(elem_count, 12);
  EXPECT_EQ(at(1001)[0], -20);  // the kept body's largest x placed at the current smallest x
  EXPECT_EQ(elem_conn.at(7, 1), 1001);
  EXPECT_EQ(elem_rec[12].label, 12);
  // Pressed again: undone.
  ASSERT_EQ(press(true), 0);
  EXPECT_EQ(node_count, 12);
  // A kept body of another height is refused and leaves the model.
  hx_kept_body.xyz[9][1] = -17;
  EXPECT_EQ(press(false), 0);
  EXPECT_NE(dialogs().find("熱交高さを、取込データと同一設定にして下さい。"), std::string::npos) << dialogs();
  EXPECT_EQ(node_count, 12);
}

TEST_F(HalvesTest, RenumberingBaseAndFlangeWidths) {
  build(1, 0, 20, 12, {"node,1000,5,5,0"});
  TForm4::elem_node_keep();
  hx_kept_body = hx::copy_of_model();
  hx_ref_values[1][1] = hx_kept_body.nodes();
  hx_ref_values[1][2] = hx_kept_body.elems();
  hx_ref_values[1][5] = 12;
  hx_ref_values[1][4] = 52.5;
  hx_ref_values[0][3] = hx_ref_values[1][3] = 5000;
  TForm1::ComboBox10.Text = "分離";
  ASSERT_TRUE(TForm1::Buffa_Out(false, 0)) << dialogs();
  EXPECT_NE(mesh::node_slot(2000), 0);  // largest label 1000: base 1000
  TForm4::elem_node_modoshi();
  node_label[12] = 1001;
  hx_model_copy.label[11] = 1001;
  mesh::refresh_node_index();
  ASSERT_TRUE(TForm1::Buffa_Out(false, 0)) << dialogs();
  EXPECT_NE(mesh::node_slot(3000), 0);  // 1001: base 2000
  // Flange widths: the exhaust side 0.011 wider is refused.
  TForm4::elem_node_modoshi();
  node_xyz.at(9, 1) = 20.011;
  EXPECT_FALSE(TForm1::Buffa_Out(false, 0));
  EXPECT_NE(dialogs().find("給排気フランジ幅を同一設定にして下さい。"), std::string::npos) << dialogs();
  node_xyz.at(9, 1) = 20.0099;
  platform::clear_dialog_log();
  EXPECT_TRUE(TForm1::Buffa_Out(false, 0)) << dialogs();
}

TEST_F(HalvesTest, CombustionRegionWarning) {
  struct Case {
    double e, c;
    bool warned;
  };
  for (const Case& k : {Case{5.99, 0, false}, Case{6, 0, true}, Case{6.01, 10, false}, Case{13.99, 10, false}, Case{14, 10, true}}) {
    hx_head_values[77][0] = -k.e;
    hx_head_values[77][4] = 40;
    run({"dd_z1_shoki=" + std::to_string(k.c), "dd_z2_shoki=40", "end"});
    const std::string w = TForm5::keikoku_nenshou_ryouiki();
    EXPECT_EQ(!w.empty(), k.warned) << k.e << " " << k.c << " " << platform::cp932_to_utf8(w);
  }
}

}  // namespace
}  // namespace rv
