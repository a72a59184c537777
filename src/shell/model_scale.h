// The model-scale choice: the panel that offers up to three capacity presets and a
// faces-per-element factor before the model tables are allocated, and the button that
// applies the choice and goes on with the start-up.
#pragma once

namespace rv::TForm1 {

void knn_set();              // builds the panel from the presets
void capa_panel_sizeset();   // width and place of the panel's title
void Set_123(int k);         // highlights a row: k 1..3, 11..13 (radio), -1..-3 (chosen)
void Capa_StartClick();      // the button: applies the choice and reruns the start-up
// The panel's clicks: a row's cells highlight the row (Set_123 with 1..3), a row's radio
// button highlights it as chosen (11..13); the start button applies the choice.
void wire_model_scale_panel();

}  // namespace rv::TForm1

namespace rv::TForm18 {

// Applies the selected preset with the chosen factor to the capacities. False (with a
// message) when the preset's tables would not fit 32-bit indexes; nothing changes then.
bool start_set_A();

}  // namespace rv::TForm18
