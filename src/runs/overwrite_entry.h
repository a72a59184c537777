// The output menu's overwrite entry: saving again over the decks of the last batch run, after
// the checks that the model can be made again.
#pragma once

namespace rv::TForm1 {

// Refuses after a model read by the file-input command or from a heat result, and when no
// script is ready to run; otherwise overwrites the last decks.
void Output_1Click();

}  // namespace rv::TForm1
