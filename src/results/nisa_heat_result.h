// NISA heat-transfer listings (".out"): the model echo (node and element blocks) and the node
// temperature blocks, in the two layouts NISA prints (analysis types "SHEAT" and "HEAT ").
// The listing is read into staging tables and put in place once it is accepted.
#pragma once

namespace rv::TForm1 {

// Read path_data_file: the model of the listing and the temperatures of its last temperature
// block. False when the listing was refused (message naming file, line and value): the model
// and the result tables are then as they were.
bool Read_Result_Nisa_Heat();   // kind 2 ("SHEAT")
bool Read_Result_Nisa_Heat3();  // kind 3 ("HEAT ")

}  // namespace rv::TForm1
