// The STAR-CD version 3 mesh reader: the vertex file ".vrt" as nodes, the cell file ".cel" as
// solid elements and the boundary file ".bnd" as shell elements on the boundary faces, in one
// element set per run of faces of one boundary name.
#pragma once

#include <string>

#include "import/abaqus_deck_reader.h"

namespace rv::import {

// Reads the mesh whose cell file is at a program path (the other two files share its base
// name) into the model.
DeckReadResult read_star_cd_mesh(const std::string& cel_path);

}  // namespace rv::import

namespace rv::TForm3 {

void Read_Star_file(const std::string& path);

}  // namespace rv::TForm3
