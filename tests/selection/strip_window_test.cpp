// The selection strip's window: the controls a column offers for its criterion, the
// criterion lists, the enabled state, the layout (column count, hover widening, docking) and
// the button palettes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/encoding.h"
#include "selection/selection_strip.h"
#include "selection/selection_test_support.h"
#include "selection/strip_column_model.h"
#include "selection/strip_criteria.h"
#include "selection/strip_layout.h"
#include "selection/strip_palettes.h"
#include "shell/colour_set.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"
#include "view/range_box.h"
#include "view/strip_columns.h"
#include "view/view_window.h"

namespace rv {
namespace {

using TForm4::strip_column;

// Sets up a small model with both the strip and the view window shown, since the tests read the
// Visible state of strip controls and the place of the docked view window. Texts are Japanese
// unless a test switches ui_english.
class StripWindow : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    ui_english = 0;
    node_line(4);
    lines({"elem,1,2,3,4"});
    TForm4::Form.Show();
    TForm7::Form.Show();
  }
  // Language, set count and screen size are globals that tests here change; left as they were,
  // they would alter the lists and column limits of later tests.
  void TearDown() override {
    ui_english = 0;
    set_count = 0;
    platform::set_screen_size({});
    SelectionTest::TearDown();
  }
  // Sums up a column as six characters, a letter for a visible control and a dash for a hidden
  // one: "LUSM-V" has lower, upper, step, mode and value lists but no set list. Only value_min is
  // read for the V.
  static std::string offered(int k) {
    const TForm4::StripColumn c = strip_column(k);
    std::string t;
    t += c.lower.Visible ? "L" : "-";
    t += c.upper.Visible ? "U" : "-";
    t += c.step.Visible ? "S" : "-";
    t += c.mode.Visible ? "M" : "-";
    t += c.sets.Visible ? "N" : "-";
    t += c.value_min.Visible ? "V" : "-";
    return t;
  }
};

TEST_F(StripWindow, AColumnOffersTheControlsItsCriterionTakes) {
  struct Case {
    const char* criterion;
    const char* controls;
  } cases[] = {
      {"座標で選択　X", "LU-M--"},
      {"座標で選択　X-2", "LUSM--"},
      {"X coordinate-2", "LU-M--"},
      {"節点番号で選択", "LUSM--"},
      {"Node Number", "LUSM--"},
      {"材料番号で選択", "LUSM-V"},
      {"シェルを選択", "---M--"},
      {"Hex", "---M--"},
      {"Reversed solid", "---M--"},
      {"スクリプト実行後", "------"},
      {"全ての節点要素を選択", "------"},
      {"Select ALL", "------"},
      {"要素角度　長さ", "LU-M--"},
  };
  for (const Case& c : cases) {
    strip_column(2).criterion.Text = c.criterion;
    ASSERT_TRUE(strip_column(2).criterion.Change());
    EXPECT_EQ(offered(2), c.controls) << c.criterion;
  }
}

// Change may rewrite the criterion text itself, so the controls have to match the text it leaves.
// The same entry is chosen twice, first with no set and then with one, and only the second time
// does it stay.
TEST_F(StripWindow, TheNamedSetEntryOffersTheSetListOnlyWhenSetsExist) {
  TForm4::combo_set_nen(2);
  platform::ComboBox& crit = strip_column(3).criterion;
  crit.Text = "節点・要素セット";
  crit.Change();
  EXPECT_EQ(crit.Text, "全ての節点要素を選択") << "no set: the select-all entry";
  EXPECT_EQ(offered(3), "------");
  set_count = 1;
  crit.Text = "節点・要素セット";
  crit.Change();
  EXPECT_EQ(offered(3), "---MN-");
  // A node set picked there hides the element buttons, an element set the node buttons.
  const TForm4::StripColumn c = strip_column(3);
  // The font colour of the set list tells but_set which kind of set is picked: blue for nodes, red
  // for elements. Here blue leaves the node button visible and hides the element one.
  c.sets.Font.Color = platform::clBlue;
  TForm4::but_set(3);
  EXPECT_TRUE(c.node_blue.Visible);
  EXPECT_FALSE(c.elem_blue.Visible);
  c.sets.Font.Color = platform::clRed;
  TForm4::but_set(3);
  EXPECT_FALSE(c.node_red.Visible);
  EXPECT_TRUE(c.elem_red.Visible);
}

