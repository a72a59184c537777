/*
 * Writes the element records of an output set by walking its members in slot order and handing
 * each one's lines to a card sink. The ABAQUS writer has two paths: blocks of text made by several
 * threads when each card is a single line, and otherwise a plain loop. Both leave the last written
 * element's label in out_card_elem. The TForm1 methods at the end open a deck sink and run the
 * matching writer on the current output set, out_set_count.
 */
#include <algorithm>

#include "decks/block_text.h"
#include "decks/card_members.h"
#include "decks/deck_writers.h"
#include "decks/element_cards.h"
#include "interpreter/output_records.h"
#include "interpreter/run_state.h"
#include "interpreter/text_items.h"
#include "mesh/progress.h"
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

// Entries that the writers' reads would give their start values first get them now, before
// several threads read the element tables at once.
void settle_element_rows() {
  if (elem_count < 1) return;
  const auto last = static_cast<std::size_t>(elem_count);
  if (last < elem_rec.size()) static_cast<void>(elem_rec[last]);
  if (last < elem_conn.rows() && elem_conn.width() > 0) static_cast<void>(elem_conn.at(last, 0));
}

// save_elem_abaqus for one-line cards, the lines made on several processors
// (decks/block_text.h): the walk of walk_set_elements, its progress, pumps and stop checks.
void save_abaqus_block(CardSink& out, std::int32_t set, unsigned helpers) {
  // The step equals the one save_elem_abaqus gives walk_set_elements. With 450 elements the loop
  // starts at 1, 201 and 401 and takes the entries 0-200, 200-400 and 400-450, end exclusive.
  constexpr std::size_t kStep = 200;
  const auto count = static_cast<std::size_t>(std::max(elem_count, 0));
  mesh::progress_start(elem_count);
  settle_element_rows();
  // k counts from 0 and element slots from 1. The function may run on several threads, so it
  // appends only to its own text t and leaves out_card_elem alone; an element outside the set adds
  // nothing.
  BlockText text(count, [set](std::size_t k, std::string& t) {
    const auto e = static_cast<std::int32_t>(k + 1);
    if (!is_set_member(e, set)) return;
    append_abaqus_line(t, e);
    // The pieces reach the sink through write_text, not write_line, so each card carries its own
    // line end.
    t.append("\r\n", 2);
  }, helpers);
  const auto write = [&out](std::string_view piece) { out.write_text(piece); };
  std::size_t end = 0;  // elements 1 .. end are walked
  for (std::size_t e = 1; e <= count; e += kStep) {
    mesh::progress_at(static_cast<std::int64_t>(e));
    text.pump_before(e - 1);
    // Leaving before `end` moves keeps it at the last element whose text was taken, which the
    // search below relies on.
    if (writer_stopped(out)) break;
    end = std::min(count, e - 1 + kStep);
    text.take(e - 1, end, write);
  }
  // The card element is the last element written, as the single loop leaves it.
  for (std::size_t e = end; e >= 1; --e)
    if (is_set_member(static_cast<std::int32_t>(e), set)) {
      // The search runs backwards from `end`, so the first member found is the last one written.
      // With no member, out_card_elem keeps its value.
      out_card_elem = elem_rec[e].label;
      break;
    }
}

}  // namespace

void save_elem_nisa(CardSink& out, std::int32_t set) {
  walk_set_elements(out, set, fifth_step(elem_count), [&](std::int32_t e) { write_all(out, nisa_lines(e)); });
}

void save_elem_ansys(CardSink& out, std::int32_t set, int line) {
  AnsysLines ansys(line);
  out_card_elem = 0;
  walk_set_elements(out, set, 1, [&](std::int32_t e) {
    // Raised before the lines are made, so it already holds 1 while the first element is
    // formatted.
    ++out_card_elem;  // counts the elements written
    write_all(out, ansys.element(e));
  });
  // The zero-thickness notes are shown only when the program was started without parameters.
  if (ansys.note_count() > 0 && platform::ParamCount() == 0)
    platform::message_box("板厚がゼロ設定 " + platform::cp932_to_utf8(ansys.notes()));
}

void save_elem_abaqus(CardSink& out, std::int32_t set) {
  // The block path calls append_abaqus_line for every member, so it is right only while no element
  // needs several lines. Without helper threads the loop below does the work.
  if (out.takes_text() && abaqus_lines_all_single())
    if (const unsigned helpers = BlockText::helpers_for(static_cast<std::size_t>(std::max(elem_count, 0))))
      return save_abaqus_block(out, set, helpers);
  std::string line;
  walk_set_elements(out, set, 200, [&](std::int32_t e) {
    out_card_elem = elem_rec[static_cast<std::size_t>(e)].label;
    if (!abaqus_single_line(e)) {
      write_all(out, abaqus_lines(e));
      return;
    }
    // clear() empties the text before each card, so one string serves the whole walk.
    line.clear();
    append_abaqus_line(line, e);
    out.write_line(line);
  });
}

void save_elem_marc(CardSink& out, std::int32_t set, int kind, int unit) {
  // Only 61 gives commas; any other kind gets fixed columns.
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
