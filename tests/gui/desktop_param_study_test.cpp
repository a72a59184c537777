// Parameter studies on the desktop, from the user's clicks: a series of saves set up in the
// parameter window's repeat strip, the "changed" mark of a parameter across builds, and the
// comparison panel that the parameter-file command shows.
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace {

// Two parameters in one key, a parameter file named beside every deck, one node placed by
// them and a CalculiX deck that holds it.
const std::vector<std::string> kTwoParameters = {
    "a==1", "b==10", "paramfile,\"_set1.txt\"", "change_para,\"K\",a,b", "solver,calculix,s.inp",
    "node,1,a,b,0", "nodesel,all", "output,\"*NODE\"", "output_node,calc", "end"};

class DesktopParamStudy : public DesktopTest {
 protected:
  // The first start, the script written into the home folder, and the actions that run it
  // from the script window and close that window; a test adds its own actions.
  std::ofstream start(const std::vector<std::string>& script) {
    EXPECT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
    std::ofstream actions(home_ / "actions.txt");
    actions << run_script_actions(write_lines("study.kva", script), kScriptLeft) << "close Form2\n";
    return actions;
  }
  int play() { return run_program(display_->name(), "", home_ / "actions.txt"); }

  // The actions that save the model as `deck` of the home folder through the main menu.
  std::string save_as(const std::string& deck) const {
    return "file " + (home_ / deck).string() + "\nanswer yes\nclick Form1 Output_2\n";
  }

  // The node line of a deck in the home folder.
  std::string node_line(const std::string& deck) const {
    const std::string text = read_text(home_ / deck);
    const std::size_t at = text.find("*NODE\r\n");
    if (at == std::string::npos) return "<no *NODE in " + deck + ">";
    const std::size_t from = at + 7;
    return text.substr(from, text.find("\r\n", from) - from);
  }
};

// After a build the parameter window offers its save button, so its 繰返設定 opens the repeat
// strip: three values of a, 2 apart, saved as a series of three decks under the basic name.
TEST_F(DesktopParamStudy, ARepeatSettingClickedInTheWindowSavesASeries) {
  start(kTwoParameters) << "click Form1 Button1\n"
                        << "show Form17\n"
                        << "move Form17 " << kScriptLeft << " 0\n"
                        << "click Form17 Repeat_set\n"
                        << "type Form17 Edit8Z 3\n"
                        << "type Form17 Edit9Z 2\n"
                        << "type Form17 Edit10Z 1\n"
                        << "click Form17 Panel10\n"
                        << "choose Form17 Edit17 0\n"
                        << "file " << (home_ / "base_s.inp").string() << "\nanswer yes\n"
                        << "click Form17 save\n"
                        << "answer yes\n"
                        << "click Form17 BitBtn3\n"
                        << "screenshot " << (home_ / "series.png").string() << "\n";
  ASSERT_EQ(play(), 0);
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  EXPECT_EQ(node_line("base_s.inp"), "       1,1.000000E+00,1.000000E+01,0.000000E+00,");
  // The basic name less the decks' stem "s", the step number, then the stem.
  EXPECT_EQ(node_line("base__1s.inp"), "       1,1.000000E+00,1.000000E+01,0.000000E+00,");
  EXPECT_EQ(node_line("base__2s.inp"), "       1,3.000000E+00,1.000000E+01,0.000000E+00,");
  EXPECT_EQ(node_line("base__3s.inp"), "       1,5.000000E+00,1.000000E+01,0.000000E+00,");
  EXPECT_TRUE(fs::exists(home_ / "base__3s_set1.txt"));
}

// The "changed" mark of a parameter holds for the run right after the value was changed in
// the main window, not for the builds after it. The script draws a picture only in a run that
// sees haba changed: one picture for the first build (naga still 200), another for any later.
TEST_F(DesktopParamStudy, AParameterReadsChangedOnlyInTheBuildAfterItsChange) {
  start({"haba==20", "naga==200", "change_para,\"W-L\",haba,naga", "temp,ch,haba,change", "node,1,0,0,0",
         "nodesel,all", "if,ch=1,then,begin", "if,naga=200,then,begin", "draw,1,,first_build_changed.jpg", "endif",
         "if,naga=2200,then,begin", "draw,1,,later_build_changed.jpg", "endif", "endif", "end"})
      << "type Form1 Edit1 3\n"  // haba 320
      << "click Form1 Button1\n"
      << "type Form1 Edit2 2\n"  // naga 2200, haba unchanged
      << "click Form1 Button1\n"
      << "click Form1 Button1\n"
      << "screenshot " << (home_ / "builds.png").string() << "\n";
  ASSERT_EQ(play(), 0);
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  const auto found = [&](const std::string& name) {
    for (const auto& entry : fs::recursive_directory_iterator(home_))
      if (entry.path().filename() == name) return true;
    return false;
  };
  EXPECT_TRUE(found("first_build_changed.jpg")) << "the build after haba's change saw it changed";
  EXPECT_FALSE(found("later_build_changed.jpg")) << "a later build saw haba changed although it was not";
}

// The parameter-file command shows the comparison panel at the main window's right; its 比較
// registers a parameter file saved earlier, and the value the user changed since then is
// marked in the panel's row of reference values.
TEST_F(DesktopParamStudy, TheComparisonPanelMarksAValueThatDiffersFromASavedFile) {
  start(kTwoParameters) << save_as("ref_s.inp")      // a = 1 in ref_s_set1.txt
                        << "type Form1 Edit1 3\n"     // a = 31
                        << "click Form1 Button1\n"
                        << "file " << (home_ / "ref_s_set1.txt").string() << "\n"
                        << "click Form1 sansho_set\n"
                        << "screenshot " << (home_ / "compared.png").string() << "\n";
  ASSERT_EQ(play(), 0);
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  ASSERT_TRUE(fs::exists(home_ / "ref_s_set1.txt"));
  const Bitmap shot = picture("compared.png");
  // The edit of a, the only differing value, is pink; it stands at the right of the view.
  const auto pink = [](TColor c) { return c == rv::platform::rgb(255, 200, 200); };
  EXPECT_GT(count_if_in(shot, kScriptLeft - 400, 0, kScriptLeft, shot.Height(), pink), 200);
  keep_when_failed(home_ / "compared.png", "param_comparison.png");
}

}  // namespace
}  // namespace rv::desktop_test