// An entry that is not offered is replaced by the placeholder " *" instead of being removed, so
// later entries keep their positions: position 21 is a placeholder in list 2 but the triangles
// entry in list 1. The raw lists hold Japanese as cp932 and are converted before comparing; the
// placeholder and the English entries are plain ASCII and need no conversion.
TEST_F(StripWindow, CriterionListsInBothLanguagesAndTheirNormalisation) {
  using TForm4::criterion_list;
  const std::string sep = " *";
  EXPECT_EQ(criterion_list(2)[0], sep);
  EXPECT_EQ(criterion_list(2)[21], sep) << "triangles are not offered at creation";
  EXPECT_EQ(platform::cp932_to_utf8(criterion_list(1)[21]), "シェルを選択_三角のみ");
  for (int p : {19, 20, 21}) EXPECT_EQ(criterion_list(3)[static_cast<std::size_t>(p)], sep) << p;
  set_count = 2;
  EXPECT_EQ(platform::cp932_to_utf8(criterion_list(2)[0]), "節点・要素セット");
  ui_english = 1;
  EXPECT_EQ(criterion_list(3)[0], "Node_Elem_Set");
  EXPECT_EQ(criterion_list(3)[21], "Penta") << "the English list holds every entry";
  ui_english = 0;

  TForm4::combo_set_nen(2);
  EXPECT_EQ(strip_column(6).criterion.Items.size(), 39u);
  EXPECT_EQ(strip_column(6).mode.Items[4], "除外");
  // combo_set_mac rewrites texts already standing in the columns: the after-script entry loses its
  // "-2", and with face_p hidden the surface entry falls back to the plain coordinate entry of the
  // same axis.
  strip_column(2).criterion.Text = "スクリプト実行後-2";
  strip_column(3).criterion.Text = "座標で表面選択　Y";
  TForm1::face_p.Visible = false;
  TForm4::combo_set_mac();
  EXPECT_EQ(strip_column(2).criterion.Text, "スクリプト実行後");
  EXPECT_EQ(strip_column(3).criterion.Text, "座標で選択　Y");
  strip_column(4).criterion.Text = "要素番号で選択してから";
  TForm4::form4_cut_elem();
  EXPECT_EQ(strip_column(4).criterion.Text, "要素番号で選択");
}

// Edit20 holds the normal column width and Edit21 the width of the column under the mouse. With
// 152 and 200 the second column grows by 200 - 152 = 48 and the third moves right by the same 48;
// with equal widths nothing moves.
TEST_F(StripWindow, TheHoverLayoutWidensTheColumnUnderTheMouse) {
  TForm4::Panel_set(3);
  TForm1::Edit20.Text = TForm1::Edit21.Text = "152";
  TForm4::Panel_set_t(1);
  const int left3 = strip_column(3).criterion.Left;
  const int width2 = strip_column(2).criterion.Width;
  TForm4::Panel_set_t(2);
  EXPECT_EQ(strip_column(2).criterion.Width, width2) << "equal widths: nothing changes";
  EXPECT_EQ(strip_column(3).criterion.Left, left3);
  EXPECT_EQ(strip_column(2).node_blue.Width, 32);
  TForm1::Edit21.Text = "200";
  TForm4::Panel_set_t(2);
  EXPECT_EQ(strip_column(2).criterion.Width, width2 + 48);
  EXPECT_EQ(strip_column(3).criterion.Left, left3 + 48);
  TForm1::Edit20.Text = TForm1::Edit21.Text = "120";
  strip_column(4).criterion.Text = "節点番号で選択";
  TForm4::Panel_set_t(4);
  EXPECT_EQ(strip_column(4).node_blue.Width, 24);
  EXPECT_EQ(strip_column(4).step.Width, 12);
}

