// The model view after a script run or a model read: the whole model shown and fitted.
#pragma once

namespace rv::TForm1 {

// Shows every node and element again, fits the view to the model, projects it and draws
// its elements (its nodes when it has none); an empty model leaves an empty view. Nothing
// without a desktop (a command-line run, tests), where nobody sees the view.
void show_whole_model();

}  // namespace rv::TForm1
