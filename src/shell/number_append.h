// Number fields appended to a text in place, for the deck writers that build millions of
// lines: the same characters as their forms in shell/number_text.h.
#pragma once

#include <cstdint>
#include <string>

namespace rv {

// Appends TForm1::Num_keta(n, k) to `out`.
void append_num_keta(std::string& out, std::int32_t n, std::int32_t k);
// Writes the same characters at `out`, which has room for kNumKetaRoom, and returns their end.
constexpr std::size_t kNumKetaRoom = 32;
char* put_num_keta(char* out, std::int32_t n, std::int32_t k);

// Appends TForm1::henkan_xxx_keta_e2(x, keta, e2) to `out`.
void append_real_field(std::string& out, double x, std::int32_t keta, std::int32_t e2);

// Appends TForm1::henkan_nnn(nnn) to `out`.
void append_henkan_nnn(std::string& out, std::int32_t nnn);

}  // namespace rv
