// The node output command: an output set of the selected nodes with the format of its lines,
// a built-in solver format (ELF, NISA, NEi Nastran free or fixed field, ANSYS, FrontISTR,
// ABAQUS, CalculiX) or a user format of five quoted pieces.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "decks/card_template.h"
#include "decks/node_cards.h"
#include "decks/output_list.h"
#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/model_counts.h"

namespace rv {

namespace {

using words::J;
using words::num;

// A chosen format and the name of its form in the message.
struct NodeForm {
  NodeFormat format;
  std::string text;     // the form's message text, before the node count of a built-in form
  bool counted = true;  // built-in forms: the node count follows the text
  std::string ending;   // at the end of the message
};

std::string item_lower(int k) { return words::lower(scr_field[static_cast<std::size_t>(k)]); }

// First slots of an element for the ELF checks: 2, 4 or 8.
int first_slots(std::int32_t e) {
  // A slot counts as filled when its node number is 1 or more. Slots 3 and 4 must both be filled
  // to get past 2, and slots 5 and 8 as well to reach 8.
  auto filled = [e](int c) { return elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(c)) >= 1; };
  if (!filled(3) || !filled(4)) return 2;
  if (!filled(5) || !filled(8)) return 4;
  return 8;
}

bool node_selected(std::int32_t label) {
  const std::int32_t s = TForm1::node_slot(label);
  // The slot is tested before it is used as an index, so a label with no slot counts as not
  // selected.
  return s >= 1 && node_flag.at(static_cast<std::size_t>(s), 2) == 1;
}

// Every element with a selected node among its first slots has that many slots.
bool elements_of_selected_nodes_have(int slots) {
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const int n = first_slots(e);
    for (int c = 1; c <= n; ++c) {
      // One selected node is enough to bring the element into the check; elements without any are
      // passed over whatever their shape.
      if (!node_selected(elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(c)))) continue;
      if (n != slots) return false;
      // The slot count belongs to the element, so its remaining nodes cannot change the answer.
      break;
    }
  }
  return true;
}

std::optional<NodeForm> elf_form(int i, bool shell) {
  // A node shared by a four-slot and an eight-slot element fails both forms, since each asks for
  // one slot count in all elements around the selected nodes.
  if (!elements_of_selected_nodes_have(shell ? 4 : 8)) {
    TForm2::Write_Message(i, shell ? J("エラー、節点は、シェル要素に属している必要があります")
                                   : J("エラー、節点は、ソリッド要素に属している必要があります"));
    return std::nullopt;
  }
  return NodeForm{decks::elf_node_format(shell), J("ELF 形式で、節点を出力します。 　　出力節点数= ")};
}

std::optional<NodeForm> nisa_form(int i) {
  // The sign of the digit setting is ignored: 6 and -6 pass, 7 and -7 are refused.
  if (std::abs(out_int_digits) > 6) {
    TForm2::Write_Message(i, J("エラー、整数桁数を6桁以内に設定して下さい   NISAiiに適した設定例：　桁設定,9,1,,6"));
    return std::nullopt;
  }
  return NodeForm{decks::nisa_node_format(), J("NISAii 形式で、節点を出力します。 　　　出力節点数= ")};
}

// Expects text already in lower case and compares only the first three letters.
bool fixed_word(const std::string& lower) { return words::begins(lower, "kot") || words::begins(lower, "fix"); }

std::optional<NodeForm> nastran_form(int i) {
  // Fields 2 and 3 may come in either order: one can hold the fixed-field word and the other the
  // coordinate system. With "fix" and "5" the result is fixed field with csys 5; with two numbers,
  // field 3 wins.
  const std::string item2 = item_lower(2), item3 = item_lower(3);
  const bool fixed = fixed_word(item2) || fixed_word(item3);
  std::int32_t csys = 0;
  if (!item3.empty() && !fixed_word(item3)) csys = TForm2::Buf_to_Int(i, scr_field[3]);
  else if (!item2.empty() && !fixed_word(item2)) csys = TForm2::Buf_to_Int(i, scr_field[2]);
  const char* english = "ERROR nubber must be less than 8   ,8,0,,8";
  // Eight digits is the most accepted, for integers here and for reals below, whatever the sign.
  if (std::abs(out_int_digits) >= 9) {
    TForm2::Write_Message(i, english, J("エラー、整数桁数を8桁以内に設定して下さい   NASTRANに適した設定例：　桁設定,8,0,,8"));
    return std::nullopt;
  }
  if (std::abs(out_real_digits) >= 9) {
    TForm2::Write_Message(i, english, J("エラー、実数桁数を8桁以内に設定して下さい   NASTRANに適した設定例：　桁設定,8,0,,8"));
    return std::nullopt;
  }
  return NodeForm{decks::nastran_node_format(fixed, csys), J("NASTRAN 形式で、節点を出力します。 　　出力節点数= ")};
}

std::optional<NodeForm> separated_form(int i, const std::string& word) {
  const std::string item2 = item_lower(2), item3 = item_lower(3);
  std::string separator = ",";
  // With both fields empty the comma stays. The comma is tested first, so "b" in one field and "c"
  // in the other gives a comma.
  if (!(item2 + item3).empty()) {
    if (words::begins(item3, "c") || words::begins(item2, "c")) {
      separator = ",";
    } else if (words::begins(item3, "b") || words::begins(item2, "b")) {
      separator = " ";
    } else {
      TForm2::Write_Message(i, J("エラー　入力3番目で　comma　または　blank　指定願います"));
      return std::nullopt;
    }
  }
  // choose_form calls this only for words beginning with "front", "abaq" or "calc", so word[0]
  // exists and the last case can only be "calc".
  const std::string name = word[0] == 'f' ? "FRONTISTR " : (word[0] == 'a' ? "ABAQUS " : "CalculiX ");
  return NodeForm{decks::separated_node_format(separator), name + J("形式で、節点を出力します。 　　　出力節点数= "),
                  true, separator == "," ? "  comma" : "  blank"};
}

