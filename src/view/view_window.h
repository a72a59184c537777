// The view window: turns the main view step by step, sets angles, focus and scale by number,
// switches to the six standard views and keeps thirty registered views on five pages.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/widgets.h"

namespace rv {

// Registered views 1..30 (row 0 unused): angles about x, y, z, focus x, focus y, scale, each
// times 1000. A focus of (-1000, -1000) marks automatic focus, a scale of at most 0.01
// automatic size; a view whose three angles are 0 is empty. The settings file keeps them.
extern std::array<std::array<std::int32_t, 7>, 31> view_registered;

// The page of registered views shown (1 to 5).
extern int view_page;

// Puts the built-in registered views back (the settings file replaces them when read) and
// shows page 1.
void reset_registered_views();

}  // namespace rv

namespace rv::TForm7 {

extern platform::Form Form;
extern platform::Button BitBtn1, BitBtn4;  // angle about x: plus, minus
extern platform::Button BitBtn2, BitBtn5;  // angle about y
extern platform::Button BitBtn3, BitBtn6;  // angle about z
extern platform::Label Label1, Label2, Label3;
extern platform::Edit Edit1;  // angle about x
extern platform::Edit Edit2;  // angle about y
extern platform::Edit Edit3;  // angle about z
extern platform::Edit Edit4;  // focus x
extern platform::Edit Edit5;  // focus y
extern platform::Edit Edit6;  // scale
extern platform::Panel Panel16;  // "設定": applies the six edits
// Standard views: top, bottom, left, right, front, back.
extern platform::Panel Panel09, Panel10, Panel11, Panel12, Panel13, Panel14;
// Registered views 1..6 of the page, the page buttons and the registration switch.
extern platform::Panel Panel1, Panel2, Panel3, Panel4, Panel5, Panel6;
extern platform::Panel sp1, sp2, sp3, sp4, sp5;
extern platform::Panel Panel15;  // "View登録"

// Turns by one step about axis 1 (x), 2 (y) or 3 (z), sign +1 or -1.
void turn_step(int axis, int sign);
// Redraw after a turn: project without a new scale, rebuild the faces when the target is
// drawn, then the standard redraw.
void kaiten_Idou();
// "設定": angles, focus and scale from the edits (expressions allowed).
void Panel16Click();
// Standard view k: 1 top, 2 bottom, 3 left, 4 right, 5 front, 6 back; its button pressed.
void standard_view(int k);
void press_standard(int k);
// Loads registered view `slot` (1..6) of the page; stores / loads view n.
void touroku_zv(int slot);
void touroku_z(int n);
// Page change (1..5).
void touroku_panel_reset(int page);
// Colours of the view buttons; the registered views near the current angles are pressed.
void Panel_reset();
void panel_set_red();
// Presses a registered-view button after registration.
void touroku_color_pa(int slot);
// Enables or disables the window during runs and long operations.
void Form7_True(bool on);
// Enables or disables the main window's panels that a run must not reach.
void batch_panel_true(bool on);
// Swaps the standard-view pairs: each "1" back/front, "2" right/left, "3" bottom/top.
void rev_set(const std::string& buf);
// "View登録": shows or hides the main window's registration panel.
void Panel15Click();
// Z-up captions and the script's button captions (the version command).
void apply_version_captions();

// Wires the window's handlers; the start-up sequence calls it before the windows are created,
// resets keep them.
void wire_view_window();

}  // namespace rv::TForm7

namespace rv::TForm1 {

// Registration panel button `slot` (1..6): asks, then stores the current view.
void touroku_zz(int slot);
void touroku_z(int slot);
// Marks registration button `slot` red (0 clears all marks).
void touroku_color_tr(int slot);
// Menu items "正面表示", "側面表示", "上面表示", "Auto_Focus Auto_Size", "Auto_Size".
void shoumen_vClick();
void sokumen_vClick();
void jyoumen_vClick();
void AutoFocus1Click();
void AutoSize1Click();
// Wires the main window's registration panel and view menu items (at its creation).
void wire_view_registration();

}  // namespace rv::TForm1
