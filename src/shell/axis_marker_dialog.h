// The axis and marker dialog: length and head angle of the axis arrows of cylindrical systems,
// filled or outlined heads, the colouring of the axis lines and the size of the constraint
// markers. Opened from the main window's menu entry "円筒座標軸  形状設定パネル".
#pragma once

#include "platform/widgets.h"

namespace rv::TForm5 {

extern platform::Form Form;
extern platform::Panel Panel4;  // "閉じる"
extern platform::Panel Panel5;  // "設定"
extern platform::Panel Panel1, Panel2, Panel7;
extern platform::Label Label2, Label3, Label4, Label5, Label6, Label7, Label9;
extern platform::Edit Edit1;  // arrow length
extern platform::Edit Edit5;  // arrow-head angle
extern platform::Edit Edit6;  // marker width (5 to 50)
extern platform::Edit Edit7;  // marker angle (15 to 120)
extern platform::RadioButton radio_yaji_ume, Radio_yaji_sen;  // filled or outlined heads
extern platform::Panel Blue_panel, Red_panel;  // samples; Blue_panel's left keeps the head style
extern platform::Panel Xjiku_panel;
extern platform::ComboBox xjiku_combo;      // "青": X blue, "赤": X red
extern platform::ComboBox Zen_PrePo_combo;  // mode; only "全般" is in effect

// Reads the arrow length and head angle into the axis-marker table (column 0 and the column of
// the current launch entry).
void Entou_scale_set();
// Row m (1 to 6) of the selection strip takes the extracting mode.
void chushutu_set(int m);
// "設定": shows the global and cylindrical axes with the arrow and marker settings applied,
// rebuilt and redrawn (the axes alone on white without a model).
void Panel3Click();
// "閉じる".
void Panel4Click();
// Colours and sizes the dialog for a mode (-1: the mode list's).
void form_set(int kx);
// The main window's menu entry: shows the dialog and checks the entry.
void show_dialog();

void wire_axis_marker_dialog();

}  // namespace rv::TForm5
