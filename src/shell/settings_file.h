// The settings file: the user's set-up kept from one start of the program to the next. One
// writer and one reader of its fixed order of lines; the frame that decides which numbered
// version is read or written, and the defaults of a first start.
#pragma once

#include <string>
#include <vector>

namespace rv::settings {

// What the last read of a settings file found.
struct ReadReport {
  bool opened = false;    // the file existed and was trusted
  bool complete = false;  // read to its end
  int stop_line = 0;      // the line (from 1) that stopped the reading, 0 when none did
  std::string stop_reason;
  std::vector<std::string> warnings;  // launch scripts that were missing, refused files
};
const ReadReport& last_read();
// Whether this start has loaded the settings (or set the first-start defaults).
bool loaded_this_start();

// The lines the writer would write now (for the writer and the tests).
std::vector<std::string> settings_lines();

// Tells the user that the settings could not be saved to `name`.
void report_save_failure(const std::string& name, const std::string& error);

// Suffix a damaged newest version is moved to, out of the way of the loader.
inline constexpr const char* kDamagedSuffix = ".damaged";

}  // namespace rv::settings

namespace rv::TForm1 {

// Writes the whole settings file to `name`; nothing when the name does not end in ".ini".
// Answers whether the file was written.
bool Wsetfile_F2k(const std::string& name);
// Reads a settings file. mode 3: newest version of the first copy's file, 2: the one before
// it, -3: newest of a second copy's file (negative: the parts kept for the first copy only
// are passed over). True when the file was read to its end.
bool Readfile_F2x(const std::string& name, int mode);

// Saves the settings as a new numbered version.
void Wsetfile_F2();
// Loads the settings at start-up, or sets the defaults of a first start.
void Readfile_F2();

}  // namespace rv::TForm1

namespace rv::TForm4 {

// The default script of launch entry i (1..30): the last candidate that exists, or "".
std::string define_Kiv_kidou(int i);
// The two continuous-run scripts of launch entry k from "first_$$_second_$$_".
void set_sub_file(int k, const std::string& line);

}  // namespace rv::TForm4
