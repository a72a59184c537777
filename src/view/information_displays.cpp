/*
 * Fills the information window in a fixed order: V_info_show sets a few fonts and colours, shows
 * the form, then writes the texts, applies the colours and stacks the blocks. The order matters
 * because colours copies values set earlier and the status bar repeats a line that texts wrote.
 * Both menu handlers build on V_info_show and adjust the window afterwards. Separately, form4init
 * resets limits in the selection strip.
 */
#include "view/information_displays.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/application.h"
#include "platform/encoding.h"
#include "selection/selection_strip.h"
#include "shell/capacities.h"
#include "shell/information_window.h"
#include "shell/information_window_ops.h"
#include "shell/instance_control.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "view/view_window.h"

namespace rv::TForm1 {

namespace {

using platform::rgb;

// The buffer bounds the result to 63 characters; fixed(7.5, 5) gives "7.50000".
std::string fixed(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// The English version shows fewer capacities, empties three fields and returns early, so the field
// colours and widths at the end are set only for Japanese.
void texts() {
  namespace iw = TForm13;
  if (ui_english) {
    iw::Label2.Caption = "RodarUvur for Parametric Finite Element Meshing";
    iw::QB_V2.Text.clear();
    iw::QB_V3.Text.clear();
    iw::Edit2.Text.clear();
    iw::Model_info_LINE.Hide();
    iw::edit4.Text = " Ver.=" + fixed(ui_program_version, 5);
    iw::Edit6.Text = " Node Element Limitation=" + std::to_string(cap_count) +
                     "  Node Number Limitation=" + std::to_string(cap_node_label);
    return;
  }
  iw::Label2.Caption = "カスタマイズ指向　モデリング ＆ 可視化ソフト RodarUvur";
  iw::edit4.Text = " バージョン=" + fixed(ui_program_version, 6);
  iw::Edit6.Text = "節点・要素=" + std::to_string(cap_count) + " 節点番号=" + std::to_string(cap_node_label) +
                   " 表面=" + std::to_string(cap_face < 0 ? -static_cast<std::int64_t>(cap_face) : cap_face) +
                   " デ-タ=" + std::to_string(cap_result) + " セット=" + std::to_string(cap_set) +
                   " 出力数=" + std::to_string(cap_out_set);
  iw::QB_V2.Color = iw::QB_V3.Color = rgb(210, 250, 210);
  iw::QB_V2.Font.Color = rgb(50, 0, 50);
  iw::Edit2.Hide();
  iw::QB_V2.Width = iw::QB_V3.Width;
}

void colours() {
  namespace iw = TForm13;
  // The same test chooses "Task=2" in V_info_show, so the colour set and the task label agree.
  const bool second = ui_task_state == -2;
  iw::Panel2.Color = second ? rgb(10, 20, 40) : rgb(40, 20, 10);
  iw::Panel4.Color = rgb(0, 0, 0);
  iw::Panel1.Color = second ? rgb(50, 0, 0) : rgb(10, 0, 40);
  iw::Panel9.Color = second ? rgb(0, 40, 0) : rgb(50, 0, 0);
  iw::Panel3.Color = second ? rgb(255, 210, 205) : rgb(190, 210, 255);
  const platform::TColor work = second ? rgb(30, 10, 10) : rgb(0, 30, 30);
  iw::Panel11.Color = iw::Vista_XP.Color = iw::Panel13.Color = work;
  iw::Data_path.Color = rgb(255, 255, 155);
  iw::Total_Time.Color = rgb(255, 210, 210);
  // Copied from Panel1, so it has to follow the line that colours Panel1.
  iw::Panel16.Color = iw::Panel1.Color;
  iw::Edit8.Color = rgb(210, 210, 255);
  // The casts give the list a single element type; pointers to different widget classes would not
  // let the loop deduce one.
  for (platform::Widget* w : {static_cast<platform::Widget*>(&iw::fname_out_1), static_cast<platform::Widget*>(&iw::fname_out_2),
                              static_cast<platform::Widget*>(&iw::Edit14), static_cast<platform::Widget*>(&iw::Edit15),
                              static_cast<platform::Widget*>(&iw::Edit16)})
    w->Color = rgb(200, 255, 255);
  // Without a visible Edit15 this field takes the colour of Data_path, which must be set by now.
  iw::Edit17.Color = iw::Edit15.Visible ? rgb(200, 255, 255) : iw::Data_path.Color;
  // Follows Edit6, which V_info_show may have recoloured just before when scrip_sets is checked.
  iw::edit26.Color = iw::Edit6.Color;
  iw::Model_info_LINE.Color = iw::Model_info_NE.Color;
  for (platform::Widget* w : {static_cast<platform::Widget*>(&iw::Label1), static_cast<platform::Widget*>(&iw::Label5),
                              static_cast<platform::Widget*>(&iw::stress_name)})
    w->Font.Color = platform::clWhite;
  // Captions on the dark panels stand on their panel's colour in a light font.
  iw::Label1.Color = iw::Label5.Color = iw::Panel4.Color;
  iw::sver_inf.Color = iw::Panel1.Color;
  for (platform::Widget* w : {static_cast<platform::Widget*>(&iw::Panel11), static_cast<platform::Widget*>(&iw::Panel13),
                              static_cast<platform::Widget*>(&iw::Vista_XP), static_cast<platform::Widget*>(&iw::bit_label)})
    w->Font.Color = platform::clWhite;
}

}  // namespace

void V_info_show() {
  namespace iw = TForm13;
  if (scrip_sets.Checked) {
    iw::Edit6.Font.Color = rgb(0, 0, 125);
    iw::Edit6.Color = rgb(210, 210, 255);
  }
  iw::edit_ver.Font.Color = rgb(150, 255, 100);
  iw::sver_inf.Font.Color = rgb(150, 255, 100);
  iw::Panel3.BevelOuter = platform::Bevel::Raised;
  iw::Panel3.Font.Color = platform::clBlack;
  iw::Form.Color = TForm7::Form.Color;
  iw::Form.Show();
  iw::haba_takasa(true);
  iw::edit_task.Text = ui_task_state == -2 ? "Task=2" : "Task=1";
  texts();
  colours();
  // Stacked after texts, which may have hidden lines of the window.
  iw::stack_blocks();
  if (!StatusBar1.Panels.empty()) StatusBar1.Panels[0].Text = iw::edit4.Text;
  const platform::ScreenSize s = platform::screen_size();
  // Pulls the form back from the right and bottom edges only: on a screen 1920 wide, Left is at
  // most 1720, and smaller values stay as they are.
  iw::Form.Left = std::min(static_cast<int>(iw::Form.Left), s.Width - 200);
  iw::Form.Top = std::min(static_cast<int>(iw::Form.Top), s.Height - 300);
}

void V_infoClick() {
  V_info_show();
  // The folder is joined without a separator, so path_work has to end in a backslash.
  TForm13::Edit24.Text = path_work + "START_A\\START_1.kva";
}

void Version_information_StartClick() {
  V_info_show();
  TForm13::Edit24.Text = path_work + "START_A\\START_1.kva";
  TForm13::Panel4.Hide();
  // V_info_show stacked the blocks while Panel4 could still be visible, so they are stacked again
  // without it.
  TForm13::stack_blocks();
}

void form4init() {
  struct Column {
    platform::Widget* choice;
    platform::Widget* upper;
  };
  const Column columns[3] = {{&TForm4::ComboBox_1, &TForm4::Edit_max_1},
                             {&TForm4::ComboBox_2, &TForm4::Edit_max_2},
                             {&TForm4::ComboBox_3, &TForm4::edit_max_3}};
  for (const Column& c : columns) {
    const std::string& text = c.choice->Text;
    // rfind from position 0 is a test for the beginning of the text, so a choice with more words
    // after the number kind matches too. Other choices and empty ones keep their limit.
    if (text.rfind("要素番号", 0) == 0 || text.rfind("節点番号", 0) == 0) c.upper->Text = "0";
  }
}

}  // namespace rv::TForm1
