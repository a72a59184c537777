// Where the card writers put their lines: the deck file that the replay has open
// (out_text_file), or a list of lines (tests, previews).
#pragma once

#include <string>
#include <vector>

namespace rv::decks {

class CardSink {
 public:
  virtual ~CardSink() = default;
  // One deck line, without its line end.
  virtual void write_line(const std::string& line) = 0;
  // True once the file cannot take more lines; the writers then stop.
  virtual bool failed() const { return false; }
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
};

}  // namespace rv::decks
