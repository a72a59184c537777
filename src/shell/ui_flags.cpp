#include "shell/ui_flags.h"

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

void reset_ui_flags() {
  ui_english = 0;
  ui_stop = 0;
  ui_busy = 0;
  ui_edition_hx = 0;
  ui_edition_hx_startup = 0;
  ui_confirm_exit = 1;
  ui_panel_drag_x = ui_panel_drag_y = 0;
  ui_font_size_applied = kFontSizeStart;
}

}  // namespace rv
