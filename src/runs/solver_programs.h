// Whether the solver program named in the solver-settings panel can be run.
#pragma once

namespace rv::TForm4 {

// True when the FrontISTR (E_Front) or ELF (E_ELF) program field names an existing program.
bool front_exe_check();
bool elf_exe_check();

}  // namespace rv::TForm4
