// View fitting: focus on the middle of the chosen nodes and a scale at which their turned
// box fills three quarters of the main window.
#pragma once

namespace rv::TForm4 {

void Auto_Focus();           // Auto_Focus_m(|view_mode| mod 5)
void Auto_Size();            // Auto_Size_m(|view_mode| mod 10)
void Auto_Focus_m(int m);    // 1 shown nodes, 2 region nodes; then the full projection
void Auto_Size_m(int m);
// Auto_Focus_m(1) and then Auto_Size_m(1), the whole view projected once: the focusing
// projection only finds the turn centre that the sizing turns about.
void Auto_Focus_Size_shown();
void Auto_Focus_s();         // focus on the nodes shown by the strip filter
void Auto_Focus_a();         // focus on the nodes of the evaluation region
void Auto_Size_s();          // scale for the shown nodes, at most 100,000
void Auto_Size_a();          // scale for the region nodes
void Auto_Focus_size_traceend();  // focus and scale for all nodes, no projection

}  // namespace rv::TForm4
