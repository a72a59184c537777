/*
 * Collects the files of one save as staged temporaries: open() and the write calls fill the
 * current one, close() moves it to the finished list, and commit_all() puts the list in place. The
 * first error blocks further writes and makes the commit abandon what is left.
 */
#include "decks/deck_file.h"

namespace rv {

DeckOutput out_text_file;

void DeckOutput::begin_save() {
  abandon_all();
  written_.clear();
  error_.clear();
}

bool DeckOutput::open(const std::string& path) {
  close();
  std::string error;
  if (current_.open(path, &error)) return true;
  fail(error.empty() ? "cannot write " + path : error);
  return false;
}

void DeckOutput::write_line(std::string_view line) {
  if (failed() || !current_.is_open()) return;
  std::string error;
  if (!current_.write_line(line, &error)) fail(error);
}

void DeckOutput::write_text(std::string_view text) {
  if (failed() || !current_.is_open()) return;
  std::string error;
  if (!current_.write(text, &error)) fail(error);
}

void DeckOutput::close() {
  if (current_.is_open()) finished_.push_back(std::move(current_));
  // The moved-from object is replaced by a fresh one, ready for the next open().
  current_ = platform::StagedFile();
}

void DeckOutput::fail(const std::string& why) {
  // The first reason is kept. An empty one becomes "failed", because failed() only tests whether
  // the text is empty.
  if (error_.empty()) error_ = why.empty() ? std::string("failed") : why;
}

bool DeckOutput::commit_all() {
  // Takes in a file that is still open, which would otherwise be missing from the list.
  close();
  written_.clear();
  if (failed()) {
    abandon_all();
    return false;
  }
  for (platform::StagedFile& file : finished_) {
    std::string error;
    const std::string target = file.path();
    if (!file.commit(&error)) {
      fail(error);
      abandon_all();
      return false;
    }
    written_.push_back(target);
  }
  finished_.clear();
  return true;
}

void DeckOutput::abandon_all() {
  current_.abandon();
  for (platform::StagedFile& file : finished_) file.abandon();
  finished_.clear();
}

}  // namespace rv
