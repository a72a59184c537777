// The launch panel's show and hide motion and the count of launch scripts that exist.
#pragma once

namespace rv::TForm3 {

// k = 3 folds the shown launch panel down onto its bottom edge and hides it; k = 4 shows the
// hidden panel growing up from its bottom edge. Either way it ends at its old size and place.
void kidou_apear(int k);
// How many of the 30 launch scripts have a name longer than 9 characters and exist.
int kidou_check();

}  // namespace rv::TForm3

namespace rv::TForm1 {

// The launch panel's show/hide button: folds or unfolds the panel unless the program is busy.
void BitBtn_KHYOUJI_1Click();

}  // namespace rv::TForm1
