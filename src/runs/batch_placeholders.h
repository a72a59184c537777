// The placeholder words of batch-making lines ("aat_1", "dname", "slv_a" ...): five letters
// each, any case, replaced by the input deck, its name or folder, the previous slot's deck or
// the solver executable. Batch files and the text output's expansion use the same routine.
#pragma once

#include <string>

namespace rv::TForm1 {

// Line with the placeholder words allowed for k replaced. k 1 to 8: a batch slot (its input
// deck; all words; the "bbt" words name the deck of slot k - 1, and in slot 1 each is an
// error message against script line ii and becomes empty); 10: the first output file, all
// words; 21 to 24 and 31 to 34: the first or second output file, with the words of the text
// output's expansion class (21 slv_a, aat_1..4, dname, dnamy; 22 aat_1..4; 23 dname, dnamy;
// 24 slv_a); any other k: all words with an empty deck. A line shorter than five characters
// is returned unchanged; text a value brings in is not scanned again.
std::string henkan_marc_line(const std::string& Line, int ii, int k);

}  // namespace rv::TForm1
