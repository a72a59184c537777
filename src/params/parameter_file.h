// The parameter files written beside every saved deck: the named file (deck base followed by
// the script's parameter-file string, positive version) and the full file (deck base followed
// by "_Pam.txt", negated version, with the array, constraint and set sections). Reading one
// back gives the run its table values, parameters, variables and arrays again.
#pragma once

#include <optional>
#include <string>

#include "platform/widgets.h"

namespace rv::params {

// The lines of a parameter file for the current state; `full` adds the array, constraint and
// set sections and negates the version. The table's values follow the script's parameters as
// a side effect (each named cell is evaluated while its row is written).
// Writes one parameter file; false with the reason (naming the file) when it could not be
// written. A path of two characters or fewer writes nothing and succeeds.
bool write_parameter_file(const std::string& path, bool positive, std::string* error);

// The short name of a parameter file: its file name without the trailing parameter-file
// string (the deck's file name without extension).
std::string parameter_file_short_name(const std::string& path);

// The number of parameter-legend rows a parameter file was written with (from its first
// line); nothing when the file is missing or its first line is not a parameter file's.
std::optional<int> parameter_legend_rows(const std::string& path);

}  // namespace rv::params

namespace rv::TForm1 {

// The scripts of the last parameter-file read: the current one (genz_s) and the file's
// (yomi_s), on the hidden panel rv_S_Panel with its two marks.
extern platform::Panel rv_S_Panel, Panel58, Panel59;
extern platform::Label genz_s, yomi_s;

// Both parameter files of output deck k (entry k of out_file_name).
void Write_combo_jyousuu(int k);
// One parameter file: positive version when `positive`; the full sections only for a path
// ending in "_Pam.txt".
void Write_combo_jyousuu_M(const std::string& path, bool positive);
// Reads the parameter file at the path in the current reading mode (param_read_mode). A
// missing file is passed over without a message. `data_file` is false for every caller.
void Read_para_File(const std::string& path, bool data_file);

}  // namespace rv::TForm1
