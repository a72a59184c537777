// The model view after a script run: the whole model shown again and fitted to the window.
#pragma once

namespace rv::TForm1 {

// Shows every node and element again, fits the view to the model, projects it and draws
// its elements (its nodes when it has none); an empty model leaves an empty view. Nothing
// without a desktop (a command-line run, tests), where nobody sees the view.
void show_model_after_run();

}  // namespace rv::TForm1
