// Reading and locating one element of a script array from a reference text such as
// t[2][k]: each index between 1 and its declared size.
#pragma once

#include <cstdint>
#include <string>

namespace rv::TForm2 {

// Value of the element of array jhh that Buf refers to; 0 after an error message. Indexes
// are evaluated flat and rounded halves to even.
double Hai_to_Float(int i, std::int32_t jhh, const std::string& Buf);

// Flat storage position of that element; 0 after an error message. Indexes are full
// expressions (Buf_to_Int). Store through set_array_element, which checks the position.
std::int32_t Hai_to_Floatj(int i, std::int32_t jhh, const std::string& Buf);

}  // namespace rv::TForm2
