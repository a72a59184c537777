// The script window: the script editor, the run buttons and the process list of run messages.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm2 {

extern platform::Form Form;
extern platform::Panel teisi;              // "停止": user stop
extern platform::Memo memo_macro;          // the script editor
extern platform::ListBox List_Shori_File;  // the files processed in the run
extern platform::Edit File_Now;            // the current script file
extern platform::ListBox ListBox_Process;  // the process list: run messages
extern platform::ComboBox quit_combo;      // run to the end, or stop at "quit"
extern platform::Button Sakusei_Start;     // Start: runs the script
extern platform::RadioGroup keikoku_Radio;  // warn before running an unsaved script
extern platform::Panel henkou_keikoku_panel;  // "変更されました": the script was changed
extern platform::ComboBox quit_1kt;        // tens of the quit stop number
extern platform::ComboBox quit_2kt;        // units of the quit stop number
extern platform::MainMenu MainMenu1;
extern platform::MenuItem macro1;          // register a script in slot 1
extern platform::MenuItem macro2;
extern platform::MenuItem macro3;
extern platform::MenuItem macrok1;         // switch the editor to slot 1
extern platform::MenuItem macrok2;
extern platform::MenuItem macrok3;
extern platform::MenuItem macrok4;
extern platform::MenuItem macrok5;
extern platform::MenuItem macrok6;
extern platform::MenuItem tandoku;         // run mode: the script of slot 1
extern platform::MenuItem renzoku;         // run mode: slots 1 to 3 in a row
extern platform::MenuItem tandoku_post;    // run mode: the script of slot 6

}  // namespace rv::TForm2
