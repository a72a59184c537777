// Run messages: the one channel through which a run reports. Each message goes to the
// script window's process list, is cross-referenced to its script line and file, is copied
// to the log of a command-line run, and an error or warning stops the run.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"

namespace rv {

// Where a statement stands: line index, registered slot, script file number.
struct ScriptPlace {
  std::int32_t line = 0;
  std::int32_t slot = 0;
  std::int32_t file = 0;
};

extern std::int32_t scr_msg_count;        // number of the last listed message; -1 at run start
extern std::int32_t scr_msg_calls;        // calls of either writer in this run
extern std::int32_t scr_first_error_msg;  // message that stopped the run; 0 = none
extern ScriptPlace scr_last_msg_at;

// True for a text that Write_Message treats as an error or warning: it begins with "エラ" or
// "警告", or its first four characters in lower case are "erro".
bool is_error_text(const std::string& text);

// Cross-reference tables cover lines 0 to 9000 and script files 1 to 201.
constexpr int kXrefLines = 9000;
// The message number that line `line` of script file `file` produced last; -1 for none or
// out of range.
std::int32_t memo_to_vlist(int line, int file);
void set_memo_to_vlist(int line, int file, std::int32_t msg);
// Sets the entries of lines first..last of files first_file..last_file to -1.
void clear_memo_to_vlist(int first_line, int last_line, int first_file, int last_file);

// True after an error in a command-line run asked the program to end.
extern bool cli_end_requested;
// Why a line could not be written to the log of a command-line run; empty while all were.
extern std::string scr_log_error;
// Program reset: the run messages, the message-line table and the command-line log back to
// their start (the log closed).
void reset_run_messages();

}  // namespace rv

namespace rv::TForm2 {

constexpr std::int32_t list_max = 200000;
// Script line index of message n (or -1 out of range).
std::int32_t List_to_Memo(int n);
// Slot and file number of message n.
ScriptPlace List_to_File(int n);

extern std::string L_OUT;     // log file of a command-line run; empty: no log
extern platform::TextLog FF;  // the open log

// Appends buf (CP932) as a run message for line i; a negative i only counts the call.
void Write_Message(int i, const std::string& buf);
// The English or the Japanese text, as the interface language is set.
void Write_Message(int i, const std::string& english, const std::string& japanese);
// The script's own warning and error display command.
void Write_Message_2(int i, const std::string& buf);

// Clears the process list and the message counters (the run start's part of them).
void clear_run_messages();

}  // namespace rv::TForm2
