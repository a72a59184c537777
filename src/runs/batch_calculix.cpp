// The run batch of a CalculiX slot, the choice of the CalculiX program and its version.
#include "runs/batch_files.h"

namespace rv::TForm1 {
void Make_BatchFile_CalculiX(int, bool, bool) {}
}  // namespace rv::TForm1

namespace rv::TForm4 {
std::string define_bexe(bool) { return {}; }
}  // namespace rv::TForm4

namespace rv::TForm5 {
double calc_2_8_check(int) { return 0; }
}  // namespace rv::TForm5
