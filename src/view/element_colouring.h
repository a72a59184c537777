// Element colouring and the display buttons of the main window: faces coloured by an element
// attribute, node-sharing counts or mesh boundaries, solid faces by their face number, and
// the solid direction marks; the parser of the attribute box.
#pragma once

namespace rv::TForm1 {

// Attribute code of the attribute box: 1 property, 2 material, 3 type, 10 node sharing,
// 11 mesh boundary, 12 mesh boundary of extracted faces (1 when nothing matches).
int define_kpr();
// The attribute draw button "描画": applies the attribute box.
void i_Panel_3Click();
void ipanel_push();
// The same without the busy test: the script's draw command colours by the attribute.
void apply_attribute_box();
// The attribute box chosen.
void e_zokusei_matClick();
// The value box's colour panel.
void elf_panel_color_set();
// Solid faces coloured by face number j (0 all, 1..6 one).
void men_color_hyouji_j(int j);
// The colours of solid face numbers to their defaults, shown on the buttons me1 .. me6.
void men_color_set();
// Looks of the draw buttons.
void Pro_button_low(bool lower);
void Mesh_button_low(bool lower);
void color_button_bevel(int j);
// The solid direction button "描画".
void mesh_butClick();
// Menu "要素": the face picture.
void elem_hClick();
// Wires the buttons above (at the main window's creation).
void wire_element_colouring();

}  // namespace rv::TForm1
