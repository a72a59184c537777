// The parameter window shows the table, keeps its grids and editors on one cell and mirrors
// its editors with the main window's; the drawing command; the legend on the view; the
// picture of a result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decks/decks_test_support.h"
#include "import/import_entry.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/run_entry.h"
#include "interpreter/script_parameters.h"
#include "params/param_draw_command.h"
#include "params/param_events.h"
#include "view/colour_settings_window.h"
#include "params/param_legend.h"
#include "params/param_panel.h"
#include "params/param_picture_window.h"
#include "params/param_study_state.h"
#include "params/repeat_counts.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/image_io.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "script_window/script_window.h"
#include "view/main_window.h"
#include "view/view_state.h"
#include "window_layout.h"

namespace rv {
namespace {

class ParamWindowTest : public DecksTest {
 protected:
  void SetUp() override {
    DecksTest::SetUp();
    platform::clear_dialog_queue();
    params::wire_parameter_window();
  }
  void start(const std::vector<std::string>& script) {
    prepare_run(script);
    TForm2::Macro_jikkou_0();
    ASSERT_FALSE(scr_error_stop) << last_message();
  }
  static std::string cell(const platform::Widget& g, int c, int r) { return TForm17::cell_text(g, c, r); }
};

const std::vector<std::string> kTable = {"a==2.5", "b==10", "c==1", "d==2", "ee==3", "f==5", "g==6", "h==7", "hh==8", "nd==4",
                                         "change_para,\"K\",a,b", "change_para,\"Wide\",c,d,ee,f,g,h,hh,nd",
                                         "change_para,\"version\"", "end"};

TEST_F(ParamWindowTest, TheGridsShowTheTable) {
  start(kTable);
  TForm17::h_set();
  EXPECT_EQ(cell(TForm17::StringGrid1, 0, 0), "K");
  EXPECT_EQ(cell(TForm17::StringGrid2, 0, 0), "2.5");
  EXPECT_EQ(cell(TForm17::StringGrid2, 1, 0), "10");
  EXPECT_EQ(cell(TForm17::StringGrid2, 7, 1), "4");
  EXPECT_EQ(TForm17::StringGrid2.ColCount, 8);
  EXPECT_EQ(cell(TForm17::StringGrid2, 0, 2), "*Soft");
  EXPECT_EQ(cell(TForm17::StringGrid2, 3, 2), "*Script");
  EXPECT_EQ(TForm17::StringGrid1.RowCount, 3);
  // (8 + 1) x ... : eight columns of width 40 plus the grid's frame.
  EXPECT_EQ(TForm17::StringGrid2.Width, (40 + 1) * 8 + 4);
  EXPECT_EQ(TForm17::StringGrid1.Height, 4 * 15 + 15);
  // A repeat setting in the end-value mode shows "M" and widens the count column.
  param_repeat[1][1][2] = {5.1, 30, 1};
  TForm17::h_set();
  EXPECT_EQ(cell(TForm17::StringGrid3, 1, 0), "5M");
  EXPECT_EQ(TForm17::StringGrid3.DefaultColWidth, 20);
  TForm17::ComboBox2.ItemIndex = 1;
  TForm17::h_set();
  EXPECT_EQ(cell(TForm17::StringGrid3, 1, 0), "");
}

// A column width in the settings wider than any screen (a damaged file) lays the grids out at
// the widest control a window system shows, instead of overflowing the layout's sums.
TEST_F(ParamWindowTest, AColumnWidthWiderThanAnyScreenIsLaidOutAtTheWidestControl) {
  start(kTable);
  TForm1::Edit39.Text = "455255170";
  TForm17::h_set();
  EXPECT_EQ(TForm17::StringGrid2.DefaultColWidth, 32767);
  EXPECT_EQ(TForm17::StringGrid2.Width, (32767 + 1) * 8 + 4);
  EXPECT_EQ(TForm1::Edit39.Text, "455255170");  // the setting itself is kept
}

// A pick in one grid moves the others, the editors' highlight and the strip; an edit in the
// parameter window's editor shows in the main window's and back.
TEST_F(ParamWindowTest, APickAndAnEditShowInTheMirrors) {
  start(kTable);
  TForm17::Form.Show();
  TForm5::kihon_set_0();
  param_repeat[1][1][2] = {5.1, 30, 1};
  TForm17::h_set();
  TForm17::StringGrid4.Col = 1;
  TForm17::StringGrid4.Row = 0;
  TForm17::grid_pick(4);
  for (platform::StringGrid* g : TForm17::value_grids()) {
    EXPECT_EQ(g->Col, 1) << g->name();
    EXPECT_EQ(g->Row, 0) << g->name();
  }
  EXPECT_EQ(TForm17::Edit2.Color, TForm3::p_box.Color);

  TForm1::Combo_set2(1);
  TForm17::Edit1.Text = "7";
  TForm17::Edit1.Change();
  EXPECT_EQ(TForm1::Edit1.Text, "7");
  TForm1::Edit2.Text = "12";
  TForm1::Edit2.Change();
  EXPECT_EQ(TForm17::Edit2.Text, "12");
}

TEST_F(ParamWindowTest, NotesSplitAtTheLastSeparator) {
  EXPECT_EQ(TForm17::henkan_set_ne(2, "A---B"), "B");
  EXPECT_EQ(TForm1::para_Panel.Caption, "A");
  EXPECT_EQ(TForm17::henkan_set_ne(2, "A---"), "A---");
  EXPECT_EQ(TForm1::para_Panel.Caption, "");
  EXPECT_EQ(TForm17::henkan_set_ne(1, "A---B---C"), "A---B");
}

TEST_F(ParamWindowTest, DrawingCommand) {
  bool coordinate = false;
  struct Case {
    std::string items;
    double code;
  };
  for (const Case& c : std::vector<Case>{{"x-y", 12}, {"x-x", 11}, {"elem-real", 64}, {"node1", 8}, {"x-y-z", 123}, {"abc", 0}})
    EXPECT_DOUBLE_EQ(params::draw_item_code(c.items, coordinate), c.code) << c.items;
  start({"haba==20", "change_para,\"W\",haba", "draw_para,haba,\"幅\",x-y,0,100,0,10", "end"});
  EXPECT_DOUBLE_EQ(param_draw_setting[1][1][0], 12);
  EXPECT_DOUBLE_EQ(param_draw_setting[1][1][2], 100);
  EXPECT_DOUBLE_EQ(param_draw_setting[1][1][4], 10);
  EXPECT_DOUBLE_EQ(param_draw_setting[1][1][5], -123456789);
  EXPECT_EQ(param_draw_text[1][1], platform::sjis("幅"));
  // A name that is not in the table stops the run.
  prepare_run({"haba==20", "change_para,\"W\",haba", "draw_para,other,\"x\",x,0,1", "end"});
  TForm2::Macro_jikkou_0();
  EXPECT_TRUE(scr_error_stop);
}

TEST_F(ParamWindowTest, LegendLinesAndBox) {
  start({"p==2.5", "q==10", "change_para,\"K\",p,q", "change_para,\"Empty\"", "change_para,\"version\"", "end"});
  ui_english = 0;
  TForm1::Form.Font.Size = 10;
  TForm1::BakBMP.SetSize(800, 600);
  view_param_box = {5, 40, 100, 200, 0, 0};
  TForm1::Para_out_x();
  EXPECT_EQ(view_param_box[3], 3 * 16 + 15);
  // A click 3 pixels below the second line's centre picks the second key.
  TForm1::Para_click(20, 40 + 2 * 16 + 3);
  EXPECT_EQ(TForm1::para_combo.ItemIndex, 2);
}

// Panel26 from a hidden window: window only, then with the main window's panel, then window
// only again; the menu entry "hidden" closes the window.
TEST_F(ParamWindowTest, TheDisplayPanelAlternatesTheWindowModes) {
  start(kTable);
  TForm1::BitBtn_hida.Show();
  TForm17::Form.Hide();
  TForm1::para_nashi.Checked = true;
  struct Step {
    bool with_main, only;
  };
  int n = 0;
  for (const Step& s : {Step{false, true}, Step{true, false}, Step{false, true}}) {
    SCOPED_TRACE(n++);
    TForm1::Panel26Click();
    EXPECT_TRUE(TForm17::Form.Visible);
    EXPECT_EQ(TForm1::para_tomo.Checked, s.with_main);
    EXPECT_EQ(TForm1::para_nomi.Checked, s.only);
    EXPECT_FALSE(TForm1::para_nashi.Checked);
    EXPECT_EQ(TForm1::Panel26.BevelOuter, platform::Bevel::Lowered);
    EXPECT_EQ(TForm1::Panel26.Font.Color, s.with_main ? platform::rgb(0, 0, 200) : platform::clWhite);
  }
  TForm1::para_nashiClick();
  EXPECT_FALSE(TForm17::Form.Visible);
  EXPECT_TRUE(TForm1::para_nashi.Checked);
  EXPECT_EQ(TForm1::Panel26.BevelOuter, platform::Bevel::Raised);
}

// A value box of the main window picks its column in the parameter window; the cell is shown
// again only when the box is not the highlighted one.
TEST_F(ParamWindowTest, AValueBoxPicksItsColumn) {
  start(kTable);
  TForm17::Form.Show();
  TForm17::h_set();
  platform::move_grid_cell(TForm17::StringGrid2, 0, 1);  // the row "Wide"
  TForm1::StatusBar3.Panels.resize(2);
  struct Step {
    int box;
    std::string status;  // panel 0 after the click: the box's text when the cell is shown
  };
  int n = 0;
  for (const Step& s : {Step{8, " 4"}, Step{8, ""}, Step{3, " 3"}}) {
    SCOPED_TRACE(n++);
    TForm1::StatusBar3.Panels[0].Text.clear();
    TForm1::EditClick(s.box);
    EXPECT_EQ(TForm17::StringGrid2.Col, s.box - 1);
    EXPECT_NE(TForm1::value_boxes()[static_cast<std::size_t>(s.box)]->Color, platform::clWhite);
    EXPECT_EQ(TForm1::StatusBar3.Panels[0].Text, s.status);
  }
}

// A double click on the hint panel's name puts its first 12 bytes into the script window's
// search box.
TEST_F(ParamWindowTest, ANameDoubleClickedIsSearchedFor) {
  TForm2::Form.Show();
  TForm1::para_edit.Text = "長いパラメータ名";
  TForm1::para_editDblClick();
  EXPECT_EQ(TForm2::kensaku_combo_2.Text, "長いパラメー");
}

TEST_F(ParamWindowTest, PictureOfAResult) {
  ui_english = 0;
  ASSERT_TRUE(platform::make_dir("C:\\res"));
  platform::Bitmap b(20, 10);
  ASSERT_TRUE(platform::save_jpeg(b, "C:\\res\\run1.jpg", 90));
  struct Case {
    std::string path, picture;
  };
  for (const Case& c : std::vector<Case>{{"C:\\res\\run1.vis_psf.0003.inp", "C:\\res\\run1.jpg"},
                                         {"C:\\res\\base_s.inp", "C:\\res\\base.jpg"},
                                         {"C:\\res\\base_NEiS.nas", "C:\\res\\base.jpg"},
                                         {"C:\\res\\run1.frd", "C:\\res\\run1.jpg"},
                                         {"C:\\res\\case.nas", ""}})
    EXPECT_EQ(TForm14::picture_of(c.path), c.picture) << c.path;
  path_data_file = "C:\\res\\run1.vis_psf.0003.inp";
  TForm14::show_parametor_picture();
  EXPECT_TRUE(TForm14::Form.Visible);
  EXPECT_EQ(TForm14::Form.Caption, "  パラメータ情報　　run1.vis_psf.0003.inp");
  EXPECT_EQ(TForm14::Image1.Width, 20);
  EXPECT_EQ(TForm14::Image1.Height, 10);
  // The window fits the picture: none of it is cut off, no blank is left beside it.
  EXPECT_EQ(window_layout::outside_faults(TForm14::Form), std::vector<std::string>{});
  EXPECT_EQ(TForm14::Form.Width, 20);
  EXPECT_EQ(TForm14::Form.ClientHeight(), 10);
}

// The picture belongs to the result read: taking another script from the File menu closes it,
// though its window cannot be closed from its title bar.
TEST_F(ParamWindowTest, ThePictureGoesWhenAnotherScriptIsTaken) {
  ASSERT_TRUE(platform::make_dir("C:\\res"));
  platform::Bitmap b(20, 10);
  ASSERT_TRUE(platform::save_jpeg(b, "C:\\res\\run1.jpg", 90));
  ASSERT_TRUE(platform::write_text_file("C:\\res\\next.kva", {"node,1,0,0,0", "end"}));
  path_data_file = "C:\\res\\run1.frd";
  TForm14::Form.Create();
  TForm14::show_parametor_picture();
  ASSERT_TRUE(TForm14::Form.Visible);
  EXPECT_FALSE(TForm14::Form.CloseByUser()) << "the title bar's close is greyed";
  EXPECT_TRUE(TForm14::Form.Visible);
  platform::queue_file_answer("C:\\res\\next.kva");
  ASSERT_TRUE(TForm1::Read.Click());
  EXPECT_FALSE(TForm14::Form.Visible) << "the picture of the last result stays over the new script";
}

}  // namespace
}  // namespace rv