// The step edit of a column is as wide as its present criterion asks, however often the
// layout runs and whichever column's criterion changed in between.
TEST_F(StripWindow, TheStepEditFollowsEachChangeOfItsColumnsCriterion) {
  struct Turn {
    int column;
    const char* criterion;
    int step_width;  // at the design width 152: 20 with a step, 10 without
  };
  // Column 4 goes from wide to narrow and back, with turns of column 5 in between, so a step width
  // remembered from an earlier criterion or from the other column would give a wrong number.
  const Turn kTurns[] = {
      {4, "節点番号で選択", 20}, {4, "スクリプト実行後", 10}, {4, "節点番号で選択", 20},
      {5, "Real", 20},           {4, "座標で選択　Y", 10},    {5, "座標で選択　Y", 10},
      {4, "材料番号で選択", 20}, {5, "node No.", 20},         {4, "全ての節点要素を選択", 10},
  };
  TForm4::Panel_set(6);
  TForm1::Edit20.Text = TForm1::Edit21.Text = "152";
  for (const Turn& t : kTurns) {
    strip_column(t.column).criterion.Text = t.criterion;
    // Lays out twice, once with column 1 widened and once with the changed column. Both widths are
    // 152, so neither choice may affect the step edit.
    for (int widened : {1, t.column}) {
      TForm4::Panel_set_t(widened);
      EXPECT_EQ(strip_column(t.column).step.Width, t.step_width) << t.criterion << " widened " << widened;
    }
  }
}

// A criterion chosen in a column lays the strip out for the criterion the column ends with
// (a named-set entry without sets becomes select-all), that column widened: the layout is the
// one the mouse over that column gives.
TEST_F(StripWindow, AChosenCriterionLaysTheStripOutForTheCriterionItEndsWith) {
  struct Case {
    int column;
    const char* criterion;
  };
  const Case kCases[] = {
      {2, "節点番号で選択"},   {2, "座標で選択　X"},       {3, "節点・要素セット"}, {3, "Node_Elem_Set"},
      {4, "Real"},             {4, "シェルを選択"},         {5, "全ての節点要素を選択"}, {6, "node No."},
      {1, "座標で選択　X-2"},
  };
  // Flattens the layout into one list of numbers: the end marker's Left and the form width, then
  // Left and Width of ten controls per column, which makes 2 + 6 * 20 = 122 for six columns.
  const auto layout = [] {
    std::vector<int> at{TForm4::e_sunpou.Left, TForm4::Form.Width};
    for (int k = 1; k <= TForm4::kStripColumns; ++k) {
      const TForm4::StripColumn c = strip_column(k);
      // The casts give the braced list a single element type; the controls have different widget
      // classes, and the type could not be deduced from mixed pointers.
      for (const platform::Widget* w : {static_cast<const platform::Widget*>(&c.criterion),
                                        static_cast<const platform::Widget*>(&c.buttons),
                                        static_cast<const platform::Widget*>(&c.lower),
                                        static_cast<const platform::Widget*>(&c.upper),
                                        static_cast<const platform::Widget*>(&c.step),
                                        static_cast<const platform::Widget*>(&c.mode),
                                        static_cast<const platform::Widget*>(&c.sets),
                                        static_cast<const platform::Widget*>(&c.node_red),
                                        static_cast<const platform::Widget*>(&c.elem_blue),
                                        static_cast<const platform::Widget*>(&c.order_label)}) {
        at.push_back(w->Left);
        at.push_back(w->Width);
      }
    }
    return at;
  };
  TForm4::Panel_set(6);
  // The two widths must differ here, or the layout would look the same whichever column was
  // widened.
  TForm1::Edit20.Text = "152";
  TForm1::Edit21.Text = "200";
  for (const Case& c : kCases) {
    platform::ComboBox& crit = strip_column(c.column).criterion;
    crit.Text = c.criterion;
    ASSERT_TRUE(crit.Change());
    // Taken before Panel_set_t runs again on the same widgets; that second layout must then change
    // nothing.
    const std::vector<int> chosen = layout();
    TForm4::Panel_set_t(c.column);
    EXPECT_EQ(chosen, layout()) << c.criterion << " in column " << c.column << " (ends as " << crit.Text << ")";
  }
}

