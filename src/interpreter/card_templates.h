// Card templates and used-variable checks. Output and card commands record texts that are
// written only when the model is saved: the card commands freeze the variables a template
// names into it at once, and every variable an output or card text uses is registered with
// its value. From then on the variable must keep that value for the rest of the run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rv {

// Used-variable list of the run, entries 1 to card_check_count: the name preceded by the
// mark of the command that used it ("%" output, "*" node card, "#" element card), and the
// value it had then. At most 149 entries.
constexpr int kCardCheckEntries = 150;
extern std::int32_t card_check_count;
extern std::vector<std::string> card_check_name;
extern std::vector<double> card_check_value;

// Empty list (run start and program start).
void reset_card_checks();

}  // namespace rv

namespace rv::TForm3 {

// The card template buf2 with its variable references (and variable array indexes) frozen.
std::string henkan_buf2_card(int i, const std::string& buf2);
// One template item as a double-quoted value text.
std::string henkan_naka(int i, const std::string& buf);
// buf names a variable, a parameter, the counter of an open loop, or an element of a
// declared array.
bool hencheck_buf(const std::string& buf);
// Registers the variables that text bufb uses (ityp 1 output, 2 node card, 3 element card);
// returns the names registered, each after a blank, or the error text.
std::string check_NE_CARD_Moji(int i, int ityp, const std::string& bufb);
// Entries for `name` (any kind, case ignored); reports an entry whose value differs.
int kosu_ne_cardc(int i, const std::string& name, double value);
// Re-checks every entry against the present value of its variable; the finished text or the
// error. Messages go under |i|; the finished text only for a positive i.
std::string check_NE_CARD_ALL(int i);

}  // namespace rv::TForm3
