/*
 * Takes a program field's text, converts it from UTF-8 to CP932 and lets names_program judge it;
 * nothing is started or changed.
 */
#include "runs/solver_programs.h"

#include "platform/encoding.h"
#include "shell/solver_detection.h"
#include "view/main_window.h"

namespace rv::TForm4 {

namespace {

bool names_program_in(const platform::Widget& field) {
  return names_program(platform::utf8_to_cp932(field.Text));
}

}  // namespace

bool front_exe_check() { return names_program_in(TForm1::E_Front); }
bool elf_exe_check() { return names_program_in(TForm1::E_ELF); }

}  // namespace rv::TForm4