// The strip a model read shows is the one that choosing each column's criterion again, from
// the last column to the first, gives: every control where and as wide as that leaves it,
// with the same lists, texts and visibility, whatever column was widened before.
TEST_F(StripWindow, TheFirstShowingIsTheStripOfEachCriterionChosenAgain) {
  struct Case {
    const char* criteria[TForm4::kStripColumns];
    int columns, widened;
  };
  const Case kCases[] = {
      {{"節点番号で選択", "座標で選択　X", "材料番号で選択", "Real", "シェルを選択", "node No."}, 6, 4},
      {{"要素タイプで選択", "要素属性で選択", "座標で選択　X-2", "節点・要素セット", "Node_Elem_Set", "Hex"}, 6, 6},
      {{"材料番号で選択", "要素番号で選択", "全ての節点要素を選択", "Real", "Elem. No.", "座標で選択　Y"}, 3, 2},
  };
  // Covers every widget on the form, with name, place, visibility, text and list items in one
  // string each, so a mismatch names the control that differs. The form width closes the list.
  const auto strip = [] {
    std::vector<std::string> state;
    for (const platform::Widget* w : TForm4::Form.widgets()) {
      std::string items;
      for (const std::string& item : w->Items) items += item + "|";
      state.push_back(w->name() + " " + std::to_string(w->Left) + " " + std::to_string(w->Width) + " " +
                      std::to_string(w->Visible) + " " + w->Text + " " + items);
    }
    state.push_back("strip " + std::to_string(TForm4::Form.Width));
    return state;
  };
  TForm1::Edit20.Text = "152";
  TForm1::Edit21.Text = "200";
  for (const Case& c : kCases) {
    TForm4::Panel_set(c.columns);
    // Sets the texts without calling Change, so the columns are not yet adapted to their criteria
    // and First_show has that work to do.
    for (int k = 1; k <= TForm4::kStripColumns; ++k) strip_column(k).criterion.Text = c.criteria[k - 1];
    TForm4::Panel_set_t(c.widened);
    TForm4::First_show();
    const std::vector<std::string> shown = strip();
    // Runs on the widgets First_show has just arranged, hence the snapshot before it. Counting
    // down makes column 1 the last one chosen.
    for (int k = TForm4::kStripColumns; k >= 1; --k) TForm4::Change_combo_f(k);
    EXPECT_EQ(shown, strip()) << c.criteria[0] << ", " << c.columns << " columns, column " << c.widened << " widened";
  }
}

// The requested count is limited at both ends: asking for 1 gives two columns, and asking for 6
// gives five on a screen 1280 wide and four on one 1024 wide.
TEST_F(StripWindow, TheColumnCountAndTheScreen) {
  TForm4::Panel_set(1);
  EXPECT_TRUE(TForm1::Pane_2.Checked);
  EXPECT_FALSE(TForm1::Pane_1.Checked);
  EXPECT_TRUE(strip_column(2).buttons.Visible);
  EXPECT_FALSE(strip_column(3).buttons.Visible);
  platform::set_screen_size({1280, 1024});
  TForm4::Panel_set(6);
  EXPECT_EQ(TForm1::panel_set_num(), 5);
  platform::set_screen_size({1024, 768});
  TForm4::Panel_set(6);
  EXPECT_EQ(TForm1::panel_set_num(), 4);
  platform::set_screen_size({});
  TForm4::Panel_set(3);
  // Set while only three columns are shown, so column 4 gets its lower edit only if adding the
  // column also adapts it to this text.
  strip_column(4).criterion.Text = "座標で選択　Z";
  TForm1::Panel_UPClick();
  EXPECT_EQ(TForm1::panel_set_num(), 4);
  EXPECT_TRUE(strip_column(4).lower.Visible) << "the new column is adapted";
  TForm1::Panel_DNClick();
  EXPECT_EQ(TForm1::panel_set_num(), 3);
  EXPECT_FALSE(strip_column(4).lower.Visible);
  EXPECT_FALSE(strip_column(4).criterion.Visible);
  EXPECT_EQ(TForm4::Form.Width, TForm4::e_sunpou.Left + 1) << "the width ends after the last column";
}

// The view window's right edge meets the strip's left edge: with the strip at 500 its Left is 500
// minus its own width. With the strip at 0 that would be far off screen, so Left stops at -8.
TEST_F(StripWindow, TheViewWindowDocksAtTheStripsLeftAndStaysOnScreen) {
  TForm4::Form.Left = 500;
  TForm4::Form.Top = 40;
  TForm4::FormMouseMove(0);
  EXPECT_EQ(TForm7::Form.Left, 500 - TForm7::Form.Width);
  EXPECT_EQ(TForm7::Form.Top, 40);
  TForm4::Form.Left = 0;
  TForm4::FormMouseMove(0);
  EXPECT_EQ(TForm7::Form.Left, -8);
  // Showing the strip docks the view window too.
  TForm4::Form.Hide();
  TForm4::Form.Left = 600;
  TForm4::Form.Show();
  EXPECT_EQ(TForm7::Form.Left, 600 - TForm7::Form.Width);
  // A mouse move over the strip's own surface docks as well.
  TForm7::Form.Left = 5;
  ASSERT_TRUE(TForm4::Form.OnMouseMove);
  TForm4::Form.OnMouseMove(TForm4::Form, {}, 31, 60);
  EXPECT_EQ(TForm7::Form.Left, 600 - TForm7::Form.Width);
}

