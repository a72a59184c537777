// The user's start and end batch files, "batch_top.bat" and "batch_end.bat" in the work
// folder's "RodarUvur" folder, carried out by the batch runner in a process of their own
// (platform/batch_process) without waiting.
//
// They run only in a first copy, never in the command-line mode, and only when the file is a
// regular file of the user that no one else can write: the program starts them on the
// user's behalf, so no one else may put or change them there.
#pragma once

#include <string>

namespace rv {

// Whether the batch file (a program path) belongs to the user and only the user can write it.
bool user_batch_is_safe(const std::string& program_path);

}  // namespace rv

namespace rv::TForm1 {

void Execute_Batch_top();  // the start batch named in the information window's edit27
void Execute_Batch_end();  // the end batch named in the information window's edit28

}  // namespace rv::TForm1
