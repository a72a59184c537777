// The controls whose state the settings file keeps, by window and name. A control that its
// window does not have yet keeps its state here (starting from its design state), so that a
// setting read from the file is written back unchanged until the window takes it over.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets.h"

namespace rv::settings {

platform::WidgetState& ctl(const char* form, const char* name);
// Text of the control as CP932 program text, and the reverse.
std::string ctl_text(const char* form, const char* name);
void set_ctl_text(const char* form, const char* name, const std::string& cp932);

// Item index limited to the last item of a list (a list without items is not limited).
int last_item(const platform::WidgetState& w);

// "Form.name" of every control kept here (for the tests).
std::vector<std::string> parked_controls();
void reset_parked_controls();
// Forgets that this start loaded the settings (part of the reset above).
void forget_loaded();

}  // namespace rv::settings
