#include "selection/selection_list_window.h"

namespace rv::TForm6 {

platform::Form Form{"Form6", {.Width = 640, .Height = 480}};
platform::Panel pk{Form, "pk"};
platform::Panel Panel20{Form, "Panel20"};
platform::ComboBox post_koumoku_combo{Form, "post_koumoku_combo"};
platform::ComboBox Combo_nxyz{Form, "Combo_nxyz", {.Color = platform::clWhite}};
platform::StatusBar StatusBar1{Form, "StatusBar1", {.Panels = {{.Text = "", .Width = 500}, {.Text = "", .Width = 200}}}};

}  // namespace rv::TForm6
