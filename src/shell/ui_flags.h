// Program-wide flags of the user interface: language, stop requests, busy lock, edition.
#pragma once

#include <cstdint>

namespace rv {

extern std::uint8_t ui_english;     // 1: English interface, 0: Japanese
inline bool english_ui() { return ui_english != 0; }
extern std::int32_t ui_stop;        // user stop: Stop buttons, fatal errors, exit
extern std::int32_t ui_busy;        // most buttons return at once while set
extern std::int32_t ui_edition_hx;  // heat-exchanger edition switch
// The switch the start-up file asks for (its line "rastovin"): the start-up sequence turns the
// edition on with it once the window, capacities and model scale are set.
extern std::int32_t ui_edition_hx_startup;
extern std::int32_t ui_confirm_exit;
// A panel drag under way: minus the press point inside the dragged control; both 0 otherwise.
extern std::int32_t ui_panel_drag_x, ui_panel_drag_y;

// Start values, as the main window's creation sets them.
// The font size last applied (9..14).
extern std::int32_t ui_font_size_applied;

void reset_ui_flags();

}  // namespace rv
