// The import entry's part for FrontISTR, ADVENTURE and CalculiX ".msh" meshes, STAR-CD cell
// files, ELF models and Atlas files: what the chosen file is (asked before the model is
// cleared, so a refused file leaves the model), the read into a cleared model and its display,
// and the read menu items of these kinds.
#pragma once

#include <optional>
#include <string>

namespace rv::import {

// For a file of these kinds (".msh", ".cel", ".meg", or any file under the Atlas tag ".*"):
// whether it will be read, having told the user why not; nullopt for other kinds.
std::optional<bool> mesh_kind_readable(const std::string& path, const std::string& tag);
// The path the entry reads a chosen file by: the Atlas tag marks it with "*".
std::string mesh_read_path(const std::string& path, const std::string& tag);
// Reads a file of these kinds (an Atlas path marked "*") into a cleared model and shows it;
// false for other kinds.
bool read_mesh_and_draw(const std::string& data);

void wire_mesh_read_menus();

}  // namespace rv::import

namespace rv::TForm1 {

// Read menu: FrontISTR, ADVENTURE and CalculiX meshes, STAR-CD, ELF and Atlas files.
void Read_MshClick();
void Read_starClick();
void readELF_MEGClick();
void read_atlasClick();

}  // namespace rv::TForm1
