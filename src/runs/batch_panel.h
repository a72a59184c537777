// The batch panel of the main window: the eight slot rows, the registration of decks into
// them, their colours and layout, and the clearing of unticked slots.
#pragma once

#include <string>

#include "platform/widgets.h"

namespace rv {

// The controls of one slot row (k = 1 to 8).
struct SlotRow {
  platform::CheckBox& tick;
  platform::Edit& name;   // bfe<k>: deck name, later the run label
  platform::Edit& size;   // you<k>: output size in KB
  platform::Edit& time;   // jika<k>: solver, later solver and run time
  platform::Edit& info;   // Static_<k>
  platform::Edit& batch;  // syou<k>
  platform::Edit& info_time;  // stime<k>
};
SlotRow slot_row(int k);

// Row background colours by state.
constexpr platform::TColor kSlotSaved = platform::rgb(215, 235, 255);
constexpr platform::TColor kSlotChosen = platform::rgb(255, 195, 255);
constexpr platform::TColor kSlotChosenRun = platform::rgb(255, 225, 225);
constexpr platform::TColor kSlotRunning = platform::rgb(255, 255, 155);
constexpr platform::TColor kSlotRefused = platform::rgb(100, 100, 100);
constexpr platform::TColor kSlotNoSolver = platform::clGreen;
constexpr platform::TColor kSlotFinished = platform::clAqua;

// Wires the batch panel's handlers (called when the main window is created).
void wire_batch_panel();

}  // namespace rv

namespace rv::TForm1 {

void touroku_bfile_a(int k);      // shows the deck a save stored in slot k as registered
void touroku_bfile_Dyomi(int k);  // lets the user choose a deck for slot k
void touroku_font_color_set(int k);
bool location_check(const std::string& path);
void BZset_x();    // lays out all rows, then BZset
void BZset(int n); // shows n rows and sizes the panels
bool t_sakujyo();  // asks, then drops every unticked slot
void Button7Click();
void B_shokyoClick();
void bpanel_hClick();

}  // namespace rv::TForm1
