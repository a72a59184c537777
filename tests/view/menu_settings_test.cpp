// The main window's settings entries: which entries are ticked and enabled after each choice.
#include "view/menu_settings.h"

#include "help/help_window.h"
#include "shell/font_size.h"
#include "interpreter/run_state.h"
#include "params/param_window.h"
#include "platform/paths.h"
#include "selection/selection_list_window.h"
#include "view/view_state.h"
#include "script_window/script_window.h"
#include "selection/selection_strip.h"
#include "shell/capacities.h"
#include "shell/information_window.h"
#include "shell/instance_control.h"
#include "shell/ui_flags.h"
#include "view/information_displays.h"
#include "shell/redraw_interval.h"
#include "shell/settings_controls.h"
#include "shell/settings_file.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "view/view_state.h"
#include "view/view_test_support.h"

namespace rv::view_test {
namespace {

using namespace TForm1;

class MenuSettings : public ViewTest {};

TEST_F(MenuSettings, RedrawIntervalEntriesTickOneAndSetTheInterval) {
  EXPECT_EQ(Get_kankaku(), 50) << "design";
  // Entries and numbers are paired by position, so an entry added to one list must go in at the
  // same place in the other.
  platform::MenuItem* const entries[] = {&K5, &K10, &K20, &K50, &K100, &K200, &K500, &K1000, &K2000};
  const int numbers[] = {5, 10, 20, 50, 100, 200, 500, 1000, 2000};
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    ASSERT_TRUE(entries[i]->Click());
    for (std::size_t j = 0; j < std::size(entries); ++j) EXPECT_EQ(entries[j]->Checked, i == j);
    EXPECT_EQ(Get_kankaku(), numbers[i]);
    // The choice is also written as text to the settings control Combo_kankaku, for example "5"
    // after K5.
    EXPECT_EQ(settings::ctl("Form1", "Combo_kankaku").Text, std::to_string(numbers[i]));
  }
  EXPECT_FALSE(K30.Visible);
  EXPECT_FALSE(K40.Visible);
  // 300 matches none of the entries, so every tick is taken away, and Get_kankaku then answers 50,
  // the same as the design value.
  kankaku_set(300);  // not an entry: none is ticked, and runs still redraw
  for (platform::MenuItem* e : entries) EXPECT_FALSE(e->Checked);
  EXPECT_EQ(Get_kankaku(), 50);
}

TEST_F(MenuSettings, FontSizeEntriesTickTheSameSizeInBothMenus) {
  platform::MenuItem* const main[] = {&fsize_9, &fsize_10, &fsize_11, &fsize_12, &fsize_13, &fsize_14};
  platform::MenuItem* const script[] = {&TForm2::Fsize_9,  &TForm2::Fsize_10, &TForm2::Fsize_11,
                                        &TForm2::Fsize_12, &TForm2::Fsize_13, &TForm2::Fsize_14};
  // The expected box values are the font size plus 11: size 9 gives 20 and size 14 gives 25.
  const int box[] = {20, 21, 22, 23, 24, 25};
  for (int s = 0; s < 6; ++s) {
    ASSERT_TRUE(main[s]->Click());
    for (int t = 0; t < 6; ++t) {
      EXPECT_EQ(main[t]->Checked, s == t);
      EXPECT_EQ(script[t]->Checked, s == t);
    }
    EXPECT_EQ(TForm2::memo_macro.Font.Size, 9 + s);
    EXPECT_EQ(view_fname_box[3], box[s]);
    EXPECT_EQ(view_maxmin_box[3], box[s]);
  }
}

// A font size reaches the listings, the help window, the parameter window and the canvases
// of the view, within each control's own bounds, and the editor stays unchanged.
TEST_F(MenuSettings, AFontSizeReachesEveryWindowWithinItsBounds) {
  // The expected sizes after each control's own limits. Size 14, for instance, ends as 11 on the
  // help buttons, 12 on the help tabs and 11 on the item tabs.
  struct Case {
    int size, buttons, tabs, item_tabs;
  };
  // The sizes go up and then down again, so a control held at its upper limit by 14 must still
  // follow when 10 is chosen.
  for (const Case& c : {Case{9, 9, 9, 9}, Case{14, 11, 12, 11}, Case{12, 11, 12, 11}, Case{10, 9, 10, 10}}) {
    scr_text_changed = 0;
    font_size_set(c.size);
    EXPECT_EQ(scr_text_changed, 0) << "a font change is no edit";
    for (platform::Widget* w : std::initializer_list<platform::Widget*>{
             &TForm6::ListBox_NXYZ, &TForm6::ListBox_Elem, &TForm6::Memo_NList, &TForm6::Memo_Elist, &THELP::list_top,
             &THELP::ListBox1, &THELP::ListBox6, &list_renzoku, &Memo_macro_2, &Edit11, &TForm2::List_Shori_File})
      EXPECT_EQ(w->Font.Size, c.size) << w->name() << " at " << c.size;
    EXPECT_EQ(BakBMP.Canvas.Font.Size, c.size);
    EXPECT_EQ(THELP::BP_1.Font.Size, c.buttons) << c.size;
    EXPECT_EQ(THELP::BP_R.Font.Size, c.buttons) << c.size;
    EXPECT_EQ(THELP::BP_6.Font.Size, c.buttons) << c.size;
    EXPECT_EQ(THELP::TabControl1.Font.Size, c.tabs) << c.size;
    EXPECT_EQ(TForm17::koumoku.Font.Size, c.item_tabs) << c.size;
    EXPECT_EQ(TForm17::StringGrid2.Font.Size, 9) << "the parameter grids keep 9";
    // The height follows the limited button size and not the chosen one: size 14 gives 11 + 11 =
    // 22, size 9 gives 9 + 11 = 20.
    EXPECT_EQ(THELP::top_bpanel.Height, c.buttons + 11) << "the help window's tab row laid out for its buttons";
  }
  // The counterpart of the check above: text that was already edited must still count as edited,
  // so the flag has to be kept as it was and not simply cleared.
  scr_text_changed = 1;
  font_size_set(11);
  EXPECT_EQ(scr_text_changed, 1);
  // The editor's face reaches the copies; the editor, the run list and the process lists keep
  // their columns.
  TForm2::memo_macro.Font.Name = "Times New Roman";
  // The size is the same 11 as in the call before, so a changed face must be passed on even when
  // the size does not change.
  font_size_set(11);
  EXPECT_EQ(TForm6::ListBox_NXYZ.Font.Name, "Times New Roman");
  EXPECT_EQ(TForm17::StringGridk.Font.Name, "Times New Roman");
  EXPECT_EQ(BakBMP.Canvas.Font.Name, "Times New Roman");
  for (platform::Widget* w : std::initializer_list<platform::Widget*>{&TForm2::memo_macro, &TForm2::ListBox_Process,
                                                                     &TForm2::List_Shori_File, &list_renzoku, &Memo_macro_2})
    EXPECT_TRUE(w->Font.Fixed) << w->name();
  // A size outside 9 to 14 is applied and ticks no entry.
  font_size_set(16);
  EXPECT_EQ(TForm2::memo_macro.Font.Size, 16);
  for (platform::MenuItem* e : {&fsize_9, &fsize_10, &fsize_11, &fsize_12, &fsize_13, &fsize_14}) EXPECT_FALSE(e->Checked);
}

// Mode 1 keeps the bar shown, mode 2 keeps it hidden, and mode 3 shows it only from the start of a
// run to its end.
TEST_F(MenuSettings, ProcessBarModes) {
  struct Case {
    platform::MenuItem* entry;
    bool now, during_run, after_run;
  };
  const Case cases[] = {
      {&spanel_1, true, true, true},
      {&spanel_2, false, false, false},
      {&spanel_3, false, true, false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.entry->Click());
    for (platform::MenuItem* e : {&spanel_1, &spanel_2, &spanel_3}) EXPECT_EQ(e->Checked, e == c.entry);
    EXPECT_EQ(StatusBar3.Visible, c.now);
    // The start and end calls are made in the order of a run, since what mode 3 shows afterwards
    // depends on the end call following the start call.
    TForm4::statusbar3_top_set();
    EXPECT_EQ(StatusBar3.Visible, c.during_run);
    TForm4::statusbar3_end_set();
    EXPECT_EQ(StatusBar3.Visible, c.after_run);
  }
  // A click on the bottom status bar: mode 3 from mode 1, mode 1 from any other.
  TForm4::s_set(1);
  ASSERT_TRUE(StatusBar1.Click());
  EXPECT_TRUE(spanel_3.Checked);
  ASSERT_TRUE(StatusBar1.Click());
  EXPECT_TRUE(spanel_1.Checked);
}

// The process bar's mode as the run buttons ask for it, the bar shown at a run's start in
// mode 1 too, and kept at a run's end while a series of parameter runs goes on.
TEST_F(MenuSettings, ProcessBarAtRunsAndParameterSeries) {
  for (int mode : {1, 2, 3}) {
    TForm4::s_set(mode);
    EXPECT_EQ(TForm4::get_statusbar3_set(), mode);
  }
  TForm4::s_set(1);
  // Hidden by hand, because choosing mode 1 already shows the bar and the start call would
  // otherwise have nothing to prove.
  StatusBar3.Hide();
  TForm4::statusbar3_top_set();
  EXPECT_TRUE(StatusBar3.Visible) << "mode 1 shows the bar at a run's start";
  TForm4::s_set(3);
  TForm4::statusbar3_top_set();
  ASSERT_TRUE(StatusBar3.Visible);
  // The font colour of this field is the state that the end call reads: while it is blue the bar
  // stays, and once it is black the same call hides it.
  TForm17::Edit12.Font.Color = platform::clBlue;  // a series of parameter runs
  TForm4::statusbar3_end_set();
  EXPECT_TRUE(StatusBar3.Visible) << "kept for the series' next run";
  TForm17::Edit12.Font.Color = platform::clBlack;
  TForm4::statusbar3_end_set();
  EXPECT_FALSE(StatusBar3.Visible);
}

// The entry is disabled for the positive user modes, 1 and 2, and enabled for 0 and below.
TEST_F(MenuSettings, SaveNowIsEnabledOnlyWhenTheExitDoesNotSave) {
  struct Case {
    int user_mode;
    bool enabled;
  };
  for (const Case& c : {Case{2, false}, Case{1, false}, Case{0, true}, Case{-2, true}}) {
    // Every case begins from a reset program, and the mode is set before the settings are read,
    // because the entry's state is checked right after that reading.
    reset_program();
    ui_user_mode = c.user_mode;
    Readfile_F2();
    EXPECT_EQ(N38.Enabled, c.enabled) << "user mode " << c.user_mode;
  }
}

TEST_F(MenuSettings, FontSizeNoticeOffersTheSaveOncePerNewSizeWhenSavingIsOnRequest) {
  ui_user_mode = -1;
  // A path of its own, so that the file found at the end can only come from the save made here.
  path_settings = "C:\\notice_V15J1.ini";
  ASSERT_TRUE(fsize_12.Click());
  ASSERT_TRUE(Panel51.Visible);
  EXPECT_EQ(Panel51.Top, BitBtn_hida.Top + 100);
  EXPECT_EQ(Panel50.BevelOuter, platform::Bevel::Raised);
  ASSERT_TRUE(Panel53.Click());
  EXPECT_FALSE(Panel51.Visible);
  // The size last offered is remembered, so choosing 12 again brings no second notice, while 13
  // below does.
  ASSERT_TRUE(fsize_12.Click());
  EXPECT_FALSE(Panel51.Visible) << "the same size again";
  ASSERT_TRUE(fsize_13.Click());
  ASSERT_TRUE(Panel51.Visible);
  ASSERT_TRUE(Panel50.Click());
  EXPECT_EQ(Panel50.BevelOuter, platform::Bevel::Lowered);
  const auto saved = platform::host_path(path_settings);
  // The Windows path may have no counterpart on the host, so the result is checked before it is
  // dereferenced.
  ASSERT_TRUE(saved);
  EXPECT_TRUE(std::filesystem::exists(*saved)) << "saved on request";

  // Put away by hand, so the last check sees only what the next click does. Size 9 differs from
  // the 13 before it, so it is the user mode and not a repeated size that keeps the notice away.
  Panel51.Hide();
  ui_user_mode = 1;  // saved at exit: no notice
  ASSERT_TRUE(fsize_9.Click());
  EXPECT_FALSE(Panel51.Visible);
}

TEST_F(MenuSettings, VersionEntryShowsTheInformationWindowWithTheFirstPriorityScript) {
  ASSERT_TRUE(V_info.Click());
  EXPECT_TRUE(TForm13::Form.Visible);
  EXPECT_EQ(TForm13::Edit24.Text, path_work + "START_A\\START_1.kva");
  EXPECT_TRUE(TForm13::Panel4.Visible) << "the solver-output block stays";
}

TEST_F(MenuSettings, FixedScriptToggles) {
  ASSERT_TRUE(FIX1.Click());
  EXPECT_TRUE(FIX1.Checked);
  ASSERT_TRUE(FIX1.Click());
  EXPECT_FALSE(FIX1.Checked);
}

}  // namespace
}  // namespace rv::view_test

