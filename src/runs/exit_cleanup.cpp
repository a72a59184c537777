#include "runs/exit_cleanup.h"

#include <array>
#include <string>
#include <string_view>

#include "decks/command_line_run.h"
#include "interpreter/waits.h"
#include "interpreter/words.h"
#include "launchers/launch_panel.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "runs/run_sequence.h"
#include "runs/run_texts.h"
#include "script_window/script_window.h"
#include "selection/selection_strip.h"
#include "selection/strip_criteria.h"
#include "shell/instance_control.h"
#include "shell/settings_file.h"
#include "shell/startup.h"
#include "shell/ui_flags.h"
#include "shell/user_batches.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "view/view_window.h"

namespace rv {

namespace {

using words::J;

// The run files of the work folder, in the order they are deleted.
constexpr std::array<std::string_view, 38> kRunFiles = {
    "Test_sample.kva", "kivun_bat.bat", "kivun_bas.bat", "kivun_bat2.bat", "kivun_bas2.bat",
    "ktemp54.dat", "ktemp.out", "ktemp.nis", "ktdir.out", "ktemp.nas", "ktemp.inp", "ktemp.dat",
    "ktemp.NDP", "ktemp.LOG", "ktemp.FNO", "ktemp.RSF", "ktemp.msg", "ktemp.prt", "ktemp.com",
    "ktemp.odb", "ktemp.meg", "ktemp.mag", "ktemp.mai", "ktemp.mao", "ktemp.mas", "ktemp.mat",
    "ktemp.mac", "ktemp.maz", "ktemp.res.0.1", "ktemp.cnt", "ktemp.msh", "0.log", "FSTR.msg",
    "FSTR.sta", "FSTR.sta.0", "FSTR.dbg.0", "hecmw_ctrl.dat", "rireki.txt"};

// Deletes the file of that name in the work folder, whatever the case of its letters.
void delete_any_case(const platform::DirEntry* entries_begin, const platform::DirEntry* entries_end, std::string_view name) {
  const std::string low = platform::ascii_lower(std::string(name));
  for (const platform::DirEntry* e = entries_begin; e != entries_end; ++e)
    if (!e->is_dir && platform::ascii_lower(e->name) == low) platform::remove_file(path_work + e->name);
}

bool has_asterisk(std::initializer_list<const platform::Widget*> fields) {
  std::string joined;
  for (const platform::Widget* f : fields) joined += f->Text;
  return joined.find('*') != std::string::npos;
}

}  // namespace

void wire_exit_cleanup() {
  TForm1::Form.OnCloseQuery = [](bool& can_close) { TForm1::FormClose(can_close); };
}

}  // namespace rv

namespace rv::TForm1 {

bool mihozon_x() {
  bool hit = has_asterisk({&TForm7::Edit4, &TForm7::Edit5, &TForm7::Edit6}) ||
             has_asterisk({&TForm7::Edit1, &TForm7::Edit2, &TForm7::Edit3}) ||
             has_asterisk({&TForm1::Edit1, &TForm1::Edit2, &TForm1::Edit3, &TForm1::Edit4}) ||
             has_asterisk({&TForm1::Edit5, &TForm1::Edit6, &TForm1::Edit7, &TForm1::Edit8});
  if (!para_combo.Text.empty() && para_combo.Text[0] == '*') hit = true;
  return hit;
}

void Delete_temp() {
  // The files of a batch that still runs are its inputs and its marker: they stay.
  if (run_active) return;
  const auto entries = platform::list_dir(path_work);
  if (!entries) return;
  const platform::DirEntry* b = entries->data();
  const platform::DirEntry* e = b + entries->size();
  for (std::string_view name : kRunFiles) delete_any_case(b, e, name);
  for (int k = 1; k <= 8; ++k) {
    delete_any_case(b, e, "rireki_" + std::to_string(k) + ".txt");
    delete_any_case(b, e, "rireki_F" + std::to_string(k) + ".txt");
  }
}

namespace {

// Whether the program is up for an exit with its question and clean-up. The selection strip
// and the view window stand for that: the start-up puts them up once it has brought the
// program up. On this desktop they come up with the first model built or read, so the
// start-up's own mark tells it; the move button hidden or the message field shown still end
// the exit at once.
bool up_for_exit() { return start_up_done && TForm1::BitBtn_hida.Visible && !TForm1::Edit11.Visible; }

bool user_confirms_exit() {
  const std::string question = runs::text_of("You want Exit RodarUvur ?", J("終了します。よいですか ?"));
  return platform::message_box(platform::cp932_to_utf8(question), {}, platform::MsgKind::Information,
                               platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
}

}  // namespace

void FormClose(bool& can_close) {
  // A close asked for again while this one waits (its countdown lets the window's events
  // through) is refused: the first one goes on and ends the program.
  static bool closing = false;
  if (closing) {
    can_close = false;
    return;
  }
  struct Closing {
    Closing() { closing = true; }
    ~Closing() { closing = false; }
  } const in_progress;
  const bool placeholders = mihozon_x();
  if (yusen_panel.Visible) {
    TForm4::WaitTime(5);
  } else if (command_line_run()) {
    // The closing second of a command-line run: without a desktop nobody sees its countdown
    // and no event can arrive while it idles, so its steps run without the idle time.
    if (platform::headless()) TForm4::WaitTime_unwatched(1);
    else TForm4::WaitTime(1);
  } else if (!up_for_exit()) {
    return;
  } else if (placeholders) {
    Delete_temp();
    TForm4::WaitTime(-0.6);
    runs::show_message("You want Exit RodarUvur Without Settting", J("設定を変更せず　終了します。"));
    return;
  } else {
    TForm4::form4_cut_elem();
    if (ui_confirm_exit == 1) {
      if (!user_confirms_exit()) {
        can_close = false;
        return;
      }
      Form.Caption = "Finish RodarUvur";
      HELP_EX.Checked = false;
      TForm2::HELP1.Checked = false;
      kcolor_set();
      if (ui_user_mode >= 1) Wsetfile_F2();
      Delete_temp();
      TForm4::WaitTime(-0.9);
    }
  }
  if (ui_task_state != -2) Execute_Batch_end();
}

}  // namespace rv::TForm1
