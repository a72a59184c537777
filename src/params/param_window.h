// The parameter window: the shape parameters of the current script and its run buttons.
#pragma once

#include "platform/widgets.h"

namespace rv::TForm17 {

extern platform::Form Form;
extern platform::Panel Teisi;  // "停止": user stop
extern platform::Button Button4;  // provisional build

extern platform::Button Button1;  // build
extern platform::Button Button8;  // set values
extern platform::Panel renzoku;   // continuous run

}  // namespace rv::TForm17
