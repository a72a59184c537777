// Number fields appended to a text in place, for the deck writers that build millions of
// lines: the same characters as their forms in shell/number_text.h.
#pragma once

#include <cstdint>
#include <string>

namespace rv {

// Appends TForm1::Num_keta(n, k) to `out`.
void append_num_keta(std::string& out, std::int32_t n, std::int32_t k);

}  // namespace rv
