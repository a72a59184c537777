/*
 * Keeps the history switch consistent between the menu pair and the layout dialog's group, and
 * words a run's failure according to that switch. Each click handler sets the controls of the
 * other side as well as its own, so history_on can read rireki_set_yes alone.
 */
#include "runs/run_history.h"

#include "interpreter/words.h"
#include "platform/widgets.h"
#include "runs/run_texts.h"
#include "shell/run_history_choice.h"
#include "shell/work_folder.h"
#include "view/layout_dialog.h"
#include "view/main_window.h"

namespace rv::runs {

namespace {

using words::J;

// The notice of a switched-on history.
void show_history_notice() {
  show_message("Write down process to the file" + path_work + "Rireki.txt.",
               path_work + J("Rireki_1～8.txt に、計算履歴記述"));
}

}  // namespace

bool history_on() { return TForm1::rireki_set_yes.Checked; }

std::string history_file(int slot) { return path_work + "Rireki_" + std::to_string(slot) + ".txt"; }

// Has three results: a kept file is named, a switched-off history brings the hint to switch it on,
// and a history that is on but kept nothing leaves the failure as it is.
std::string failure_with_history(int slot, const std::string& failure, bool kept) {
  // Where to look comes first: the row shows the start of the text.
  if (kept)
    return text_of("The solver's output is in " + history_file(slot) + ": ", J("計算履歴 ") + history_file(slot) + J("：")) +
           failure;
  if (history_on()) return failure;
  return text_of("Write down process keeps the solver's output: ", J("計算履歴保存で、ソルバーの出力が残ります：")) + failure;
}

void wire_run_history() {
  TForm1::rireki_set_yes.OnClick = [](platform::Widget&) { TForm1::rireki_set_yesClick(); };
  TForm1::rireki_set_no.OnClick = [](platform::Widget&) { TForm1::rireki_set_noClick(); };
  TForm1::Rireki_group.OnClick = [](platform::Widget&) { TForm1::Rireki_groupClick(); };
}

}  // namespace rv::runs

namespace rv::TForm1 {

void rireki_set_yesClick() {
  if (!rireki_enable()) return;
  rireki_set_no.Checked = false;
  rireki_set_yes.Checked = true;
  Rireki_group.ItemIndex = 0;
  // The group's handler tests the opposite condition, so the notice belongs to the menu while
  // Set_Whole_Style is hidden and to the group while it shows.
  if (!Set_Whole_Style.Visible) runs::show_history_notice();
  Rireki_group.Font.Color = platform::clBlue;
}

void rireki_set_noClick() {
  rireki_set_no.Checked = true;
  rireki_set_yes.Checked = false;
  Rireki_group.ItemIndex = 1;
}

void Rireki_groupClick() {
  if (Rireki_group.ItemIndex == 0) {
    rireki_set_no.Checked = false;
    rireki_set_yes.Checked = true;
    if (Set_Whole_Style.Visible) runs::show_history_notice();
    Rireki_group.Font.Color = platform::clBlue;
  } else if (Rireki_group.ItemIndex == 1) {
    // An ItemIndex other than 0 or 1 leaves the menu pair unchanged.
    rireki_set_no.Checked = true;
    rireki_set_yes.Checked = false;
  }
}

}  // namespace rv::TForm1
