// The other ways a result is read: a double click on a finished batch slot, the script's
// file-input command with a FrontISTR result, and a command-line run, whose log gets a
// refusal like any other error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "decks/batch_slots.h"
#include "import/import_messages.h"
#include "interpreter/run_messages.h"
#include "platform/application.h"
#include "decks/solver_code.h"
#include "heat_exchanger/hx_state.h"
#include "interpreter/script_parameters.h"
#include "params/param_picture_window.h"
#include "params/param_window.h"
#include "params/parameter_file.h"
#include "platform/image_io.h"
#include "results/frontistr_result.h"
#include "results/post_panel.h"
#include "results_test_support.h"
#include "runs/batch_panel.h"
#include "runs/openfoam_runs.h"
#include "shell/information_window.h"
#include "shell/control_lock.h"
#include "shell/settings_controls.h"
#include "shell/ui_flags.h"
#include "script_window/script_window.h"
#include "view/image_capture_window.h"
#include "view/main_window.h"
#include "platform/dialogs.h"

namespace rv {
namespace {

class ResultEntriesTest : public ResultsTest {
 protected:
  void TearDown() override {
    platform::set_arguments({});
    TForm2::FF.close();
    TForm2::L_OUT.clear();
    ResultsTest::TearDown();
  }

  // Slot 1 as the batch panel leaves it after ccx solved its deck: the deck, its result and
  // the row coloured finished.
  std::string finished_slot(const std::string& name) {
    const std::string frd = copy_solved(name);
    run_slot_file[1][1] = prog(work_ / (name + ".inp"));
    run_slot_file[1][2] = frd;
    run_solver_code[1] = 40;
    SlotRow r = slot_row(1);
    r.name.Text = name + ".inp";
    r.name.Color = r.size.Color = r.time.Color = kSlotFinished;
    return frd;
  }

