// The help window: six tab buttons over six lists (main-window operation, script commands,
// writing rules, examples, routine-processing scripts, the batch-making file), the page memo
// list_top used as a grid of numbered lines, the picture area under it, and the link with the
// script window.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets.h"

namespace rv::THELP {

extern platform::Form Form;
extern platform::Panel KI_panel_1;  // holds the theme's neutral panel colour

extern platform::Panel top_bpanel;
extern platform::Panel BP_1, BP_2, BP_3, BP_4, BP_5, BP_6;  // tab buttons of tabs 0 to 5
extern platform::Panel BP_R;                                // link button: down = linked
extern platform::TabControl TabControl1;
extern platform::ListBox ListBox1, ListBox2, ListBox3, ListBox4, ListBox5, ListBox6;
extern platform::Memo list_top;  // the page memo; line 0 is the page title
extern platform::Panel Panel1;   // the picture area
extern platform::Panel click_setumei, Panel7, Panel8, Panel9, Panel15, Panel12, Panel13, Panel14, Panel10,
    Panel11, Panel16, Panel17;  // info boxes
extern platform::Panel Panel18, image_idou;  // control mock-ups on the picture area
extern platform::Edit Edit_box, Edit20, Edit21, Edit46;
extern platform::Label zokusei_2, Rcover_kakuL;
extern platform::Panel image_touroku_mis2;

// The six tab buttons and the six lists, in tab order.
const std::vector<platform::Panel*>& tab_buttons();
const std::vector<platform::ListBox*>& tab_lists();
// The 43 pictures of the picture area, in the order of the picture table.
const std::vector<platform::Image*>& pictures();
// The picture of that name, or nullptr.
platform::Image* picture(const std::string& name);

// The right and bottom margin of the picture area.
extern int hh;

}  // namespace rv::THELP