// A user piece: empty, or a text enclosed in double quotes.
std::optional<std::string> user_piece(int i, int k) {
  const std::string& item = scr_field[static_cast<std::size_t>(k)];
  // An empty field is a valid empty piece, unlike nullopt, which reports a wrong one.
  if (item.empty()) return std::string();
  const char* english = "Error Error .   Usage of double quatation is wrong.";
  // Quotes must pair up: "a"b" has three and is refused here. The next test catches text with
  // paired quotes, or none, that is not enclosed by them.
  if (std::count(item.begin(), item.end(), '"') % 2 != 0) {
    TForm2::Write_Message(i, english, J("エラー、ダブルクォテーションの使用が不正です。") + num(k) + J("番目　") + item);
    return std::nullopt;
  }
  // The length test protects the size() - 2 below from wrapping round. A field of just two quotes
  // passes and gives an empty piece.
  if (item.size() < 2 || item.front() != '"' || item.back() != '"') {
    TForm2::Write_Message(i, english, J("エラー、ダブルクォテーションで区切って指定ください。") + item);
    return std::nullopt;
  }
  return decks::join_marks_to_plus(item.substr(1, item.size() - 2));
}

std::optional<NodeForm> user_form(int i) {
  NodeForm form;
  // Fields 1 to 5 become pieces 0 to 4, so a user format starts in the field where a built-in form
  // has its name. The first wrong piece ends the command, its message already written.
  for (int k = 1; k <= 5; ++k) {
    const std::optional<std::string> piece = user_piece(i, k);
    if (!piece) return std::nullopt;
    form.format[static_cast<std::size_t>(k - 1)] = *piece;
  }
  const NodeFormat& f = form.format;
  // Shows the line's layout with names in place of values: the pieces N, then three commas and an
  // empty one read as N,Node_Number,X,Y,Z when the first piece is "N,".
  form.text = J("節点座標を出力します。 　　　") + f[0] + "Node_Number" + f[1] + "X" + f[2] + "Y" + f[3] + "Z" + f[4];
  form.counted = false;
  return form;
}

// mgr1 and mgr2 must match in full, while the other names match by their beginning. Any other word
// falls through to the user form, so a misspelt name without quotes ends in the quotation error.
std::optional<NodeForm> choose_form(int i) {
  const std::string word = item_lower(1);
  if (word == "mgr1") return elf_form(i, false);
  if (word == "mgr2") return elf_form(i, true);
  if (words::begins(word, "nisa")) return nisa_form(i);
  if (words::begins(word, "nastran")) return nastran_form(i);
  if (words::begins(word, "ansys"))
    return NodeForm{decks::ansys_node_format(), J("ANSYS 形式で、節点を出力します。 　　　出力節点数= ")};
  if (words::begins(word, "front") || words::begins(word, "abaq") || words::begins(word, "calc"))
    return separated_form(i, word);
  return user_form(i);
}

// Counts node slots, from 1 to node_count, whose selection column holds 1.
std::int32_t selected_nodes() {
  std::int32_t n = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) n += node_flag.at(static_cast<std::size_t>(s), 2) == 1;
  return n;
}

}  // namespace

void TForm2::Set_nout(int i) {
  // The limit is tested before the range moves, so this refusal changes nothing.
  if (out_set_count > cap_out_set) {
    Write_Message(i, "error Error. Exceed limitation  Limitation=" + num(cap_out_set),
                  J("エラー、節点出力 節点出力カード、要素出力カード　は、利用制限回数の上限があります。上限＝") + num(cap_out_set));
    return;
  }
  if (no_output_file(i)) return;
  move_output_range();
  // Counted after the range has moved and before a form is chosen; the count is also what the
  // message shows for the built-in forms.
  const std::int32_t count = selected_nodes();
  if (count == 0) {
    Write_Message(i, "ERROR ERROR No Node has sellected ", J("エラー　選択節点がありません"));
    return;
  }
  const std::optional<NodeForm> form = choose_form(i);
  // An empty form has already written its own message, so nothing is added here. A stop flag set
  // by now also ends the command before anything is recorded.
  if (!form || scr_error_stop) return;
  // The form's text stands in Japanese in both interface languages.
  const std::string head = form->text + (form->counted ? num(count) : std::string());
  Write_Message(i,
                head + J("　　　Node Elements   output number ＝[") + num(out_set_count) + "] Limitation=[" +
                    num(cap_out_set) + "]" + form->ending,
                head + J("　　　節点・要素　出力記述回数=【") + num(out_set_count) + J("】【上限") + num(cap_out_set) +
                    J("】") + form->ending);
  // The format is stored only once the set is recorded; a failed record leaves out_user_format as
  // it was.
  if (!record_output_set(i, OutputSetOf::Nodes, "", scr_field[1])) return;
  // The table is indexed by the set number itself, so it needs one entry more than the limit: a
  // limit of 50 gives entries 0 to 50. Growing to full size at once spares later sets a resize.
  if (out_user_format.size() <= static_cast<std::size_t>(out_set_count))
    out_user_format.resize(static_cast<std::size_t>(cap_out_set) + 1);
  out_user_format[static_cast<std::size_t>(out_set_count)] = form->format;
}

}  // namespace rv
