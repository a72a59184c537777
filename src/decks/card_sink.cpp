#include "decks/card_sink.h"

#include "decks/deck_file.h"

namespace rv::decks {

void DeckSink::write_line(const std::string& line) { out_text_file.write_line(line); }

bool DeckSink::failed() const { return out_text_file.failed(); }

}  // namespace rv::decks
