#include "shell/neighbour_services.h"

#include "shell/control_lock.h"
#include "view/main_window.h"

namespace rv {

// Without launch entries there is no start-up script to run.
void TForm1::kidou_jikkou() {}

// Without the launchers a launch entry runs nothing.
void TForm1::kidou_jikkou_j(int) {}

// The launch buttons come back raised; their colours stay those of the design.
void TForm1::Emac_reset() {
  const auto buttons = launch_buttons();
  for (std::size_t k = 1; k < buttons.size(); ++k) {
    buttons[k]->BevelOuter = platform::Bevel::Raised;
    buttons[k]->BevelWidth = 1;
  }
}
void TForm1::kcolor_set() {}

}  // namespace rv
