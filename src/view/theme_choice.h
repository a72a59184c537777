// Choosing a colour theme: from the main window's theme combo or the colour dialog's list.
#pragma once

namespace rv {
// Wires the two theme lists and the rest of the colour dialog.
void wire_theme_choice();
}  // namespace rv

namespace rv::TForm1 {
// The theme of the combo's entry is applied to every window.
void ComboBox4Click();
}  // namespace rv::TForm1

namespace rv::TForm3 {
// The theme of the list's entry is applied to every window.
void color_ListBoxClick();
}  // namespace rv::TForm3
