// The picture saved beside each deck of a command-line run: the parameter legend's box of the
// view, cut out of the view's picture, with the legend's lines in it when the model has a
// parameter table.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "platform/canvas.h"
#include "platform/image_io.h"
#include "platform/widgets.h"

namespace rv {
namespace {

namespace fs = std::filesystem;

class DeckPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/rv-deck-picture-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    home_ = dir;
  }
  void TearDown() override { fs::remove_all(home_); }

  // Runs the script (ASCII lines) in the command-line mode with OUTPUT work/model.inp and
  // loads the picture written beside the deck.
  void run_and_load(const std::vector<std::string>& script, platform::Bitmap& picture) {
    const fs::path work = home_ / "work";
    fs::create_directories(work);
    {
      std::ofstream out(work / "job.kva", std::ios::binary);
      for (const std::string& l : script) out << l << "\r\n";
    }
    const std::map<std::string, std::string> env = {
        {"HOME", home_.string()}, {"XDG_DATA_HOME", home_.string()}, {"XDG_RUNTIME_DIR", home_.string()}};
    const rv_test::ProgramRun r = rv_test::run_program(
        {(work / "model.inp").string(), (work / "job.kva").string(), (work / "log.txt").string()}, env);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string picture_path = "Z:" + (work / "model_temp.jpg").string();
    ASSERT_TRUE(platform::load_jpeg(picture_path, picture)) << picture_path;
  }

  fs::path home_;
};

// Pixels clearly darker than the white of the box (the picture is a JPEG), told apart by their
// hue: grey to black is the legend's text, blue the global axes that the view shows from the
// start.
struct DarkPixels {
  int text = 0, blue = 0;
};
DarkPixels dark_pixels(const platform::Bitmap& picture) {
  DarkPixels count;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const platform::TColor c = picture.Canvas.Pixels(x, y);  // red, green, blue from the low byte up
      const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
      if (r + g + b >= 3 * 128) continue;
      if (b > r + 50 && b > g + 50)
        ++count.blue;
      else
        ++count.text;
    }
  return count;
}

// The model's script: a square of two shells (or its four nodes alone) and, with a key, a
// parameter table of one row whose two items are the square's sides.
std::vector<std::string> square_script(bool elements, const std::string& key) {
  std::vector<std::string> s = {"a==2.5", "b==10"};
  if (!key.empty()) s.push_back("change_para,\"" + key + "\",a,b");
  s.insert(s.end(), {"node,1,0,0,0", "node,2,a,0,0", "node,3,a,b,0", "node,4,0,b,0"});
  if (elements) s.insert(s.end(), {"elem,1,2,3", "elem,1,3,4"});
  s.insert(s.end(), {"solver,calculix,model.inp", "nodesel,all", "output,\"*NODE\"", "output_node,calc", "end"});
  return s;
}

// The command-line run starts as every run does: loading the settings turns the global axes on,
// and the view under the box shows them (the X axis crosses the box) but no legend text.
TEST_F(DeckPictureTest, WithoutAParameterTableThePictureIsTheViewInTheBoxOfItsStartSize) {
  for (const bool elements : {false, true}) {
    SCOPED_TRACE(elements);
    platform::Bitmap picture;
    run_and_load(square_script(elements, ""), picture);
    // The box starts at 100 x 200 and keeps that size while no legend is drawn.
    EXPECT_EQ(picture.Width(), 96);
    EXPECT_EQ(picture.Height(), 196);
    const DarkPixels dark = dark_pixels(picture);
    EXPECT_EQ(dark.text, 0);
    EXPECT_GT(dark.blue, 60) << "the global axes";
  }
}

// The legend is drawn into the view's picture before the picture is cut, also where the
// command-line mode draws no view: the box takes the size of its one line.
TEST_F(DeckPictureTest, TheLegendOfTheParameterTableIsInThePicture) {
  platform::Bitmap picture;
  run_and_load(square_script(true, "Sides"), picture);
  // "Sides =【 2.5 , 10 】": 21 bytes of program text. The box is round(size f (21 x 5.85 + 32)
  // / 9) wide and one line height h plus 15 high at the main window's font size, whose line
  // height and width factor the legend's table gives; the picture is 4 pixels smaller.
  struct Metrics {
    int size, h;
    double f;
  };
  const Metrics table[] = {{9, 15, 1.0}, {10, 16, 1.04}, {11, 17, 1.08}, {12, 18, 1.0}, {13, 19, 1.04}, {14, 20, 1.05}};
  bool matched = false;
  for (const Metrics& m : table) {
    const int width = static_cast<int>(std::lround(m.size * m.f * (21 * 5.85 + 32) / 9)) - 4;
    matched = matched || (picture.Width() == width && picture.Height() == m.h + 15 - 4);
  }
  EXPECT_TRUE(matched) << picture.Width() << " x " << picture.Height();
  EXPECT_GT(dark_pixels(picture).text, 40);
  // A model of nodes alone shows no legend: the box keeps its start size.
  run_and_load(square_script(false, "Sides"), picture);
  EXPECT_EQ(picture.Width(), 96);
  EXPECT_EQ(picture.Height(), 196);
}

}  // namespace
}  // namespace rv