// Form4_True reaches beyond the strip: it also switches the main window's kakudai_combo and
// recolours the labels there, grey when disabled and black when enabled.
TEST_F(StripWindow, DisablingAndEnablingTheStrip) {
  TForm4::Form4_True(false);
  EXPECT_FALSE(strip_column(1).node_blue.Click()) << "a disabled button cannot be pressed";
  EXPECT_FALSE(TForm1::kakudai_combo.Enabled);
  EXPECT_EQ(TForm1::Kakudai_label.Font.Color, platform::clGray);
  TForm4::Form4_True(true);
  EXPECT_TRUE(strip_column(1).node_blue.Enabled);
  EXPECT_TRUE(TForm1::kakudai_combo.Enabled);
  EXPECT_EQ(TForm1::Kakudai_label.Font.Color, platform::clBlack);
  EXPECT_EQ(TForm1::Idou_label.Font.Color, platform::clBlack);
}

// Each palette function has its own table and index. RColor_P4 takes a second argument as well:
// with 8 there, indices 3 and 8 give different colours. RColor_P3 still returns a colour for index
// 99, the same one RColor_P gives for 0.
TEST_F(StripWindow, ButtonPalettes) {
  EXPECT_EQ(TForm4::RColor_P4(3, 8), platform::rgb(240, 240, 240));
  EXPECT_EQ(TForm4::RColor_P4(8, 8), platform::rgb(208, 253, 253));
  EXPECT_EQ(TForm4::RColor_P4(0, 1), platform::rgb(40, 40, 40));
  EXPECT_EQ(TForm4::RColor_P(0), platform::rgb(0, 70, 0));
  EXPECT_EQ(TForm4::RColor_P2(13), platform::rgb(100, 0, 0));
  EXPECT_EQ(TForm4::RColor_P3(99), platform::rgb(0, 70, 0));
}

// A double click on a column's lower edit copies its values into the shared input box, puts the
// column number in the caption and colours the edit. edit_box_set_to takes the values back, and
// the caller names the column.
TEST_F(StripWindow, ValuePickUpIntoTheInputBoxAndBack) {
  TForm1::set_min_max_f4.ItemIndex = 0;  // the box stands at the right
  const TForm4::StripColumn c = strip_column(6);
  c.lower.Text = "3";
  c.upper.Text = "9";
  c.step.Text = "2";
  ASSERT_TRUE(c.lower.DblClick());
  EXPECT_TRUE(TForm1::Edit_box.Visible);
  EXPECT_EQ(TForm1::Edit_box.Caption, "6");
  EXPECT_EQ(TForm1::Edit_min_D.Text, "3");
  EXPECT_EQ(c.lower.Color, TForm4::selected_color[1]);
  // ui_color_rgb keeps three numbers per colour, the first colour starting at index 1. Colour 14
  // therefore has offset 3 * 13 = 39 and its parts at 40, 41 and 42.
  const int item = 3 * (14 - 1);
  EXPECT_EQ(TForm4::selected_color[1],
            TForm1::RColor(ui_color_rgb[item + 1], ui_color_rgb[item + 2], ui_color_rgb[item + 3]))
      << "column 6 takes the start-panel colour";
  TForm1::Edit_min_D.Text = "4";
  // The step is copied back only while its edit in the box is visible, so the 7 written here must
  // not replace the column's 2.
  TForm1::Edit_mid_d.Visible = false;
  TForm1::Edit_mid_d.Text = "7";
  TForm4::edit_box_set_to(6);
  EXPECT_EQ(c.lower.Text, "4");
  EXPECT_EQ(c.step.Text, "2") << "a hidden step edit leaves the step";
}

}  // namespace
}  // namespace rv
