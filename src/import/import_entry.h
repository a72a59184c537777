// The import entry: the read menu items, the file dialog by import tag, the recognition of
// the chosen file, the model replacement and the display after a read, and the set selectors
// a read fills. A file that will not be read is refused before the model is cleared, so the
// model of before stays.
#pragma once

#include <cstdint>
#include <string>

namespace rv {

extern std::string path_input_folder;  // folder of the last deck read, with its backslash
extern std::string path_data_file;     // the current result or data file
// Added to every node number read; the highest old number for an addition.
extern std::int32_t node_label_offset;

void reset_import_entry();

}  // namespace rv

namespace rv::TForm1 {

// The entry for an import tag (".inpa", ".inpc", ".nas", ...): dialog, recognition, read, display.
void read_nisa_nas_rr(const std::string& kaku);
// Reads an ABAQUS or CalculiX deck into a cleared model and shows it.
void Read_aba_Draw(const std::string& data);
// Reads a Nastran deck / a Marc deck into a cleared model and shows it.
void Read_Nei_Draw(const std::string& data);
void Read_Marc_Draw(const std::string& data);
// Read menu: ABAQUS / CalculiX decks, and CalculiX decks and meshes.
void Read_ABAQClick();
void Read_AdvClick();
// Read menu: a legacy VTK file's mesh; an OpenFOAM case from a file of it.
void Read_VTKGClick();
void Read_FoamClick();
// Read menu: NISA, Nastran and Marc decks, I-DEAS universal files.
void Read_NisaClick();
void Read_nasClick();
void Read_MarcClick();
void Read_univClick();

}  // namespace rv::TForm1

namespace rv::TForm3 {

// Shows the set selectors of the sets and face sets a read made.
void neset_visible();

}  // namespace rv::TForm3

namespace rv::import {

// The dialog filter of an import tag, or an empty text for a tag that names no file kind.
std::string import_filter(const std::string& tag);

// The model reset before a read (keep_variables: the script variables stay) and the display
// after it.
void reset_model_for_read(bool keep_variables = false);
void show_read_model();

// Wires the read menu items of the main window (called once when its handlers are wired).
void wire_read_menus();

// The last four characters of a path in lower case: the kind of file an entry was given.
std::string path_extension(const std::string& path);
// The current language's text (CP932) in a message box; `only_interactive`: only in a program
// started without command-line arguments.
void entry_message(const std::string& english, const std::string& japanese, bool only_interactive = false);

}  // namespace rv::import
