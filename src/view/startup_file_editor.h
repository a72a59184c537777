// The settings menu's " 初期設定　(言語設定等)": the start-up file (which holds, among other
// lines, the language word read at start) opened in the main window's editor panel.
#pragma once

namespace rv::TForm1 {

void scrip_setsClick();

}  // namespace rv::TForm1
