// Two services of CalculiX results: the principal and von Mises stresses of the nodal stress
// components, and the step number of a result-block marker line of an .frd file.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rv::import {

// The three roots of the stress cubic in the order of the trigonometric solution (σ1, σ2,
// σ3) for the components σx, σy, σz, τxy, τyz, τzx.
std::array<double, 3> principal_stresses(const std::array<double, 6>& s);

// kx 0: von Mises stress of the principal values; 1, 2, 3: the principal value of largest,
// middle and smallest magnitude.
double stress_item(const std::array<double, 6>& s, int kx);

// The step number of a marker line: the integer in characters 34 to 36 when characters 6 to
// 10 are "PSTEP" or "PMODE"; 0 otherwise, and 0 when those characters hold no number.
int step_marker(std::string_view line);

}  // namespace rv::import

namespace rv::TForm5 {
// For every node slot 1 .. node_count: the item kx of stress_item() of the six components at
// layer 1 of res_node_stress, into res_value.
void Mises_calculix(int kx);
}  // namespace rv::TForm5

namespace rv::TForm4 {
int define_step_cal(const std::string& buf);
}  // namespace rv::TForm4
