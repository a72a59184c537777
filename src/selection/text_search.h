// Searches of one program text (CP932 bytes) for another. Positions count bytes from 1; a
// match may start at any byte. Case folding turns only A-Z into a-z.
#pragma once

#include <string>

namespace rv::TForm4 {

// bufs occurs in buf, both case-folded.
bool bufcheck_buf(const std::string& buf, const std::string& bufs);
// Number of non-overlapping occurrences of bufs in buf (exact bytes).
int bufcheck_bufi(const std::string& buf, const std::string& bufs);
// Position of the last byte of the last occurrence of bufs in buf; 0 when none.
int bufcheck_bufje(const std::string& buf, const std::string& bufs);
// The case-folded buf holds "xsel", "ysel" or "zsel".
bool spell_check(const std::string& buf);
// The case-folded buf holds "xmot", "ymot" or "zmot".
bool spell_check2(const std::string& buf);
// Code of the selection, motion and rotation words in buf:
// (1000 × kind + 100 × z + 10 × y + x) × sign, kind 1 sel, 2 mot, 3 both; "kais" alone -1000.
int spell_check_i(const std::string& buf);

}  // namespace rv::TForm4
