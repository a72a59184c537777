// FrontISTR results: AVS UCD text files "<deck>.vis_psf.<step>.inp" with the mesh
// "<deck>.msh" beside them. The UCD file's node data (displacements, temperatures) go into
// res_node_vec, in the base rows and in the rows of its step.
#pragma once

#include <string>

namespace rv::TForm3 {

// For the script's file-input command: checks the name, prepares the save target and reads
// the UCD file; the model comes from the mesh "<deck>.msh" beside it, or from the UCD file's
// own sections when there is none (the run goes on). False when the name has no ".vis" or
// the UCD file was refused (message naming file, line and value): the model and the result
// tables are then as they were; and when the mesh could not be read to its end (its reader
// has said why).
bool Read_Front_Datafile_a(const std::string& data);

// Reads the UCD file `data`; neyomi: its node and cell sections become the model. False on
// a refusal, with nothing changed.
bool Read_Front_Datafile(const std::string& data, bool neyomi);

// The step of a UCD file name: the number between the last two dots (0 without two dots or
// without a number there).
int define_iter_front(const std::string& buf);

// The counts-line classifier (see the reader).
int define_hiteijyou(const std::string& buf);

}  // namespace rv::TForm3

namespace rv::results {

// The same read for the result-reading entry: the result resets are made once the file is
// accepted.
bool read_frontistr_result(const std::string& data);

}  // namespace rv::results
