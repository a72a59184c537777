// Operations of the help window that other windows call directly, and the page writers that
// fill its memo. Words and item texts are program text (CP932); the memo holds UTF-8.
#pragma once

#include <string>

namespace rv::THELP {

// Wires the window's handlers (once, at program start).
void wire_help_window();

// --- The memo as a grid of numbered lines -------------------------------------------------
// Line k of the memo (UTF-8); empty past the end.
std::string memo_line(int k);
// Writes line k, extending the memo with empty lines first when k is past its end.
void memo_set(int k, const std::string& utf8);
// Pads the memo with empty lines up to `count` lines; never removes lines.
void memo_pad(int count);
// Every memo line becomes one blank (the line count stays) and every picture is hidden.
void List_top_shokika();
// Hides every picture, mock-up and info box.
void Picture_del();
// The height the memo takes when no picture is shown.
int full_list_height();
// Puts the picture area 3 px below the memo, reaching down to the bottom of the lists.
void place_picture_area();
// Shows the two routine-processing pictures side by side, the second one first.
void show_routine_pictures();

// --- Tabs, lists and the link -------------------------------------------------------------
void HELP_SET(int i);
void HELP_color_set(int i);
// Selects the script-command list entry of a command word; writes no page.
void List2_itemindex_set(const std::string& buf);
void RENDOU(int k);
void listbox2_make();
void BPF_set();
void listbox1_set();
void listbox2_set();
void listbox3_set();
void listbox4_set();
void listbox5_set();
void listbox6_set();
// The tab whose button is down (0 to 5), or -1.
int current_tab();
// True when the link with the script window is on.
bool linked();

// Pictures of a command word and the memo height.
void list_idou(const std::string& item);

// --- Simple execution of the example in the memo -------------------------------------------
// Writes the memo to `filex` (CP932, CR LF) atomically; false when it could not be written.
bool List_Top_Save(const std::string& filex);
// The example file: the work drive followed by \VEVUDUVID\Test_sample.kva.
std::string example_file();
void kani_jikkou();

// --- Page writers -------------------------------------------------------------------------
void show_setumei_text(const std::string& item);  // command explanation
void Panel_set_1(const std::string& buf);         // main-operation page
void panel_set_1p(const std::string& buf);        // its pictures
void Panel_set_3(const std::string& buf);         // writing-rules page
void Panel_set_4(const std::string& buf);         // example page
void reidai_2(const std::string& buf);            // English plate, block, pipe, shaft, hairpin examples
void Panel_set_5(const std::string& buf);         // routine-processing page
void Set_byouga_help();                           // supplement for item, button-name and draw
void Panel_set_6(const std::string& buf);         // batch-making-file page

}  // namespace rv::THELP

namespace rv::TForm14 {

// Continuations of the command explanation (first and second tables).
void show_setumei_text(const std::string& item);
void show_setumei_text_2(const std::string& item);
// English examples (plate with a hole, pipe fins, divided area, magnet) and the about and
// writing-rules pages.
void reidai_3(const std::string& buf);
// Japanese divided-region and ring examples; true when it wrote one.
bool example_2(const std::string& buf);
// The node- and element-selection syntax pages.
void setten_sentaku();
void youso_sentaku();

}  // namespace rv::TForm14
