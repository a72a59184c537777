/*
 * Writes node and element card groups from text templates, one block of lines per member of an
 * output set. A group first fills the shared output values for a probe member and compares the
 * quick form of its cards with the evaluated form; the outcome decides how the cards are formed
 * for the whole group. The member loop then sets the values again for each member and sends its
 * lines to the sink. Those values are globals, so they must be set before the text of a card is
 * formed.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "decks/card_members.h"
#include "decks/card_template.h"
#include "decks/deck_writers.h"
#include "decks/element_cards.h"
#include "decks/output_list.h"
#include "interpreter/command_routines.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/text_items.h"
#include "mesh/coordinate_systems.h"
#include "mesh/progress.h"
#include "selection/element_kinds.h"
#include "platform/application.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"

namespace rv {

namespace decks {

namespace {

using FastForm = std::function<std::string(const std::string&)>;

// The cards of the group and how they are written.
struct GroupForms {
  std::vector<std::string> texts;  // cards 1 to n
  bool evaluate = false;           // the fast form differs from the evaluated one
  bool marker = false;             // a card holds the join mark
};

// An entry below 1 or past the table gives an empty card.
std::string card_text(std::int32_t entry) {
  return entry >= 1 && static_cast<std::size_t>(entry) < out_card_text.size() ? out_card_text[static_cast<std::size_t>(entry)]
                                                                              : std::string();
}

// Only the group is checked against the table. c indexes the row directly, so it has to stay
// within it; the callers here go from 1 to 6 for nodes and from 1 to 4 for elements.
bool card_flagged(std::int32_t group, int c) {
  return group >= 1 && static_cast<std::size_t>(group) < out_card_flags.size() &&
         out_card_flags[static_cast<std::size_t>(group)][static_cast<std::size_t>(c)] == 1;
}

// Compares both forms of every flagged card for the probe member, whose values are set.
GroupForms probe_group(int line, int most_cards, const FastForm& fast) {
  GroupForms g;
  const bool use_p = TForm2::use_p;
  TForm2::use_p = false;  // both forms keep their join marks for the comparison
  int n = 0;
  for (int j = 1; j <= most_cards; ++j) {
    if (!card_flagged(out_card_group_count, j)) continue;
    // Ends as the highest flagged card, and the cards below it are kept too: flags on 1 and 3 give
    // the texts of 1, 2 and 3. Without a flag the group stays empty and writes no line.
    n = j;
    const std::string text = card_text(out_card_line_count + j);
    const std::string quick = fast(text), evaluated = TForm2::buf_to_buf(line, text);
    if (quick.find(kJoinMark) != std::string::npos || evaluated.find(kJoinMark) != std::string::npos) g.marker = true;
    // One differing card is enough to evaluate the whole group, because write_member uses a single
    // form for its cards.
    if (quick != evaluated) g.evaluate = true;
  }
  TForm2::use_p = use_p;
  for (int j = 1; j <= n; ++j) g.texts.push_back(card_text(out_card_line_count + j));
  return g;
}

// Writes the group's lines for the member whose values are set.
void write_member(CardSink& out, int line, const GroupForms& g, const FastForm& fast, bool last_of_marc) {
  for (const std::string& text : g.texts) {
    std::string card;
    if (g.evaluate) {
      const bool use_p = TForm2::use_p;
      // use_p is global, so the group's choice holds for this one evaluation and the former value
      // is put back.
      TForm2::use_p = g.marker;
      card = TForm2::buf_to_buf(line, text);
      TForm2::use_p = use_p;
    } else {
      card = g.marker ? join_marks_to_plus(fast(text)) : fast(text);
    }
    out.write_line(last_of_marc ? TForm1::c_jyokyo(line, card) : card);
  }
}

double node_result(std::size_t s, std::size_t c) {
  return s < res_node_vec.rows() && c < res_node_vec.width() ? res_node_vec.at(s, c) : 0.0;
}

// Needs a valid slot and a scale other than zero. Displacements and temperature come out as 0 when
// the result table has no such row or column.
void set_node_values(std::int32_t slot, double scale) {
  const std::size_t s = static_cast<std::size_t>(slot);
  out_card_node = node_label[s];
  out_card_temp = node_result(s, 4);
  for (std::size_t k = 1; k <= 3; ++k) {
    out_card_disp[k] = node_result(s, k);
    scr_csys_out[k] = node_xyz.at(s, k) / scale;
  }
}

// Node-count class of a written element: its ElemKind, a triangle's 4 taken as 3.
std::int32_t written_class(std::int32_t e) {
  const std::int32_t kind = selection::elem_kind(e);
  return kind == 4 && conn_slot(e, 3) == conn_slot(e, 4) ? 3 : kind;
}

void set_element_values(std::int32_t e, std::int32_t number) {
  const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
  out_card_elem = number;
  out_card_prop = std::abs(r.property);
  out_card_mat = std::abs(r.material);
  out_card_type = std::abs(r.type);
  out_card_nodes = written_class(e);
  // Fills from entry 1 to the end, with 0 for slots the connectivity does not have, so no node of
  // the element before stays behind.
  for (std::size_t k = 1; k < out_card_elem_nodes.size(); ++k) out_card_elem_nodes[k] = conn_slot(e, static_cast<int>(k));
}

// Searches downwards for the highest slot in the set. An empty set gives 1, which is why callers
// compare the answer with the count: in a model without nodes 1 <= 0 fails and no values are read.
std::int32_t last_member(std::int32_t set, std::int32_t count) {
  for (std::int32_t s = count; s >= 1; --s)
    if (is_set_member(s, set)) return s;
  return 1;
}

}  // namespace

void save_node_card_group(CardSink& out, int line, std::int32_t set, bool marc) {
  const std::int32_t probe = last_member(set, node_count);
  if (probe <= node_count) set_node_values(probe, 1.0);
  const FastForm fast = [](const std::string& t) { return TForm1::buf_to_bufn(t); };
  const GroupForms g = probe_group(line, 6, fast);
  const large_vector<std::int32_t> members = set_node_slots(set, true);
  const std::int64_t count = static_cast<std::int64_t>(members.size());
  const std::int32_t step = fifth_step(count);
  mesh::progress_start(count);
  for (std::int64_t k = 1; k <= count; ++k) {
    platform::ProcessMessages();
    // The right side is 1 % step so that a step of 1 works too: it gives 0, which every k matches.
    // With a step of 5 the check runs at k = 1, 6, 11 and so on.
    if (k % step == 1 % step) {
      mesh::progress_at(k);
      if (writer_stopped(out)) break;
    }
    set_node_values(members[static_cast<std::size_t>(k - 1)], out_coord_scale);
    write_member(out, line, g, fast, marc && k == count);
  }
  // Moves past this group's cards only after they were read, since probe_group counts from the old
  // value: at 7 with three cards it reads entries 8 to 10, and the next group starts at 11.
  out_card_line_count += static_cast<std::int32_t>(g.texts.size());
}

void save_elem_card_group(CardSink& out, int line, std::int32_t set, bool marc) {
  const std::int32_t last = last_member(set, elem_count);  // the probe member
  // The probe carries its slot as element number, while the written elements below carry their
  // label.
  if (last <= elem_count) set_element_values(last, last);
  const FastForm fast = [](const std::string& t) { return TForm1::buf_to_bufe(t); };
  const GroupForms g = probe_group(line, 4, fast);
  const std::int32_t written = walk_set_elements(out, set, fifth_step(elem_count), [&](std::int32_t e) {
    set_element_values(e, elem_rec[static_cast<std::size_t>(e)].label);
    write_member(out, line, g, fast, marc && e == last);
  });
  out_card_line_count += static_cast<std::int32_t>(g.texts.size());
  // A stop can also leave the count at zero, so the notice is given only when the walk was not
  // stopped.
  if (written == 0 && !writer_stopped(out)) no_element_written(set);
}

}  // namespace decks

void TForm1::Save_Node_Card(int line, int slot, int files, bool marc) {
  scr_slot = slot;
  scr_file_count = files;
  decks::DeckSink deck;
  decks::save_node_card_group(deck, line, out_set_count, marc);
}

void TForm1::Save_Elem_card(int line, int slot, int files, bool marc) {
  scr_slot = slot;
  scr_file_count = files;
  decks::DeckSink deck;
  decks::save_elem_card_group(deck, line, out_set_count, marc);
}

}  // namespace rv
