// A colour theme and a font size chosen by the user reach every window: after the theme is
// picked in the colour settings window, opened from the display menu, a named control of each
// window shows the theme's colour on the screen; after the font menu's size 14 the text of a
// control of each window that the font size governs is drawn larger than at the start's 10.
// One start of the program; the windows are moved apart (the ones not looked at stand right
// of the screen) so that each control is seen whole.
#include <fstream>
#include <map>
#include <sstream>

#include "desktop_support.h"
#include "selection/strip_palettes.h"

namespace rv::desktop_test {
namespace {

// Where windows stand while a picture is taken; a window not named stands off the screen.
using Layout = std::map<std::string, std::pair<int, int>>;
constexpr int kAway = 2100;  // right of the 2048 pixels of the screen

std::string move_lines(const Layout& layout, const std::vector<std::string>& windows) {
  std::string lines;
  for (const std::string& w : windows) {
    const auto at = layout.find(w);
    const auto [left, top] = at == layout.end() ? std::pair{kAway, 0} : at->second;
    lines += "move " + w + " " + std::to_string(left) + " " + std::to_string(top) + "\n";
  }
  return lines;
}

// The theme pictures: the main and script windows side by side, the colour settings and
// view windows under the main window, the strip, the post panel, the routine strip and the
// axis dialog under the script window; the capture window takes the routine strip's place in
// a second picture; the parameter window right of the main window in a third.
const Layout kThemeA = {{"Form1", {0, 0}},       {"Form2", {1000, 0}},   {"Form3", {0, 671}},
                        {"Form7", {580, 673}},   {"Form4", {1000, 613}}, {"Form11", {1000, 680}},
                        {"Form18", {1000, 747}}, {"Form5", {1650, 680}}};
const Layout kThemeA2 = {{"Form1", {0, 0}}, {"Form2", {1000, 0}}, {"Form8", {1000, 747}}};
const Layout kThemeB = {{"Form1", {0, 0}}, {"Form17", {1000, 624}}};
// The font pictures: the script and listing windows with the main window, then the help
// window with it.
const Layout kFontA = {{"Form1", {0, 0}}, {"Form2", {1000, 0}}, {"Form6", {0, 673}}};
const Layout kFontB = {{"Form1", {0, 0}}, {"HELP", {1000, 0}}};
const std::vector<std::string> kMoved = {"Form2", "Form3",  "Form4",  "Form5",  "Form6", "Form7",
                                         "Form8", "Form11", "Form17", "Form18", "HELP"};

class DesktopThemeFont : public DesktopTest {
 protected:
  // A deck of one hexahedron, 3 x 2 x 1, read through the read menu.
  fs::path write_block() {
    return write_lines(
        "block.inp", {"*NODE", "1, 0, 0, 0", "2, 3, 0, 0", "3, 3, 2, 0", "4, 0, 2, 0", "5, 0, 0, 1",
                      "6, 3, 0, 1", "7, 3, 2, 1", "8, 0, 2, 1", "*ELEMENT, TYPE=C3D8, ELSET=EALL",
                      "1, 1, 2, 3, 4, 5, 6, 7, 8"});
  }

  // The rectangle of a control ("-" for the window itself) in a picture taken with `layout`,
  // from its place inside its window as the desktop kept it.
  Place in_picture(const std::string& form, const std::string& name, const Layout& layout) const {
    const auto window = places_.find(form + " -"), control = places_.find(form + " " + name);
    EXPECT_TRUE(window != places_.end() && control != places_.end())
        << form << " " << name << " is not shown";
    if (window == places_.end() || control == places_.end()) return {};
    const auto [left, top] = layout.at(form);
    return {left + control->second.left - window->second.left,
            top + control->second.top - window->second.top, control->second.width,
            control->second.height};
  }

