// The batch information toggle of the batch panel: the tick box "バッチ情報" and the button of
// the same name show or hide the second panel, which lists each slot's batch-making file and
// batch file.
#pragma once

namespace rv::TForm1 {

// The second panel follows the tick box; the button shows which way it went.
void CheckBox2Click();
// Shows a hidden second panel or hides a shown one, and ticks the box to match.
void batch_infClick();

void wire_batch_information();

}  // namespace rv::TForm1
