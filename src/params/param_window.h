// The parameter window: the parameter table in seven grids, the value editors that mirror the
// main window's, the build and save buttons, the repeat strip and the save-series row.
#pragma once

#include <array>

#include "platform/widgets.h"

namespace rv {

// The parameter window stays in front of the other windows.
extern bool ui_param_window_on_top;
// Puts the parameter window's values back to their start values.
void reset_param_window_state();

}  // namespace rv

namespace rv::TForm17 {

extern platform::Form Form;
extern platform::Panel Panel5;            // strip along the top edge
extern platform::Button kinkyuu_panel_3;  // emergency button (hidden)
extern platform::TabControl koumoku;      // item tabs: all rows, then one per item
extern platform::Panel Panel8;            // repeat strip of the current cell
extern platform::Label Label1;
extern platform::Edit Edit8Z;             // repeat count
extern platform::ComboBox ComboBox1;      // repeat mode: "増分", "終了値", "総増分"
extern platform::Edit Edit9Z;             // entered value; blue font: the setting was refused
extern platform::Edit Edit10Z;            // order: dark red while the orders are invalid
extern platform::Panel Panel10;           // "設定": stores the setting
extern platform::Panel GPanel;            // the grids and the rows below them
extern platform::StringGrid StringGrid1;  // key texts
extern platform::StringGrid StringGrid2;  // values
extern platform::StringGrid StringGridk;  // basic values of repeated runs
extern platform::StringGrid StringGrid3;  // repeat counts of the shown pattern ("M", "K": mode)
extern platform::StringGrid StringGrid4;  // entered repeat values
extern platform::StringGrid StringGrid5;  // repeat orders
extern platform::StringGrid StringGridc;  // "*" beside every key row that differs from the reference
extern platform::Panel Panel4;            // "常にトップ" (never shown)
extern platform::Panel Panel6;            // parameters on the main window
extern platform::Panel Panel7;            // "消去": closes the window
extern platform::Panel Repeat_set;        // repeat mode on or off
extern platform::Edit Edit14;             // "基本デ-タ名"
extern platform::Edit Edit12;             // base name of the decks of a series (white: not in use)
extern platform::Edit Edit15;             // "パス"
extern platform::Edit Edit13;             // folder of the decks of a series
extern platform::Panel hozon_suu;         // saves of the series
extern platform::ComboBox ComboBox3, ComboBox4;  // first and last pattern of a series
extern platform::Button BitBtn2;          // series without saves (pre-check)
extern platform::Button BitBtn3;          // series with saves
extern platform::Panel edit16;            // "派生デ-タ名"
extern platform::ComboBox Edit17;         // naming rule of the decks of a series
extern platform::Edit Edit11;             // repeat summary of the current cell
extern platform::Panel pStyle;            // "Modern" / "Classic"
extern platform::Button Button8;          // set values
extern platform::Button Button4;          // provisional build
extern platform::Button Button1;          // build
extern platform::Edit Edit0;              // key text of the current row
extern platform::Edit Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10;
extern platform::Panel Para_Read;         // "パラメータ読込"
extern platform::Panel Teisi;             // "停止": user stop
extern platform::Panel uwagaki;           // "上書保存"
extern platform::Panel save;              // "名前つけ保存"
extern platform::Panel Panel9;            // pattern box
extern platform::Label Label2;
extern platform::ComboBox ComboBox2;      // shown repeat pattern
extern platform::Panel hozon_suu_pt;      // saves of the shown pattern
extern platform::Panel Panel2;            // fixed/variable switch (never shown)
extern platform::Label Label3, Label4;
extern platform::Panel renzoku;           // continuous run
extern platform::Panel cancel_1;          // "戻す": undo the last parameter change
extern platform::Panel cancel_2;          // "Redo"

// The value editors by parameter column 1..10 (slot 0 unused).
const std::array<platform::Edit*, 11>& value_editors();
// The five value grids, in the order StringGridk, StringGrid2, StringGrid3, StringGrid4,
// StringGrid5 (the grid numbers 1 to 5 of grid_pick).
const std::array<platform::StringGrid*, 5>& value_grids();

}  // namespace rv::TForm17
