// The writer of the settings file: every line in its fixed order.
#include <algorithm>
#include <cmath>

#include "heat_exchanger/hx_state.h"
#include "import/import_entry.h"
#include "interpreter/command_line.h"
#include "view/view_state.h"
#include "interpreter/run_state.h"
#include "decks/save_flows.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "results/result_state.h"
#include "script_window/script_slots.h"
#include "script_window/script_window_frame.h"
#include "shell/colour_set.h"
#include "shell/information_window_ops.h"
#include "shell/redraw_interval.h"
#include "shell/settings_cells.h"
#include "shell/settings_controls.h"
#include "shell/settings_file.h"
#include "launchers/launch_panel.h"
#include "view/axes.h"
#include "view/view_window.h"
#include "runs/solver_settings.h"
#include "view/image_capture_window.h"
#include "params/param_window.h"
#include "shell/solver_detection.h"
#include "shell/startup.h"
#include "shell/window_colours.h"
#include "view/view_layout.h"
#include "view/view_navigation.h"

namespace rv::settings {

namespace {

using platform::Bevel;

// The integer of a control's text, `otherwise` when it is not one.
std::int32_t text_int(const char* form, const char* name, std::int32_t otherwise) {
  return digits_cell(ctl_text(form, name)).value_or(otherwise);
}

// An ItemIndex below zero, as when nothing is selected, is passed on as it is; callers whose cell
// must not be negative wrap it in std::max with 0.
int item(const char* form, const char* name) { return ctl(form, name).ItemIndex; }
bool checked(const char* form, const char* name) { return ctl(form, name).Checked; }

// Builds the first line as comma-ended cells known only by their position, so a cell may not be
// inserted, dropped or moved. Size texts that are no integer or too small become the lower limit:
// "100" or "abc" in Edit20 is written as 144.
std::string header_line() {
  const platform::ScreenSize screen = platform::screen_size();
  (void)screen;
  int shade = item("Form3", "shade_xyz");
  // Only 0 to 2 are kept; an index outside that, -1 for no selection included, is written as 2.
  if (shade < 0 || shade >= 3) shade = 2;
  // Taken by reference because building the line also changes the live control: a disabled
  // power_shell goes back to its first entry, so the file never keeps a choice the user cannot
  // make. TForm18::pc64 is what disables it.
  platform::WidgetState& power = ctl("Form1", "power_shell");
  if (!power.Enabled) power.ItemIndex = 0;
  // Kept at least 100 short of the window's client width: with a width of 1200, a typed 1500 is
  // written as 1100.
  const std::int32_t edit45 = std::min(text_int("Form1", "Edit45", 0), TForm1::client_width() - 100);
  const std::vector<std::string> fields = {
      "45",
      "15",
      real_text(ui_program_version),
      num(std::max(text_int("Form1", "Edit20", 144), 144)),
      num(std::max(text_int("Form1", "Edit21", 144), 144)),
      num(std::max(ui_strip_size[0], 70)),
      num(std::max(ui_strip_size[1], 90)),
      num(TForm2::ivb[3]),
      num(TForm2::ivb[4]),
      num(ctl("Form3", "con_bar").Position),
      num(shade),
      num(item("Form5", "xjiku_combo") + 5),
      num(item("Form1", "j_onof_p")),
      num(std::max(ui_strip_size[2], 70)),
      num(text_int("Form1", "Edit40", 300)),
      num(text_int("Form1", "Edit39", 40)),
      num(text_int("Form1", "Edit41", 290)),
      num(text_int("Form1", "Edit38", 40)),
      num(item("Form1", "Location_Teikei")),
      num(text_int("Form1", "Edit42", 152)),
      checked("Form1", "rireki_set_yes") ? "2" : "0",
      checked("Form1", "qb_zentai") ? "1" : "0",
      checked("Form2", "style_y") ? "1" : "0",
      num(TForm2::ihaba[0]),
      num(TForm2::ihaba[1]),
      num(item("Form2", "keikoku_Radio")),
      num(item("Form1", "gokan_c")),
      num(std::max(ctl("HELP", "HELP").Left, 0)),
      num(std::max(ctl("HELP", "HELP").Top, 0)),
      ctl("Form17", "pStyle").Caption == "Modern" ? "2" : "1",
      num(std::max(item("Form1", "set_min_max_f4"), 0)),
      num(edit45),
      num(item("Form1", "men_set_combo")),
      "0",
      "1",
      num(power.ItemIndex),
      num(static_cast<std::int32_t>(std::lround(run_solver_choice[3]))),
      num(item("Form1", "data_Edit_combo") + 10),
      num(std::clamp(ui_strip_size[3], 30, 65)),
  };
  std::string line;
  for (const std::string& f : fields) line += f + ",";
  return line;
}

// Entries 1 to 45 are joined as r3 gives them and entry 0 is left out. The theme number closes the
// line without padding, so its length may vary without moving a colour.
std::string colour_line() {
  std::string line;
  for (int k = 1; k <= 45; ++k) line += r3(ui_color_rgb[static_cast<std::size_t>(k)]);
  return line + num(ui_color_theme);
}

// Gives fifteen lines of 33 cells each: one for each theme column 1 to 14 with rows 0 to 32, then
// one for column 0.
std::vector<std::string> theme_lines() {
  std::vector<std::string> lines;
  for (int t = 1; t <= 14; ++t) {
    std::string line;
    for (int r = 0; r <= 32; ++r) line += r3(ui_theme_rgb[static_cast<std::size_t>(r)][static_cast<std::size_t>(t)]);
    lines.push_back(line);
  }
  // Column 0 is laid out differently: it starts at row 1 and ends with a zero cell, so row r
  // stands one cell further left than in the theme lines.
  std::string spare;
  for (int r = 1; r <= 32; ++r) spare += r3(ui_theme_rgb[static_cast<std::size_t>(r)][0]);
  lines.push_back(spare + r3(0));
  return lines;
}

// Limits positions and sizes to the present screen before writing them, so a window left partly
// outside is not stored that way. On a 1920 x 1080 screen the script window is written at most
// 1720 wide and 980 high. The constant cells (100 and 0) keep the later cells at their places. For
// the view window the right-hand limit is applied after the -8, so it decides when the two
// conflict.
std::string window_line() {
  const platform::ScreenSize s = platform::screen_size();
  const platform::WidgetState& main = ctl("Form1", "Form1");
  const platform::WidgetState& script = ctl("Form2", "Form2");
  const platform::WidgetState& view = ctl("Form7", "Form7");
  const std::vector<std::int32_t> cells = {
      std::max(main.Left, 80),
      std::max(main.Top, 100),
      std::max(script.Left, 0),
      std::max(script.Top, 0),
      std::min(main.Width, s.Width),
      std::min(script.Width, s.Width - 200),
      std::min(main.Height, s.Height - 100),
      std::min(script.Height, s.Height - 100),
      100, 100, 100, 100, 100,
      std::min(std::max(view.Left, -8), s.Width - view.Width),
      std::min(std::max(view.Top, 10), s.Height - 100),
      TForm2::jhaba,
      std::max(ctl("Form13", "Form13").Left, 0),
      std::max(ctl("Form13", "Form13").Top, 0),
      std::max(ctl("Form6", "Form6").Left, 0),
      std::max(ctl("Form6", "Form6").Top, 0),
      item("Form1", "d_cal"),
      std::max(item("Form1", "design_combo"), 0),
      TForm13::Etaka,
      item("Form3", "shell_uColor_combo"),
      ctl("HELP", "BP_R").BevelOuter == Bevel::Lowered ? 1 : 2,
      item("Form1", "bch_wait"),
      item("Form1", "Cal_Mar_Nei_Iter_read"),
      0,
      text_int("Form1", "edit_hika", 30),
  };
  std::string line;
  for (std::int32_t c : cells) line += z4(c);
  return line;
}

// Writes column 0 of the marker table, the current setting. The kept columns 1 to 30 go out with
// view_lines.
std::string marker_line() {
  std::string line;
  // Rows 0 to 3 are stored in tenths, so 2.54 becomes 25 and keeps one decimal; row 4, the head
  // angle, is rounded to a whole number.
  for (std::size_t r = 0; r < 5; ++r)
    line += r3(static_cast<std::int32_t>(std::lround(view_axis_marker[r][0] * (r < 4 ? 10.0 : 1.0))));
  return line;
}

// The flags run together without separators, so each must stay one character wide.
std::string flags_line() {
  const int font = ctl("Form2", "memo_macro").Font.Size;
  std::string line = "0";
  line += ctl("Form4", "v_zahyou").BevelOuter == Bevel::Lowered ? "1" : "0";
  line += checked("Form5", "Radio_yaji_sen") ? "2" : "1";
  // The font size takes two characters: 9 is written as "09" and 12 as "12".
  line += (font <= 9 && font >= 0 ? "0" : "") + num(font);
  line += "0";
  line += checked("Form1", "macro_h") ? "1" : "0";
  line += ctl("Form1", "zent_hyouji").Caption == "全体座標のみ" ? "0" : "1";
  return line;
}

// Four list choices side by side with no separator, a missing selection counting as 0. Each index
// has to stay below 10 to fill exactly one character.
std::string move_drawing_line() {
  std::string line;
  for (const char* name : {"ik_idou", "m_idou", "Combo_elemNode", "design_color"})
    line += num(std::max(item("Form1", name), 0));
  return line;
}

// Writes four lines, the last of which can hold two folders joined by "-_-", for example
// C:\res-_-C:\in. An input folder under four characters, such as the bare root C:\, is left out
// and the result folder stands alone.
void folder_lines(std::vector<std::string>& out) {
  out.push_back(path_script_folder);
  out.push_back(path_picture_folder);
  out.push_back(path_data_folder);
  out.push_back(path_input_folder.size() >= 4 ? path_result_folder + "-_-" + path_input_folder : path_result_folder);
}

// Always writes eleven entries after the "10", filling up with empty lines: a list of three gives
// eight empty ones. A shorter block would move every line after it. The list holds UTF-8 and the
// file gets CP932.
void search_lines(std::vector<std::string>& out) {
  out.push_back("10");
  const platform::WidgetState& list = ctl("Form2", "kensaku_combo_2");
  for (std::size_t i = 0; i <= 10; ++i)
    out.push_back(i < list.Items.size() ? platform::utf8_to_cp932(list.Items[i]) : std::string());
}

// One line for each launch entry, joining three tables at the same index k: the registered view,
// the marker sizes kept for it and its pan step.
void view_lines(std::vector<std::string>& out) {
  for (std::size_t k = 1; k <= 30; ++k) {
    std::string line;
    // Stops before the seventh value, which is only a spare.
    for (std::size_t j = 0; j < 6; ++j) line += pn(view_registered[k][j], 8) + ",";
    for (std::size_t r = 0; r < 5; ++r) line += e10(view_axis_marker[r][k]) + ",";
    line += e10(view_pan_step_by_launch[k]) + ",";
    out.push_back(line);
  }
}

// The pan step written here is the same element that view_lines writes, so both places in the file
// carry one value.
void launch_lines(std::vector<std::string>& out) {
  for (std::size_t k = 1; k <= 30; ++k) out.push_back(scr_launch_path[k] + "," + e10(view_pan_step_by_launch[k]) + ",");
}

// The two check boxes stand together as two digits, and each number after them brings its own
// leading space.
std::string view_step_line() {
  std::string line;
  line += checked("Form11", "CheckBox1") ? "1" : "0";
  line += checked("Form11", "CheckBox2") ? "1" : "0";
  for (double v : {view_rot_step, view_pan_step, view_zoom_step, res_deform_scale, view_rot_x, view_rot_y, view_rot_z})
    line += " " + e10(v);
  return line;
}

// Twelve cells of pn width 5; the eighth is the constant 1 and holds its place between the
// interval and the capture rectangle.
std::string overlay_line() {
  const std::int32_t values[12] = {view_legend_box[0], view_legend_box[1], view_maxmin_box[0],
                                   view_maxmin_box[1], view_fname_box[0],  view_fname_box[1],
                                   TForm1::Get_kankaku(), 1,               view_capture_rect[0],
                                   view_capture_rect[1], view_capture_rect[2], view_capture_rect[3]};
  std::string line;
  for (std::int32_t v : values) line += pn(v, 5) + ",";
  return line;
}

// Turns the list index into a row count from 1 to 6: no selection (-1) gives 1, index 3 gives 4
// and index 7 gives 6.
int strip_rows() { return std::clamp(item("Form1", "combo_sentaku_num") + 1, 1, 6); }

// The number of lines varies here, so the first line states the row count, twice, before the rows
// themselves.
void strip_lines(std::vector<std::string>& out) {
  const int n = strip_rows();
  out.push_back(pn(n, 2) + pn(n, 2) + "___" + pn(9, 2));
  for (int j = 1; j <= n; ++j) {
    const std::string s = std::to_string(j);
    // Control names differ in the case of their first letter, so the lower-case spelling is used
    // when Form4 has it and the other one otherwise. The chosen pointer refers into a or b, so it
    // may not be used after they go out of scope.
    const auto text = [&](const char* prefix_upper, const char* prefix_lower) {
      const std::string a = prefix_upper + s, b = prefix_lower + s;
      platform::Form* f = platform::find_form("Form4");
      const char* name = (f != nullptr && f->find(b) != nullptr) ? b.c_str() : a.c_str();
      return ctl_text("Form4", name);
    };
    out.push_back(text("ComboBox_", "ComboBox_") + "," + text("Edit_min_", "edit_min_") + "," +
                  text("Edit_max_", "edit_max_") + "," + text("Edit_mid_", "edit_mid_") + "," +
                  text("smode_", "smode_"));
  }
}

struct SolverFamily {
  const char* radio;  // nullptr: none
  const char* edit;
};
// The position is the family number less one, the same number that indexes run_solver_choice and
// run_solver_other_path. Reordering the rows would pair one family's controls with another's
// values.
constexpr SolverFamily kFamilies[9] = {
    {"rsol_nei", "e_NEi"},     {"Rsol_Nis", "E_Nis"},     {nullptr, "E_Spooles"},
    {"Rsol_Marc", "E_Marc"},   {"Rsol_ABAQ", "E_ABAQ"},   {"rsol_cal", "E_CAL"},
    {"Rsol_Front", "E_Front"}, {"rsol_elf", "E_ELF"},     {"Rsol_Blue", "E_Blue"},
};

// Two lines for each family, eighteen in all: flag, rounded choice and path field in the first,
// the typed executable alone in the second. A family without a radio button gets the flag 0. The
// second line is written even when empty, to keep the pairs in step.
void solver_lines(std::vector<std::string>& out) {
  for (std::size_t j = 1; j <= 9; ++j) {
    const SolverFamily& f = kFamilies[j - 1];
    const bool on = f.radio != nullptr && checked("Form1", f.radio);
    out.push_back(std::string(on ? "1" : "0") +
                  pn(static_cast<std::int32_t>(std::lround(run_solver_choice[j])), 2) + ctl_text("Form1", f.edit));
    out.push_back(run_solver_other_path[j]);
  }
}

std::string model_value_line() {
  // Building the line also updates the reference value, so that hx_heat_solver_ref equals the
  // setting just put out.
  hx_heat_solver_ref = hx_heat_solver;
  std::string line = "10,";
  for (double v : {hx_title_v5, hx_model_spare, 0.0, hx_heat_solver, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0})
    line += e10(v) + ",";
  return line;
}

std::string panel_line() {
  // Only the choices 0, 1 and 4 are stored; no selection and the others become 0.
  int attribute = std::max(item("Form1", "e_zokusei_mat"), 0);
  if (attribute == 2 || attribute == 3 || attribute >= 5) attribute = 0;
  // para_nomi is asked first and wins if both buttons are checked.
  const char* mode = checked("Form1", "para_nomi") ? "2" : checked("Form1", "para_tomo") ? "1" : "0";
  const platform::WidgetState& param = ctl("Form17", "Form17");
  // The third cell packs several settings behind a fixed "11": warning index 2, window on top and
  // para_nomi give "11212". Positions are capped at 9999 so that they fit four digits.
  return num(std::max(item("Form1", "solid_check"), 0)) + "," + num(attribute) + ",11" +
         num(item("Form1", "Front_Adv_Keikoku")) + (ui_param_window_on_top ? "1" : "0") + mode + "," +
         pn(std::min(param.Left, 9999), 4) + "," + pn(std::min(param.Top, 9999), 4) + ",";
}

// The mark "_$$_" follows both parts, so an empty part still leaves its two marks in the line.
void chain_lines(std::vector<std::string>& out) {
  for (std::size_t k = 1; k <= 30; ++k)
    out.push_back(scr_launch_chain[k][0] + "_$$_" + scr_launch_chain[k][1] + "_$$_");
}

}  // namespace

// The order of these calls is the file format, since the lines carry no names. It is more than a
// read: header_line may reset power_shell and model_value_line sets hx_heat_solver_ref.
std::vector<std::string> settings_lines() {
  std::vector<std::string> out;
  out.push_back(header_line());
  out.push_back(colour_line());
  for (std::string& l : theme_lines()) out.push_back(std::move(l));
  out.push_back(window_line());
  out.push_back(marker_line());
  out.push_back(flags_line());
  out.push_back(move_drawing_line());
  folder_lines(out);
  search_lines(out);
  // Thirty view lines and thirty launch lines follow.
  out.push_back("30,30,");
  view_lines(out);
  launch_lines(out);
  out.push_back(view_step_line());
  out.push_back(overlay_line());
  strip_lines(out);
  solver_lines(out);
  out.push_back(model_value_line());
  out.push_back(panel_line());
  chain_lines(out);
  return out;
}

}  // namespace rv::settings

namespace rv::TForm1 {

// Refuses a name that does not end in lower-case ".ini", returning false with no file written and
// no report. The length test comes first because compare would throw on a start position beyond
// the end. A failed write is reported, color_set runs either way, and the result tells whether the
// file was written.
bool Wsetfile_F2k(const std::string& name) {
  if (name.size() < 4 || name.compare(name.size() - 4, 4, ".ini") != 0) return false;
  std::string error;
  const bool ok = platform::write_private_text_file(name, settings::settings_lines(), &error);
  if (!ok) settings::report_save_failure(name, error);
  color_set();
  return ok;
}

}  // namespace rv::TForm1
