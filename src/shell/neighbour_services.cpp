#include "shell/neighbour_services.h"

#include <algorithm>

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

// The design list keeps the choice (the settings file stores it); the launch panel that
// draws the design is not built yet.
void TForm1::set_design(int n) {
  platform::Widget* list = Form.find("design_combo");
  if (list == nullptr || n < 1) return;
  const int last = static_cast<int>(list->Items.size());
  list->ItemIndex = (last > 0 ? std::min(n, last) : n) - 1;
  if (list->ItemIndex < last) list->Text = list->Items[static_cast<std::size_t>(list->ItemIndex)];
}

// The launch panel that shows and hides itself is not built yet; its button keeps its place.
void TForm1::macro_panel_hyouji(int k) {
  if (k == -1) {
    BitBtn_KHYOUJI_1.Width = 29;
    BitBtn_KHYOUJI_1.Height = 22;
  }
  const platform::Widget& below = Batch_Panel.Visible ? static_cast<platform::Widget&>(Batch_Panel) : Macro_Panel;
  BitBtn_KHYOUJI_1.Left = below.Left;
  BitBtn_KHYOUJI_1.Top = below.Top - BitBtn_KHYOUJI_1.Height - 1;
}

}  // namespace rv
