// Value pick-up of the selection strip: a column's lower, upper and step values into the main
// window's larger input box, which writes them back with its set button.
#pragma once

namespace rv::TForm4 {

// Prepares the input box for column |jj| and colours the column; a negative jj opens it.
// Nothing while the box's place setting is "非表示".
void edit_box_set(int jj);
// Closes the input box when it serves another column than m.
void Edit_box_del(int m);

}  // namespace rv::TForm4
