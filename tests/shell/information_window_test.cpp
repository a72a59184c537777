// The information window's routines: the main-window size text, the saved-data kind and the
// parameter-file test.

#include "shell/information_window_ops.h"

#include "shell/information_window.h"
#include "shell/shell_test_env.h"
#include "view/main_window.h"

namespace rv {
namespace {

using namespace TForm13;

class InformationWindow : public testing_env::ShellEnv {};

struct WindowSizeCase {
  const char* text;
  int width, height;
  platform::TColor font;
};

class SizeText : public InformationWindow, public testing::WithParamInterface<WindowSizeCase> {};

TEST_P(SizeText, GivesWidthHeightAndItsMark) {
  // Width and height are both read from this one text, and its font colour shows the outcome: blue
  // for a plain size, red for one with stars, black for a text that is not accepted.
  TForm1::Edit32.Text = GetParam().text;
  EXPECT_EQ(haba_takasa(true), GetParam().width);
  EXPECT_EQ(haba_takasa(false), GetParam().height);
  EXPECT_EQ(TForm1::Edit32.Font.Color, GetParam().font);
}

// Blanks around the numbers are ignored. 99999999999 does not fit 32 bits, so the width becomes 0
// while the height of 600 is still read and the mark stays blue.
INSTANTIATE_TEST_SUITE_P(
    Texts, SizeText,
    testing::Values(WindowSizeCase{"900-600", 900, 600, platform::clBlue},
                    WindowSizeCase{" 900 - 600 ", 900, 600, platform::clBlue},
                    WindowSizeCase{"*900-*600", 900, 600, platform::clRed},
                    WindowSizeCase{"900x600", 0, 0, platform::clBlack},
                    WindowSizeCase{"90-60", 0, 0, platform::clBlack},
                    WindowSizeCase{"900--600", 0, 0, platform::clBlack},
                    WindowSizeCase{"99999999999-600", 0, 600, platform::clBlue}));

TEST_F(InformationWindow, SavedKindReplacesTheExtensionOfAFullPath) {
  Edit_Save.Text = "C:\\work\\plate.nas";
  edit_save_set(".dat");
  EXPECT_EQ(Edit_Save.Text, "C:\\work\\plate.dat");
  // A name without a folder is left alone, extension included.
  Edit_Save.Text = "plate.nas";
  edit_save_set(".dat");
  EXPECT_EQ(Edit_Save.Text, "plate.nas");
}

TEST_F(InformationWindow, ParameterFileCountsWhatEverTheCase) {
  EXPECT_FALSE(param_1_check());  // white: no parameter file
  // The field's colour is part of the test: while it is white the answer is no. With this colour
  // the name decides, and _Pam.CSV counts although its letters are in mixed case.
  Para_Edit_E.Color = platform::rgb(255, 255, 200);
  Para_Edit_E.Text = "C:\\w\\plate_Pam.CSV";
  EXPECT_TRUE(param_1_check());
  Para_Edit_E.Text = "C:\\w\\plate_Pam.dat";
  EXPECT_FALSE(param_1_check());
}

// The generation is shown in two windows, this one and the main window, and both labels must
// agree.
TEST_F(InformationWindow, WindowsGenerationIsVistaOrLater) {
  EXPECT_TRUE(vista_check());
  EXPECT_EQ(Vista_XP.Caption, "Vista以降");
  EXPECT_EQ(TForm1::VISTA_XP.Caption, "Vista以降");
  EXPECT_EQ(bit_label.Caption, "32bit");
}

}  // namespace
}  // namespace rv
