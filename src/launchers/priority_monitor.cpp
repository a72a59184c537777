/*
 * Runs the polling loop that turns job scripts into start-up runs, and the small window that
 * starts and stops it. kansi_start locks the main window and repeats kansi_cycle; each cycle lets
 * yusen__check find, claim and record a job, waits, runs it and clears the record. The button
 * handlers steer the loop only through ui_stop and the visibility of the window, which the loop
 * tests between its steps. While a job is recorded, yusen_hozon can copy scripts into its working
 * folder.
 */
#include "launchers/priority_monitor.h"

#include "interpreter/waits.h"
#include "launchers/launch_runs.h"
#include "launchers/prepost_strip.h"
#include "launchers/priority_jobs.h"
#include "params/param_window.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "selection/selection_strip.h"
#include "shell/file_names.h"
#include "shell/information_window_ops.h"
#include "shell/ui_flags.h"
#include "shell/window_colours.h"
#include "view/main_window.h"
#include "view/view_window.h"

namespace rv::TForm16 {

using namespace platform;

// Form and Panel1 must stay defined ahead of the widgets below, which take them as owner and
// parent when they are constructed.
platform::Form Form{"Form16", {.Caption = "優先スクリプト", .Font = {.Name = "Tahoma"}, .Visible = false, .Width = 436, .Height = 140}};
Panel Panel1{Form, "Panel1", {.BevelOuter = Bevel::Lowered, .Left = 4, .Top = 4, .Width = 420, .Height = 70}};
Label Label1{Form, "Label1", {.Caption = "優先スクリプト探索処理　　稼動中", .Visible = false, .Left = 8, .Top = 4, .Width = 300, .Height = 16}, &Panel1};
Panel Panel3{Form, "Panel3", {.Caption = "優先処理スクリプト開始", .Left = 8, .Top = 15, .Width = 160, .Height = 28}, &Panel1};
Panel Panel2{Form, "Panel2", {.Caption = "処理停止", .Font = {.Name = "ＭＳ Ｐゴシック", .Color = clRed}, .Visible = false, .Left = 8, .Top = 15,
                              .Width = 160, .Height = 28}, &Panel1};
Panel Panel5{Form, "Panel5", {.Caption = "画面非表示", .Left = 236, .Top = 15, .Width = 80, .Height = 28}, &Panel1};
Panel Panel4{Form, "Panel4", {.Caption = "閉じる", .Left = 326, .Top = 15, .Width = 80, .Height = 28}, &Panel1};
Panel Panel6{Form, "Panel6", {.Caption = "* モニタ中 *", .Visible = false, .Left = 8, .Top = 48, .Width = 100, .Height = 18}, &Panel1};
Panel Panel7{Form, "Panel7", {.Caption = "* モニタ中 *", .Visible = false, .Left = 306, .Top = 48, .Width = 100, .Height = 18}, &Panel1};
ProgressBar ProgressBar1{Form, "ProgressBar1", {.Left = 4, .Top = 80, .Width = 420, .Height = 16, .Max = 1000}};

namespace {

void idle_places() {
  Panel6.Hide();
  Panel7.Hide();
  Panel3.Top = 15;
  for (Widget* p : {&Panel2, &Panel5, &Panel4}) p->Top = Panel3.Top;
}

}  // namespace

void wire_priority_monitor() {
  Panel3.OnClick = [](Widget&) { Panel3Click(); };
  Panel2.OnClick = [](Widget&) { Panel2Click(); };
  Panel5.OnClick = [](Widget&) { Panel5Click(); };
  Panel4.OnClick = [](Widget&) { Panel4Click(); };
  Form.OnShow = FormShow;
  Form.OnClose = FormClose;
}

namespace {

// The panel while it watches (the stop button and its label) or idles (the start and hide
// buttons).
void show_watching(bool watching) {
  // Panel2 and Panel3 share one place, so exactly one of them is shown. Panel5 keeps its
  // visibility in both states.
  Panel2.Visible = watching;
  Label1.Visible = watching;
  Panel3.Visible = !watching;
  Panel4.Visible = !watching;
}

}  // namespace

void place_window() {
  // With the main window at 100 and 1000 wide, this window of 436 goes to 100 + 564 / 2 = 382.
  Form.Left = TForm1::Form.Left + (TForm1::Form.Width - Form.Width) / 2;
  Form.Top = TForm1::Form.Top + 120;
}

void show_idle() {
  Form.Show();
  Panel2.Color = rgb(255, 180, 180);
  Panel1.Color = rgb(225, 210, 210);
  show_watching(false);
}

void Panel3Click() {
  place_window();
  kansi_start();
}

bool kansi_cycle() {
  // A stop left from before must not end this cycle. The loop in kansi_start tests ui_stop before
  // it calls again, so a stop set during its own wait is seen first.
  ui_stop = 0;
  if (!TForm4::yusen__check()) return false;
  TForm4::WaitTime(4);
  // The wait gives the user a chance to stop or close before the claimed job starts.
  if (!Form.Visible || ui_stop) {
    // A stopped wait leaves the claimed job for the next start: it goes back to its name.
    if (const auto& job = launchers::current_job()) platform::rename_file(job->claimed, job->job);
    // Cleared only after the rename, because `job` refers to this very record.
    launchers::set_current_job(std::nullopt);
    return false;
  }
  TForm1::kidou_jikkou();
  // The record has to last through the whole run: job_ran and yusen_hozon both read it.
  launchers::set_current_job(std::nullopt);
  TForm1::Edit31.Font.Color = clBlack;
  return true;
}

void kansi_start() {
  // Prevents the loop from being started while ui_busy is set.
  if (ui_busy) return;
  Panel6.Show();
  Panel7.Show();
  Panel6.Color = Panel1.Color;
  Panel7.Color = Panel1.Color;
  // At 9 the buttons, 28 high, end at 37 instead of 43, further above the two labels at 48.
  // idle_places moves them back to 15.
  Panel3.Top = 9;
  for (Widget* p : {&Panel2, &Panel5, &Panel4}) p->Top = Panel3.Top;
  Panel2.Height = Panel3.Height;
  Panel2.Left = Panel3.Left;
  // The stop button stretches from the start button's left edge to the close button's right edge:
  // 326 + 80 - 8 = 398 with the places given above.
  Panel2.Width = Panel4.Left + Panel4.Width - Panel2.Left;
  ui_stop = 0;
  TForm1::Form.Enabled = false;
  TForm17::Form.Enabled = false;
  TForm17::Form.Hide();
  show_watching(true);
  TForm4::Form.Hide();
  TForm7::Form.Hide();
  TForm18::Form.Hide();
  // The body runs at least once. A cycle without a job waits before the next scan, while a
  // finished job is followed by a scan at once.
  do {
    if (!kansi_cycle()) TForm4::WaitTime(4);
  } while (Form.Visible && !ui_stop);
}

void Panel2Click() {
  // Ends the loop at its next test; the lines below already restore the main window and the idle
  // look.
  ui_stop = 1;
  TForm1::Form.Enabled = true;
  TForm1::yusen_panel.Hide();
  show_watching(false);
  idle_places();
  TForm1::Form.Show();
  place_window();
  Panel5.Caption = "画面非表示";
  TForm1::color_set();
}

void Panel5Click() {
  // The main window's visibility decides the direction, and the caption then names the opposite
  // action. Hiding takes four other windows along, but showing brings back the main window alone.
  if (TForm1::Form.Visible) {
    TForm1::Form.Hide();
    TForm17::Form.Hide();
    TForm4::Form.Hide();
    TForm7::Form.Hide();
    TForm18::Form.Hide();
    Form.Left = platform::screen_size().Width - Form.Width;
    Form.Top = 0;
    Panel5.Caption = "画面表示";
  } else {
    TForm1::Form.Show();
    place_window();
    Panel5.Caption = "画面非表示";
  }
}

void Panel4Click() { Form.Close(); }

void FormShow() { idle_places(); }

void FormClose() {
  // Has to be tested before the panel is hidden below. After Panel2Click the panel is already
  // hidden, so this part is skipped.
  if (TForm1::yusen_panel.Visible) {
    for (Widget* w : {static_cast<Widget*>(&TForm1::Button8), static_cast<Widget*>(&TForm1::Button4),
                      static_cast<Widget*>(&TForm1::Button1), static_cast<Widget*>(&TForm1::para_combo)})
      w->Hide();
    TForm17::Form.Hide();
  }
  // With ui_stop cleared here, a running loop ends because the window is no longer visible.
  ui_stop = 0;
  TForm1::yusen_panel.Hide();
  TForm1::Form.Enabled = true;
  TForm17::Form.Enabled = true;
  TForm1::Form.Show();
  TForm1::Macro_Panel.Enabled = true;
}

}  // namespace rv::TForm16

