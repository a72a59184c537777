// The Stop buttons of the main window, the script window and the parameter window: one
// pressed/raised look and one effect, the stop request ui_stop that every long loop and wait
// tests between its steps.
#pragma once

namespace rv::TForm4 {

// push: the pressed look, ui_stop set, a short silent wait, then the raised look again.
// Without push: the raised look.
void Teisi_Push(bool push);

}  // namespace rv::TForm4

namespace rv::TForm1 {
void TeisiClick();  // the main window's Stop button

// The demonstration: runs the existing launch scripts 1 to 30 over and over until a Stop.
void Script_DemoClick();
void script_demo_all();
}  // namespace rv::TForm1

namespace rv::TForm2 {
void teisiClick();  // the script window's Stop button
}  // namespace rv::TForm2

namespace rv::TForm17 {
void TeisiClick();  // the parameter window's Stop button
}  // namespace rv::TForm17

namespace rv {

// Wires the three Stop buttons to their handlers.
void wire_stop_buttons();

}  // namespace rv