  // A FrontISTR result of one tetrahedron with displacements.
  static std::string ucd() {
    std::string t = "4 1 3 0 0\n";
    char line[200];
    for (int n = 0; n < 4; ++n) {
      std::snprintf(line, sizeof line, "%8d %12.5E %12.5E %12.5E\n", 11 + n, n == 1 ? 1.0 : 0.0, n == 2 ? 1.0 : 0.0,
                    n == 3 ? 1.0 : 0.0);
      t += line;
    }
    std::snprintf(line, sizeof line, "       7 1 tet%9d%9d%9d%9d \n", 11, 12, 13, 14);
    t += line;
    t += "1 3\nDISPLACEMENT, unit\n";
    for (int n = 0; n < 4; ++n) {
      std::snprintf(line, sizeof line, "%8d %12.5E %12.5E %12.5E \n", 11 + n, 0.1 * (n + 1), 0.0, 0.0);
      t += line;
    }
    return t;
  }
};

TEST_F(ResultEntriesTest, DoubleClickOnAFinishedSlotReadsItsResult) {
  const std::string frd = finished_slot("changesurfbeh");
  platform::WidgetState& save_data = settings::ctl("Form1", "out_kiv_2");
  save_data.Enabled = false;
  TForm1::you1.DblClick();
  EXPECT_TRUE(save_data.Enabled) << "the node-element-data save goes with the post panel";
  EXPECT_TRUE(TForm1::FIX1.Visible);
  EXPECT_FALSE(TForm17::kinkyuu_panel_3.Visible) << "the emergency stop of the read";
  EXPECT_EQ(path_data_file, frd);
  EXPECT_EQ(std::lround(res_kind), 40);
  EXPECT_GT(node_count, 0);
  EXPECT_GT(elem_count, 0);
  EXPECT_TRUE(TForm11::Form.Visible);
  // The row is finished again, its name in the colour of a slot whose result was read.
  SlotRow r = slot_row(1);
  EXPECT_EQ(r.name.Color, kSlotFinished);
  EXPECT_EQ(r.size.Color, kSlotFinished);
  EXPECT_EQ(r.name.Font.Color, platform::rgb(200, 0, 0));
  EXPECT_FALSE(TForm1::kinkyuu_panel_R1.Visible);
}

// A result read hides the companion data's menu (the heat-exchanger edition keeps it in
// sight); a slot's result read over loaded companion data keeps them, and their menu comes back
// enabled.
TEST_F(ResultEntriesTest, ASlotReadOverCompanionDataBringsTheirMenuBack) {
  finished_slot("changesurfbeh");
  for (const bool edition : {false, true}) {
    for (const std::int32_t loaded : {1, 0}) {
      SCOPED_TRACE(std::string(edition ? "edition" : "no edition") + (loaded ? ", data loaded" : ""));
      ui_edition_hx = edition;
      hx_data_loaded = loaded;
      TForm1::RfVorel.Show();
      TForm1::RfVorel.Enabled = false;
      TForm1::taiseki_1.Show();
      ASSERT_TRUE(TForm1::you1.DblClick());
      EXPECT_EQ(hx_data_loaded, loaded);
      EXPECT_EQ(TForm1::RfVorel.Visible, edition || loaded == 1);
      EXPECT_EQ(TForm1::RfVorel.Enabled, loaded == 1);
      if (loaded) {
        EXPECT_FALSE(TForm1::taiseki_1.Visible);
      }
    }
  }
}

// A slot's result read locks the batch panel while it reads and gives it back at its end, also
// when the result is refused: another slot's result, or the same one again, can be read.
TEST_F(ResultEntriesTest, TheBatchPanelTakesAnotherDoubleClickAfterARead) {
  const std::string frd = finished_slot("changesurfbeh");
  for (const bool broken : {false, true}) {
    SCOPED_TRACE(broken ? "a broken result" : "a result");
    if (broken) {
      ASSERT_TRUE(platform::write_bytes_file(frd, "    1C\r\n    2C  x\r\n"));
    }
    const std::int32_t nodes_before = node_count;
    ASSERT_TRUE(TForm1::you1.DblClick());
    EXPECT_GT(node_count, 0);
    if (broken) {
      EXPECT_EQ(node_count, nodes_before) << "a refused result leaves the model read before";
    }
    EXPECT_TRUE(TForm1::batch_Panel_n2.Enabled);
    EXPECT_TRUE(TForm1::you1.DblClick()) << "the second double click finds the row locked";
  }
}

// A result the reader refuses after it began to replace the model (an ELF result is read
// straight into the model) gives back what the read locked: the batch panel, the top menus
// and the main window's Close.
TEST_F(ResultEntriesTest, AResultRefusedInTheMiddleOfItsReadUnlocksTheMainWindow) {
  const std::string mag = prog(work_ / "broken.mag");
  ASSERT_TRUE(platform::write_bytes_file(mag, "not a result\r\n"));
  TForm1::pal_visi(1);
  platform::queue_file_answer(mag);
  ASSERT_TRUE(TForm1::Dread.Click());
  EXPECT_FALSE(res_last_error_english.empty() && res_last_error_japanese.empty()) << "the read was refused";
  EXPECT_TRUE(TForm1::batch_Panel_n2.Enabled);
  EXPECT_TRUE(TForm1::File1.Visible);
  EXPECT_TRUE(TForm1::Form.close_item_enabled());
}

// A script run after a result read builds another model: the post-processing panel and the
// capture window of the result go with it.
TEST_F(ResultEntriesTest, AScriptRunAfterAResultClosesThePostPanel) {
  finished_slot("changesurfbeh");
  TForm1::you1.DblClick();
  ASSERT_TRUE(TForm11::Form.Visible);
  TForm8::Form.Show();
  write_script(kMain, {"node,1,0,0,0", "node,2,1,0,0", "end"});
  scr_slot_path[1] = kMain;
  path_script = kMain;
  path_script_folder = "C:\\scripts";
  TForm2::memo_macro.Lines = {"node,1,0,0,0", "node,2,1,0,0", "end"};
  TForm2::Form.Show();
  ASSERT_TRUE(TForm2::Sakusei_Start.Click());
  EXPECT_EQ(node_count, 2);
  EXPECT_FALSE(TForm11::Form.Visible) << "the post panel of the result stays over the built model";
  EXPECT_FALSE(TForm8::Form.Visible);
}

// The result menu's dialog as the OpenFOAM panel's VTK button opens it: the solver choice
// becomes OpenFOAM and the dialog offers VTK files; a chosen name with an extension of letters
// is refused before anything is read. Opening the dialog closes the parameter picture.
TEST_F(ResultEntriesTest, TheVtkButtonOffersVtkFilesAndRefusesANameThatIsNoOpenFoamResult) {
  struct Chooser : platform::DialogBackend {
    std::vector<std::string> filters;
    std::string answer;
    std::vector<std::string> messages;
    platform::MsgResult message(const std::string& text, const std::string&, platform::MsgKind,
                                platform::MsgButtons) override {
      messages.push_back(text);
      return platform::MsgResult::OK;
    }
    std::optional<std::string> open_file(const platform::FileDialogRequest& req) override {
      filters = req.filters;
      return answer;
    }
    std::optional<std::string> save_file(const platform::FileDialogRequest&) override { return std::nullopt; }
  } chooser;
  // A case whose results foamToVTK converted: the OpenFOAM panel, opened from its menu item,
  // offers its VTK button.
  ASSERT_TRUE(platform::make_dir("C:\\cavity\\VTK"));
  ASSERT_TRUE(platform::write_bytes_file("C:\\cavity\\VTK\\cavity_0.vtk", "# vtk DataFile Version 2.0\n"));
  TForm1::VTK_E2.Text = "C:\\cavity";
  TForm1::vtk_combo.Items = {"メッシュ", "結果"};
  TForm1::vtk_combo.ItemIndex = 1;
  TForm1::vtk_combo.Text = "結果";
  TForm1::rsol_cal.Checked = true;
  TForm14::Form.Show();
  chooser.answer = "C:\\cavity\\VTK\\case.inp";
  ASSERT_TRUE(TForm1::SVTK.Click());
  platform::set_dialog_backend(&chooser);
  ASSERT_TRUE(TForm1::Read_VTKG2.Click());
  platform::set_dialog_backend(nullptr);
  EXPECT_TRUE(TForm1::Rsol_Blue.Checked);
  EXPECT_FALSE(TForm1::rsol_cal.Checked) << "one solver choice at a time";
  EXPECT_EQ(chooser.filters, std::vector<std::string>{"Vtk files (*.vtk)|*.vtk"});
  EXPECT_EQ(chooser.messages, std::vector<std::string>{"File name is not correct."});
  EXPECT_NE(path_data_file, chooser.answer) << "nothing is read";
  EXPECT_FALSE(TForm14::Form.Visible) << "the parameter picture of the last result";
  EXPECT_TRUE(TForm1::FIX1.Visible);
}

TEST_F(ResultEntriesTest, SlotsThatAreNotFinishedReadNothing) {
  const std::string frd = finished_slot("changesurfbeh");
  struct Case {
    const char* what;
    std::function<void()> set;
    std::function<void()> click;
  } cases[] = {
      {"row not finished", [] { slot_row(1).name.Color = slot_row(1).size.Color = platform::clWhite; },
       [] { TForm1::jika1.DblClick(); }},
      {"a run is under way", [] { TForm1::Teisi.Show(); }, [] { TForm1::you1.DblClick(); }},
      {"the result file is gone", [&] { run_slot_file[1][2] = prog(work_ / "gone.frd"); }, [] { TForm1::you1.DblClick(); }},
      {"no second-stage result", [] {}, [] { TForm1::syou1.DblClick(); }},
      {"another slot", [] {}, [] { TForm1::you2.DblClick(); }},
  };
  for (const Case& c : cases) {
    node_count = elem_count = 0;
    path_data_file.clear();
    finished_slot("changesurfbeh");
    TForm1::Teisi.Hide();
    c.set();
    c.click();
    EXPECT_EQ(node_count, 0) << c.what;
    EXPECT_TRUE(path_data_file.empty()) << c.what;
  }
  (void)frd;
}

// The script's file-input command reads a FrontISTR result chosen in its dialog; a refusal
// is an error of its line that stops the run.
TEST_F(ResultEntriesTest, FileInputCommandReadsAFrontistrResult) {
  write_file(work_ / "model.vis_psf.0002.inp", ucd());
  platform::queue_file_answer(prog(work_ / "model.vis_psf.0002.inp"));
  run({"input_file,front,.inp,gui", "end"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(node_count, 4);
  EXPECT_EQ(elem_count, 1);
  EXPECT_NEAR(res_node_vec.at(node_index_of_label[12], 1), 0.2, 1e-12);
  EXPECT_EQ(TForm13::Data_Type.Text, "FrontISTR");

  // A mesh beside the result gives the model (its tetrahedron of four nodes, numbered as the
  // UCD file numbers them); the values still come from the UCD file.
  write_file(work_ / "model.msh",
             "!HEADER\n mesh\n!NODE\n11,0,0,0\n12,2,0,0\n13,0,2,0\n14,0,0,2\n!ELEMENT, TYPE=341\n5,11,12,13,14\n!END\n");
  platform::queue_file_answer(prog(work_ / "model.vis_psf.0002.inp"));
  run({"input_file,front,.inp,gui", "end"});
  ASSERT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(node_count, 4);
  EXPECT_EQ(elem_count, 1);
  EXPECT_EQ(elem_rec[1].label, 5) << "the mesh's element";
  EXPECT_EQ(node_xyz.at(node_index_of_label[12], 1), 2.0) << "the mesh's coordinates";
  EXPECT_NEAR(res_node_vec.at(node_index_of_label[13], 1), 0.3, 1e-12);

  // A refused UCD file is an error of the line and stops the run.
  write_file(work_ / "cut.vis_psf.0001.inp", ucd().substr(0, 60));
  platform::queue_file_answer(prog(work_ / "cut.vis_psf.0001.inp"));
  run({"node,1,0,0,0", "input_file,front,.inp,gui", "node,2,1,0,0", "end"});
  EXPECT_TRUE(scr_error_stop);
  EXPECT_NE(find_message("ERROR Not a number"), -1) << last_message();
  EXPECT_EQ(node_count, 1) << "the run stopped at the refusal and the model stayed";
}

// In a command-line run a refused result goes to the run's log as an error, as the
// program shows no message box there.
TEST_F(ResultEntriesTest, CommandLineRunLogsARefusedResult) {
  write_file(work_ / "cut.vis_psf.0001.inp", ucd().substr(0, 60));
  const std::string log = prog(home_ / "run.log");
  platform::set_arguments({"rodaruvur", "C:\\out.inp", "C:\\run.kva", log});
  TForm2::L_OUT = log;
  ASSERT_TRUE(TForm2::FF.open(log));
  EXPECT_FALSE(results::read_result_file(prog(work_ / "cut.vis_psf.0001.inp")));
  TForm2::FF.close();
  const std::string text = file_text(home_ / "run.log");
  EXPECT_NE(text.find("ERROR Not a number"), std::string::npos) << text;
  EXPECT_NE(text.find("line 3"), std::string::npos) << text;
  EXPECT_NE(text.find("cut.vis_psf.0001.inp"), std::string::npos) << text;
  EXPECT_TRUE(platform::dialog_log().empty()) << "no message box in a command-line run";
}

// The readers write their stages into the process bar; a result read from the menu ends it
// with the file read, or with why it was refused.
TEST_F(ResultEntriesTest, TheProcessBarEndsInWhatBecameOfTheRead) {
  const std::string frd = copy_solved("changesurfbeh");
  platform::queue_file_answer(frd);
  TForm1::Dread.Click();
  ASSERT_GT(elem_count, 0);
  EXPECT_EQ(TForm1::StatusBar3.Panels[1].Text, "Reading　Data file (changesurfbeh.frd)　has finished");

  write_file(work_ / "cut.vis_psf.0001.inp", ucd().substr(0, 60));
  platform::queue_file_answer(prog(work_ / "cut.vis_psf.0001.inp"));
  TForm1::Dread.Click();
  EXPECT_EQ(TForm1::StatusBar3.Panels[1].Text.rfind("Not a number", 0), 0u) << TForm1::StatusBar3.Panels[1].Text;
}

// The picture beside a result shows the parameter legend of its deck's view. A deck saved
// without parameters has only the empty corner of its view beside it: no window shows it and
// no message asks for it; the picture of a deck with a legend is shown, below the main window.
TEST_F(ResultEntriesTest, OnlyADeckSavedWithParametersHasItsParameterPictureShown) {
  const std::string frd = copy_solved("changesurfbeh");
  platform::Bitmap corner;
  corner.SetSize(40, 20);
  ASSERT_TRUE(platform::save_jpeg(corner, prog(work_ / "changesurfbeh.jpg")));
  for (const int rows : {0, 1}) {
    SCOPED_TRACE(rows);
    param_table_rows = rows;
    std::string error;
    ASSERT_TRUE(params::write_parameter_file(prog(work_ / "changesurfbeh_Pam.txt"), false, &error)) << error;
    param_table_rows = 0;
    TForm14::Form.Hide();
    platform::clear_dialog_log();
    platform::queue_file_answer(frd);
    TForm1::Dread.Click();
    ASSERT_GT(elem_count, 0);
    EXPECT_EQ(TForm14::Form.Visible, rows > 0);
    // Shown below the main window, not over its menus at the screen's corner.
    if (rows > 0) {
      EXPECT_EQ(TForm14::Form.Top, TForm1::Form.Top + TForm1::Form.Height);
    }
    for (const platform::DialogRecord& d : platform::dialog_log())
      EXPECT_NE(d.kind, platform::DialogRecord::Kind::Message) << d.text;
  }
}

}  // namespace
}  // namespace rv
