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
extern platform::Edit Edit12;     // base name of the decks of a series (white: not in use)
extern platform::Edit Edit13;     // folder of the decks of a series
extern platform::TabControl koumoku;  // item tabs: "ALL" and one per item of the table

}  // namespace rv::TForm17
