// The main window's editor panel as a script display: show and hide it, load a file, search
// down and up with a history of 12 texts, go to a line and column, save as and overwrite
// (with the questions for the start-up file and the controlDict), move and resize it with the
// mouse, and read a deck back from the continuous-save list.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets.h"

namespace rv {

// The editor panel's place after a drag, or its size when a resize starts.
extern int ui_epanel_left, ui_epanel_top;

}  // namespace rv

namespace rv::TForm1 {

extern platform::ComboBox kensaku_combo;  // the search text, "検索" when none, 12 history items
extern platform::Button ken_b2, ken_b1;   // "検索↓", "検索↑"
extern platform::Edit Edit18, Edit19;     // column and length of the go-to
extern platform::Panel Panel24;           // "確認": go to line, column and length
extern platform::Panel vssz;              // "VSS保存": a settings file is shown
extern platform::ListBox list_renzoku;    // decks of the continuous saves
extern platform::Edit Edit44;

void macro_h2Click();
void Button5Click();
void read_mac_2Click();
// Searches from the line after (below) or before (above) the caret's line; true on a hit,
// which selects the whole line and puts its number into Edit17.
bool Search_down();
bool Search_UP();
void ken_b2Click();
void ken_b1Click();
void Panel24Click();
void Memo_macro_2MouseDown();
void BitBtn8Click();
void BitBtn3Click();
void e_panelMouseDown(int x, int y);
void e_panelMouseMove(int x, int y);
void e_panelMouseUp();
void list_renzokuClick();
void list_renzokuDblClick();
// "ControlDict" of the OpenFOAM panel: the case's controlDict into the panel, to be saved by
// the overwrite button with its startFrom switch.
void ControlDict_BClick();

// The character offset (UTF-16 units, a line break counting two) at which each panel line
// starts, the first at 0.
std::vector<int> panel_line_starts_from_zero();

void wire_script_display_panel();
void reset_script_display_panel();

}  // namespace rv::TForm1
