// The import panel of the heat-exchanger edition (`torikomi` on the main window): the command
// that shows it and keeps the current model, the keep box "取込" that keeps a body, its
// placement right ("右配置") or left ("左配置") of the current body and the undo ("戻す"), the
// separate-bodies combination, the combustion-region warning and the companion-value panel.
#pragma once

#include <cstdint>
#include <string>

namespace rv {

// Puts the panel's widgets back into their first state.
void reset_import_panel();

namespace hx {
// The active placement: 1 right, 2 left (the button shown lowered), 0 none.
int placement();
// A grey panel disables every handler of the panel.
bool panel_grey();
// The colours of the keep box and the placement buttons after the command and each handler.
void panel_colours();
// The combine text of the panel ("一体" or "分離", program text) and its pipe distance.
std::string combine_text();
std::string pipe_distance_text();
// The largest property number of 30 or less among the model's elements (the pipes), 0 without.
std::int32_t largest_pipe_property();
// The companion program did not calculate the data (its run count shown green).
bool companion_not_calculated();
// Wires the panel's handlers.
void wire_import_panel();
// After a script run with the edition on: the companion panels shown while data are loaded.
void show_companion_panels_after_run();
// Copies the information table into the panel's grid.
void show_info_table();
// The edition's menus, shown when the edition is on at start-up, and their handlers.
void show_edition_menus();
void wire_edition_menus();
}  // namespace hx

}  // namespace rv

namespace rv::TForm2 {
void torikomi(int i);
// "Quelbarn入力": with the edition on, the edition menu and the output menu are enabled.
void input_quelbarn(int i);
}  // namespace rv::TForm2

namespace rv::TForm1 {
void CheckBox1Click();
void migiClick();
void hidaClick();
void nakaClick();
bool Buffa_Out(bool migi, int i);
void Para_tp_Rv_panel();
// "Quelbarn読み込み": choose a design, read it and build the script's model from it.
void Read_Quelbarn();
// "Quelbarnデータ読込" of the edition menu: the same from the start script.
void Read_Quelbarn_GUIClick();
}  // namespace rv::TForm1

namespace rv::TForm3 {
// Keeps the current body as the kept body (box ticked) or releases it.
void Buffa_torikomi();
}  // namespace rv::TForm3

namespace rv::TForm4 {
// The join of the two halves in one body (combined_mesh.cpp).
bool Buffa_out_ittai(bool migi, int i);
void migi_hida_color();
}  // namespace rv::TForm4

namespace rv::TForm5 {
std::string keikoku_nenshou_ryouiki();
}  // namespace rv::TForm5
