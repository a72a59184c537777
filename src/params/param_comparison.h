// Comparison of the current parameter values with references: parameter files saved earlier
// or a snapshot of the current settings. The comparison panel of the main window shows the
// reference values of the current key row and colours those that differ; the parameter
// window's mark grid marks every row with a difference.
#pragma once

#include <array>
#include <string>

#include "platform/widgets.h"

namespace rv::TForm3 {

// Combo index of the reference registered last (-1: none).
extern int itarget;
// The reference file of each combo entry (index 0 also the caption of the snapshot entry).
extern std::array<std::string, 11> param_ref_file;

// The ten comparison edits ha01 .. ha10 by column 1..10 (slot 0 unused).
const std::array<platform::Edit*, 11>& comparison_edits();

// Registers a reference and checks against it: the parameter file `buf`, or the current
// settings when buf is "*".
void set_hikaku(const std::string& buf);
// The combo entry equal to buf (ignoring case; appended when missing) becomes the current one.
int para_set_hikaku(const std::string& buf);
// Shows the reference values of key row jy (the current key when 0), colours the differences
// and marks the differing rows; 1 when any row differs.
int para_henka_check(int jm, int jy);
// The display name of a parameter file: its file name less the parameter-file string.
std::string define_param_name(const std::string& buf);
// Visibility of the value boxes and comparison edits from a row's column mask.
void edit_set_ndb(const std::string& kbuf);
// Layout of the comparison panel with the item width of the layout settings.
void para_style_x();
void para_style(int i);
// Removes every reference (script, batch and launch runs).
void sansho_clear();

}  // namespace rv::TForm3

namespace rv::TForm1 {
// The comparison panel's controls (in sansho_para_panel).
extern platform::ComboBox hikaku_combo;    // the references (white: none registered)
extern platform::Panel sansho_set;         // "比較読込": choose a reference file
extern platform::Panel hikaku_panel;       // name of the current model's parameter file
extern platform::Edit ha01, ha02, ha03, ha04, ha05, ha06, ha07, ha08, ha09, ha10;  // reference values

void sansho_setClick();
void hikaku_comboClick();
void hikaku_comboDblClick();
void hikaku_panelDblClick();
}  // namespace rv::TForm1
