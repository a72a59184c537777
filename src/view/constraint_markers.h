// Constraint and input markers on the main view: one filled triangle per constrained
// translation at every constrained node (blue x, green y, red z), and the picture of the
// script names that made the nodes, with the two toggle buttons "拘束点表示" and "入力情報".
#pragma once

#include <array>
#include <cstdint>

namespace rv {

// Degrees of freedom 1..6 constrained by the code last decoded (entry 0 unused).
extern std::array<bool, 7> view_constraint_dof;

}  // namespace rv

namespace rv::TForm4 {

// The flags of a constraint code: each decimal digit 1..6 sets its degree of freedom.
void define_ux(std::int64_t nux);
// The markers into the back buffer (the argument has no effect).
void draw_kousoku(bool f11);
// The constraint button lowered (true) or raised, the input button raised; both recoloured.
void kousoku_on(bool onk);
void kousoku_color();
void nyuuryoku_color();

}  // namespace rv::TForm4

namespace rv::TForm1 {

// "拘束点表示": toggles the markers and redraws the node picture.
void Panel40Click();
// "入力情報": the input-information picture, or back to the standard picture.
void nyuryoku_butClick();
// The picture of the names that made or moved the nodes.
void Byouga_nyuryoku();
// Wires the two buttons (at the main window's creation).
void wire_markers();

}  // namespace rv::TForm1
