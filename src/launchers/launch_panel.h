// The launch panel of the main window: 30 buttons e_mac_1 .. e_mac_30 in three rows, each
// bound to one registered start-up script. Its layout (only as many columns and rows as the
// registered entries need, the column of the lowered button wider; all 30 while an entry is
// registered or unregistered), the button and menu captions, the five designs and the
// colours. The launch table and its runs are launch_runs.
#pragma once

#include <array>
#include <cstdint>

#include "platform/widgets.h"

namespace rv {

// Widths of the launch buttons, the selected launch button, the routine-processing buttons
// and the item column of the parameter table.
extern std::array<std::int32_t, 4> ui_strip_size;

}  // namespace rv

namespace rv::launchers {

void reset_launch_panel_sizes();

// What the normal layout takes from the window and the table.
struct LaunchLayoutInput {
  std::array<bool, 31> counts{};  // entries 2 .. 30 whose path counts (entry 1 is not looked at)
  int available = 0;              // width B between the panel's left and the right panels
  int height_setting = 17;        // E, the button-height setting (below 1: automatic widths)
  int gap = 1;                    // gap between buttons and rows of the design
  int w0 = 95, w1 = 105;          // the first two button sizes of the settings
};

// The normal layout's numbers: columns I, last counted entry L, rows, button height K, panel
// height, normal and selected widths.
struct LaunchLayout {
  int columns = 2, last = 24, rows = 3, button_height = 16, panel_height = 52;
  int normal_width = 0, selected_width = 0;
};

LaunchLayout launch_layout(const LaunchLayoutInput& in);

// Bevel width of the 30 buttons, gap, bevel width of the other panel buttons, of design 1 .. 5.
struct LaunchDesign {
  int button_bevel, gap, other_bevel;
};
LaunchDesign launch_design(int design);

// The design number chosen in the main window's design list (1 .. 5).
int current_design();

// True when launch entry j (1 .. 30) has an existing script file.
bool launch_registered(int j);

}  // namespace rv::launchers

namespace rv::TForm1 {

void Macro_panel_size_set();       // the normal layout
void Macro_panel_size_set_full();  // all 30 buttons in a fixed 10 x 3 grid
void Kiv_pane_text_set();          // button captions and unregister items from the table
void set_kidou_caption(int k);     // register and unregister item captions; marks entry k
// Design i: -1 renumbers the list, 0 re-applies the chosen design, 1 .. 5 chooses it.
// Returns the design applied.
int set_design(int i);
void kcolor_set();  // button colours by colour pattern and theme
void Emac_reset();  // raise all buttons (unless suppressed), colours, panel background
// Places the show/hide button and the emergency-stop button; -1 also sizes them.
void macro_panel_hyouji(int k);
void Design_panelClick();
void design_comboClick();
void design_colorClick();

}  // namespace rv::TForm1
