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
extern platform::Panel cancel_1;     // "戻す": undo the last parameter change
extern platform::Panel cancel_2;     // "Redo"
extern platform::StringGrid StringGridc;  // "*" beside every key row that differs from the reference
extern platform::StringGrid StringGridk;  // basic values of repeated runs
extern platform::StringGrid StringGrid5;  // repeat orders of the shown pattern
extern platform::ComboBox ComboBox2;      // shown repeat pattern
extern platform::ComboBox ComboBox3, ComboBox4;  // first and last pattern of a series
extern platform::Panel hozon_suu_pt;      // saves of the shown pattern
extern platform::Panel hozon_suu;         // saves of the series
extern platform::Panel save;              // save button of a series
extern platform::Edit Edit10Z;            // order box: dark red while the orders are invalid
extern platform::Panel Panel8, Panel9;    // repeat-setting panels
extern platform::TabControl koumoku;  // item tabs: "ALL" and one per item of the table

}  // namespace rv::TForm17