namespace rv::view_test {
namespace {

// The same window serves two languages and two task states. Each call fills in the texts and the
// colour anew, so the test can switch the flags between calls without closing the window.
TEST_F(MenuSettings, VersionDisplayShowsTheVersionAndCapacities) {
  ui_english = 0;
  ASSERT_TRUE(TForm1::Version_information_Start.Click());
  EXPECT_TRUE(TForm13::Form.Visible);
  EXPECT_EQ(TForm13::edit4.Text, " バージョン=1.430630");
  EXPECT_EQ(TForm13::Edit6.Text, "節点・要素=4000 節点番号=" + std::to_string(cap_node_label) + " 表面=24000 デ-タ=4000 セット=" +
                                     std::to_string(cap_set) + " 出力数=" + std::to_string(cap_out_set));
  EXPECT_EQ(TForm1::StatusBar1.Panels[0].Text, TForm13::edit4.Text);
  EXPECT_EQ(TForm13::Panel1.Color, platform::rgb(10, 0, 40));
  // This entry hides the solver-output block, whereas V_info leaves it in view.
  EXPECT_FALSE(TForm13::Panel4.Visible);
  ui_english = 1;
  TForm1::V_info_show();
  EXPECT_EQ(TForm13::edit4.Text, " Ver.=1.43063");
  EXPECT_EQ(TForm13::Edit6.Text, " Node Element Limitation=4000  Node Number Limitation=" + std::to_string(cap_node_label));
  // A negative task state turns the panel dark red, and the number is shown without its sign: -2
  // reads as "Task=2".
  ui_task_state = -2;
  TForm1::V_info_show();
  EXPECT_EQ(TForm13::Panel1.Color, platform::rgb(50, 0, 0));
  EXPECT_EQ(TForm13::edit_task.Text, "Task=2");
}

// What a column selects by decides whether its upper limit is cleared. Columns 1 and 3 select by
// element and node number, so 99 and 7 become 0; column 2 selects by x coordinate and keeps its 5.
TEST_F(MenuSettings, ReadResultsClearTheUpperLimitOfNumberColumns) {
  TForm4::ComboBox_1.Text = "要素番号で選択";
  TForm4::Edit_max_1.Text = "99";
  TForm4::ComboBox_2.Text = "X座標で選択";
  TForm4::Edit_max_2.Text = "5";
  TForm4::ComboBox_3.Text = "節点番号で選択";
  TForm4::edit_max_3.Text = "7";
  TForm1::form4init();
  EXPECT_EQ(TForm4::Edit_max_1.Text, "0");
  EXPECT_EQ(TForm4::Edit_max_2.Text, "5");
  EXPECT_EQ(TForm4::edit_max_3.Text, "0");
}

}  // namespace
}  // namespace rv::view_test
