// The NISA thermal-stress deck of a heat-exchanger model, made from a heat result: nodes and
// elements of the model, the materials from the parameter title values, the fixed points, the
// node temperatures of the result (res_value) and the water pressure on the pipe walls. Also
// the material reset after an NEi Nastran static result of the model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rv {

// Parameter title values of the heat-exchanger model that the deck reads (0 until a title
// line states them): fixed-point code, fixed-point offsets, Young's modulus, expansion,
// Poisson's ratio and the modulus factor of materials 2 and 6.
extern double hx_title_v0_code, hx_title_v3, hx_title_v4, hx_title_v8, hx_title_v9, hx_title_v10, hx_title_v12;

// Header lines of the NISA deck or result read last, which the NISA thermal-stress deck
// repeats after its title (none are kept by the NISA readers: the list stays empty).
extern std::vector<std::string> out_nisa_head;

namespace hx {
// Young's modulus, Poisson's ratio and expansion coefficient of material k (1 to 200) of the
// thermal-stress decks, from the parameter title values.
struct StressMaterial {
  double e, nu, alpha;
};
StressMaterial stress_material(int k);
// The fixed points of the thermal-stress decks: the first kTranslationPoints entries are the
// four points held in x, y and z by the title values (some twice, as the decks repeat them),
// then the rotations of the property-5 nodes between the bottom row and y = -10.
struct FixedPoint {
  std::int64_t label;
  std::string dof;  // "UX", "UY", "UZ", "ROTX", "ROTY", "ROTZ"
};
constexpr std::size_t kTranslationPoints = 8;
std::vector<FixedPoint> stress_fixed_points();
// The deck name for a heat result, or empty when its name (without extension) does not end
// in "heat" or "neih".
std::string stress_deck_name(const std::string& data);
// Tells that heat result `data` has a name no thermal-stress deck can be made for.
void tell_unfit_result_name(const std::string& data);
// Writes the lines of a thermal-stress deck; false, told with the reason, when it cannot.
bool write_stress_deck_lines(const std::string& deck, const std::vector<std::string>& lines);
}  // namespace hx

}  // namespace rv

namespace rv::TForm1 {
// Writes the NISA deck beside the heat result `data`; a result of another name is refused
// with a message and nothing is written. True when the deck was written.
bool Output_Stress_nisaFile(const std::string& data);
}  // namespace rv::TForm1

namespace rv::TForm2 {
// With the edition on: when the model's materials 10 .. 38 span fewer than 4 numbers, every
// element's material is set from its property number. A model without such materials is
// left as it is.
void real_mat_set_Rv();
}  // namespace rv::TForm2
