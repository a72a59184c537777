/*
 * Holds the interface flags and hands them to one StartValues object, through which reset_ui_flags
 * puts them back. A new flag has to be added to that object's list as well, or a reset passes it
 * by.
 */
#include "shell/ui_flags.h"

#include "shell/start_values.h"

namespace rv {

std::uint8_t ui_english = 0;
std::int32_t ui_stop = 0;
std::int32_t ui_busy = 0;
std::int32_t ui_edition_hx = 0;
std::int32_t ui_edition_hx_startup = 0;
std::int32_t ui_confirm_exit = 1;
std::int32_t ui_panel_drag_x = 0, ui_panel_drag_y = 0;
constexpr std::int32_t kFontSizeStart = 10;
std::int32_t ui_font_size_applied = kFontSizeStart;

namespace {

const StartValues kUiFlagsStart(ui_english, ui_stop, ui_busy, ui_edition_hx, ui_edition_hx_startup,
                                ui_confirm_exit, ui_panel_drag_x, ui_panel_drag_y,
                                ui_font_size_applied);

}  // namespace

void reset_ui_flags() { kUiFlagsStart.restore(); }

}  // namespace rv
