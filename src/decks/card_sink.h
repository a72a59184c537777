// Where the card writers put their lines: the deck file that the replay has open
// (out_text_file), or a list of lines (tests, previews).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rv::decks {

class CardSink {
 public:
  virtual ~CardSink() = default;
  // One deck line, without its line end.
  virtual void write_line(const std::string& line) = 0;
  // True once the file cannot take more lines; the writers then stop.
  virtual bool failed() const { return false; }
  // Whole lines, each followed by CR LF: the same as write_line of each.
  virtual void write_text(std::string_view text);
  // True when write_text takes the text as it is (a file), so that a writer may make it
  // on several processors (decks/block_text.h).
  virtual bool takes_text() const { return false; }
};

// Keeps the lines in memory.
class LineList : public CardSink {
 public:
  void write_line(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

// The open deck of the replay.
class DeckSink : public CardSink {
 public:
  void write_line(const std::string& line) override;
  bool failed() const override;
  void write_text(std::string_view text) override;
  bool takes_text() const override { return true; }
};

}  // namespace rv::decks
