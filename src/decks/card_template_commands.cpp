// The node and element card commands: card groups of up to six (node) or four (element)
// templates, recorded with a copy of the selection and written at save.
#include <algorithm>
#include <cstdlib>

#include "decks/card_template.h"
#include "decks/card_template_checks.h"
#include "decks/element_cards.h"
#include "decks/output_list.h"
#include "interpreter/card_templates.h"
#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/text_items.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "script_window/script_window.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {

namespace {

using words::J;
using words::num;

enum class CardOf { Nodes, Elements };

// Everything in which node and element statements differ, so that one routine serves both. last is
// a reference to the global counter: a number stored into it outlasts the form, which is made anew
// for each statement.
struct CardForm {
  CardOf of;
  int most;               // cards per group
  std::int32_t& last;     // last card number of the current group
  std::int32_t first_kind, more_kind, marc_kind;
};

CardForm node_form() { return {CardOf::Nodes, 6, out_node_card_last, 2, 3, 62}; }
CardForm elem_form() { return {CardOf::Elements, 4, out_elem_card_last, 12, 13, 63}; }

// Changes the kind of the current record; a count of 0 or one past the table changes nothing.
void set_record_kind(std::int32_t kind) {
  if (out_count >= 1 && static_cast<std::size_t>(out_count) < out_list.size()) out_list[out_count].kind = kind;
}

bool even_quotes(const std::string& text) { return std::count(text.begin(), text.end(), '"') % 2 == 0; }

// Steps 3 to 5: card order, card range, group limit, quotes. False after an error.
bool card_checks(int i, const CardForm& f, std::int32_t c, const std::string& templ) {
  const bool nodes = f.of == CardOf::Nodes;
  // Card 1 passes this test at any time and starts a new group; any other number must follow the
  // last card stored, so after card 2 come 1 or 3.
  if (c != 1 && c != f.last + 1) {
    TForm2::Write_Message(i, J("ERROR　ERROR.　Card　Number ") + num(c) + " is notcorrect",
                          J("エラー　カード") + num(c) + J("番目は、不適切な設定です。設定にミスがあります"));
    return false;
  }
  // Needed beside the order test: after card 6 of a node group, card 7 is in order but past the
  // end.
  if (c < 1 || c > f.most) {
    if (nodes) {
      TForm2::Write_Message(i, "Error Error .  Card number must be in between 1 to 6.",
                            J("エラー、カードの1番目～6番目を設定してください"));
    } else {
      TForm2::Write_Message(i, "Error Error .  Card number must be in between 1 to 4.",
                            J("エラー、カードの1番目から4番目を設定してください"));
    }
    return false;
  }
  // Tested before start_group raises the count, so a new group is refused while the count still
  // equals the limit.
  if (out_card_group_count >= cap_out_set) {
    if (nodes) {
      TForm2::Write_Message(i, "Error Error .   Exceed use of limitation.",
                            J("エラー、カードの利用制限回数を超えています  上限=") + num(cap_out_set));
    } else {
      TForm2::Write_Message(i, "error Error. Exceed limitation  Limit=" + num(cap_out_set),
                            J("エラー、カードの利用制限回数を超えています　　上限=") + num(cap_out_set));
    }
    return false;
  }
  if (!even_quotes(templ)) {
    TForm2::Write_Message(i, "Error Error .   Usage of double quatation is wrong.",
                          J("エラー、ダブルクォーテーション使用が不適切です"));
    return false;
  }
  return true;
}

// Step 6 (element cards): the element class of item 5 and the family check.
bool element_class_accepted(int i) {
  const std::string item = words::lower(scr_field[5]);
  int k = 0;
  if (words::begins(item, "bar")) k = 1;
  else if (words::begins(item, "she")) k = 2;
  else if (words::begins(item, "sol")) k = 3;
  else if (!item.empty()) k = TForm2::Buf_to_Int(i, scr_field[5]);
  // With the form hidden an explicit 100 becomes -100, which passes unchecked; an empty item stays
  // 0 and is still checked as any single family.
  if (k == 100 && !TForm2::Form.Visible) k = -100;
  return TForm3::shell_solid_check(i, k);
}

std::int32_t selected_count(const RowTable<std::uint8_t>& flags, std::int32_t count) {
  std::int32_t n = 0;
  for (std::int32_t s = 1; s <= count; ++s) n += flags.at(static_cast<std::size_t>(s), 2) == 1;
  return n;
}

std::int32_t first_selected(const RowTable<std::uint8_t>& flags, std::int32_t count, bool from_end) {
  for (std::int32_t k = 1; k <= count; ++k) {
    // From the end, k runs down the slots: with 10 slots, k = 1 looks at slot 10 and k = 10 at
    // slot 1.
    const std::int32_t s = from_end ? count + 1 - k : k;
    if (flags.at(static_cast<std::size_t>(s), 2) == 1) return s;
  }
  return 0;
}

// Loads the globals that the node variables read, so that the preview in the message shows the
// values of a real node of the selection.
void preview_node(std::int32_t s) {
  out_card_node = node_label[static_cast<std::size_t>(s)];
  // The result table can have fewer rows than there are nodes; the temperature is then 0.
  out_card_temp = s < static_cast<std::int32_t>(res_node_vec.rows()) ? res_node_vec.at(static_cast<std::size_t>(s), 4) : 0.0;
  for (std::size_t k = 1; k <= 3; ++k) scr_csys_out[k] = node_xyz.at(static_cast<std::size_t>(s), k);
}

void preview_element(std::int32_t e) {
  const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
  out_card_elem = e;
  out_card_prop = r.property;
  out_card_mat = r.material;
  out_card_type = r.type;
  for (std::size_t k = 1; k < out_card_elem_nodes.size(); ++k) out_card_elem_nodes[k] = decks::conn_slot(e, static_cast<int>(k));
  // Limits how many of the nodes loaded above the variables elemn, elemb and elemm list.
  out_card_nodes = decks::card_node_class(e);
}

// The Marc form: the last character inside the closing quote of the template must be "c".
bool marc_requested() {
  // The two cells are joined before the search, so marc may stand in either of them.
  return TForm1::Rsol_Marc.Checked && words::lower(scr_field[3] + scr_field[4]).find("marc") != std::string::npos;
}

bool marc_continued(int i, const CardForm& f, const std::string& templ) {
  // The template ends in its closing quote, so the letter is the one before it: in "1,2c", six
  // characters long, it is index 4. A template shorter than two characters counts as a blank and
  // is refused.
  const char found = templ.size() >= 2 ? templ[templ.size() - 2] : ' ';
  if ((found | 0x20) == 'c') return true;
  const std::string tail = f.of == CardOf::Elements ? std::string(" ") + found : std::string();
  TForm2::Write_Message(i, "Error Please set Last Output Caracter to C. meaning of continue." + tail,
                        J("エラー　最後はCで終わる文に設定願います。") + tail);
  return false;
}

std::string limit_text() { return num(cap_out_set); }

void first_card_message(int i, const CardForm& f, std::int32_t kind, std::int32_t members, const std::string& templ) {
  const std::string preview = TForm2::buf_to_buf(i, templ);
  if (f.of == CardOf::Nodes) {
    TForm2::Write_Message(
        i,
        "Output node card. " + num(members) + "    Number of Card=[" + num(out_set_count) + " Limitation=[" +
            limit_text() + "] " + "    Number of Output =[" + num(out_card_group_count) + "] li,itation=[" +
            limit_text() + "]",
        J("節点出力カ-ドで出力。総出力数=") + num(members) + J("  出力記述回数=【") + num(out_set_count) + J("】 上限=【") +
            limit_text() + J("】") + J("   カード出力記述回数=【") + num(out_card_group_count) + J("】 上限=【") +
            limit_text() + J("】 Jun=") + num(kind) + " " + templ + " " + preview);
    return;
  }
  const std::int32_t first = first_selected(elem_flag, elem_count, false);
  const std::int32_t last = first_selected(elem_flag, elem_count, true);
  // The fast form is made from the same loaded values as the evaluated preview; where the two
  // differ, the template needs the evaluator, and the Japanese message says so.
  const bool evaluated = preview != TForm1::buf_to_bufe(templ);
  TForm2::Write_Message(
      i,
      "Output element card. " + num(first) + "    Number of Card=[" + num(out_set_count) + " Limit.=[" + limit_text() +
          "] " + "  Number of Output=[" + num(out_card_group_count) + " ]",
      J("カ-ド出力  ") + (evaluated ? J("演算あり") : J("演算なし")) + J(" 要素番号") + num(first) + J("～") + num(last) +
          J("  出力総数=") + num(members) + J("  出力記述回数=【") + num(out_set_count) + J("】 上限=【") + limit_text() +
          J("】 カ-ド出力回数=【") + num(out_card_group_count) + J("】Jun=") + num(kind) + " " + preview);
}

// Step 8: a new group with its output set. False after an error.
bool start_group(int i, const CardForm& f, const std::string& templ) {
  // Both counts are raised before the tests, so that the messages give the number of this group
  // and store_card finds its row under out_card_group_count.
  ++out_set_count;
  ++out_card_group_count;
  const bool nodes = f.of == CardOf::Nodes;
  if (out_set_count > cap_out_set) {
    const std::string limit = limit_text(), now = num(out_set_count);
    if (nodes) {
      TForm2::Write_Message(i, "error Error. Exceed limitation  Limit=" + limit,
                            J("エラー、節点出力カード　は、利用制限回数上限があります。上限=") + limit + J(" 現在=") + now);
    } else {
      TForm2::Write_Message(i, "error Error. Exceed limitation  Limitation=" + limit,
                            J("エラー、要素出力カード　は、利用制限回数上限があります。上限=") + limit + J(" 現在=") + now);
    }
    return false;
  }
  const RowTable<std::uint8_t>& flags = nodes ? node_flag : elem_flag;
  const std::int32_t count = nodes ? node_count : elem_count;
  const std::int32_t members = selected_count(flags, count);
  // An empty selection ends here, because first_selected would give 0 and the preview needs a real
  // slot.
  if (members == 0) {
    if (nodes) TForm2::Write_Message(i, "Error error. No Node selected", J("エラー、節点選択されていません。"));
    else TForm2::Write_Message(i, "Error Error .   No element selected ", J("エラー、要素選択されていません"));
    return false;
  }
  const std::int32_t first = first_selected(flags, count, false);
  nodes ? preview_node(first) : preview_element(first);
  std::int32_t kind = f.first_kind;
  // A Marc group has a record kind of its own, given only when the template ends in the
  // continuation letter.
  if (marc_requested()) {
    if (!marc_continued(i, f, templ)) return false;
    kind = f.marc_kind;
  }
  // Replaces the kind for later cards that card_statement set at the start; a refusal above leaves
  // that one in place.
  set_record_kind(kind);
  first_card_message(i, f, kind, members, templ);
  return true;
}

void later_card_message(int i, const CardForm& f, std::int32_t c, const std::string& templ) {
  const std::string preview = TForm2::buf_to_buf(i, templ);
  if (f.of == CardOf::Nodes) {
    TForm2::Write_Message(i, "Output node card. card number=" + num(c),
                          J("節点出力カード") + num(c) + J("番目、を出力します。") + templ + "   " + preview);
  } else {
    TForm2::Write_Message(i, "Output Element card. card number=" + num(c) + "  " + preview,
                          J("要素出力カード") + num(c) + J("番目、を出力します。 ") + preview + "  " + templ);
  }
}

// Step 9: cards 2 and above follow every earlier card of the group.
bool continue_group(int i, const CardForm& f, std::int32_t c, const std::string& templ) {
  const std::size_t g = static_cast<std::size_t>(out_card_group_count);
  // The row is tested before it is read. The flags are needed beside f.last: when card 1 of a new
  // group was refused, f.last still holds the number from the group before and could let card 2
  // through.
  bool complete = g >= 1 && g < out_card_flags.size();
  for (std::int32_t k = 1; complete && k < c; ++k) complete = out_card_flags[g][static_cast<std::size_t>(k)] == 1;
  if (!complete) {
    if (f.of == CardOf::Nodes) TForm2::Write_Message(i, "Error error. Not Proper", J("エラー、節点出力カード設定が不適切です。"));
    else TForm2::Write_Message(i, "Error Error .   Usage is wrong. ", J("エラー、要素出力カード設定が不適切です。"));
    return false;
  }
  later_card_message(i, f, c, templ);
  return true;
}

// Step 10: the accepted card is stored. False after an error.
bool store_card(int i, const CardForm& f, std::int32_t c, const std::string& templ) {
  const std::size_t g = static_cast<std::size_t>(out_card_group_count);
  // These limits are tested before the first write, so a refusal here leaves flags and text as
  // they were.
  if (out_card_line_count < 1 || out_card_line_count > out_card_text_limit() || g >= out_card_flags.size()) {
    TForm2::Write_Message(i, "error Error. Exceed limitation  Limit=" + num(out_card_text_limit()),
                          J("エラー、カードの利用制限回数を超えています  上限=") + num(out_card_text_limit()));
    return false;
  }
  // Grown in one step to the full limit; the extra entry is there because cards are counted from
  // 1.
  if (out_card_text.size() <= static_cast<std::size_t>(out_card_line_count))
    out_card_text.resize(static_cast<std::size_t>(out_card_text_limit()) + 1);
  out_card_flags[g][static_cast<std::size_t>(c)] = 1;
  out_card_text[static_cast<std::size_t>(out_card_line_count)] = templ;
  TForm3::check_NE_CARD_Moji(i, f.of == CardOf::Nodes ? 2 : 3, templ);
  // The cards of a group share one output set, recorded with the first card; the template without
  // quotes and blanks goes with it.
  if (c == 1 && !record_output_set(i, f.of == CardOf::Nodes ? OutputSetOf::Nodes : OutputSetOf::Elements, "",
                                   TForm2::blunk(templ)))
    return false;
  // Reached once the card is stored and its set recorded, so a refused card leaves the order test
  // of the next statement as it was.
  f.last = c;
  return true;
}

// Takes a statement through its steps in order: output file, card number and template, element
// family, conversion, group, storage. Each step that fails ends the statement, so the group counts
// rise only once all checks before start_group have passed.
void card_statement(int i, const CardForm& f) {
  set_record_kind(f.more_kind);  // a refused statement replays as nothing
  if (no_output_file(i)) return;
  move_output_range();
  const std::int32_t c = TForm2::Buf_to_Int(i, scr_field[1]);
  if (f.of == CardOf::Nodes) out_card_nodes = 4;
  std::string templ = scr_field[2];
  if (!card_checks(i, f, c, templ)) return;
  if (f.of == CardOf::Elements && !element_class_accepted(i)) return;
  templ = TForm3::henkan_buf2_card(i, templ);
  // An error in the conversion is seen from the stop flag; leaving here keeps such a card from
  // opening a group.
  if (scr_error_stop) return;
  const bool accepted = c == 1 ? start_group(i, f, templ) : continue_group(i, f, c, templ);
  if (!accepted || !store_card(i, f, c, templ)) return;
  if (f.of == CardOf::Nodes) {
    // Read from the converted template once the card is stored; 0 means that it describes no
    // constraint, and nothing is set.
    const std::int32_t code = TForm4::define_ux_buf(templ);
    if (code > 0) TForm2::set_kousoku_xyz(i, code);
  }
}

}  // namespace

void TForm2::Set_Node_card(int i) { card_statement(i, node_form()); }

void TForm2::Set_Elem_Card(int i) { card_statement(i, elem_form()); }

}  // namespace rv
