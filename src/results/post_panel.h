// The post-processing panel that accompanies a loaded result.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm11 {

extern platform::Form Form;
extern platform::ComboBox post_koumoku_combo;  // display item

// Evaluates the panel's per-node expression for every selected node into res_value; true
// when it ran.
bool Enzan_atai_set(int k);

}  // namespace rv::TForm11
