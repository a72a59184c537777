// An empty window that the program creates with the others.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm9 {

extern platform::Form Form;

}  // namespace rv::TForm9
