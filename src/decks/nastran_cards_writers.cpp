/*
 * Walks the members of an output set and writes each as one Nastran card, keeping the out_card_
 * variables in step with the element being written. The Save_Elem_ methods choose the card, from a
 * node count where a shape has two forms, and share save_cards, which stores slot and file count
 * and opens the deck.
 */
#include <algorithm>
#include <cstdlib>

#include "decks/card_members.h"
#include "decks/deck_writers.h"
#include "decks/nastran_cards.h"
#include "interpreter/output_records.h"
#include "interpreter/run_state.h"
#include "interpreter/text_items.h"
#include "shell/model_tables.h"

namespace rv {

void decks::save_nastran_elements(CardSink& out, std::int32_t set, NastranCard card) {
  // Start values that remain when the set has no member.
  out_card_elem = out_card_prop = out_card_mat = out_card_type = 1;
  const bool four_nodes = card == NastranCard::CQuad4 || card == NastranCard::CQuadr || card == NastranCard::CTetra4;
  const std::int32_t written = walk_set_elements(out, set, fifth_step(elem_count), [&](std::int32_t e) {
    const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
    out_card_elem = nastran_element_number(card, e);
    out_card_prop = r.property;
    // Never below 1: material 0 becomes 1, and -5 becomes 5.
    out_card_mat = std::max(1, std::abs(r.material));
    out_card_type = r.type;
    // For the other cards out_card_nodes keeps whatever it held.
    if (four_nodes) out_card_nodes = 4;
    for (const std::string& l : nastran_element_lines(card, e)) out.write_line(l);
  });
  // A stopped walk may also have written nothing, so the empty-set message is held back then.
  if (written == 0 && !writer_stopped(out)) no_element_written(set);
}

namespace {

void save_cards(int slot, int files, decks::NastranCard card) {
  scr_slot = slot;
  scr_file_count = files;
  decks::DeckSink deck;
  decks::save_nastran_elements(deck, out_set_count, card);
}

}  // namespace

void TForm1::Save_Elem_CQUAD4(int, int slot, int files) { save_cards(slot, files, decks::NastranCard::CQuad4); }

void TForm1::Save_Elem_CQUADR(int, int slot, int files) { save_cards(slot, files, decks::NastranCard::CQuadr); }

void TForm1::Save_Elem_CTETRA(int, int slot, int files, int nodes) {
  // Only 10 gives the ten-node card; any other count gives the four-node one.
  save_cards(slot, files, nodes == 10 ? decks::NastranCard::CTetra10 : decks::NastranCard::CTetra4);
}

void TForm1::Save_Elem_CHEXA(int, int slot, int files, int nodes) {
  save_cards(slot, files, nodes == 20 ? decks::NastranCard::CHexa20 : decks::NastranCard::CHexa8);
}

void TForm1::Save_Elem_CPENTA(int, int slot, int files, int nodes) {
  save_cards(slot, files, nodes == 15 ? decks::NastranCard::CPenta15 : decks::NastranCard::CPenta6);
}

}  // namespace rv
