// The executable pickers, double-click rules, check buttons and automatic set-up of the solver
// settings panel.
//
// A check never hands a typed text to a shell: the program it names is accepted only when it
// is an existing executable file (a bare name is looked up in the folders of PATH, never in
// the work folder), and it is started from an argument vector in a private folder and ended
// at solver_check_time_limit_ms.
#pragma once

#include <optional>
#include <string>

namespace rv {

// How long a check lets a started program run (milliseconds).
extern int solver_check_time_limit_ms;

// The version a CalculiX program reports for "-v" ("2.20"), or nothing when it is not an
// accepted program or tells none.
std::optional<std::string> calculix_reported_version(const std::string& program_text);

void reset_solver_checks();

}  // namespace rv

namespace rv::TForm1 {

// Pickers: a file dialog whose choice is stored when it fits the family's rule.
void set_Nei();
void set_Blue2016();
void set_Elf1430();
void set_Frontistr();
void set_CalculiX_spooles();
void set_CalculiX();

// Double clicks on the fields and choices that open a picker.
void e_NEiDblClick();
void E_FrontDblClick();
void E_CALDblClick();
void c_calDblClick();
void E_SpoolesDblClick();
void E_ELFDblClick();
void E_BlueDblClick();

// Check buttons.
void P_NEiClick();
void P_NisClick();
void P_MarcClick();
void P_ABAQClick();
void p_calClick();
void P_spoolesClick();
void p_frontClick();
void P_ELFClick();
void P_blueClick();

// Automatic set-up of the choice controls.
void c_calClick();
void C_SpoolesClick();
void c_elfClick();
void C_BlueClick();

void wire_solver_checks();

}  // namespace rv::TForm1
