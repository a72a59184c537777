// The writers that the save-time replay calls, one per record kind. Each writes the lines of
// the current output set (out_set_count, and out_card_group_count for card groups) into the
// open deck, out_text_file (decks/deck_file.h), with the digit settings in force, and stops
// its loop when ui_stop is set or out_text_file.failed(). line, slot and files are the
// record's script line, script slot and script files read; the card writers restore scr_slot
// and scr_file_count from them.
#pragma once

namespace rv::TForm1 {

// Node output (kind 1).
void Save_Node();
// Card groups: kinds 2 and 12, and their Marc forms 62 and 63 (marc true).
void Save_Node_Card(int line, int slot, int files, bool marc);
void Save_Elem_card(int line, int slot, int files, bool marc);
// NEi Nastran element cards: kinds 15/17, 16/18, 19/26 (8 or 20 nodes), 23/24 (6 or 15),
// 28/29 (4 or 10).
void Save_Elem_CQUAD4(int line, int slot, int files);
void Save_Elem_CQUADR(int line, int slot, int files);
void Save_Elem_CHEXA(int line, int slot, int files, int nodes);
void Save_Elem_CPENTA(int line, int slot, int files, int nodes);
void Save_Elem_CTETRA(int line, int slot, int files, int nodes);
// NISA (kind 14, called with 1), ANSYS (50), ABAQUS / CalculiX / FrontISTR (55).
void Save_Elem_nisa(int k);
void Save_Elem_ANSYS();
void Save_Elem_ABAQUS();
// Marc connectivity: kind 60 fixed columns, 61 comma-separated; unit the element unit number.
void Save_elem_Marc(int line, int slot, int files, int kind, int unit);
// Heat-transfer boundary cards of NISA and NEi Nastran (kind 121).
void Save_Dennetu_Nisa(int line);
void Save_Dennetu_NEi(int line);

}  // namespace rv::TForm1

namespace rv::TForm2 {
// ABAQUS element temperatures (kind 56).
void save_elem_ABAQUS_temp();
}  // namespace rv::TForm2

namespace rv::TForm3 {
// ANSYS heat-transfer loads (kind 121).
void save_dennetu_ansys(int line);
}  // namespace rv::TForm3
