#include "shell/run_history_choice.h"

#include <string>

#include "platform/files.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv::TForm1 {

bool rireki_enable() {
  const std::string wrapper = path_work.substr(0, 2) + "\\Windows\\SysWOW64\\WindowsPowerShell\\v1.0\\powershell.exe";
  if (path_work.size() >= 2 && platform::file_exists(wrapper)) return true;
  if (platform::Widget* group = Form.find("Rireki_group")) {
    group->Font.Color = platform::clGray;
    group->Enabled = false;
  }
  return false;
}

}  // namespace rv::TForm1