  std::map<std::string, Place> places_;
};

int count_colour(const Bitmap& picture, const Place& r, TColor colour) {
  int n = 0;
  for (int y = r.top; y < r.top + r.height; ++y)
    for (int x = r.left; x < r.left + r.width; ++x)
      n += (static_cast<TColor>(picture.Canvas.Pixels(x, y)) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1
                                                                                                : 0;
  return n;
}

// The height of the first line of text in `r`: its run of rows with dark pixels (a row blank
// between two inked ones counts with them), in the left half of the control (the place kept
// at the end is the one of the larger text) without its frame, 3 pixels wide at most; rows
// dark nearly all across are lines, not text.
int first_line_height(const Bitmap& picture, const Place& r) {
  constexpr int kFrame = 3;
  const int left = r.left + kFrame, right = r.left + r.width / 2;
  const auto inked = [&](int y) {
    int n = 0;
    for (int x = left; x < right; ++x) n += dark(picture.Canvas.Pixels(x, y)) ? 1 : 0;
    return n > 0 && n < (right - left) * 9 / 10;
  };
  int first = -1, last = -1;
  for (int y = r.top + kFrame; y < r.top + r.height - kFrame; ++y) {
    if (!inked(y)) continue;
    if (first >= 0 && y > last + 2) break;
    if (first < 0) first = y;
    last = y;
  }
  return first < 0 ? 0 : last - first + 1;
}

// Pixels of the red node numbers on the view.
int label_ink(const Bitmap& picture, const Place& r) {
  int n = 0;
  for (int y = r.top; y < r.top + r.height; ++y)
    for (int x = r.left; x < r.left + r.width; ++x) {
      const TColor c = picture.Canvas.Pixels(x, y);
      n += (c & 0xFF) > 150 && ((c >> 8) & 0xFF) < 90 && ((c >> 16) & 0xFF) < 90 ? 1 : 0;
    }
  return n;
}

TEST_F(DesktopThemeFont, AThemeAndAFontSizeReachAControlOfEveryWindow) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  const fs::path block = write_block();
  const auto shot = [&](const std::string& name) {
    return "snapshot " + (home_ / name).string() + "\n";
  };
  std::ofstream(home_ / "actions.txt")
      // Every window of the colour table open, the axis dialog's Set button pressed (its
      // pressed colour is the theme's); theme 14 "レッド" picked in the colour settings window.
      << "click Form1 Capa_Start\nclick Form1 macro_h\nclick Form1 color_p\nclick Form1 gcopy\n"
      << "show Form11\nshow Form17\nshow Form18\nshow HELP\nshow Form5\nclick Form5 Panel5\n"
      << "move Form1 0 0\n"
      << move_lines(kThemeA, kMoved) << shot("before.png") << "choose Form3 color_ListBox 14\n"
      << shot("theme_a.png") << move_lines(kThemeA2, kMoved) << shot("theme_a2.png")
      << move_lines(kThemeB, kMoved)
      << shot("theme_b.png")
      // A model read, its node numbers shown, a line in the script editor and the listing
      // window: text at size 10, then at 14 from the main window's font menu.
      << move_lines(kFontA, kMoved) << "file " << block.string() << "\nclick Form1 Read_ABAQ\n"
      << "click Form4 v_bangou\ntype Form2 memo_macro node,1,0,0,0\nclick Form1 jyouhou_h\n"
      << move_lines(kFontA, kMoved) << shot("font_a10.png") << move_lines(kFontB, kMoved)
      << shot("font_b10.png") << "click Form1 fsize_14\n"
      << shot("font_b14.png")
      // The read closed the post panel and the capture window, which belong to the model before
      // it: shown again, so that the places kept at the end hold them too.
      << "show Form11\nshow Form8\n" << move_lines(kFontA, kMoved) << "screenshot "
      << (home_ / "font_a14.png").string() << "\n";
  const fs::path places = home_ / "places.txt";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt",
                        {{"RV_WIDGET_PLACES", places.string()}}),
            0)
      << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");
  places_ = read_places(places);
  ASSERT_EQ(places_["Form1 -"].left, 0);
  ASSERT_EQ(places_["Form1 -"].top, 0);  // the pictures' origin

  // Theme 14: items 5 (selection panel), 6 (post panel) and 12 (tool bars) of the colour set,
  // and the theme's palettes. (The help window's shown buttons take item 11, which no theme
  // changes, and its link button the strip's colour as it stood before the strip is repainted
  // later in the same pass; its theme panels show with the view-step controls only.)
  const TColor item5 = rv::platform::rgb(255, 230, 220), item6 = rv::platform::rgb(205, 195, 195);
  const TColor item12 = rv::platform::rgb(170, 0, 0);
  const Bitmap before = picture("before.png"), theme_a = picture("theme_a.png");
  const Bitmap theme_a2 = picture("theme_a2.png"), theme_b = picture("theme_b.png");
  struct Check {
    const char *form, *control;
    TColor colour;
    const Bitmap* shown;
    const Layout* layout;
  };
  const Check checks[] = {
      {"Form1", "ToolBar1", item12, &theme_a, &kThemeA},
      {"Form2", "shori_kekka_P", item5, &theme_a, &kThemeA},
      {"Form3", "p_pa1", item5, &theme_a, &kThemeA},
      {"Form4", "Panel1", item12, &theme_a, &kThemeA},
      {"Form5", "Panel5", TForm4::RColor_P3(14), &theme_a, &kThemeA},
      {"Form7", "-", item5, &theme_a, &kThemeA},
      {"Form11", "Bpanel1", item5, &theme_a, &kThemeA},
      {"Form18", "-", item6, &theme_a, &kThemeA},
      {"Form8", "-", item5, &theme_a2, &kThemeA2},
  };
  for (const Check& c : checks) {
    const Place r = in_picture(c.form, c.control, *c.layout);
    const int area = r.width * r.height;
    EXPECT_GT(count_colour(*c.shown, r, c.colour), std::max(area / 20, 100))
        << c.form << " " << c.control;
    if (c.layout == &kThemeA) {
      EXPECT_LT(count_colour(before, r, c.colour), area / 20) << c.form << " " << c.control;
    }
  }
  // The parameter window stands alone right of the main window and below the help window;
  // its value fields (Edit14 and the two beside it) take the theme's palette.
  const Place parameters{1000, 624, 2048 - 1000, 1024 - 624};
  EXPECT_GT(count_colour(theme_b, parameters, TForm4::RColor_P4(14, 0.6)), 1000) << "Form17 Edit14";

