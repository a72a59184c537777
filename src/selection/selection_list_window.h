// The list of selected nodes and elements.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm6 {

extern platform::Form Form;

}  // namespace rv::TForm6
