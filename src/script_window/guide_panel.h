// The guide panel of the script window: three pages of command words (nodes, elements,
// parameters with files and output) in three lists, the page chosen from a command word or a
// typed letter, and a chosen word taken into the input row.
#pragma once

#include <string>

namespace rv::TForm2 {

// The page the page buttons show (white text), 0 when none.
int guide_page();
// Fills the three lists with page |k| (1 to 3); k = 0 keeps the page the lists show. A
// positive k also shows the set button.
void Guido_ptn(int k);
// Chooses the page for a command word ("*" and its first two bytes, CP932) or a typed letter,
// lays the panel out and shows it while the guide panel is switched on.
void Guido(const std::string& buf);

void ListGuideClick(int k);     // list 1 .. 3
void ListGuideDblClick(int k);  // list 1 .. 3: the word into the command box
void guido_buttonClick();
void Guide_closeClick();
void g_hyoujiClick();
void ghi_hyoujiClick();
// The editor's change: a line of one typed letter chooses the guide page.
void guide_on_change();

void wire_guide_panel();

}  // namespace rv::TForm2
