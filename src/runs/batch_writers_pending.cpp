// Stand-ins for the batch writers and batch-making routines that are not built yet. Each
// writes no batch, so the dispatcher refuses the slot. Building one means defining it in its
// own file and deleting its stand-in here.
#include "runs/batch_files.h"

namespace rv::TForm1 {
void Make_BatchFile_Nisa(int, bool) {}
void Make_BatchFile_NEi(int, bool) {}
void Make_BatchFile_Marc(int, bool) {}
void Make_BatchFile_ABAQ(int, bool) {}
void Make_BatchFile_Front_Vevuduvid(int, bool) {}
void hozon_batch(int, int, bool) {}
}  // namespace rv::TForm1

namespace rv::TForm3 {
void Make_BatchFile_Elf(int, bool) {}
}  // namespace rv::TForm3

namespace rv::TForm4 {
void Define_Batch_Make_file(int) {}
std::string define_buf6f(int) { return {}; }
std::string define_buf6t(int) { return {}; }
std::string Define_VSN_Name(const std::string&) { return {}; }
std::string Define_VSS_Name(const std::string&) { return {}; }
}  // namespace rv::TForm4

namespace rv::TForm5 {
std::string auto_vss_hozon() { return {}; }
std::string vssn_hozon(const std::string&) { return {}; }
}  // namespace rv::TForm5
