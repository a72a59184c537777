// The selection strip: the narrow tool window of selection and display filters.
#pragma once

#include <string>

#include "platform/widgets.h"

namespace rv::TForm4 {

extern platform::Form Form;
extern platform::Panel Teisi;    // "停止": user stop
extern platform::Edit Edit1;     // selection tolerance
extern platform::Edit Edit2;     // coordinate divisor of written node cards
extern platform::Label e_scale;  // caption of Edit2; red while the temp mark is set

// Range text of the last element range selection, shown in the element command's message.
extern std::string buf_atai;

}  // namespace rv::TForm4
