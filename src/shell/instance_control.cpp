/*
 * Finds out whether another copy of the program is running and decides if this one goes on,
 * becomes Task-2 or ends. A copy announces itself by holding a named lock made from the title of
 * its view window, in g_title_lock, and others test that name. start_macro_1 and start_macro_2
 * mark a refused start in the capacities, where start_refused reads it; kidou_kenti makes the
 * final choice and takes the title.
 */
#include "shell/instance_control.h"

#include <optional>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/instance_lock.h"
#include "params/param_window.h"
#include "script_window/script_window.h"
#include "shell/capacities.h"
#include "shell/information_window.h"
#include "launchers/launch_panel.h"
#include "launchers/launch_runs.h"
#include "shell/start_values.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "view/colour_settings_window.h"
#include "view/main_window.h"
#include "view/view_layout_language.h"
#include "view/view_window.h"

namespace rv {

// Values 2 and -2 let kidou_kenti ask about a second copy, 0 marks a start that was given up, and
// -2 is also set once this copy is Task-2.
std::int32_t ui_task_state = 1;

namespace {

constexpr const char* kTitleJapanese = "表示関連";
constexpr const char* kTitleEnglish = "Set View";
// The leading blanks are part of the lock name, so it must be joined in the same way wherever the
// name is tested or taken.
constexpr const char* kTask2 = "   Task-2";

std::optional<platform::InstanceLock> g_title_lock;

// Started without a first or second command-line argument.
bool started_plain() { return platform::ParamStr(1).size() + platform::ParamStr(2).size() < 1; }

// Marks the start as refused in the capacities (61 single copy, 62 second copy).
void refuse_at_creation(std::int32_t mark) {
  // Either mark is far below the 10010 that start_refused compares with.
  cap_count = mark;
  cap_face = mark + 400;
  cap_node_label = 400;
  cap_result = 40;
  ui_confirm_exit = 0;
  TForm1::yusen_panel.Hide();
}

// This copy ends: its start counts as refused, no question at exit, the main window closes.
void end_this_copy() {
  ui_task_state = 0;
  ui_confirm_exit = 0;
  TForm1::yusen_panel.Hide();
  TForm1::Form.Close();
}

}  // namespace

std::string view_window_lock_name(const std::string& title) { return "view-window " + title; }

bool view_window_exists(const std::string& title) {
  return platform::instance_lock_held(view_window_lock_name(title));
}

// The old lock is released before the new one is tried. The caption changes even when the title is
// already taken and false is returned; an empty title holds no lock and counts as success.
bool set_view_window_title(const std::string& title) {
  TForm7::Form.Caption = title;
  g_title_lock.reset();
  if (title.empty()) return true;
  g_title_lock = platform::InstanceLock::try_acquire(view_window_lock_name(title));
  return g_title_lock.has_value();
}

namespace {

const StartValues kInstanceControlStart(ui_task_state, TForm18::captionx);

}  // namespace

void reset_instance_control() {
  g_title_lock.reset();
  kInstanceControlStart.restore();
}

}  // namespace rv

namespace rv::TForm1 {

// Both languages are tried, since the other copy may be running in the other one.
void start_macro_1() {
  if (started_plain() && (view_window_exists(kTitleJapanese) || view_window_exists(kTitleEnglish)))
    refuse_at_creation(61);
}

void start_macro_2() {
  const auto both = [](const std::string& title) {
    return view_window_exists(title) && view_window_exists(title + kTask2);
  };
  if (started_plain() && (both(kTitleJapanese) || both(kTitleEnglish))) refuse_at_creation(62);
}

bool start_refused() { return cap_count <= 10010; }

}  // namespace rv::TForm1

namespace rv::TForm18 {

std::string captionx;

// Returns 0 on every path; the outcome is found in ui_task_state, captionx and the title held.
std::int32_t kidou_kenti() {
  // Gives up this copy's own title first, so that the tests below cannot take it for another
  // copy's.
  set_view_window_title("");
  const std::string title = ui_english ? kTitleEnglish : kTitleJapanese;
  const bool p = view_window_exists(title);
  const bool q = view_window_exists(title + kTask2);
  if (p && q) {
    end_this_copy();
    return 0;
  }
  bool second = false;
  if ((ui_task_state == 2 || ui_task_state == -2) && p) {
    second = platform::message_box("2重起動をしますか？", "", platform::MsgKind::Information,
                                   platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
    // After a No the view window stays without title and lock.
    if (!second) {
      ui_task_state = 0;
      return 0;
    }
  }
  if (!second) {
    // Two plain starts at the same moment: the one that does not get the title ends, as if
    // it had found the other's window. A copy with command-line arguments runs anyway.
    if (!set_view_window_title(title) && started_plain()) end_this_copy();
    captionx = ui_english ? "PrePost Procedure Penel" : "定型処理パネル";
    return 0;
  }
  // The result is acted on only at the end, because end_this_copy sets ui_task_state to 0 and the
  // -2 below would overwrite it.
  const bool got_title = set_view_window_title(title + kTask2);
  if (ui_english) {
    captionx = "PrePost Procedure Penel　Task-2";
  } else {
    TForm2::Form.Caption = "スクリプトウィンドウ　Task-2";
    TForm3::Form.Caption = "カラー設定　Task-2";
    TForm13::Form.Caption = "RodarUvur　スクリプトなどの情報　Task-2";
    TForm17::Form.Caption = "パラメータウィンドウ　Task-2";
    captionx = "定型処理パネル  Task-2";
  }
  ui_version_text += kTask2;
  TForm1::NER1.Checked = true;
  TForm1::caption_set();
  TForm1::kidou_0.Enabled = false;
  TForm1::mac_num.Enabled = false;
  TForm1::scrip_set.Enabled = false;
  ui_task_state = -2;
  if (!got_title && started_plain()) end_this_copy();
  return 0;
}

}  // namespace rv::TForm18
