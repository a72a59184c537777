// The colour settings dialog: colour items, themes and shading controls.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm3 {

extern platform::Form Form;

}  // namespace rv::TForm3
