// Mouse and button navigation of the main view: the turn drag, the zoom and move buttons,
// the step combos, angle snapping and the re-projection with redraw that other windows call.
#pragma once

#include <array>
#include <cstdint>

namespace rv {

// Steps of the view buttons, stored in the settings file.
extern double view_rot_step;   // degrees per rotation step
extern double view_pan_step;   // model units per move click
extern double view_zoom_step;  // factor of one zoom click
// Move step remembered per launch entry 1 .. 30.
extern std::array<double, 31> view_pan_step_by_launch;

// Turn drag: mouse position and angles where it started, and whether it is under way.
extern std::array<std::int32_t, 2> view_drag_origin;
extern double view_rot_x_start, view_rot_y_start, view_rot_z_start;
extern std::uint8_t view_turn_drag;

// Capture rectangle of the image-capture window: x1, y1, x2, y2, width, height; the corner
// the mouse holds (0 none, 1 first, 2 second, 3 none after a nudge) and the grab offsets.
extern std::array<std::int32_t, 6> view_capture_rect;
extern std::int32_t view_capture_corner;
extern std::array<std::int32_t, 2> view_capture_grab;

void reset_view_navigation();

}  // namespace rv

namespace rv::TForm1 {

// Mouse events of the main window, in client coordinates. Every button acts the same. A press
// on the edge of an overlay box (post-processing boxes, parameter table) grabs it, moves drag
// it and the release drops it; elsewhere a press starts a turn drag.
void FormMouseDown(int X, int Y);
void FormMouseMove(int X, int Y);
void FormMouseUp(int X, int Y);

// Snaps angle j (1 x, 2 y, 3 z; all three when j <= 0) up to the rotation step.
void rak_refine(int j);

// Re-projects with the current angles and redraws (not while a run shows its banner or the
// model is empty).
void kakudai_Idou();
// The same without the guards, redrawing the faces only.
void kakudai_Idou_e();

// Zoom out, zoom in, move left, right, up, down.
void BitBtn1Click();
void BitBtn2Click();
// The centre button: focus and scale fitted to the model, then the standard redraw.
void BitBtn_chuoClick();
void BitBtn_hidaClick();
void BitBtn_migiClick();
void BitBtn_ueueClick();
void BitBtn_sitaClick();

// A list item chosen in a step combo: 1 rotation (ComboBox8), 2 move (idou_combo),
// 3 zoom (kakudai_combo).
void step_combo_pick(int k);
// Takes the move step of the launch entry last run (while the move combo's font is black),
// then writes the three step values into their combos.
void Kpanel_Set();

// What the standard redraw draws (0 nodes, 1 target elements, 2 frame): the menu group
// checked alone, its mirror combo, then a redraw (the elements rebuild the face list).
void choose_redraw_drawing(int index);
// What a turn drag draws (0 nodes, 1 frame): the menu group and its mirror, no redraw.
void choose_mouse_drawing(int index);
// The menu checks of both groups from their mirror combos (after creation and settings).
void idou_byouga_set();

// Connects the main window's navigation events to the handlers above.
void wire_navigation();

}  // namespace rv::TForm1

namespace rv::TForm4 {

// Step combo k (1 rotation, 2 move, 3 zoom) to the next (upper) or previous (lower) list item
// from the item equal to the current step, whose value becomes the step. No redraw.
void upper(int k);
void lower(int k);

}  // namespace rv::TForm4
