// Reading a parameter file from the parameter window or the read menu: the chosen file's
// values are read, the script runs again with them, and the comparison starts against the
// file.
#pragma once

#include "platform/dialogs.h"

namespace rv::TForm1 {
// The open dialog of the parameter files: its filters and first folder, set when the read
// menu opens and by each parameter-file command before it asks for a file.
extern platform::FileDialogRequest OpenDialog1;
// Opening the read menu "形状パラメータ読込": the parameter-file filter into the dialog.
void Read_ParaClick();
// Its item: the parameters declared with a reset mark take the script's values again, then
// the parameter window's read runs.
void Read_para_KivunClick();
}  // namespace rv::TForm1

namespace rv::TForm17 {
// "パラメータ読込": choose a parameter file, read it, rerun the script and compare with it.
void read_para_click();
}  // namespace rv::TForm17

namespace rv::params {
// "RodarUvur Parameter files (*<suffix>)|*<suffix>" for a parameter-file string (CP932).
std::string parameter_file_filter(const std::string& suffix);
}  // namespace rv::params
