/*
 * Turns the texts of the size fields into usable widths, and keeps the arrow-head style and X-axis
 * colours of the dialogs in step. A width check reads the digits through field_int, forces the
 * value into its range and writes the result back through set_field, so the field shows the
 * corrected number. The launch-side widths also go into ui_strip_size; the other two checks keep
 * their results in the fields. zen_set and jiku_color hold their state in widget properties, which
 * later calls read again.
 */
#include "shell/layout_settings.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/encoding.h"
#include "shell/settings_cells.h"
#include "shell/settings_controls.h"
#include "launchers/launch_panel.h"
#include "shell/window_colours.h"
#include "view/layout_dialog.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {

using settings::ctl;

// Having no value is a normal result that the callers settle: haba_Size_c keeps the earlier width,
// the others substitute a default.
std::optional<int> field_int(const char* name) { return settings::digits_cell(settings::ctl_text("Form1", name)); }
void set_field(const char* name, int v) { ctl("Form1", name).Text = std::to_string(v); }

// The same for a field of the main window held directly, without a look-up by name.
std::optional<int> field_int(const platform::Edit& field) { return settings::digits_cell(platform::utf8_to_cp932(field.Text)); }
void set_field(platform::Edit& field, int v) { field.Text = std::to_string(v); }

}  // namespace

void haba_Size_c() {
  const bool wide = platform::screen_size().Width >= 1300;
  // On a wide screen 120 in Edit24 becomes 100. Edit26 must follow, because its lower limit uses
  // the new first width: 95 is then raised to 100.
  if (auto v = field_int("Edit24")) ui_strip_size[0] = std::clamp(*v, wide ? 80 : 70, wide ? 100 : 90);
  if (auto v = field_int("Edit26")) ui_strip_size[1] = std::max(std::clamp(*v, 90, 150), ui_strip_size[0]);
  if (auto v = field_int("Edit37")) ui_strip_size[2] = std::max(*v, 50);
  if (auto v = field_int("Edit_koum")) ui_strip_size[3] = std::clamp(*v, 30, 65);
  const char* const fields[4] = {"Edit24", "Edit26", "Edit37", "Edit_koum"};
  // Writes back all four widths, so a field without a usable number shows the earlier width again.
  for (std::size_t i = 0; i < 4; ++i) set_field(fields[i], ui_strip_size[i]);
  for (const char* name : {"Edit20", "Edit21"})
    if (ctl("Form1", name).Text.size() <= 2) ctl("Form1", name).Text = "152";
}

void Edit20_21_Check() {
  // A text under three characters stops the whole check before anything is written, so a number
  // still being typed is not replaced by its minimum.
  for (const char* name : {"Edit20", "Edit21", "Edit42"})
    if (ctl("Form1", name).Text.size() < 3) return;
  const int strip = std::clamp(field_int("Edit20").value_or(152), 148, 240);
  const int selected = std::clamp(field_int("Edit21").value_or(152), 148, 240);
  const int routine = std::max(field_int("Edit42").value_or(0), 120);
  set_field("Edit20", strip / 4 * 4);
  // The second width is at least the first: 203 and 190 both end as 200, since 203 / 4 * 4 drops
  // the remainder. The limits 148 and 240 are multiples of 4, so rounding down stays in range.
  set_field("Edit21", std::max(strip, selected) / 4 * 4);
  set_field("Edit42", routine < 160 ? routine / 4 * 4 : 160);
  ctl("Form1", "Panel35").BevelOuter = platform::Bevel::Raised;
  color_set();
}

void panel_size_check() {
  const int normal = std::max(field_int(Edit40).value_or(0), 220);
  const int column = std::max(field_int(Edit39).value_or(0), 22);
  const int routine = std::clamp(field_int(Edit42).value_or(0), 120, 200);
  // The upper limits normal and column are settled first. With 250 in Edit40, a 300 in Edit41
  // becomes 250; as normal is at least 220, the minimum of 200 always fits under it.
  const int repeat = std::min(std::max(field_int(Edit41).value_or(0), 200), normal);
  const int repeat_column = std::min(std::max(field_int(Edit38).value_or(0), 22), column);
  set_field(Edit40, normal);
  set_field(Edit39, column);
  set_field(Edit42, routine);
  set_field(Edit41, repeat);
  set_field(Edit38, repeat_column);
}

}  // namespace rv::TForm1

namespace rv::TForm5 {

using settings::ctl;

// The style is stored in the Left position of Blue_panel: 101 means outlined, any other value
// filled. Moving that panel elsewhere would change the style.
int zen_set(int kx) {
  platform::WidgetState& sample = ctl("Form5", "Blue_panel");
  if (kx == 100) {
    // With a later combo entry selected, the stored style stays untouched.
    if (ctl("Form5", "Zen_PrePo_combo").ItemIndex > 0) return 0;
    const bool outlined = ctl("Form5", "Radio_yaji_sen").Checked;
    sample.Left = outlined ? 101 : 102;
    return outlined ? 0 : 1;
  }
  if (kx == -10) return sample.Left != 101 ? 1 : 0;
  if (kx == 0) {
    const bool filled = sample.Left != 101;
    ctl("Form5", "radio_yaji_ume").Checked = filled;
    ctl("Form5", "Radio_yaji_sen").Checked = !filled;
    return filled ? 1 : 0;
  }
  return 0;
}

void jiku_color() {
  const bool red = ctl("Form5", "xjiku_combo").ItemIndex == 1;
  ctl("Form3", "xjiku_combo").ItemIndex = red ? 1 : 0;
  // Any index other than 1, including no selection, counts as blue and is put to 0.
  if (!red) ctl("Form5", "xjiku_combo").ItemIndex = 0;
  platform::WidgetState& panel = ctl("Form3", "Xjiku_panel");
  platform::WidgetState& combo = ctl("Form3", "xjiku_combo");
  panel.Color = red ? platform::rgb(100, 0, 0) : platform::rgb(0, 0, 100);
  panel.Font.Color = red ? platform::rgb(255, 155, 100) : platform::rgb(0, 255, 255);
  combo.Color = red ? platform::rgb(255, 255, 100) : platform::rgb(0, 255, 255);
  const platform::TColor x_pen = red ? platform::clRed : platform::clBlue;
  view_axis_color = {0, x_pen, platform::rgb(0, 128, 0), red ? platform::clBlue : platform::clRed};
  ctl("Form5", "Blue_panel").Visible = !red;
  ctl("Form5", "Red_panel").Visible = red;
  combo.Font.Color = x_pen;
  ctl("Form5", "xjiku_combo").Font.Color = x_pen;
  // Copied from the Form3 widgets, so these lines must come after those have their new colours.
  ctl("Form5", "Xjiku_panel").Color = panel.Color;
  ctl("Form5", "Xjiku_panel").Font.Color = panel.Font.Color;
  ctl("Form5", "xjiku_combo").Color = combo.Color;
}

}  // namespace rv::TForm5
