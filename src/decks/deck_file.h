// The deck file that a save writes (out_text_file). The replay opens it when the first record
// that writes lines comes, hands it to the card writers, and closes it at a file change or at
// the end of an output file. Nothing reaches the target names until the whole save is
// complete: every closed file waits beside its target as a temporary, and commit_all() puts
// them all in place at the end. A stop, an error or a full disk abandons them, so the old
// decks stay byte for byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace rv {

class DeckOutput {
 public:
  // Starts a new save: forgets the files of an earlier one (removing their temporaries).
  void begin_save();
  // Opens the program path for writing. False (and failed()) when it cannot be created.
  bool open(const std::string& path);
  bool is_open() const { return current_.is_open(); }
  // Writes the line followed by CR LF (program text, CP932). After a failure nothing more is
  // written; failed() tells, and the card writers stop their loops on it.
  void write_line(std::string_view line);
  // Writes whole lines, each followed by CR LF already, as write_line does one.
  void write_text(std::string_view text);
  // Finishes the open file; it is put in place by commit_all().
  void close();
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  // Records a failure found outside the file (a stop, an error in the run).
  void fail(const std::string& why);
  // Puts every finished file in place, in the order they were written (a later file of the
  // same name replaces an earlier one). False with error() when one could not be; the files
  // already in place stay.
  bool commit_all();
  // Removes every temporary of the save; the targets stay as they were.
  void abandon_all();
  // Target names of the files committed by the last commit_all().
  const std::vector<std::string>& written() const { return written_; }

 private:
  platform::StagedFile current_;
  std::vector<platform::StagedFile> finished_;
  std::vector<std::string> written_;
  std::string error_;
};

extern DeckOutput out_text_file;

}  // namespace rv