namespace rv::TForm4 {

namespace {

void job_field_colours(platform::TColor font, platform::TColor back) {
  TForm1::Edit31.Font.Color = font;
  TForm1::Edit31.Color = back;
  for (platform::Widget* w :
       {static_cast<platform::Widget*>(&TForm1::Edit32), static_cast<platform::Widget*>(&TForm1::Edit34),
        static_cast<platform::Widget*>(&TForm1::Edit35), static_cast<platform::Widget*>(&TForm1::edit32x)})
    w->Color = back;
}

}  // namespace

bool yusen__check() {
  TForm1::yusen_panel.Show();
  TForm1::Edit34.Width = TForm1::Edit32.Left - TForm1::Edit34.Left;
  TForm1::Edit32.Show();
  TForm1::ToolBar1.Color = platform::clBlack;
  job_field_colours(platform::clBlack, platform::clWhite);
  TForm16::ProgressBar1.Max = 1000;
  std::string refused;
  const std::optional<std::string> job = launchers::next_job(&refused);
  TForm16::ProgressBar1.Position = 1;
  if (!job) {
    // A refusal is shown only when no job was found; an empty text removes the message of an
    // earlier scan.
    TForm1::Edit35.Text = refused.empty() ? std::string() : platform::cp932_to_utf8(refused);
    return false;
  }
  std::string why;
  std::optional<launchers::FoundJob> claimed = launchers::claim_job(*job, &why);
  if (!claimed) {
    TForm1::Edit35.Text = platform::cp932_to_utf8(*job + ": " + why);
    return false;
  }
  TForm1::Edit31.Text = platform::cp932_to_utf8(claimed->claimed);
  TForm1::Edit34.Text = platform::cp932_to_utf8(claimed->working);
  TForm1::Edit35.Text = platform::cp932_to_utf8(TForm2::Aname_A(TForm2::Dname_EN_nashi(*job)));
  // Comes after the fields are filled, since the move empties the claim they are read from.
  launchers::set_current_job(std::move(claimed));
  TForm1::yusen_panel.Show();
  // Form is the TForm4 window here, not the monitor's own.
  Form.Enabled = false;
  Form.Height = TForm13::haba_takasa(false);
  Form.Width = TForm13::haba_takasa(true);
  job_field_colours(platform::clBlue, platform::rgb(210, 255, 255));
  return true;
}

}  // namespace rv::TForm4

namespace rv::TForm14 {

void yusen_hozon(const std::string& P) {
  const auto& job = launchers::current_job();
  if (!job || !platform::file_exists(P)) return;
  // The claimed script is stored under the name it was found with, so ".running" does not get into
  // the copy.
  const std::string name = P == job->claimed ? TForm2::Aname_A(job->job) : TForm2::Aname_A(P);
  platform::copy_file(P, job->working + "Script\\" + name);
}

}  // namespace rv::TForm14
