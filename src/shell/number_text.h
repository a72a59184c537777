// Number texts: the fixed-width fields of solver cards, rounded decimals, elapsed times and
// the general text of a real that every message uses.
//
// All texts are built with "." as the decimal point, independent of the locale.
#pragma once

#include <cstdint>
#include <string>

namespace rv {

// The general text of a real: rounded to 15 significant digits, trailing zeros and a
// trailing point removed; fixed notation for 0 and for magnitudes from 0.00001 whose integer
// part has at most 15 digits, otherwise mantissa + "E" + exponent ("1.5E-7", "2E20").
// NaN gives "NAN", infinities "INF" and "-INF".
std::string general_real_text(double value);

// Rounds half away from zero in double precision (no integer range limit).
double round_half_away(double x);

// Rounds half to the even neighbour in double precision.
double round_half_even(double x);

}  // namespace rv

namespace rv::TForm1 {

// n in a field of |k| characters: zeros after the sign for k > 0, blanks before the sign for
// k < 0, no padding for k = 0 or when more than 15 padding characters would be needed.
std::string Num_keta(std::int32_t n, std::int32_t k);

// i zero-padded to keta characters (the sign counts), at most nine zeros.
std::string int_to_buf(std::int32_t i, std::int32_t keta);

// nnn right-aligned in exactly eight characters for 0 .. 99,999,999. A value that cannot be
// written in the field (negative, or 100,000,000 and above) gives its plain decimal text,
// right-aligned, never cut and never empty, so the card it lands in is visibly wrong rather
// than silently shifted; card writers check henkan_nnn_fits first and report such a value.
std::string henkan_nnn(std::int32_t nnn);
bool henkan_nnn_fits(std::int32_t nnn);

// A real for a card field of keta characters. e2 >= 1: exponent form with at least e2
// exponent digits, exactly keta characters (the exponent takes more digits, and the mantissa
// fewer, when the value needs it; a field too narrow for one mantissa digit gets one digit and
// is longer). e2 < 1: fixed form with ten decimals of the value rounded
// to ten significant digits, cut to its first keta characters.
std::string henkan_xxx_keta_e2(double xxx, std::int32_t keta, std::int32_t e2);

// Exponent form with keta - 5 significant digits (keta - 6 for a negative value) and at least
// two exponent digits: exactly keta characters while the exponent has two digits, one more for
// a magnitude of 1e100 or more (1.000000E+100 for keta 12). Magnitudes up to 1e-100 are zero.
std::string henkan_xxx_k(double xxx, std::int32_t keta);

// x1 rounded to k decimals (one fewer for a negative value) and padded with zeros.
std::string Sishago(double x1, std::int32_t k);

// X rounded half away from zero. Values beyond the 32-bit range are clamped to it and NaN
// gives 0; roun2_fits tells whether X rounds to a value inside the range.
std::int32_t Roun2(double X);
bool roun2_fits(double X);

// 1.0 when x1 is 0 or more, else -1.0.
double Sgn(double x1);

// Elapsed time from Time0 to Time1 (texts h:mm:ss or hh:mm:ss): a blank, then mm:ss.
// "***" in the English interface.
std::string Time_Time(const std::string& Time1, const std::string& Time0);

}  // namespace rv::TForm1
