// Panels of the main window's tool strip as a user clicks them after a run: the named-set row
// (its list tinted by the kind of the picked set, its draw buttons and those of the output-set
// row pressed and raised as the view changes) and the "全体系" / "円筒系" panels of the
// cylindrical-coordinate panel.
#include <algorithm>
#include <fstream>

#include "desktop_support.h"

namespace rv::desktop_test {
namespace main_panels {

constexpr TColor kBlue = rv::platform::rgb(0, 0, 255);            // a pressed output-set button
constexpr TColor kLightBlue = rv::platform::rgb(210, 210, 255);   // a raised blue draw button
constexpr TColor kElementSetFill = rv::platform::rgb(255, 200, 200);
constexpr TColor kGlobalPressed = rv::platform::rgb(120, 0, 0);   // "全体系" pressed

// The box of a field of one colour: in every row, its longest run of at least `row_pixels`.
Box field_of(const Bitmap& p, TColor colour, int row_pixels) {
  Box b;
  for (int y = 0; y < p.Height(); ++y) {
    int best_left = 0, best = 0, run = 0;
    for (int x = 0; x < p.Width(); ++x) {
      run = (p.Canvas.Pixels(x, y) & 0xFFFFFF) == colour ? run + 1 : 0;
      if (run > best) best = run, best_left = x - run + 1;
    }
    if (best < row_pixels) continue;
    b.left = std::min(b.left, best_left), b.right = std::max(b.right, best_left + best - 1);
    b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
    b.pixels += best;
  }
  return b;
}
int count_of(const Bitmap& p, TColor colour, int left, int top, int right, int bottom) {
  return count_if_in(p, left, top, right, bottom, [colour](TColor c) { return c == colour; });
}

class DesktopMainPanels : public DesktopTest {
 protected:
  // Runs `script` in the desktop (the script window closed afterwards), then `after`.
  void run(const std::string& script, const std::string& after) {
    ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
    std::ofstream(home_ / "plate.kva", std::ios::binary) << script;
    std::ofstream(home_ / "actions.txt") << run_script_actions(home_ / "plate.kva", kScriptLeft) << "close Form2\n" << after;
    ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt"), 0) << read_text(home_ / "errors.txt");
    EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  }
  void TearDown() override {
    for (const char* name : {"output.png", "set.png", "other.png", "cylindrical.png", "global.png"})
      if (fs::exists(home_ / name)) keep_when_failed(home_ / name, std::string("rv-main-panels-") + name);
    DesktopTest::TearDown();
  }
};

TEST_F(DesktopMainPanels, ANamedSetDrawnRaisesTheOtherDrawButtonsAndTintsItsList) {
  // Two element sets, "left" (stations 1 to 5) and "right" (stations 16 to 20), and a node
  // output listed in the output-set row; the global axes, which the start shows, turned off
  // with the display menu's "なし" (the blue of their X axis is no button's).
  run(turned_plate_script("solver,calculix,plate.inp\n"
                   "nodesel,all\n"
                   "output_node,calc\n"
                   "elemsel,n,e,1,20\n"
                   "elemsel,set,left\n"
                   "elemsel,n,e,61,80\n"
                   "elemsel,set,right\n"),
      "click Form1 h_zahyou_1\n"
      "choose Form1 Combo_OUT 0\n"
      "click Form1 out_BT_Blue\n"
      "snapshot " + (home_ / "output.png").string() + "\n"
      "choose Form1 Combo_NE 1\n"
      "click Form1 NE_set_byouga_but_blue\n"
      "snapshot " + (home_ / "set.png").string() + "\n"
      "choose Form1 Combo_NE 0\n"
      "screenshot " + (home_ / "other.png").string() + "\n");
  const Bitmap output = picture("output.png"), set = picture("set.png"), other = picture("other.png");

  // The output set drawn: its blue button is pressed, filled blue.
  const Box pressed = box_of(output, kBlue);
  ASSERT_GT(pressed.pixels, 100) << "the output-set button is not pressed";
  // The named set drawn: the view shows the set, so the output-set button is raised again in
  // its light colour.
  const int button_area = (pressed.right - pressed.left + 1) * (pressed.bottom - pressed.top + 1);
  EXPECT_LT(count_of(set, kBlue, pressed.left, pressed.top, pressed.right + 1, pressed.bottom + 1), button_area / 10);
  EXPECT_GT(count_of(set, kLightBlue, pressed.left, pressed.top, pressed.right + 1, pressed.bottom + 1), button_area / 2);
  // The list of sets shows the element set it holds on its pink fill.
  const Box list = field_of(set, kElementSetFill, 60);
  EXPECT_GT(list.pixels, 1000);
  // Right of the list its blue draw button, pressed; another set picked: the button is
  // raised in its light colour.
  const auto beside_list = [&](const Bitmap& p) {
    return count_of(p, kLightBlue, list.right + 1, list.top - 4, list.right + 60, list.bottom + 5);
  };
  EXPECT_LT(beside_list(set), 50);
  EXPECT_GT(beside_list(other), 200);
  EXPECT_GT(box_of(other, kElementSetFill).pixels, 1000);
}

TEST_F(DesktopMainPanels, TheGlobalAndCylindricalPanelsSwitchTheAxisDisplay) {
  // A cylindrical system defined by the script shows the cylindrical-coordinate panel.
  run(turned_plate_script("cylindrical,100,0,10\nglobal\n"),
      "click Form1 ent_hyouji\n"
      "snapshot " + (home_ / "cylindrical.png").string() + "\n"
      "click Form1 zent_hyouji\n"
      "screenshot " + (home_ / "global.png").string() + "\n");
  const Bitmap cylindrical = picture("cylindrical.png"), global = picture("global.png");
  // "円筒系": the panel and the tolerance panel under it turn blue (the numbered systems are
  // shown), "全体系" stays raised.
  EXPECT_LT(box_of(cylindrical, kGlobalPressed).pixels, 100);
  // "全体系": back to the global axes, the panel pressed in dark red, the blue frames gone.
  EXPECT_GT(box_of(global, kGlobalPressed).pixels, 400);
  EXPECT_GT(box_of(cylindrical, kBlue).pixels, box_of(global, kBlue).pixels + 500);
}

// The first Japanese start: the scale field "寸法倍率=1.00" beside the attribute row is whole.
// The attribute value list, on its panel that reaches into the field's right end on a window
// 1000 wide, lies behind the field (the panel was made before it), however late the list
// itself was made: the rows just inside the field's frame, above and below its text, stay
// the field's white all along.
TEST_F(DesktopMainPanels, TheScaleFieldStandsInFrontOfTheAttributeValueList) {
  const fs::path actions = home_ / "actions.txt";
  std::ofstream(actions) << "screenshot " << (home_ / "start.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions), 0) << read_text(home_ / "errors.txt");
  const Bitmap start = picture("start.png");
  // The field's design place (740, 29, 100 x 21) under the menu bar; its frame is 2 wide.
  const int left = 740 + 2, right = 740 + 100 - 2, top = kMenuBar + 29 + 2, bottom = kMenuBar + 29 + 21 - 2;
  ASSERT_GT(start.Width(), right);
  const auto not_white = [](TColor c) { return (c & 0xFFFFFF) != rv::platform::clWhite; };
  for (const int row : {top, top + 1, bottom - 2, bottom - 1})
    EXPECT_EQ(count_if_in(start, left, row, right, row + 1, not_white), 0) << "row " << row;
  keep_when_failed(home_ / "start.png", "rv-scale-field.png");
}

// A field the user is not typing in shows its text from the start, as the system's fields do:
// a number wider than the field shows its sign and first digits, not its last ones. The
// tolerance field (40 wide) takes "1", sixty blanks and "W" before its "0.01": its start, the
// "1", shows at its left and the rest of what shows is blank.
TEST_F(DesktopMainPanels, AFieldShowsTheStartOfATextWiderThanItself) {
  const fs::path actions = home_ / "actions.txt", places = home_ / "places.txt";
  std::ofstream(actions) << "click Form1 Capa_Start\n"
                         << "move Form1 0 0\n"
                         << "type Form1 Editk 1" << std::string(60, ' ') << "W\n"
                         << "screenshot " << (home_ / "field.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", actions, {{"RV_WIDGET_PLACES", places.string()}}), 0)
      << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  const auto where = read_places(places);
  ASSERT_TRUE(where.count("Form1 -") && where.count("Form1 Editk"));
  const Place window = where.at("Form1 -"), field = where.at("Form1 Editk");
  const int left = field.left - window.left + 3, top = field.top - window.top + 3;
  const int right = left + field.width - 6, bottom = top + field.height - 6;
  const Bitmap shot = picture("field.png");
  const int middle = (left + right) / 2;
  EXPECT_GT(count_if_in(shot, left, top, middle, bottom, dark), 0) << "the text's first character";
  EXPECT_EQ(count_if_in(shot, middle, top, right, bottom, dark), 0) << "blanks after it, not the text's end";
  keep_when_failed(home_ / "field.png", "rv-field-start.png");
}

}  // namespace main_panels
}  // namespace rv::desktop_test
