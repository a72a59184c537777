#include "script_window/current_file_field.h"

#include <algorithm>

#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "script_window/run_navigation.h"
#include "script_window/script_window.h"
#include "shell/file_names.h"

namespace rv::TForm4 {

namespace {
constexpr platform::TColor kPrePostBack = platform::rgb(230, 235, 250);
constexpr platform::TColor kScriptBack = platform::rgb(240, 255, 230);
}  // namespace

void edit10check() {
  using namespace TForm2;
  const std::string name = Aname(path_script);
  File_Now.Text = platform::cp932_to_utf8(name);
  if (words::lower(name).starts_with("prepost")) {
    File_Now.Font.Color = platform::clBlack;
    File_Now.Color = kPrePostBack;
  } else {
    bool namesake = false;
    const int files = std::min<int>(scr_file_count, static_cast<int>(Vname.size()) - 1);
    for (int f = 1; f <= files; ++f) {
      if (same_script(Vname[f], path_script)) {
        File_Now.Font.Color = platform::clRed;
        return;
      }
      if (same_script(Aname(Vname[f]), name)) namesake = true;
    }
    File_Now.Font.Color = namesake ? platform::clGreen : platform::clBlue;
    File_Now.Color = kScriptBack;
  }
  Full_path_Panel.Color = File_Now.Color;
  PrePost_Panel.Color = File_Now.Color;
}

}  // namespace rv::TForm4
