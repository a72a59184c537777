/*
 * Cuts a run of CR LF lines into single lines for sinks that take them one by one, and passes the
 * deck's own lines and texts on to out_text_file.
 */
#include "decks/card_sink.h"

#include "decks/deck_file.h"

namespace rv::decks {

void CardSink::write_text(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    write_line(std::string(text.substr(0, end)));
    // A last line without CR LF is written too.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
  }
}

void DeckSink::write_line(const std::string& line) { out_text_file.write_line(line); }

void DeckSink::write_text(std::string_view text) { out_text_file.write_text(text); }

bool DeckSink::failed() const { return out_text_file.failed(); }

}  // namespace rv::decks
