/*
 * Compares the current script with the names recorded in Vname and colours the name field by the
 * result. A match of the whole path ends the search at once. A match of the bare name is only
 * remembered, because a later entry may still be the script itself.
 */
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
  const std::string name = TForm2::Aname(path_script);
  TForm2::File_Now.Text = platform::cp932_to_utf8(name);
  if (words::lower(name).starts_with("prepost")) {
    TForm2::File_Now.Font.Color = platform::clBlack;
    TForm2::File_Now.Color = kPrePostBack;
  } else {
    bool namesake = false;
    // Entries are read from index 1, so the last usable one is size() - 1; with an empty Vname the
    // limit is -1 and the loop is skipped.
    const int files = std::min<int>(scr_file_count, static_cast<int>(TForm2::Vname.size()) - 1);
    for (int f = 1; f <= files; ++f) {
      if (TForm2::same_script(TForm2::Vname[f], path_script)) {
        TForm2::File_Now.Font.Color = platform::clRed;
        return;
      }
      if (TForm2::same_script(TForm2::Aname(TForm2::Vname[f]), name)) namesake = true;
    }
    TForm2::File_Now.Font.Color = namesake ? platform::clGreen : platform::clBlue;
    TForm2::File_Now.Color = kScriptBack;
  }
  TForm2::Full_path_Panel.Color = TForm2::File_Now.Color;
  TForm2::PrePost_Panel.Color = TForm2::File_Now.Color;
}

}  // namespace rv::TForm4
