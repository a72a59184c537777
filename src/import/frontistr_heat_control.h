// The FrontISTR heat-transfer control file "<deck>.cnt" of the heat-exchanger model: a film
// (convection) boundary per element, worked out while the script runs (compute mode) into the
// film store and written when the model is saved (write mode). TForm5::Make_CNT_HEAT itself
// is declared with the command routines.
//
// The film store is columns 0 (film coefficient) and 1 (ambient temperature) of res_node_vec,
// by element slot; an element whose stored coefficient is above 0 gets a film line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rv::TForm5 {

// The film of elements ne1, ne1 + ne3, ... up to ne2 (just ne1 when ne2 equals ne1, nothing
// when ne2 is below ne1; a step below 1 counts as 1): stored, or with write_data written into
// the open deck as face-0 lines. Elements outside the model are left out.
void Front_denF(std::int64_t ne1, std::int64_t ne2, std::int64_t ne3, double den, double ond, bool write_data);
// The same for face `men` (0 .. 6); storing keeps no face number.
void Front_denFM(int men, std::int64_t ne1, std::int64_t ne2, std::int64_t ne3, double den, double ond,
                 bool write_data);

}  // namespace rv::TForm5

namespace rv::hx {

// A film line: element (7 digits), ",F" face ",", coefficient, ",", temperature.
std::string film_line(std::int64_t element, int face, double den, double ond);
// The lines of the control file for the film store as it stands, with the two comment lines
// first.
std::vector<std::string> heat_control_lines(const std::string& comment_1, const std::string& comment_2);

}  // namespace rv::hx
