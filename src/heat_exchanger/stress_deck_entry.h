// The menu entry "熱応力入力ファイルとして保存" (output_3): the thermal-stress deck of the
// loaded heat result, named after it, written by the writer of its solver and registered in
// the next batch slot.
#pragma once

#include <string>

namespace rv::hx {

// The thermal-stress deck for heat result `data` of solver code `kind`: "<base>Nisa.nis" for
// a name (without extension) ending in "heat", "<base>NEiS.nas" for "neih", and for a
// FrontISTR result "<base>.vis_psf.0001.inp" "<base>_S.inp" (codes 57 to 57.3, a CalculiX
// deck) or "<base>_S.nas" (58). Empty when no deck belongs to the result.
std::string stress_deck_for_result(const std::string& data, double kind);

}  // namespace rv::hx

namespace rv::TForm1 {
void output_3Click();
}  // namespace rv::TForm1
