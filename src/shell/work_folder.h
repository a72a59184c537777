// The work folder, the start-up file and the names of the settings files.
//
// The work folder "VEVUDUVID" lies on drive C:, which is the user's private folder; its
// sub-folder "RODARUVUR" holds the start-up file, the settings files and the user's start and
// end batch files. All paths here are program paths (CP932, drive form).
#pragma once

#include <cstdint>
#include <string>

namespace rv {

extern std::string path_drive;              // root of the work drive, "C:\"
extern std::string path_program_files;      // root + "Program Files"
extern std::string path_program_files_x86;  // root + "Program Files (x86)" when it exists
extern std::string path_work;               // work folder, with a trailing backslash
extern std::string path_work_default;       // work folder on the work drive
extern std::string path_startup_ini;        // the start-up file
extern std::string path_settings;           // base name of the settings files, first copy
extern std::string path_settings_task2;     // the same for a second copy
extern std::int32_t ui_user_mode;           // 1 to 4 or -1 to -4; below 1: no save at exit
extern std::string ui_apostrophe;           // one apostrophe character

// The work folder (path_work), for code that reads it through a function.
inline const std::string& work_folder_path() { return path_work; }

// The folder of the program's executable as a program path with a trailing backslash. Tests
// may point it elsewhere with set_program_folder().
std::string program_folder();
void set_program_folder(std::string program_path);

// Start values.
void reset_work_folder();

}  // namespace rv

namespace rv::TForm1 {

// Chooses the work drive, sets up the work folder, writes the default start-up file when
// there is none, reads it and applies it.
void kivun_init();

// Writes the default start-up file to path_startup_ini for user mode `mode`.
void kivun_init_s(std::int32_t mode);

// Folder and names of the settings files from the user mode, the language and the build.
void init_file_set();

// "Kivun_set_V15J1.ini" -> "Kivun_set_V15J1_eng_64.ini" as language and build ask.
std::string henkan_f2f_eng64(const std::string& name);

// The login name up to its first blank, as program text.
std::string CMM_GetUserName();

// The start-up file's name under the drive root for the build.
std::string startup_ini_name();

}  // namespace rv::TForm1

namespace rv::TForm18 {

// Whether the English (7 of 8) or Japanese (all 8) example folders exist beside the program.
bool eng_check();
bool jap_check();

}  // namespace rv::TForm18
