#include "view/theme_choice.h"

#include "view/colour_dialog.h"
#include "view/colour_settings_window.h"
#include "view/main_window.h"

namespace rv {

namespace {

// The entry a list's text names: the exact name, else the longest name the text begins with
// (a name typed in front of the shown one).
int entry_of(const platform::Widget& list) {
  int best = -1;
  std::size_t best_length = 0;
  for (std::size_t i = 0; i < list.Items.size(); ++i) {
    const std::string& name = list.Items[i];
    if (list.Text == name) return static_cast<int>(i);
    if (!name.empty() && list.Text.compare(0, name.size(), name) == 0 && name.size() > best_length) {
      best = static_cast<int>(i);
      best_length = name.size();
    }
  }
  return best >= 0 ? best : list.ItemIndex;
}

}  // namespace

void wire_theme_choice() {
  TForm1::ComboBox4.OnChange = [](platform::Widget&) { TForm1::ComboBox4Click(); };
  TForm3::color_ListBox.OnClick = [](platform::Widget&) { TForm3::color_ListBoxClick(); };
  TForm3::wire_colour_dialog();
}

}  // namespace rv

namespace rv::TForm1 {
void ComboBox4Click() {
  TForm3::apply_theme(entry_of(ComboBox4));
}
}  // namespace rv::TForm1

namespace rv::TForm3 {
void color_ListBoxClick() { apply_theme(color_ListBox.ItemIndex); }
}  // namespace rv::TForm3
