// The result-value form of the node selection command ("post"): sets the per-node display
// values from a result item (displacement components, their length, temperature) or from an
// expression over node values, and names the item in the post-processing windows.
#pragma once

#include <string>

namespace rv::TForm2 {
void Set_nsel_Post(int i);
// True when the text names, ignoring case, an entry of the post-processing panel's item list.
bool ux_set(const std::string& text);
// True when the expression reads per-node values (nodex.., and while the post-processing
// panel is shown nodeux.. and their kin; or n_tmp).
bool Enzan_set(const std::string& text);
}  // namespace rv::TForm2
