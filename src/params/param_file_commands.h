// Commands around the parameter files: the emergency read and save, the deck names of the
// steps of a repeated-run series, and the text copy of a file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/widgets.h"

namespace rv::TForm17 {
// [0]: step number within the current pattern of a series; [1]: first level count.
extern std::array<int, 7> kai;
// Folder and base name of the decks of the running series ("" outside a series: the fields
// Edit13 and Edit12 are taken).
extern std::string kihon_name;
// Puts the series step and base name back to their start values.
void reset_param_file_commands();
}  // namespace rv::TForm17

namespace rv::params {

// The name part of a series step: "_" + step for choice 0, the values' part ("_" + each value
// without its points) for 1, both for 2; empty for jm = 0 or any other choice.
std::string series_name_part(int choice, int jm, const std::array<double, 6>& a, int step);
// The first step (1-based) whose name part equals an earlier step's, 0 when all differ: such
// a series would save a later deck over an earlier one, so it is refused before it starts.
int first_colliding_step(int choice, int jm, const std::vector<std::array<double, 6>>& steps);

}  // namespace rv::params

namespace rv::TForm1 {
// "形状パラメータ読込　緊急用": a chosen parameter file is read with the current script kept
// and the script is run again.
void Read_para_4Click();
// "緊急用パラメータ保存": both parameter files of the emergency deck in the work folder.
void out_kinkyuuClick();
}  // namespace rv::TForm1

namespace rv::TForm5 {
// The output deck names of series step kai[0] with values a[1..jm] (jm 0: the base names).
void define_dname_12(int jm, const std::array<double, 6>& a);
}  // namespace rv::TForm5

namespace rv::TForm1 {
// File-name captions of the companion-data import panel: the current model's data file and
// the kept body's.
extern platform::Label fname_genzai, fname_torikomi;
}  // namespace rv::TForm1

namespace rv::TForm4 {
// Beside the thermal-stress deck written last (hx_stress_deck_path): copies of the companion
// model's two parameter files, the named one (string of the information window) and the full
// one, taken from the current model's data folder under the current or the kept body's name.
void GT_para_hozon();
// Copies a text file line by line in the system code page with CR LF; false when the source
// cannot be read or the target not written.
bool copyfile(const std::string& source, const std::string& target);
}  // namespace rv::TForm4
