/*
 * Checks how widgets and windows keep, change and reset their state and when their events run.
 * Most tests build a small TestWindow or Form of their own, change fields or call event methods,
 * and compare the outcome with the design values given at construction. A form can be looked up by
 * name as long as it lives, so local windows and the program's static ones are reached through the
 * same find_form. The ProgramWindows tests work on those static windows, and the ones that change
 * them call reset_program afterwards so that later tests start from the design.
 */
#include "platform/widgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "script_window/script_window.h"
#include "shell/program_main.h"
#include "view/main_window.h"

namespace rv::platform {
namespace {

// A small window of its own, so the tests do not depend on the program's layouts.
struct TestWindow {
  // The form is declared first because every widget below is given a reference to it. Members are
  // destroyed in reverse order, so each widget goes while its form still exists.
  Form form{"TestForm", {.Caption = "テスト", .Width = 300, .Height = 200}};
  Panel panel{form, "panel", {.Caption = "外", .Width = 100}};
  // The one widget here with a parent: hiding or disabling the panel puts the button out of reach.
  Button button{form, "button", {.Caption = "押す"}, &panel};
  Edit edit{form, "edit", {.Text = "初期"}};
  ListBox list{form, "list", {.ItemIndex = 0, .Items = {"a", "b"}}};
  Memo memo{form, "memo", {.Lines = {"one"}}};
};

TEST(Widgets, WindowKnowsItsWidgetsByNameInConstructionOrder) {
  TestWindow w;
  EXPECT_EQ(w.form.find("edit"), &w.edit);
  EXPECT_EQ(w.form.find("button"), &w.button);
  EXPECT_EQ(w.form.find("missing"), nullptr);
  // Five widgets: the form does not count itself.
  ASSERT_EQ(w.form.widgets().size(), 5u);
  EXPECT_EQ(w.form.widgets().front(), &w.panel);
  EXPECT_EQ(w.button.parent(), &w.panel);
  EXPECT_EQ(&w.button.form(), &w.form);
  EXPECT_EQ(find_form("TestForm"), &w.form);
}

// Two widgets of one name: the first made is found; once it is gone, the other; a widget
// that goes leaves the window's list, in whatever order widgets go.
TEST(Widgets, AWidgetThatGoesLeavesItsWindow) {
  TestWindow w;
  auto first = std::make_unique<Edit>(w.form, "twin");
  auto second = std::make_unique<Edit>(w.form, "twin");
  auto other = std::make_unique<Edit>(w.form, "other");
  EXPECT_EQ(w.form.find("twin"), first.get());
  first.reset();
  EXPECT_EQ(w.form.find("twin"), second.get());
  other.reset();
  EXPECT_EQ(w.form.find("other"), nullptr);
  second.reset();
  EXPECT_EQ(w.form.find("twin"), nullptr);
  // Only the three extra widgets are gone; the five members remain in their order, with the memo
  // last again.
  ASSERT_EQ(w.form.widgets().size(), 5u);
  EXPECT_EQ(w.form.widgets().back(), &w.memo);
}

// The inner braces end the window's life before the lookup, which must not return a pointer to the
// destroyed form.
TEST(Widgets, DestroyedWindowLeavesTheRegistry) {
  { TestWindow w; }
  EXPECT_EQ(find_form("TestForm"), nullptr);
}

// Two windows of one name: the first made is found; once it is gone, the other, whichever
// goes first.
TEST(Widgets, AWindowThatGoesLeavesItsNameToTheNextOfThatName) {
  auto first = std::make_unique<Form>("TwinForm");
  auto second = std::make_unique<Form>("TwinForm");
  auto third = std::make_unique<Form>("TwinForm");
  EXPECT_EQ(find_form("TwinForm"), first.get());
  // The middle window goes first: a removal that went by name alone could take out the first
  // window's entry instead.
  second.reset();
  EXPECT_EQ(find_form("TwinForm"), first.get());
  first.reset();
  EXPECT_EQ(find_form("TwinForm"), third.get());
  third.reset();
  EXPECT_EQ(find_form("TwinForm"), nullptr);
}

// Changes one thing of each sort (text, list, index, visibility, bounds, caption, created mark),
// then checks that a single reset_all undoes them while the OnClick slot set beforehand survives.
TEST(Widgets, ResetRestoresDesignStateAndKeepsEvents) {
  TestWindow w;
  int clicks = 0;
  w.button.OnClick = [&](Widget&) { ++clicks; };
  w.edit.Text = "変更";
  w.list.Add("c");
  // Index 2 names the item just added. The reset must take back both, since the design list has
  // only indexes 0 and 1.
  w.list.ItemIndex = 2;
  w.memo.Clear();
  w.panel.Hide();
  w.button.SetBounds(1, 2, 3, 4);
  w.form.Caption = "別";
  w.form.Create();

  w.form.reset_all();

  EXPECT_EQ(w.edit.Text, "初期");
  EXPECT_EQ(w.list.Items, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(w.list.ItemIndex, 0);
  EXPECT_EQ(w.memo.Lines, std::vector<std::string>{"one"});
  EXPECT_TRUE(w.panel.Visible);
  // The button's design gives no width, so the reset returns to the default 0 rather than the 3
  // from SetBounds.
  EXPECT_EQ(w.button.Width, 0);
  EXPECT_EQ(w.form.Caption, "テスト");
  EXPECT_FALSE(w.form.created());
  // The click gets through only because the panel, the button's parent, is visible again.
  EXPECT_TRUE(w.button.Click());
  EXPECT_EQ(clicks, 1);
}

// Each kind of change to a widget, the reset puts back to the design: texts that differ only
// in one byte (before, inside and after the first eight), lists, grid cells, status panels,
// the font and the numbers.
TEST(Widgets, ResetPutsBackEveryKindOfChange) {
  // Caption has 20 bytes, Text has 3 and the second cell has 20, so the changes below fall on both
  // sides of the eighth byte. The cell case, for instance, alters index 12, the 'a' of "than".
  const WidgetState design{.Caption = "Caption of sixteen b", .Text = "abc", .Font = {.Name = "Mono", .Size = 10},
                           .Items = {"one", "two"}, .Lines = {"a line"}, .ColCount = 2, .RowCount = 1,
                           .Cells = {{"c0"}, {"c1 longer than eight"}}, .Panels = {{"status", 80}}, .Tag = 3};
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. They take the state,
    // so a widget can be passed as its WidgetState base.
    void (*change)(WidgetState&);
  };
  const Case cases[] = {
      {"caption, last byte", [](WidgetState& s) { s.Caption.back() = 'X'; }},
      {"caption, first byte", [](WidgetState& s) { s.Caption.front() = 'X'; }},
      {"caption, longer", [](WidgetState& s) { s.Caption += "!"; }},
      {"short text, middle byte", [](WidgetState& s) { s.Text[1] = 'X'; }},
      {"hint set", [](WidgetState& s) { s.Hint = "hint"; }},
      {"font name", [](WidgetState& s) { s.Font.Name = "Mona"; }},
      {"font colour and weight", [](WidgetState& s) { s.Font.Color = clRed, s.Font.Bold = true; }},
      {"item changed in place", [](WidgetState& s) { s.Items[1] = "tw0"; }},
      {"item added", [](WidgetState& s) { s.Items.push_back("three"); }},
      {"lines cleared", [](WidgetState& s) { s.Lines.clear(); }},
      {"cell changed", [](WidgetState& s) { s.Cells[1][0][12] = '?'; }},
      {"row of cells added", [](WidgetState& s) { s.Cells.push_back({"c2"}); }},
      {"panel text", [](WidgetState& s) { s.Panels[0].Text = "Status"; }},
      {"panel width", [](WidgetState& s) { s.Panels[0].Width = 81; }},
      {"numbers and flags", [](WidgetState& s) {
         s.Left = 5, s.Height = 7, s.ItemIndex = 1, s.Visible = false, s.Checked = true, s.Position = 9;
         s.SelStart = 2, s.Col = 1, s.FixedRows = 1, s.TabIndex = 0, s.Tag = 4, s.Color = clAqua;
         s.BevelOuter = Bevel::None;
       }},
  };
  Form form{"ResetForm"};
  Memo widget{form, "widget", design};
  for (const Case& c : cases) {
    c.change(widget);
    // The change must first show up as a difference, otherwise the check after the reset would
    // pass even if the reset did nothing. The cast compares the state alone, leaving out the
    // widget's name, form and slots.
    ASSERT_FALSE(static_cast<const WidgetState&>(widget) == design) << c.what;
    widget.reset();
    EXPECT_TRUE(static_cast<const WidgetState&>(widget) == design) << c.what;
  }
}

TEST(Widgets, AddAndClearActOnItemsOrLines) {
  TestWindow w;
  w.memo.Add("two");
  EXPECT_EQ(w.memo.Lines, (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(w.memo.Items.empty());
  w.list.Clear();
  EXPECT_TRUE(w.list.Items.empty());
  // Clearing the list also drops the selection: the design's index 0 would name an item that is
  // gone.
  EXPECT_EQ(w.list.ItemIndex, -1);
  w.edit.Clear();
  EXPECT_EQ(w.edit.Text, "");
}

TEST(Widgets, EventsFireOnlyOnReachableWidgets) {
  struct Case {
    const char* what;
    // The first four flags set up the button and its parent; fires is what each of the three event
    // calls must return.
    bool button_visible, button_enabled, panel_visible, panel_enabled, fires;
  };
  const Case cases[] = {
      {"shown and enabled", true, true, true, true, true},
      {"hidden", false, true, true, true, false},
      {"disabled", true, false, true, true, false},
      {"inside a hidden panel", true, true, false, true, false},
      {"inside a disabled panel", true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new window for each row, so no flag or slot carries over from the row before.
    TestWindow w;
    int clicks = 0, dbl = 0, changes = 0;
    w.button.OnClick = [&](Widget& sender) {
      EXPECT_EQ(&sender, &w.button);
      ++clicks;
    };
    w.button.OnDblClick = [&](Widget&) { ++dbl; };
    w.button.OnChange = [&](Widget&) { ++changes; };
    w.button.Visible = c.button_visible;
    w.button.Enabled = c.button_enabled;
    w.panel.Visible = c.panel_visible;
    w.panel.Enabled = c.panel_enabled;
    EXPECT_EQ(w.button.Click(), c.fires);
    EXPECT_EQ(w.button.DblClick(), c.fires);
    EXPECT_EQ(w.button.Change(), c.fires);
    // The return values alone do not prove that the slots ran. Three events with one count each
    // give 3, or 0 when the button is out of reach.
    EXPECT_EQ(clicks + dbl + changes, c.fires ? 3 : 0);
  }
}

// The edit is visible and enabled, yet Click returns false: the result says whether a slot ran,
// not whether the widget could be reached.
TEST(Widgets, ClickWithoutSlotDoesNothing) {
  TestWindow w;
  EXPECT_FALSE(w.edit.Click());
}

// A user's click: a check box turns its tick over and a radio button becomes the checked one
// of its group (the radio buttons with its parent), with or without a slot; a button without
// a slot, or anything out of reach, takes no click.
TEST(Widgets, AUserClickTicksBoxesAndChoosesRadioButtons) {
  TestWindow w;
  CheckBox box{w.form, "box"};
  RadioButton a{w.form, "a", {.Checked = true}, &w.panel}, b{w.form, "b", {}, &w.panel};
  RadioButton elsewhere{w.form, "elsewhere", {.Checked = true}};
  // The box has no slot, yet the click is taken because it turns the tick. The edit further down
  // has neither a tick nor a slot and refuses it.
  EXPECT_TRUE(box.UserClick());
  EXPECT_TRUE(box.Checked);
  EXPECT_TRUE(box.UserClick());
  EXPECT_FALSE(box.Checked);
  int clicks = 0;
  b.OnClick = [&](Widget& r) {
    EXPECT_TRUE(r.Checked) << "checked before its slot runs";
    ++clicks;
  };
  EXPECT_TRUE(b.UserClick());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(b.Checked);
  EXPECT_FALSE(a.Checked);
  EXPECT_TRUE(elsewhere.Checked) << "another group";
  EXPECT_TRUE(a.UserClick());
  EXPECT_TRUE(a.Checked);
  EXPECT_FALSE(b.Checked);
  EXPECT_FALSE(w.edit.UserClick());
  // The click on a left b unchecked, so a click that wrongly got through would show as b becoming
  // checked.
  w.panel.Enabled = false;
  EXPECT_FALSE(b.UserClick());
  EXPECT_FALSE(b.Checked) << "out of reach: unchanged";
  box.Visible = false;
  EXPECT_FALSE(box.UserClick());
  EXPECT_FALSE(box.Checked);
}

TEST(Widgets, CreateRunsOnceAndCloseMayBeRefused) {
  TestWindow w;
  int created = 0, closed = 0;
  bool allow = false;
  w.form.OnCreate = [&] { ++created; };
  w.form.OnCloseQuery = [&](bool& can_close) { can_close = allow; };
  w.form.OnClose = [&] { ++closed; };
  w.form.Create();
  w.form.Create();
  EXPECT_EQ(created, 1);

  EXPECT_FALSE(w.form.Close());
  EXPECT_EQ(closed, 0);
  // A refused close leaves the window visible, and so still found by its caption.
  EXPECT_EQ(find_form_by_caption("テスト"), &w.form);

  allow = true;
  EXPECT_TRUE(w.form.Close());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(w.form.Visible);
  // Closing hides the form without destroying it. The caption lookup passes over it until Show
  // makes it visible again.
  EXPECT_EQ(find_form_by_caption("テスト"), nullptr);

  w.form.Show();
  EXPECT_EQ(find_form_by_caption("テスト"), &w.form);
}

TEST(ProgramWindows, EveryWindowExistsOnceWithItsName) {
  // The names do not run on without a break: Form12 and Form15 are not among them, and HELP stands
  // between Form14 and Form16.
  for (const char* name : {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6", "Form7",
                           "Form8", "Form9", "Form10", "Form11", "Form13", "Form14", "HELP",
                           "Form16", "Form17", "Form18"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(find_form(name), nullptr);
  }
  // Compares addresses, so the widget found by name must be the static member itself and not
  // another of the same name.
  EXPECT_EQ(find_form("Form1")->find("Edit35"), &TForm1::Edit35);
  EXPECT_EQ(find_form("Form2")->find("List_Shori_File"), &TForm2::List_Shori_File);
  EXPECT_EQ(find_form_by_caption("表示関連"), find_form("Form7"));
}

TEST(ProgramWindows, CreateWindowsFollowsTheStartupOrder) {
  // Create runs its handler once, so windows created by an earlier test must be reset before their
  // handlers can run here.
  reset_program();
  std::vector<std::string> order;
  // The order of all_forms only decides who gets a slot first; the names are recorded in the order
  // in which create_windows creates the windows.
  for (Form* f : all_forms()) f->OnCreate = [&order, f] { order.push_back(f->name()); };
  create_windows();
  // The slots hold a reference to the local vector and must be gone before it is.
  for (Form* f : all_forms()) f->OnCreate = nullptr;
  EXPECT_EQ(order, (std::vector<std::string>{"Form1", "Form2", "Form3", "Form4", "Form5",
                                             "Form6", "Form7", "Form8", "Form9", "Form10",
                                             "Form11", "Form13", "Form14", "HELP", "Form16",
                                             "Form17", "Form18"}));
  reset_program();
}

TEST(ProgramWindows, ResetProgramRestoresWidgets) {
  TForm1::bch_wait.ItemIndex = 3;
  TForm1::Edit32.Text = "1-2";
  TForm1::yusen_panel.Show();
  reset_program();
  EXPECT_EQ(TForm1::bch_wait.ItemIndex, 0);
  EXPECT_EQ(TForm1::bch_wait.Text, "Copy後の待時間");
  EXPECT_EQ(TForm1::Edit32.Text, "900-600");
  // This panel is hidden by design, so here the reset has to hide a widget that was shown.
  EXPECT_FALSE(TForm1::yusen_panel.Visible);
}

}  // namespace
}  // namespace rv::platform

namespace rv::platform {
namespace {

// A window's size set by the program resizes it as a user's resize does: OnResize runs once
// per change, not for the same size, and not again for a size its own handler sets.
TEST(Widgets, SettingAWindowsSizeRunsItsResizeHandler) {
  Form form("SizedForm", {.Width = 300, .Height = 200});
  std::vector<std::pair<int, int>> seen;
  form.OnResize = [&] {
    seen.emplace_back(form.Width, form.Height);
    if (form.Width < 100) form.Width = 100;  // the handler's own limit
  };
  form.Width = 400;
  form.Height = 200;  // unchanged
  form.Height += 50;
  form.SetBounds(1, 2, 500, 260);
  form.SetBounds(5, 6, 500, 260);  // moved only
  form.Width = 20;
  // Five assignments change the size or try to, and two SetBounds calls follow the same rule.
  // Width 400 gives {400, 200}, the equal height gives nothing, +50 gives {400, 250}, and the
  // first SetBounds gives one entry for both sides. Width 20 is recorded before the handler raises
  // it to 100, which adds no entry.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{400, 200}, {400, 250}, {500, 260}, {20, 260}}));
  EXPECT_EQ(form.Width, 100);
  // Setting a form's size runs a handler, but code that sees the form only as a Widget must read
  // the same width.
  const Widget& as_widget = form;
  EXPECT_EQ(as_widget.Width, 100);
  form.reset_all();  // a reset restores the design size without a resize
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(form.Width, 300);
}

}  // namespace
}  // namespace rv::platform
