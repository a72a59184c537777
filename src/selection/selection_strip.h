// The selection strip: the narrow tool window of selection and display filters.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm4 {

extern platform::Form Form;
extern platform::Panel Teisi;  // "停止": user stop

}  // namespace rv::TForm4
