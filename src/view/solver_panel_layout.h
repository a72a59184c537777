// Places the controls of the solver settings panel once, when the script window is created:
// one row per solver family with its check button in a right-hand column, the work block
// below, the title and the Set and Close buttons under it; the panel is wider on wide screens.
#pragma once

namespace rv::TForm2 {
void apanel2_set();
}  // namespace rv::TForm2
