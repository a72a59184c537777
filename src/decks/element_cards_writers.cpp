#include <algorithm>

#include "decks/card_members.h"
#include "decks/deck_writers.h"
#include "decks/element_cards.h"
#include "interpreter/output_records.h"
#include "interpreter/run_state.h"
#include "interpreter/text_items.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "shell/model_tables.h"

namespace rv {

namespace decks {

namespace {

void write_all(CardSink& out, const std::vector<std::string>& lines) {
  for (const std::string& l : lines) out.write_line(l);
}

}  // namespace

void save_elem_nisa(CardSink& out, std::int32_t set) {
  walk_set_elements(out, set, fifth_step(elem_count), [&](std::int32_t e) { write_all(out, nisa_lines(e)); });
}

void save_elem_ansys(CardSink& out, std::int32_t set, int line) {
  AnsysLines ansys(line);
  out_card_elem = 0;
  walk_set_elements(out, set, 1, [&](std::int32_t e) {
    ++out_card_elem;  // counts the elements written
    write_all(out, ansys.element(e));
  });
  if (ansys.note_count() > 0 && platform::ParamCount() == 0)
    platform::message_box("板厚がゼロ設定 " + platform::cp932_to_utf8(ansys.notes()));
}

void save_elem_abaqus(CardSink& out, std::int32_t set) {
  std::string line;
  walk_set_elements(out, set, 200, [&](std::int32_t e) {
    out_card_elem = elem_rec[static_cast<std::size_t>(e)].label;
    if (!abaqus_single_line(e)) {
      write_all(out, abaqus_lines(e));
      return;
    }
    line.clear();
    append_abaqus_line(line, e);
    out.write_line(line);
  });
}

void save_elem_marc(CardSink& out, std::int32_t set, int kind, int unit) {
  const bool comma = kind == 61;
  walk_set_elements(out, set, fifth_step(elem_count),
                    [&](std::int32_t e) { out.write_line(marc_line(e, unit, comma)); });
}

}  // namespace decks

void TForm1::Save_Elem_nisa(int) {
  decks::DeckSink deck;
  decks::save_elem_nisa(deck, out_set_count);
}

void TForm1::Save_Elem_ANSYS() {
  decks::DeckSink deck;
  decks::save_elem_ansys(deck, out_set_count, 0);
}

void TForm1::Save_Elem_ABAQUS() {
  decks::DeckSink deck;
  decks::save_elem_abaqus(deck, out_set_count);
}

void TForm1::Save_elem_Marc(int, int slot, int files, int kind, int unit) {
  scr_slot = slot;
  scr_file_count = files;
  decks::DeckSink deck;
  decks::save_elem_marc(deck, out_set_count, kind, unit);
}

}  // namespace rv
