// The routine-processing strip: a tool window of 15 buttons, button j running the script
// PrePost_<j>.kva that lies beside the current script, each with up to two item choices and
// three text boxes that the script reads while it runs, and a small script panel whose four
// buttons show what the last routine run selected. A button's state is its look (bevel,
// bevel width, font colour), which other operations read back.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/widgets.h"
#include "shell/instance_control.h"  // captionx, the strip's base caption

namespace rv::TForm18 {

extern platform::Form Form;
// The strip's own region box and order label: column 10 of the selection strip's evaluation
// region.
extern platform::Panel Checkbox10;
extern platform::Panel label10;

extern platform::Panel Panel_B;  // holds the 15 buttons
extern platform::Panel spanel;   // the script panel
extern platform::Label Label1;   // "Script" / "PrePost_<n>" of the script being edited
extern platform::ComboBox ComboBox1;
extern platform::Button nsel_b_1, nsel_r_1, esel_r_1, esel_b_1;  // show nodes / elements

// Button j (Panel1 .. Panel15), its item choices (PA_IT<jj>, PB_IT<jj>) and its text boxes
// (PA_TX<jj>, PB_TX<jj>, PC_TX<jj>); index 0 unused.
platform::Panel& button(int j);
platform::ComboBox& first_items(int j);
platform::ComboBox& second_items(int j);
platform::Edit& text_box(int j, int k);  // k = 1, 2, 3

extern bool button_name_set;       // a button command ran in this run
extern int post_form_typ;          // columns of the current grid: 3, 4, 5; 0 before the first

void reset_strip_state();

// Wires the handlers of the buttons, the item choices and the text boxes and makes the items
// known to the script run; the start-up sequence calls it before the windows are created,
// resets keep them.
void wire_prepost_strip();
// Creation: the Close item greyed, the main window's first place and size and the cell width
// for the screen, the strip reset.
void FormCreate();

// Button states and their looks.
bool absent(int j);  // bevel width 0: no script file
void PrePost_jikkou(int j);  // runs button j
void panel_init_comp();      // reset: captions, combos and text boxes hidden, states
void panel_init_temp();      // states for the folder of slot 1's script, when that exists
bool panel_init_temp_buf(const std::string& script);  // states for that script's folder
int define_k(const std::string& path);                 // 1 .. 15 of ..prepost_<n>.ext, else 0
void prepost_edit1_set(const std::string& path);       // marks the button of that script
void panel_set(int j);                                 // marks button j
void panel_cansel_k(int j);                            // clears button j
void item_show_A(int j);                               // the strip caption for button j
void item_show_B(int j);
void form18color();
void post_set(int k);       // colours, fonts; 3, 4, 5 also lay the buttons out in k columns
void Bsize_set(int unused); // places the shown item choices and text boxes
void button_ena(bool on);
void list_hyouji();
void form18_idou();         // docks the strip
void mouse_set_idou();
void label_check();
void node_draw();
void Elem_draw();
// Step 19 of a launch run: the first item choices of all 15 buttons lose their items.
void clear_first_items();

}  // namespace rv::TForm18

namespace rv::TForm4 {

// The script of button k beside the script S: S's folder, "PrePost_", k, ".kva".
std::string Define_Post_Name_k(const std::string& script, int k);
// 1 .. 15 when P is a routine script name, else 0 (with the run message for line i >= 1).
int Define_Post_Name_k_mfile(int i, const std::string& path);
// Applies the button and item lines among the first eight lines of a routine script; runs
// nothing else and writes nothing.
void Read_and_set_button(const std::string& path);
// Rebuilds the strip for the folder of S and shows or hides it.
void set_post_button_form18_all(const std::string& script);

}  // namespace rv::TForm4

namespace rv::TForm2 {

// The draw command's gate in the routine-processing run mode: false, with an error, when a
// button shows its second item choice without its first.
bool item_check(int i);

}  // namespace rv::TForm2
