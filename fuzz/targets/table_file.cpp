// Table files read by the table command into table_x / table_y.
#include "fuzz_support.h"
#include "interpreter/table_files.h"

RV_FUZZ_FILE_READER("table.txt", [](const std::string& path) { rv::TForm5::Read_table(1, path); })
