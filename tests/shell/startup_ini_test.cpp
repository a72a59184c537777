// The start-up file: its default text, byte for byte, and the effect of each kind of line.

#include "shell/startup_ini.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/encoding.h"

namespace rv {
namespace {

using platform::sjis;

// Binary mode keeps the carriage returns, which the byte comparison needs. A file that cannot be
// opened gives an empty string, so the comparison with a non-empty text fails instead of passing
// unnoticed.
std::string fixture_bytes(const std::string& name) {
  std::ifstream in(std::string(RV_FIXTURES) + "/shell/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each line gets its CR LF, the last one too: the lines a and b become a, CR LF, b, CR LF. A
// fixture without the final line end would not match.
std::string as_file(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// The second argument picks the build: false is compared with the 32H file and true with the 64H
// file.
TEST(DefaultStartupIni, MatchesTheFixtureOfEachBuild) {
  EXPECT_EQ(as_file(default_startup_ini(2, false)), fixture_bytes("RodarUvur_32H.ini"));
  EXPECT_EQ(as_file(default_startup_ini(2, true)), fixture_bytes("RodarUvur_64H.ini"));
}

// Feeds the generated default text back to the reader, so a change in either the writer or the
// reader shows up here. english starts at 1 because 0 would prove nothing if the comment line were
// ignored.
TEST(DefaultStartupIni, ReadsBackAsTwoPresetsWithTheScaleChoice) {
  StartupIniState s;
  s.english = 1;
  read_startup_ini(default_startup_ini(2, false), {}, s);
  EXPECT_EQ(s.english, 0);  // the first comment line sets Japanese
  EXPECT_EQ(s.user_mode, 2);
  EXPECT_EQ(s.start_mode, 1);
  EXPECT_TRUE(s.parametric);
  EXPECT_TRUE(s.presets_ticked);
  // taken counts the accepted lines for each field. Five fields were given twice, once for preset
  // 2 and once for preset 3; field 3 was never given, so its count and its value in both presets
  // stay 0.
  EXPECT_EQ(s.taken, (std::array<int, 6>{2, 2, 2, 0, 2, 2}));
  EXPECT_EQ(s.presets[2].field, (std::array<std::int32_t, 6>{900000, 1500000, 900000, 0, 200, 200}));
  EXPECT_EQ(s.presets[3].field, (std::array<std::int32_t, 6>{1000000, 2000000, 1000000, 0, 200, 200}));
  EXPECT_TRUE(s.problems.empty());
}

// The removed commas let a number be written with thousands separators: 1,000,000 becomes 1000000.
// A line that is only a comment comes out empty.
TEST(CleanStartupLine, DropsCommentBlanksAndCommasAndLowersLatinLetters) {
  EXPECT_EQ(clean_startup_line(" Node_Ele_Max = 1,000,000 ! note"), "node_ele_max=1000000");
  EXPECT_EQ(clean_startup_line("!English"), "");
  // The second byte of a double-byte character is not lowered.
  EXPECT_EQ(clean_startup_line(sjis("Ａ")), sjis("Ａ"));
}

// name becomes the last part of the test's name through the generator at the end of the suite, so
// it must be unique and made of letters, digits or underscores. english_ok is the answer the
// reader gets from the first of its two callbacks.
struct LineCase {
  const char* name;
  std::vector<std::string> lines;
  bool english_ok;
  // Expectations on the state, starting from the defaults of StartupIniState.
  std::function<void(const StartupIniState&)> check;
};

class StartupIniLines : public testing::TestWithParam<LineCase> {};

TEST_P(StartupIniLines, HaveTheirEffect) {
  const LineCase& c = GetParam();
  StartupIniState s;
  s.work_folder = "C:\\VEVUDUVID\\";
  // Field k starts as k + 1, so a field that a line should have left alone can be recognised.
  // Presets 2 to 4 all start this way, while preset 5 keeps its default.
  s.presets[2].field = {1, 2, 3, 4, 5, 6};
  s.presets[3] = s.presets[4] = s.presets[2];
  // The second callback answers true in every case; only the first varies, through english_ok.
  read_startup_ini(c.lines, {[&] { return c.english_ok; }, [] { return true; }}, s);
  c.check(s);
}

// Must equal the values the test body puts into presets 2 to 4. Change both together, or the cases
// that expect no effect will fail.
const CapacityPreset kUntouched{{1, 2, 3, 4, 5, 6}};

// The lines go to the reader in the order given, and check sees only the state after the last one.
// A case that mixes good and bad lines thus also tests that the bad ones do not undo the good
// ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupIniLines,
    testing::Values(
        LineCase{"PresetsWithoutParametricSize",
                 {"node_ele_max=900000", "node_num_max=1500000", "node_ele_dat=900000"}, false,
                 [](const StartupIniState& s) {
                   // Without a Parametric_Size line the flag stays off, yet the sizes are still
                   // stored and the presets ticked: the two do not depend on each other.
                   EXPECT_FALSE(s.parametric);
                   EXPECT_EQ(s.presets[2].field[0], 900000);
                   EXPECT_TRUE(s.presets_ticked);
                 }},
        LineCase{"EnglishAfterTheJapaneseComment", {sjis("! 起動スクリプト"), "English"}, true,
                 [](const StartupIniState& s) { EXPECT_EQ(s.english, 1); }},
        LineCase{"EnglishWithoutItsExampleFolders", {"English"}, false,
                 [](const StartupIniState& s) { EXPECT_EQ(s.english, 0); }},
        LineCase{"EnglishInACommentIsNoLanguage", {"!English"}, true,
                 [](const StartupIniState& s) { EXPECT_EQ(s.english, 0); }},
        LineCase{"ValuesBelowTheMinimum", {"node_ele_max=50000", "node_ele_set=5", "node_ele_out=10"}, false,
                 [](const StartupIniState& s) {
                   // Only node_ele_out=10 is accepted. Field 4 reads 5 because that is its
                   // starting value, the same number as the refused node_ele_set=5, so the 0 in
                   // taken is what shows the refusal.
                   EXPECT_EQ(s.taken, (std::array<int, 6>{0, 0, 0, 0, 0, 1}));
                   EXPECT_EQ(s.presets[2].field[0], 1);
                   EXPECT_EQ(s.presets[2].field[4], 5);
                   EXPECT_EQ(s.presets[2].field[5], 10);
                 }},
        LineCase{"AFourthLineOfAKey",
                 {"node_ele_max=200000", "node_ele_max=300000", "node_ele_max=400000", "node_ele_max=500000"},
                 false,
                 [](const StartupIniState& s) {
                   // The nth line of a key fills preset n + 1, so the first three go to presets 2,
                   // 3 and 4. The fourth is dropped: preset 5 stays at its default and the count
                   // stops at 3.
                   EXPECT_EQ(s.presets[2].field[0], 200000);
                   EXPECT_EQ(s.presets[3].field[0], 300000);
                   EXPECT_EQ(s.presets[4].field[0], 400000);
                   EXPECT_EQ(s.presets[5], CapacityPreset{});
                   EXPECT_EQ(s.taken[0], 3);
                 }},
        LineCase{"ValueTooLargeFor32Bits", {"node_ele_max=99999999999", "node_num_max=2147483648"}, false,
                 [](const StartupIniState& s) {
                   // 2147483648 is one more than the largest 32-bit signed value, so it tests the
                   // exact limit. Both lines leave the preset alone and are reported with their
                   // line number, counted from 1.
                   EXPECT_EQ(s.presets[2], kUntouched);
                   // Fatal, because the lines below index into problems and must not run when
                   // entries are missing.
                   ASSERT_EQ(s.problems.size(), 2u);
                   EXPECT_EQ(s.problems[0].line, 1);
                   EXPECT_EQ(s.problems[0].value, "99999999999");
                   EXPECT_EQ(s.problems[1].line, 2);
                 }},
        LineCase{"ValueNotAnInteger", {"node_ele_max=12e5", "node_ele_max=-200000"}, false,
                 [](const StartupIniState& s) {
                   // Unlike a value that is too large, text that is not a plain unsigned integer
                   // is passed over without an entry in problems.
                   EXPECT_EQ(s.presets[2], kUntouched);
                   EXPECT_TRUE(s.problems.empty());
                 }},
        LineCase{"RecognisedKeysThatChangeNothing", {"ele_face_max=900000", "elem_fac_max=900000"}, false,
                 [](const StartupIniState& s) {
                   // These keys have valid numbers, yet they neither fill a preset nor tick the
                   // choice.
                   EXPECT_EQ(s.presets[2], kUntouched);
                   EXPECT_FALSE(s.presets_ticked);
                 }},
        LineCase{"WorkFolderOnAnotherDrive", {" D:\\VEVUDUVID ,"}, false,
                 [](const StartupIniState& s) { EXPECT_EQ(s.work_folder, "d:\\vevuduvid\\"); }},
        LineCase{"FacesChoice", {"shoki_men=9"}, false,
                 [](const StartupIniState& s) { EXPECT_EQ(s.faces_item, 8); }},
        LineCase{"StartModeAndKeysWithoutTheirDigit", {"Shoki=3", "shoki=", "shoki_men=", "shoki=x"}, false,
                 [](const StartupIniState& s) {
                   // The first line sets mode 3, and the later lines without a digit leave it in
                   // place. faces_item stays at -1, meaning no choice; a digit gives the item one
                   // below it, as the case above shows with 9 giving 8.
                   EXPECT_EQ(s.start_mode, 3);
                   EXPECT_EQ(s.faces_item, -1);
                 }},
        LineCase{"WindowSizeAndUserMode", {"1024 - 768", "-3"}, false,
                 [](const StartupIniState& s) {
                   // The size is stored with its blanks removed. The minus sign of -3 is kept as
                   // part of the mode and is not taken for the dash of a window size.
                   EXPECT_EQ(s.window_size, "1024-768");
                   EXPECT_EQ(s.user_mode, -3);
                 }},
        LineCase{"UserModeNeedsADigitFrom1To4", {"5", "abcd", "-0", "4 ! admin folder"}, false,
                 [](const StartupIniState& s) { EXPECT_EQ(s.user_mode, 4); }},
        LineCase{"SecondCopyPermission", {"task_num_max=3", "Task_Num_Max = 2"}, false,
                 [](const StartupIniState& s) { EXPECT_EQ(s.task_state, 2); }},
        LineCase{"ReadingEndsAtEnd", {"Ending", "3"}, false,
                 [](const StartupIniState& s) { EXPECT_EQ(s.user_mode, 2); }},
        LineCase{"BlankAndUnknownLines", {"", "   ", "xyz", "parametric", sjis("日本語の行")}, true,
                 [](const StartupIniState& s) {
                   // These are the defaults of StartupIniState. english_ok is true here, so
                   // language 0 means that no line asked for English, not that the request was
                   // refused. The word parametric alone does not switch the flag on.
                   EXPECT_EQ(s.user_mode, 2);
                   EXPECT_FALSE(s.parametric);
                   EXPECT_EQ(s.window_size, "900-600");
                   EXPECT_EQ(s.english, 0);
                 }},
        LineCase{"ParametricVariants", {"Parametlic_Sta"}, false,
                 [](const StartupIniState& s) { EXPECT_TRUE(s.parametric); }}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rv
