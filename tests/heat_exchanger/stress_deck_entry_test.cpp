// The menu entry "熱応力入力ファイルとして保存" (output_3): a heat result that ccx solved and
// the result reader loaded becomes a thermal-stress deck beside it, registered in the next
// batch slot; the entry asks first, refuses a result without a deck name, and does nothing
// when all batch slots stay taken. The deck names of the results as a table.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "decks/batch_slots.h"
#include "decks/solver_code.h"
#include "heat_exchanger/import_panel.h"
#include "heat_exchanger/stress_deck_entry.h"
#include "heat_exchanger/thermal_stress_deck.h"
#include "heat_result_fixture.h"
#include "import/import_entry.h"
#include "params/param_file_commands.h"
#include "platform/dialogs.h"
#include "results/post_panel.h"
#include "shell/information_window.h"
#include "view/main_window.h"

namespace rv {
namespace {

using StressDeckEntry = HeatResultTest;

TEST_F(StressDeckEntry, DeckNamesOfTheResults) {
  struct Case {
    std::string data;
    double kind;
    std::string deck;
  };
  const std::vector<Case> cases = {
      {"C:\\r\\plate_heat.frd", 40, "C:\\r\\plate_Nisa.nis"},
      {"C:\\r\\plate_HEAT.out", 2, "C:\\r\\plate_Nisa.nis"},
      {"C:\\r\\plate_NEiH.out", 12, "C:\\r\\plate_NEiS.nas"},
      {"C:\\r\\plate.vis_psf.0001.inp", 57, "C:\\r\\plate_S.inp"},
      {"C:\\r\\plate.VIS_PSF.0001.INP", 57.3, "C:\\r\\plate_S.inp"},
      {"C:\\r\\plate.vis_psf.0001.inp", 58, "C:\\r\\plate_S.nas"},
      // A FrontISTR stress run after the heat run (56) and a plain FrontISTR result (55)
      // have no deck name: refused.
      {"C:\\r\\plate.vis_psf.0001.inp", 56, ""},
      {"C:\\r\\plate.vis_psf.0001.inp", 55, ""},
      {"C:\\r\\plate.frd", 40, ""},
      {"C:\\r\\heat", 2, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(hx::stress_deck_for_result(c.data, c.kind), c.deck) << c.data << " " << c.kind;
}

TEST_F(StressDeckEntry, AHeatResultBecomesARegisteredDeck) {
  solve_and_read("plate_heat");
  ui_english = 0;
  ASSERT_EQ(path_data_file, "C:\\decks\\plate_heat.frd");
  struct Case {
    std::string name;
    std::string data;                          // the loaded result's name
    int slots_taken;                           // run_slot_count before
    std::vector<platform::MsgResult> answers;  // the questions' answers
    std::string first_message;                 // start of the first dialog
    bool written;
  };
  using platform::MsgResult;
  const std::vector<Case> cases = {
      {"asked, yes", "C:\\decks\\plate_heat.frd", 0, {MsgResult::Yes},
       "温度データ plate_heat.frd から、熱応力計算用入力ファイル  plate_Nisa.nis　を作成します。よろしいですか？", true},
      {"asked, no", "C:\\decks\\plate_heat.frd", 0, {MsgResult::No}, "温度データ plate_heat.frd", false},
      {"next slot", "C:\\decks\\plate_heat.frd", 3, {MsgResult::Yes}, "温度データ plate_heat.frd", true},
      {"no deck name", "C:\\decks\\plate.frd", 0, {}, "読み込みデータが、不適切です。C:\\decks\\plate.frd", false},
      {"slots kept", "C:\\decks\\plate_heat.frd", kBatchSlots, {MsgResult::No}, "（チェックーマークが外れた）登録を", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::remove_file("C:\\decks\\plate_Nisa.nis");
    reset_batch_slots();
    for (int k = 1; k <= c.slots_taken; ++k) register_batch_slot(k, "C:\\decks\\other" + std::to_string(k) + ".inp", 40);
    run_slot_count = c.slots_taken;
    path_data_file = c.data;
    platform::clear_dialog_log();
    platform::clear_dialog_queue();
    for (MsgResult a : c.answers) platform::queue_message_answer(a);
    TForm1::Output.Enabled = true;
    ASSERT_TRUE(TForm1::output_3.Click());
    ASSERT_FALSE(platform::dialog_log().empty());
    EXPECT_EQ(platform::dialog_log()[0].text.rfind(c.first_message, 0), 0U) << platform::dialog_log()[0].text;
    EXPECT_EQ(platform::file_exists("C:\\decks\\plate_Nisa.nis"), c.written);
    if (c.written) {
      EXPECT_EQ(platform::dialog_log().size(), 1U) << platform::dialog_log().back().text;
      EXPECT_EQ(run_slot_count, c.slots_taken + 1);
      EXPECT_EQ(run_slot_file[static_cast<std::size_t>(run_slot_count)][1], "C:\\decks\\plate_Nisa.nis");
      EXPECT_EQ(run_solver_code[static_cast<std::size_t>(run_slot_count)], res_kind);
    } else {
      EXPECT_EQ(run_slot_count, c.slots_taken);
    }
  }
}

// Two kept halves placed side by side: the deck and the data take the names of both bodies,
// the companion model's parameter files are copied beside the deck, and the NEi Nastran
// deck those names ask for is not written (a message says so; no slot is taken).
TEST_F(StressDeckEntry, PlacedHalvesNameTheDeckAfterBothBodies) {
  solve_and_read("plate_heat");
  ui_english = 0;
  ASSERT_TRUE(TForm11::Form.Visible);
  for (const char* f : {"front_set1.txt", "front_Pam.txt"}) ASSERT_TRUE(platform::write_text_file(std::string("C:\\decks\\") + f, {f}));
  TForm1::fname_genzai.Caption = "front1.qui";
  TForm1::fname_torikomi.Caption = "back22.qui";
  TForm13::Para_Edit_E.Text = "_set1.txt";
  TForm1::torikomi.Show();
  TForm1::CheckBox1.Checked = true;
  TForm1::migi.BevelOuter = platform::Bevel::Lowered;  // placed right
  reset_batch_slots();
  platform::clear_dialog_log();
  platform::queue_message_answer(platform::MsgResult::Yes);
  TForm1::Output.Enabled = true;
  ASSERT_TRUE(TForm1::output_3.Click());
  EXPECT_EQ(path_data_file, "C:\\decks\\frontback2_NEiH.nas");
  EXPECT_EQ(hx_stress_deck_path, "C:\\decks\\frontback2_NEiS.nas");
  EXPECT_EQ(lines_of_file("C:\\decks\\frontback2_set1.txt"), std::vector<std::string>{"front_set1.txt"});
  EXPECT_EQ(lines_of_file("C:\\decks\\frontback2_Pam.txt"), std::vector<std::string>{"front_Pam.txt"});
  ASSERT_EQ(platform::dialog_log().size(), 2U);
  EXPECT_EQ(platform::dialog_log()[0].text,
            "温度データ frontback2_NEiH.nas から、熱応力計算用入力ファイル  frontback2_NEiS.nas　を作成します。よろしいですか？");
  EXPECT_EQ(platform::dialog_log()[1].text, "データが不適切です  ファイル＝plate_heat");
  EXPECT_FALSE(platform::file_exists("C:\\decks\\frontback2_NEiS.nas"));
  EXPECT_EQ(run_slot_count, 0);
  reset_import_panel();
}

TEST_F(StressDeckEntry, TheDeckCarriesTheSolvedTemperatures) {
  solve_and_read("plate_heat");
  steel_titles();
  platform::queue_message_answer(platform::MsgResult::Yes);
  ASSERT_TRUE(TForm1::output_3.Click());
  const std::vector<std::string> deck = lines_of_file("C:\\decks\\plate_Nisa.nis");
  ASSERT_FALSE(deck.empty());
  // The lines of each block, up to the next line starting with "*".
  const auto block = [&](const std::string& head) {
    std::vector<std::string> out;
    auto at = std::find(deck.begin(), deck.end(), head);
    EXPECT_NE(at, deck.end()) << head;
    for (auto l = at == deck.end() ? at : at + 1; l != deck.end() && !l->starts_with("*"); ++l) out.push_back(*l);
    return out;
  };
  EXPECT_EQ(block("*NODES").size(), 12U);
  EXPECT_EQ(block("*ELEMENTS").size(), 4U);  // two lines per element
  EXPECT_EQ(block("*MATERIAL").size(), 600U);
  const std::vector<std::string> temps = block("*NDTEMP");
  ASSERT_EQ(temps.size(), 12U);
  // The solved field runs from 100 at x = 0 through 60 at x = 1 to 20 at x = 2.
  for (const auto& [label, t] : std::vector<std::pair<int, double>>{{1, 100}, {2, 60}, {9, 20}}) {
    const std::string head = std::to_string(label) + ",TEMP,";
    const auto line = std::find_if(temps.begin(), temps.end(), [&](const std::string& l) { return l.starts_with(head); });
    ASSERT_NE(line, temps.end()) << label;
    EXPECT_NEAR(std::strtod(line->substr(head.size()).c_str(), nullptr), t, 1e-3) << *line;
  }
  for (const std::string& l : deck) {
    std::string low = l;
    std::transform(low.begin(), low.end(), low.begin(), [](unsigned char ch) { return std::tolower(ch); });
    EXPECT_EQ(low.find("inf"), std::string::npos) << l;
    EXPECT_EQ(low.find("nan"), std::string::npos) << l;
  }
  EXPECT_EQ(deck.back(), "*ENDDATA");
}

}  // namespace
}  // namespace rv
