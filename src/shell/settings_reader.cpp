// The reader of the settings file: the first block (header to move-drawing line) and the
// order of all lines.
#include "shell/settings_reader.h"

#include <algorithm>
#include <cmath>

#include "platform/application.h"
#include "platform/encoding.h"
#include "script_window/script_window_frame.h"
#include "script_window/script_window_style.h"
#include "help/help_window_ops.h"
#include "launchers/launch_panel.h"
#include "launchers/prepost_strip.h"
#include "params/param_window_view.h"
#include "shell/axis_marker_dialog.h"
#include "shell/run_history_choice.h"
#include "view/axes.h"
#include "shell/colour_set.h"
#include "shell/information_window_ops.h"
#include "shell/layout_settings.h"
#include "shell/settings_cells.h"
#include "shell/settings_controls.h"
#include "shell/ui_flags.h"
#include "shell/solver_detection.h"
#include "shell/text_split.h"
#include "shell/window_colours.h"
#include "shell/instance_control.h"
#include "view/view_navigation.h"

namespace rv::settings {

namespace {

using platform::Bevel;

// The three setters below name a control by its form and its own name, and ctl() hands back the
// state that is written directly. A caller must bound an item number itself, because set_item
// stores it as given.
void set_item(const char* form, const char* name, int v) { ctl(form, name).ItemIndex = v; }
void set_check(const char* form, const char* name, bool v) { ctl(form, name).Checked = v; }
void set_text_int(const char* form, const char* name, std::int32_t v) { ctl(form, name).Text = std::to_string(v); }

// A colour cell: its value clamped to 1..255; a cell that is not an integer repeats `prev`.
std::int32_t colour_cell(std::string_view cell, std::int32_t& prev) {
  // `prev` keeps the number as it was read and the clamp applies to the returned value alone. A
  // cell of 0 returns 1, and an unreadable cell after it returns 1 again.
  if (auto v = signed_cell(cell)) prev = *v;
  return std::clamp(prev, 1, 255);
}

}  // namespace

// at_ moves past the line before the caller sees it, so from then on it equals the number of that
// line counted from 1. stop() reports that number, and chains() goes on reading from the same
// place.
bool SettingsReader::next(std::string& line) {
  if (at_ >= lines_.size()) return stop("the file ends early");
  line = lines_[at_++];
  return true;
}

// The result is false in each case, so a line method can end with `return stop(...)` and break the
// chain in run().
bool SettingsReader::stop(const std::string& reason) {
  report_->stop_line = static_cast<int>(at_);
  report_->stop_reason = reason;
  return false;
}

// Lines are recognised by position, so the order of this chain is the order of the file, and a
// method that took one line too many or too few would shift the ones behind it. The first false
// ends the chain; settings applied up to then stay applied. The report pointer is set first
// because stop() writes through it.
bool SettingsReader::run(ReadReport& report) {
  report_ = &report;
  const bool ok = header() && colours() && window() && marker() && flags() && move_drawing() &&
                  folders() && search() && counts() && views() && launches() && view_steps() &&
                  overlay() && strip() && solvers() && model_values() && panel();
  if (!ok) return false;
  launch_check();
  chains();
  return true;
}

bool SettingsReader::header() {
  std::string line;
  if (!next(line)) return false;
  const auto commas = std::count(line.begin(), line.end(), ',');
  // A first line passes with 50 to 249 characters and 35 to 40 commas, which turns away a file of
  // another kind before any control is touched.
  if (line.size() < 50 || line.size() >= 250 || commas < 35 || commas > 40)
    return stop("the first line is not a settings header");
  const std::vector<std::string> f = split_at(line, ',');
  // Fields count from 1 and a number past the end yields an empty text. That text is static
  // because the lambda returns a reference, which would dangle on a local one.
  const auto field = [&](std::size_t n) -> const std::string& {
    static const std::string empty;
    return n - 1 < f.size() ? f[n - 1] : empty;
  };
  const auto integer = [&](std::size_t n) { return digits_cell(field(n)); };
  const auto version = real_cell(field(3));
  // version_ stays 0 on this path, and later methods depend on it: launches() keeps each line
  // whole, strip() takes a width from its own header line, and chains() reads nothing.
  if (!version || *version < 1.33373) return true;  // an old or foreign header: the rest of the line is passed over
  version_ = *version;
  if (auto v = integer(4)) set_text_int("Form1", "Edit20", *v);
  if (auto v = integer(5)) set_text_int("Form1", "Edit21", *v);
  // This runs after both texts are in place, so it sees the pair as restored, and it runs even
  // when neither field was readable.
  TForm1::Edit20_21_Check();
  if (auto v = integer(6)) set_text_int("Form1", "Edit24", *v);
  if (auto v = integer(7)) set_text_int("Form1", "Edit26", *v);
  TForm1::haba_Size_c();
  if (auto v = integer(8)) {
    set_text_int("Form5", "Edit6", *v);
    TForm2::ivb[3] = *v;
  }
  if (auto v = integer(9)) {
    set_text_int("Form5", "Edit7", *v);
    TForm2::ivb[4] = *v;
  }
  if (auto v = integer(10)) {
    platform::WidgetState& bar = ctl("Form3", "con_bar");
    // The upper end is bounded by the bar's own maximum, so a position saved with a longer range
    // lands on the end.
    bar.Position = std::min(*v, bar.Max);
  }
  // Anything outside 0 to 2 selects item 2, so 5 and -1 both give 2.
  if (auto v = integer(11)) set_item("Form3", "shade_xyz", (*v < 0 || *v > 2) ? 2 : *v);
  if (auto v = integer(12); v && *v == 6) {
    set_item("Form5", "xjiku_combo", 1);
    TForm5::jiku_color();
  }
  if (auto v = integer(14)) {
    set_text_int("Form1", "Edit37", *v);
    ui_strip_size[2] = *v;
  }
  if (auto v = integer(15)) set_text_int("Form1", "Edit40", *v);
  if (auto v = integer(16)) set_text_int("Form1", "Edit39", *v);
  if (auto v = integer(17)) set_text_int("Form1", "Edit41", *v);
  if (auto v = integer(18)) set_text_int("Form1", "Edit38", *v);
  if (auto v = integer(19)) set_item("Form1", "Location_Teikei", *v < 1 ? 0 : 1);
  if (auto v = integer(20)) set_text_int("Form1", "Edit42", *v);
  // The conditions are tested from left to right, so rireki_enable() is called just for a stored
  // 2.
  if (auto v = integer(21); v && *v == 2 && TForm1::rireki_enable()) {
    set_item("Form1", "Rireki_group", 0);
    set_check("Form1", "rireki_set_yes", true);
    set_check("Form1", "rireki_set_no", false);
  }
  if (auto v = integer(22); v && (*v == 0 || *v == 1)) {
    set_check("Form1", "qb_kari", *v == 0);
    set_check("Form1", "qb_zentai", *v == 1);
  }
  if (auto v = integer(23); v && (*v == 0 || *v == 1)) {
    set_check("Form2", "style_t", *v == 0);
    set_check("Form2", "style_y", *v == 1);
    set_item("Form2", "Style_Radio", *v);
  }
  if (auto v = integer(24)) TForm2::ihaba[0] = *v;
  if (auto v = integer(25)) TForm2::ihaba[1] = *v;
  if (auto v = integer(26)) set_item("Form2", "keikoku_Radio", *v);
  if (auto v = integer(27)) set_item("Form1", "gokan_c", std::min(*v, 1));
  if (auto v = integer(28)) ctl("HELP", "HELP").Left = *v;
  if (auto v = integer(29)) ctl("HELP", "HELP").Top = *v;
  if (auto v = integer(30); v && *v == 2) ctl("Form17", "pStyle").Caption = "Modern";
  if (auto v = integer(31)) set_item("Form1", "set_min_max_f4", *v < 1 ? 0 : *v);
  if (auto v = integer(32)) set_text_int("Form1", "Edit45", *v);
  if (auto v = integer(33)) {
    platform::WidgetState& faces = ctl("Form1", "men_set_combo");
    if (faces.Font.Color == platform::clBlack && *v <= last_item(faces)) faces.ItemIndex = *v;
  }
  if (f.size() >= 35) ctl("Form1", "teikei_setp").BevelOuter = Bevel::Lowered;
  if (auto v = integer(36); v && ctl("Form1", "power_shell").Enabled) set_item("Form1", "power_shell", *v);
  // The file counts from 1 and the list from 0, so 3 selects item 2. The same slot 3 is written
  // again by solvers() when the third solver pair holds a readable number.
  if (auto v = integer(37); v && *v >= 1 && *v <= 4) {
    run_solver_choice[3] = *v;
    set_item("Form1", "C_Spooles", *v - 1);
  }
  if (auto v = integer(38)) {
    platform::WidgetState& width = ctl("Form1", "data_Edit_combo");
    // The stored number is the item index plus 10: 12 selects item 2, and a number beyond the last
    // item leaves the selection alone.
    if (*v >= 10 && *v - 10 <= last_item(width)) width.ItemIndex = *v - 10;
  }
  if (auto v = integer(39)) {
    // The text shows the clamped width, not the stored one, so a stored 20 appears and takes
    // effect as 30.
    ui_strip_size[3] = std::clamp(*v, 30, 65);
    set_text_int("Form1", "Edit_koum", ui_strip_size[3]);
  }
  if (f.size() > 13) {
    // The widths just read lay out the routine strip and the parameter window.
    TForm18::Bsize_set(-1);
    TForm18::panel_init_temp();
  }
  TForm17::size_set();
  return true;
}

bool SettingsReader::colours() {
  std::string line;
  if (!next(line)) return false;
  // The line needs 45 cells of three characters plus at least one character for the theme number,
  // 136 in all.
  if (line.size() < 3 * 45 + 1) return stop("the colour line is too short");
  // Starting above the range makes unreadable cells at the very beginning come out as 255. The
  // same variable runs on through the theme lines, so a bad first cell there repeats the last
  // number read before it.
  std::int32_t prev = 300;
  for (std::size_t k = 1; k <= 45; ++k)
    ui_color_rgb[k] = colour_cell(chars(line, 3 * k - 2, 3 * k), prev);
  if (auto theme = signed_cell(line.substr(3 * 45))) {
    ui_color_theme = *theme;
    TForm1::show_theme(*theme);
  }
  for (int t = 1; t <= 15; ++t) {
    if (!next(line)) return false;
    // The line has already been consumed, so skipping it keeps the count of 15 and leaves that
    // theme's stored colours as they were. The expected length is 99 characters, 33 cells of
    // three.
    if (line.size() != 3 * (45 - 12)) continue;  // a theme line of another length is passed over
    for (std::size_t r = 1; r <= 33; ++r) {
      const std::int32_t v = colour_cell(chars(line, 3 * r - 2, 3 * r), prev);
      if (t <= 14)
        ui_theme_rgb[r - 1][static_cast<std::size_t>(t)] = v;
      else if (r <= 32)
        ui_theme_rgb[r][0] = v;
    }
  }
  TForm3::c_set();
  return true;
}

bool SettingsReader::window() {
  std::string line;
  if (!next(line)) return false;
  if (line.size() < 60) return stop("the window line is too short");
  const platform::ScreenSize s = platform::screen_size();
  // Cells are four characters wide and count from 1, so cell 3 covers characters 9 to 12.
  const auto cell = [&](std::size_t c) { return signed_cell(chars(line, 4 * c - 3, 4 * c)); };
  // Form1, Form2 and Form7 must exist before this line is read, since the pointers are
  // dereferenced at once.
  platform::Form& main = *platform::find_form("Form1");
  platform::Form& script = *platform::find_form("Form2");
  platform::Form& view = *platform::find_form("Form7");
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. On a screen 1920 wide the form starts at 1770 at most; the minimum sizes below are
  // guarded in the same way.
  if (auto v = cell(1)) main.Left = std::clamp(*v, 0, std::max(s.Width - 150, 0));
  if (auto v = cell(2)) main.Top = std::clamp(*v, 0, s.Height / 2);
  if (auto v = cell(3)) script.Left = std::clamp(*v, 0, std::max(s.Width - 200, 0));
  if (auto v = cell(4)) script.Top = std::clamp(*v, 0, std::max(s.Height - 160, 0));
  if (auto v = cell(5)) main.Width = std::clamp(*v, 500, std::max(s.Width, 500));
  if (auto v = cell(6)) script.Width = std::clamp(*v, 500, std::max(s.Width, 500));
  if (auto v = cell(7)) main.Height = std::clamp(*v, 200, std::max(s.Height, 200));
  if (auto v = cell(8)) script.Height = std::clamp(*v, 200, std::max(s.Height - 200, 200));
  platform::WidgetState& strip = ctl("Form4", "Form4");
  if (auto v = cell(14)) {
    view.Left = std::min(std::max(*v, -8), s.Width - 300);
    // The strip window is attached to the right edge of the view, so it must follow the view's new
    // position.
    strip.Left = view.Left + view.Width;
  }
  if (auto v = cell(15)) {
    // The smallest of three limits wins, and main.Top must already be restored for the second.
    // With a stored 300, a main top of 500, a view height of 400 and a screen height of 1080, the
    // limits are 300, 100 and 360, so the view goes to 100; a negative result becomes 0.
    int top = std::min({*v, main.Top - static_cast<int>(view.Height), s.Height / 3});
    view.Top = top > 0 ? top : 0;
    strip.Top = view.Top;
  }
  if (auto v = cell(16)) TForm2::jhaba = *v;
  if (auto v = cell(17)) ctl("Form13", "Form13").Left = *v;
  if (auto v = cell(18)) ctl("Form13", "Form13").Top = *v;
  if (auto v = cell(19)) ctl("Form6", "Form6").Left = *v;
  if (auto v = cell(20)) ctl("Form6", "Form6").Top = *v;
  if (auto v = cell(21)) set_item("Form1", "d_cal", std::min(*v, last_item(ctl("Form1", "d_cal"))));
  // The file counts designs from 0 and set_design takes them from 1, so 2 becomes 3 and a negative
  // number becomes 1.
  if (auto v = cell(22)) TForm1::set_design(std::max(*v, 0) + 1);
  // The magnitude is tested and the sign is kept, so -15 is accepted as well as 15, while 12 and
  // 22 change nothing.
  if (auto v = cell(23); v && std::abs(*v) >= 13 && std::abs(*v) <= 21) {
    set_text_int("Form1", "Edit49", *v);
    TForm13::Etaka = *v;
  }
  if (auto v = cell(24)) set_item("Form3", "shell_uColor_combo", *v < 1 ? 0 : 1);
  if (auto v = cell(25)) THELP::RENDOU(*v);
  if (auto v = cell(26)) set_item("Form1", "bch_wait", std::min(*v, last_item(ctl("Form1", "bch_wait"))));
  if (auto v = cell(27))
    set_item("Form1", "Cal_Mar_Nei_Iter_read", std::min(*v, last_item(ctl("Form1", "Cal_Mar_Nei_Iter_read"))));
  // Cell 29 ends at character 116, so a shorter line does not hold it whole.
  if (line.size() > 115)
    if (auto v = cell(29)) set_text_int("Form1", "edit_hika", *v);
  platform::WidgetState& post = ctl("Form11", "Form11");
  // The view has its final place by now, and this form is put directly beneath it.
  post.Left = view.Left;
  post.Top = view.Top + view.Height;
  TForm2::F2_Resize(-1);
  TForm2::F2_Resize(1);
  return true;
}

// Nothing from this line is stored. Its exact length serves as a check that the reading is still
// in step with the file.
bool SettingsReader::marker() {
  std::string line;
  if (!next(line)) return false;
  if (line.size() != 15) return stop("the marker line is not 15 characters long");
  return true;
}

bool SettingsReader::flags() {
  std::string line;
  if (!next(line)) return false;
  if (line.size() >= 6) {
    if (auto v = digits_cell(chars(line, 2, 2))) TForm3::zahyou_set(*v == 0 ? -1 : -2);
    if (auto v = digits_cell(chars(line, 3, 3))) {
      set_check("Form5", "Radio_yaji_sen", *v == 2);
      set_check("Form5", "radio_yaji_ume", *v != 2);
      TForm5::zen_set(100);
    }
    if (auto v = digits_cell(chars(line, 4, 5)); v && chars(line, 4, 5).size() == 2) {
      ui_font_size_applied = *v;
      TForm1::font_size_set(*v);
    }
    // Mode -3 forces this box off whatever the file says; in other modes it follows character 7.
    if (mode_ == -3)
      set_check("Form1", "macro_h", false);
    else
      set_check("Form1", "macro_h", chars(line, 7, 7) == "1");
  }
  // These boxes are cleared even when the line was too short to be used, so they do not carry over
  // from an earlier state.
  for (const char* name : {"nbyouga", "tbyouga", "fbyouga"}) set_check("Form1", name, false);
  return true;
}

bool SettingsReader::move_drawing() {
  std::string line;
  if (!next(line)) return false;
  struct Choice {
    const char* name;
    int most;
  };
  // Each character of the line belongs to one control, with the highest item it may select. The -1
  // stands for the last item the list has at that moment. A 5 in the first character selects item
  // 2.
  const Choice choices[4] = {{"ik_idou", 2}, {"m_idou", 1}, {"Combo_elemNode", 1}, {"design_color", -1}};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto v = digits_cell(chars(line, i + 1, i + 1));
    if (!v) continue;
    platform::WidgetState& w = ctl("Form1", choices[i].name);
    w.ItemIndex = std::min(*v, choices[i].most >= 0 ? choices[i].most : last_item(w));
  }
  TForm1::idou_byouga_set();
  return true;
}

}  // namespace rv::settings
