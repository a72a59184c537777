// The one road by which a result file becomes the current model and result: its kind is
// decided and its reader chosen before anything is reset, the reader checks the whole file
// before it changes the model, and the windows then take their post-processing state.
// Entries: the result-reading menu, a finished batch slot, and any caller with a path.
#pragma once

#include <string>

namespace rv::results {

// Reads `path` as the current result, as the menu does after its dialog: true when a reader
// loaded it. On false the model and the result tables are as they were and
// res_last_error_* (UTF-8) says why. Runs headless; shows messages only on the desktop.
bool read_result_file(const std::string& path);

// The resets a result read makes once its reader has accepted the file, just before the
// model is replaced (the reader calls it); ends by setting res_kind to the kind decided. The
// script window and its editor stay as they were.
void prepare_result_model();

// Wires the menu items and post-panel button of result reading (once, at start-up).
bool wire_result_reading();

}  // namespace rv::results

namespace rv::TForm1 {

// Reads path_data_file; false when nothing was read.
bool Read_Result();
void DreadClick();
// The open dialog set up for the chosen solver, then Read_Result; code 70 first chooses
// OpenFOAM.
void Dread_click_1(int code);
// Entry j (2: first result, 4: second-stage result) of batch slot k, when the batch panel
// shows the row as finished.
void Dread_k(int k, int j);
void ReadWholeClick();
void ReadOneByeOneClick();

}  // namespace rv::TForm1
