// The desktop keeps the user's set-up: after an exit the next start shows the window size,
// the font size and the colour theme the user left, and writes back every value it read.
#include <fstream>
#include <sstream>

#include "desktop_support.h"

namespace rv::desktop_test {

namespace {


std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return lines;
}

class DesktopSettings : public DesktopTest {
 protected:
  // Version `version` of the settings file, in the settings folder under the private C: drive
  // (the folder's letter case is the platform's).
  fs::path settings(int version) {
    const std::string name = version == 0 ? "Kivun_set_V15J1.ini" : "Kivun_set_V15J1_" + std::to_string(version) + ".ini";
    const fs::path work = home_ / "data" / "rodaruvur" / "c" / "VEVUDUVID";
    if (fs::exists(work))
      for (const auto& folder : fs::directory_iterator(work))
        if (fs::exists(folder.path() / name)) return folder.path() / name;
    return work / "RODARUVUR" / name;
  }
};

TEST_F(DesktopSettings, TheNextStartHasTheWindowSizeFontSizeAndThemeTheUserLeft) {
  const fs::path first = home_ / "first.txt";
  // The main window stands low enough for the view window (300 high, at top 70) to keep its top
  // above it, and within the screen, so that no place is pulled into range when it is read back.
  std::ofstream(first) << "click Form1 Capa_Start\n"
                       << "move Form1 100 400\n"
                       << "resize Form1 1234 600\n"
                       << "show Form2\n"
                       << "click Form2 Fsize_12\n"
                       << "type Form1 ComboBox4 ブルー\n"
                       << "answer yes\n"
                       << "close Form1\n";
  ASSERT_EQ(run_program(display_->name(), "", first), 0) << read_text(home_ / "errors.txt");
  ASSERT_TRUE(fs::exists(settings(0))) << "the exit keeps the settings";
  EXPECT_EQ(fs::status(settings(0)).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  const std::vector<std::string> left = lines_of(read_text(settings(0)));
  ASSERT_GT(left.size(), 20u);
  EXPECT_EQ(left[1].substr(135), "8") << "the theme is Blue";
  EXPECT_EQ(left[17].substr(16, 4), "1234") << "main window width";
  EXPECT_EQ(left[17].substr(24, 4), "0600") << "main window height";
  EXPECT_EQ(left[19].substr(3, 2), "12") << "font size";
  ASSERT_GT(left.size(), 98u);
  EXPECT_EQ(left[17].substr(80, 4), "0000") << "CalculiX cores: the first choice";
  for (const std::size_t line : {38u, 67u}) EXPECT_EQ(left[line].substr(109, 10), "4.0000E+00") << "pan step, line " << line + 1;
  for (const std::size_t line : {68u, 97u}) EXPECT_EQ(left[line], ",4.0000E+00,") << "launch entry, line " << line + 1;

  const fs::path shot = home_ / "second.png";
  const fs::path second = home_ / "second.txt";
  std::ofstream(second) << "click Form1 Capa_Start\n"
                        << "snapshot " << shot.string() << "\n"
                        << "answer yes\n"
                        << "close Form1\n";
  ASSERT_EQ(run_program(display_->name(), "", second), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");

  Bitmap picture;
  std::string error;
  const auto program = rv::platform::program_path(shot);
  ASSERT_TRUE(program && rv::platform::load_png(*program, picture, &error)) << error;
  EXPECT_EQ(picture.Width(), 1234);
  EXPECT_EQ(picture.Height(), 600 - kFrameHeight);

  // The second start wrote back what it held: the same theme, size and font size.
  ASSERT_TRUE(fs::exists(settings(1)));
  const std::vector<std::string> kept = lines_of(read_text(settings(1)));
  ASSERT_GT(kept.size(), 20u);
  EXPECT_EQ(kept[1], left[1]);
  EXPECT_EQ(kept[17].substr(16, 4), "1234");
  EXPECT_EQ(kept[17].substr(24, 4), "0600");
  EXPECT_EQ(kept[19], left[19]);
  ASSERT_GT(kept.size(), 98u);
  EXPECT_EQ(kept[17].substr(80, 4), "0000");
  for (const std::size_t line : {38u, 68u}) EXPECT_EQ(kept[line], left[line]) << "line " << line + 1;
  // Every value of the file is kept over the two starts: the second writes each line as the
  // first left it, but for the colour cells of the theme lines, which the reader raises to at
  // least 1 (a 0 comes back as 1; the last cell of the fifteenth is written 0 anew).
  ASSERT_EQ(kept.size(), left.size());
  for (std::size_t line = 0; line < kept.size(); ++line) {
    std::string expected = left[line];
    if (line >= 2 && line <= 16)
      for (std::size_t cell = 0; cell + 3 <= expected.size() && !(line == 16 && cell == 96); cell += 3)
        if (expected.compare(cell, 3, "  0") == 0) expected.replace(cell, 3, "  1");
    EXPECT_EQ(kept[line], expected) << "line " << line + 1;
  }
}

// The radio groups of the layout panel picked as a user picks a button of theirs: the place
// of the routine-processing strip ("トップ下") and the run history ("保存する") are what the exit
// keeps (fields 19 and 21 of the first line).
TEST_F(DesktopSettings, TheLayoutPanelsRadioGroupsTakeTheUsersPick) {
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << "click Form1 Capa_Start\n"
                         << "click Form1 kidou_mac\n"
                         << "choose Form1 Location_Teikei 1\n"
                         << "choose Form1 Rireki_group 0\n"
                         << "answer yes\n"
                         << "close Form1\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  const std::vector<std::string> kept = lines_of(read_text(settings(0)));
  ASSERT_FALSE(kept.empty());
  std::vector<std::string> fields;
  std::stringstream first(kept[0]);
  for (std::string field; std::getline(first, field, ',');) fields.push_back(field);
  ASSERT_GT(fields.size(), 21u) << kept[0];
  EXPECT_EQ(fields[18], "1") << "the strip below the top";
  EXPECT_EQ(fields[20], "2") << "the run history kept";
}

}  // namespace

}  // namespace rv::desktop_test
