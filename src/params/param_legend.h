// The parameter legend on the view (TForm1::Para_out, Para_outm and Para_click are declared
// with the view's neighbours).
#pragma once

#include <string>

#include "platform/canvas.h"

namespace rv::params {

// The legend line of table row r (CP932) and whether a value shown is a warned one.
struct LegendLine {
  std::string text;
  bool marked = false;
};
LegendLine legend_line(int r);
// Every named cell takes the current value of its script parameter.
void refresh_table_values();
// The legend into a canvas: the view's picture, or the window (lred: the moving colours).
void draw_legend(platform::TCanvas& canvas, bool on_window, bool lred);
// The table row whose line lies at window point (xx, yy); 0 for none.
int legend_row_at(int xx, int yy);

}  // namespace rv::params

namespace rv::TForm1 {
void Para_out();  // the parameter table
// The parameter table drawn in its box on the window, highlighted when the flag is true.
void Para_outm(bool lred);
void Para_click(int xx, int yy);  // a click inside the parameter table
// The legend into the view's off-screen picture.
void Para_out_x();
}  // namespace rv::TForm1