  // The font size: taller lines in the script editor, the listing and the help window's topic
  // list; more ink in the view's node numbers. (The parameter window's grids keep size
  // 9; only its item tabs follow, up to 11.)
  const Bitmap a10 = picture("font_a10.png"), a14 = picture("font_a14.png");
  const Bitmap b10 = picture("font_b10.png"), b14 = picture("font_b14.png");
  struct Text {
    const char *form, *control;
    const Bitmap *small, *large;
    const Layout* layout;
  };
  const Text texts[] = {
      {"Form2", "memo_macro", &a10, &a14, &kFontA},
      {"Form6", "ListBox_NXYZ", &a10, &a14, &kFontA},
      {"HELP", "ListBox1", &b10, &b14, &kFontB},
  };
  for (const Text& t : texts) {
    const Place r = in_picture(t.form, t.control, *t.layout);
    const int small = first_line_height(*t.small, r), large = first_line_height(*t.large, r);
    EXPECT_GT(small, 0) << t.form << " " << t.control << " shows text";
    EXPECT_GT(large, small) << t.form << " " << t.control;
  }
  const Place view{0, 90, 880, 380};
  const int labels10 = label_ink(a10, view), labels14 = label_ink(a14, view);
  EXPECT_GT(labels10, 20) << "the node numbers are drawn";
  EXPECT_GT(labels14, labels10 * 5 / 4) << "the main window's canvas font";

  for (const char* name : {"before.png", "theme_a.png", "theme_a2.png", "theme_b.png",
                           "font_a10.png", "font_a14.png", "font_b10.png", "font_b14.png"})
    keep_when_failed(home_ / name, std::string("rv-desktop-theme-font-") + name);
}

// A theme picked while the node picture is on the view (the colour settings window open, a model
// read, its node numbers shown, the global axes on) changes colours only: the item selected in
// the colour window at the start is the selection panel's, whose colour is not in the view, so
// the view keeps its node numbers and axes.
TEST_F(DesktopThemeFont, AThemePickedOverTheNodePictureKeepsTheNodesAndTheAxes) {
  ASSERT_EQ(run_program("", ""), 0) << read_text(home_ / "errors.txt");
  const fs::path block = write_block();
  const Layout main_only = {{"Form1", {0, 0}}};
  std::ofstream(home_ / "actions.txt")
      << "click Form1 Capa_Start\nclick Form1 color_p\nmove Form1 0 0\nfile " << block.string()
      << "\nclick Form1 Read_ABAQ\nclick Form4 v_bangou\n"
      << move_lines(main_only, kMoved) << "snapshot " << (home_ / "nodes.png").string() << "\n"
      << "choose Form3 color_ListBox 14\n"
      << move_lines(main_only, kMoved) << "screenshot " << (home_ / "themed.png").string() << "\n";
  ASSERT_EQ(run_program(display_->name(), "", home_ / "actions.txt"), 0)
      << read_text(home_ / "errors.txt");
  EXPECT_EQ(read_text(home_ / "errors.txt"), "");

  const Bitmap nodes = picture("nodes.png"), themed = picture("themed.png");
  // The view below the main window's bars, left of its side panels.
  const Place view{40, 100, 840, 370};
  const auto y_axis = [](TColor c) {  // the dark green of the global Y axis
    return (c & 0xFF) < 60 && ((c >> 8) & 0xFF) > 100 && ((c >> 16) & 0xFF) < 60;
  };
  const auto axis_ink = [&](const Bitmap& p) {
    return count_if_in(p, view.left, view.top, view.left + view.width, view.top + view.height,
                       y_axis);
  };
  ASSERT_GT(label_ink(nodes, view), 20) << "the node numbers are drawn";
  ASSERT_GT(axis_ink(nodes), 50) << "the global axes are drawn";
  EXPECT_GT(label_ink(themed, view), 20) << "the node numbers stay after the theme pick";
  EXPECT_GT(axis_ink(themed), 50) << "the global axes stay after the theme pick";
  EXPECT_LT(
      differing(nodes, themed, view.left, view.top, view.left + view.width, view.top + view.height),
      50)
      << "the view is not redrawn otherwise";

  for (const char* name : {"nodes.png", "themed.png"})
    keep_when_failed(home_ / name, std::string("rv-desktop-theme-nodes-") + name);
}

}  // namespace
}  // namespace rv::desktop_test
