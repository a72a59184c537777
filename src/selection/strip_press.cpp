/*
 * Brackets one press of a strip column button and gives the filters their shared helpers. A
 * handler asks press_refused first, then holds a Press object for the length of its work: the
 * constructor sets press_running and shows the Stop buttons, and the destructor undoes both on
 * every way out of the scope. In between, read_column supplies the texts and count_step turns the
 * limits used into the whole numbers that the step numbering compares.
 */
#include "selection/strip_press.h"

#include <cmath>

#include "help/help_window.h"
#include "interpreter/words.h"
#include "launchers/prepost_strip.h"
#include "mesh/coordinate_systems.h"
#include "script_window/script_window.h"
#include "selection/selection_model.h"
#include "selection/selection_strip.h"
#include "selection/strip_region.h"
#include "selection/strip_text.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::strip {

namespace {

bool press_running = false;

bool starts_blank(const std::string& t) { return !t.empty() && t[0] == ' '; }

// The "0" is written back into the edit too, so the strip shows the value that is used. Only the
// first character is tested, so " 5" also becomes "0".
std::string filled(platform::Edit& e) {
  std::string t = text_of(e);
  if (t.empty() || starts_blank(t)) {
    e.Text = "0";
    t = "0";
  }
  return t;
}

void stop_buttons(bool shown) {
  TForm1::kinkyuu_panel_R1.Visible = shown;
  TForm2::kinkyuu_panel_4.Visible = shown;
}

std::int32_t record_of(const std::optional<std::int32_t>& set, const std::optional<double>& value) {
  if (set) return *set;
  if (!value) return 0;
  const double v = std::round(*value * 10);
  return std::fabs(v) < 9999999 ? static_cast<std::int32_t>(v) : 0;
}

}  // namespace

ColumnTexts read_column(int m) {
  const TForm4::StripColumn c = TForm4::strip_column(m);
  ColumnTexts t;
  t.T = text_of(c.criterion);
  t.L = words::lower(t.T);
  t.mode = text_of(c.mode);
  t.lower = filled(c.lower);
  t.upper = filled(c.upper);
  t.step = text_of(c.step);
  return t;
}

bool is_separator(const std::string& T) {
  return (!T.empty() && T[0] == '*') || (T.size() >= 2 && T[1] == '*');
}

bool press_refused() { return press_running || ui_busy != 0 || TForm1::B_teisi.Visible; }

Press::Press() {
  press_running = true;
  stop_buttons(true);
}

// The window goes back by the same offsets the shifts stored; dy_ is added because shift_up
// subtracted it. The running mark is dropped last, so presses stay refused until the restoring is
// done.
Press::~Press() {
  TForm1::kyoyou_panel.Color = TForm1::j_panel.Color;
  stop_buttons(false);
  TForm4::Form.Left = TForm4::Form.Left - dx_;
  TForm4::Form.Top = TForm4::Form.Top + dy_;
  press_running = false;
}

void Press::shift_right() {
  // The stored offset doubles as the mark that the shift was made, so a second call in the same
  // press does not move the window further.
  if (dx_ != 0) return;
  dx_ = 10;
  TForm4::Form.Left = TForm4::Form.Left + dx_;
}

void Press::shift_up() {
  if (dy_ != 0) return;
  dy_ = 10;
  TForm4::Form.Top = TForm4::Form.Top - dy_;
}

void system_from_toggle() {
  if (TForm1::ent_hyouji.BevelOuter == platform::Bevel::Lowered) {
    scr_csys.kind = 11;
    TForm1::j_panel.Color = platform::clBlue;
  } else {
    scr_csys.kind = 0;
    TForm1::j_panel.Color = THELP::KI_panel_1.Color;
  }
}

void hide_region_boxes() {
  for (int c = 1; c <= TForm4::kStripColumns; ++c) TForm4::region_box(c).Visible = false;
  TForm18::Checkbox10.Visible = false;
}

void count_step(int m, const StepRecord& r) {
  TForm4::count_filter_step({.column = m,
                             .mode = sel_mode,
                             .lower = record_of(r.lower_set, r.lower),
                             .upper = record_of(r.upper_set, r.upper),
                             .step = r.step,
                             .code = r.code});
}

std::int32_t shown_nodes() {
  std::int32_t n = 0;
  for (std::int32_t s = 1; s <= node_count; ++s) n += node_flag.at(s, 1) ? 1 : 0;
  return n;
}

std::int32_t shown_elems() {
  std::int32_t n = 0;
  for (std::int32_t e = 1; e <= elem_count; ++e) n += elem_flag.at(e, 1) ? 1 : 0;
  return n;
}

}  // namespace rv::strip
