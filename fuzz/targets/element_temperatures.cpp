// The element-temperature exchange file of a heat result read back into the node
// temperatures of a model of one brick and one quadrilateral (the file's lines of 8 and of 4
// nodes).
// fuzz-seeds: fuzz/seeds/element_temperatures
#include "fuzz_support.h"
#include "heat_exchanger/element_temperatures.h"
#include "import/import_entry.h"

RV_FUZZ_READER("heat.tmp", [](const std::string&) {
  rv::fuzz::text_file("model.inp",
                      {"*NODE", "1,0,0,0", "2,1,0,0", "3,1,1,0", "4,0,1,0", "5,0,0,1", "6,1,0,1",
                       "7,1,1,1", "8,0,1,1", "9,2,0,0", "10,2,1,0", "*ELEMENT, TYPE=C3D8",
                       "1,1,2,3,4,5,6,7,8", "*ELEMENT, TYPE=S4", "2,2,9,10,3"});
  rv::TForm1::Read_aba_Draw("C:\\fuzz\\model.inp");
  rv::TForm2::Read_elem_temperature("C:\\fuzz\\heat.frd");
})
