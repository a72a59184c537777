/*
 * Gives the mesh commands one way to read statement cells, word messages in the interface language
 * and refuse work that does not fit. The refusals only write their message; stopping is left to
 * the caller, which room_for_block tells by returning false.
 */
#include "mesh/mesh_text.h"

#include "interpreter/expression.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/node_table.h"
#include "shell/capacities.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::mesh {

bool en() { return ui_english != 0; }

void say(int i, const std::string& english, const std::string& japanese) {
  // Both texts arrive fully built, so whatever a caller evaluates inside them runs in either
  // language.
  TForm2::Write_Message(i, en() ? english : japanese);
}

std::string cell_lower(int c) { return words::lower(scr_field[c]); }

// An empty cell gives 0 without reaching the expression evaluator.
double cell_real(int i, int c) { return scr_field[c].empty() ? 0.0 : TForm2::Buf_To_Float(i, scr_field[c]); }

std::string variable_text(int k, const std::string& name, std::int64_t value) {
  return (en() ? std::string("  Temporary-") : words::J("  変数-")) + num(k) + " " + name + "=" + num(value);
}

std::string real(double value) { return general_real_text(value); }
std::string num(long long value) { return words::num(value); }

void say_node_table_full(int i) {
  say(i, "ERROR ERROR Number of node execeed" + num(cap_count),
      words::J("エラー　節点数が") + num(cap_count) + words::J("を超えています。"));
}

void say_elem_table_full(int i) {
  say(i, "ERROR ERROR Number of element execeed" + num(cap_count),
      words::J("エラー　要素数が") + num(cap_count) + words::J("を超えています。"));
}

void say_node_number_range(int i) {
  say(i, "ERROR ERROR  NODE NUMBER LESS THAN 0 or Greater than " + num(cap_node_label) + " is not acceptable",
      words::J("エラー　節点番号上限 ") + num(cap_node_label) + words::J(" を超えました  または　節点番号がゼロ以下です"));
}

bool room_for_block(int i, std::int64_t first, std::int64_t nodes, std::int64_t elements) {
  // Labels run without gaps, so testing the two ends covers the block: first = 101 with 10 nodes
  // tests 101 and 110. The sum is taken in 64 bits, before any narrowing to a node number.
  // Numbers, nodes and elements are tested in this order, and only the first refusal is written.
  if (!label_in_range(first) || !label_in_range(first + nodes - 1)) {
    say_node_number_range(i);
    return false;
  }
  if (!node_room(nodes)) {
    say_node_table_full(i);
    return false;
  }
  if (!elem_room(elements)) {
    say_elem_table_full(i);
    return false;
  }
  return true;
}

void say_count_past_tables(int i, std::int64_t count) {
  say(i, "ERROR ERROR  Number of Operation =" + num(count) + " is more than the model tables hold (" + num(cap_count) + ")",
      words::J("エラー　繰返数が多過ぎです　繰返数=") + num(count) + words::J(" 上限=") + num(cap_count));
}

bool run_stopped() { return scr_error_stop != 0 || TForm1::Edit11.Visible; }

}  // namespace rv::mesh
