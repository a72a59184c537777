// Small text helpers the mesh commands share: the message in the current language, the
// cells of the statement, and the general text of numbers.
#pragma once

#include <cstdint>
#include <string>

namespace rv::mesh {

// True in the English interface.
bool en();
// Writes the English or the Japanese text (both CP932) as the run message of line i.
void say(int i, const std::string& english, const std::string& japanese);

// Cell c of the current statement in lower case.
std::string cell_lower(int c);
// Cell c of the current statement as a real, 0 for an empty cell (evaluated for line i).
double cell_real(int i, int c);

// The report piece of a result handed to temporary variable k: "  Temporary-k name=value".
std::string variable_text(int k, const std::string& name, std::int64_t value);

// The general text of a real (15 significant digits, shortest form) and of an integer.
std::string real(double value);
std::string num(long long value);

// The refusals every builder shares: the node or element table is full, a new node number
// lies outside 1 to cap_node_label - 1.
void say_node_table_full(int i);
void say_elem_table_full(int i);
void say_node_number_range(int i);
// Room for a block of new nodes labelled first .. first + nodes - 1 and `elements` new
// elements: false, with the refusal said, when a label is out of range or a table is full.
bool room_for_block(int i, std::int64_t first, std::int64_t nodes, std::int64_t elements);
// A repeat count above the node and element capacity: no repetition could ever fill more.
void say_count_past_tables(int i, std::int64_t count);

// True while a command must end at once: an error is on show or the run is stopping.
bool run_stopped();

}  // namespace rv::mesh
