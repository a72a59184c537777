// Checks of typed or read text before it is converted to a number. None of them converts,
// reports or changes anything. "Blank" is the ASCII space only; positions count bytes.
#pragma once

#include <string_view>

namespace rv::TForm1 {

bool Intcheck_s(std::string_view Buf);         // all digits; empty is true
bool Intcheck_s1(std::string_view Buf);        // not empty, all digits
bool Intcheck_0_9(std::string_view Buf);       // not empty, all digits
bool Intcheck_1_9(std::string_view Buf);       // not empty, all of "1".."9"
bool Intcheck1_0_9(std::string_view Buf);      // a single digit
bool Intcheck1_0_9_P(std::string_view Buf);    // a single digit or "."
bool Intcheck1_0_9_PM(std::string_view Buf);   // a single digit, "." or "-"
bool Intcheck_0_9_M(std::string_view Buf);     // all digits or "-"; empty is true
bool Intcheck_0_9_PB(std::string_view Buf);    // an integer with blanks around it

}  // namespace rv::TForm1

namespace rv::TForm2 {

// A signed integer, blanks allowed before and after.
bool Intcheck(std::string_view Buf);

// A loose filter of real-number texts: screens characters and where signs, points, "e" and
// blanks stand; the text still has to be converted afterwards.
bool Floatcheck(std::string_view Buf);

}  // namespace rv::TForm2
