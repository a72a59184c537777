// The reader of the settings file: the second block (folders to launch chains) and the check
// that ends reading.
#include <algorithm>
#include <array>
#include <cmath>

#include "decks/save_flows.h"
#include "import/import_entry.h"
#include "interpreter/command_line.h"
#include "view/view_state.h"
#include "interpreter/run_state.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "script_window/script_window_frame.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "results/result_state.h"
#include "script_window/script_slots.h"
#include "shell/number_text.h"
#include "shell/redraw_interval.h"
#include "shell/settings_cells.h"
#include "shell/settings_controls.h"
#include "shell/settings_reader.h"
#include "view/axes.h"
#include "view/view_window.h"
#include "heat_exchanger/hx_state.h"
#include "view/image_capture_window.h"
#include "params/param_window.h"
#include "runs/solver_settings.h"
#include "selection/strip_layout.h"
#include "shell/solver_detection.h"
#include "shell/text_split.h"
#include "view/view_navigation.h"

namespace rv::settings {

namespace {

// Strip row j's control of a column: the windows name some of them in lower case.
const char* strip_name(const std::string& upper, const std::string& lower, std::string& keep) {
  // The returned pointer refers to the text in `keep`, so it is valid until `keep` changes or goes
  // out of scope. A missing form falls back to the upper-case name.
  platform::Form* f = platform::find_form("Form4");
  keep = (f != nullptr && f->find(lower) != nullptr) ? lower : upper;
  return keep.c_str();
}

}  // namespace

bool SettingsReader::folders() {
  std::string line;
  if (!next(line)) return false;
  path_script_folder = line;
  if (!next(line)) return false;
  path_picture_folder = line;
  if (!next(line)) return false;
  path_data_folder = line;
  if (!next(line)) return false;
  // The fourth line can carry two folders: "out-_-in" has the mark at index 3, giving "out" as the
  // result folder and "in", from index 6, as the input folder. Without the mark the input folder
  // keeps its value.
  const std::size_t mark = line.find("-_-");
  if (mark == std::string::npos) {
    path_result_folder = line;
  } else {
    path_result_folder = line.substr(0, mark);
    path_input_folder = line.substr(mark + 3);
  }
  return true;
}

bool SettingsReader::search() {
  std::string line;
  if (!next(line)) return false;
  // The number is the index of the last entry, so 2 means three lines follow. An unreadable number
  // counts as 0 and still takes one line, while a negative one takes none.
  const int count = signed_cell(line).value_or(0);
  platform::WidgetState& list = ctl("Form2", "kensaku_combo_2");
  for (int i = 0; count >= 0 && i <= count; ++i) {
    if (!next(line)) return false;
    // Entries past the thirteenth are consumed without being stored, so that counts() finds its
    // own line next.
    if (i >= 13) continue;
    if (list.Items.size() < 13) list.Items.resize(13);
    list.Items[static_cast<std::size_t>(i)] = line.empty() ? " " : platform::cp932_to_utf8(line);
  }
  return true;
}

bool SettingsReader::counts() {
  std::string line;
  if (!next(line)) return false;
  // Both counts steer how many lines views() and launches() consume, and launch_count_ is used
  // again by launch_check() and chains(). An unreadable count becomes 0.
  view_count_ = signed_cell(chars(line, 1, 2)).value_or(0);
  launch_count_ = signed_cell(chars(line, 4, 5)).value_or(0);
  return true;
}

bool SettingsReader::views() {
  std::string line;
  for (int k = 1; k <= view_count_; ++k) {
    if (!next(line)) return false;
    // The tables have 31 slots with slot 0 left out here, so 30 is the last usable entry. Lines
    // beyond it are still read to keep the position.
    if (k > 30) continue;
    const auto kk = static_cast<std::size_t>(k);
    // Six numbers of eight characters stand nine apart: j = 1 covers characters 10 to 17.
    for (std::size_t j = 0; j < 6; ++j)
      if (auto v = signed_cell(chars(line, 9 * j + 1, 9 * j + 8))) view_registered[kk][j] = *v;
    // The marker sizes and the pan step are taken in the modes above 0, and just from a line of at
    // least 120 characters.
    if (!first_copy() || line.size() <= 119) continue;
    // Five numbers of ten characters stand eleven apart, so r = 2 covers characters 77 to 86. A
    // zero or negative size leaves the present one in force.
    for (std::size_t r = 0; r < 5; ++r)
      if (auto v = real_cell(chars(line, 55 + 11 * r, 64 + 11 * r)); v && *v > 0) view_axis_marker[r][kk] = *v;
    // launches() comes later and replaces this step when its own line for the same entry holds a
    // number other than 0.
    if (auto v = real_cell(chars(line, 110, 119))) view_pan_step_by_launch[kk] = *v;
  }
  return true;
}

bool SettingsReader::launches() {
  std::string line;
  for (int k = 1; k <= launch_count_; ++k) {
    if (!next(line)) return false;
    if (k > 30) continue;
    std::string path = line;
    std::optional<double> pan;
    // The path, a comma, the ten characters of the pan step and a comma.
    if (version_ > 1.37685 && line.size() >= 12 && line[line.size() - 12] == ',' && line.back() == ',') {
      // In a line of 20 characters the commas are at index 8 and 19, the path is what precedes
      // index 8, and the pan step is index 9 to 18.
      path = line.substr(0, line.size() - 12);
      pan = real_cell(line.substr(line.size() - 11, 10));
    }
    // A path is accepted when it ends in "kva" in either case. A rejected line leaves both the
    // path and the pan step of the entry unchanged.
    if (!first_copy() || path.size() < 3 || platform::ascii_lower(path.substr(path.size() - 3)) != "kva") continue;
    scr_launch_path[static_cast<std::size_t>(k)] = path;
    if (pan && *pan != 0) view_pan_step_by_launch[static_cast<std::size_t>(k)] = *pan;
  }
  return true;
}

bool SettingsReader::view_steps() {
  std::string line;
  if (!next(line)) return false;
  // The length is tested before the mode, so a damaged line stops the reading even in a mode that
  // takes nothing from it.
  if (line.size() != 79) return stop("the view-step line is not 79 characters long");
  if (!first_copy()) return true;
  // These characters can switch the boxes on but do not switch them off.
  if (line[0] == '1') ctl("Form11", "CheckBox1").Checked = true;
  if (line[1] == '1') ctl("Form11", "CheckBox2").Checked = true;
  // Fields count from 0, ten characters each and eleven apart. Field 6 covers characters 70 to 79,
  // which is where the required length comes from. Field 1 is not applied.
  const auto field = [&](std::size_t n) { return real_cell(chars(line, 4 + 11 * n, 13 + 11 * n)); };
  if (auto v = field(0)) view_rot_step = *v;
  if (auto v = field(2)) view_zoom_step = *v;
  if (auto v = field(3)) res_deform_scale = *v;
  // The text is written from the variable, so it matches the scale in force even if field 3 was
  // unreadable.
  ctl("Form11", "heni_e").Text = real_text(res_deform_scale);
  if (auto v = field(4)) view_rot_x = *v;
  if (auto v = field(5)) view_rot_y = *v;
  if (auto v = field(6)) view_rot_z = *v;
  return true;
}

bool SettingsReader::overlay() {
  std::string line;
  if (!next(line)) return false;
  if (line.size() != 72) return stop("the overlay line is not 72 characters long");
  // Twelve cells of five characters and a separator make up the 72. Cell 2 covers characters 7 to
  // 11.
  const auto field = [&](std::size_t f) { return digits_cell(chars(line, 6 * f - 5, 6 * f - 1)); };
  // The order of the pointers is the order of the cells. A null entry keeps a cell out of the
  // loop: cell 7 is handled after it, and cell 8 is not applied.
  std::int32_t* const targets[12] = {&view_legend_box[0], &view_legend_box[1], &view_maxmin_box[0],
                                     &view_maxmin_box[1], &view_fname_box[0],  &view_fname_box[1],
                                     nullptr,             nullptr,             &view_capture_rect[0],
                                     &view_capture_rect[1], &view_capture_rect[2], &view_capture_rect[3]};
  for (std::size_t f = 1; f <= 12; ++f)
    if (targets[f - 1] != nullptr)
      if (auto v = field(f)) *targets[f - 1] = *v;
  const auto interval = field(7);
  // An interval of 0 or an unreadable one becomes 50.
  TForm1::kankaku_set(interval && *interval != 0 ? *interval : 50);
  return true;
}

bool SettingsReader::strip() {
  std::string line;
  if (!next(line)) return false;
  if (line.size() < 8) return stop("the strip header line is too short");
  strip_rows_ = signed_cell(chars(line, 3, 4)).value_or(0);
  solver_pairs_ = signed_cell(chars(line, 8, 9)).value_or(0);
  // Slot 0 holds the number of solver pairs; the solvers themselves start at slot 1.
  run_solver_choice[0] = solver_pairs_;
  // Files older than this version carry the width here, and it overrides the one header() may have
  // set. A file whose header was passed over has version_ 0 and takes this path too.
  if (version_ < 1.3807)
    if (auto v = signed_cell(chars(line, 5, 7))) TForm2::ihaba[1] = *v;
  for (int j = 1; j <= strip_rows_; ++j) {
    if (!next(line)) return false;
    if (j > 6) continue;
    std::vector<std::string> texts = split_at(line, ',');
    // The row is padded to five texts because texts[4] is read below, and short rows would
    // otherwise be indexed past their end. The fourth text is not used.
    texts.resize(std::max<std::size_t>(texts.size(), 5));
    for (std::string& t : texts)
      if (t.empty()) t = " ";
    const std::string s = std::to_string(j);
    std::string keep;
    set_ctl_text("Form4", strip_name("ComboBox_" + s, "ComboBox_" + s, keep), texts[0]);
    set_ctl_text("Form4", strip_name("Edit_min_" + s, "edit_min_" + s, keep), texts[1]);
    set_ctl_text("Form4", strip_name("Edit_max_" + s, "edit_max_" + s, keep), texts[2]);
    set_ctl_text("Form4", strip_name("smode_" + s, "smode_" + s, keep), texts[4]);
  }
  return true;
}

bool SettingsReader::solvers() {
  static const char* const kRadios[9] = {"rsol_nei", "Rsol_Nis", nullptr, "Rsol_Marc", "Rsol_ABAQ",
                                         "rsol_cal", "Rsol_Front", "rsol_elf", "Rsol_Blue"};
  static const char* const kEdits[9] = {"e_NEi", "E_Nis", "E_Spooles", "E_Marc", "E_ABAQ",
                                        "E_CAL", "E_Front", "E_ELF", "E_Blue"};
  std::string first, second;
  for (int j = 1; j <= solver_pairs_; ++j) {
    // Each solver takes two lines. Pairs after the ninth are consumed but not stored, as the name
    // tables hold nine entries.
    if (!next(first) || !next(second)) return false;
    if (j > 9) continue;
    const auto jj = static_cast<std::size_t>(j);
    // The third solver has no radio button, hence the null entry and the test for it.
    if (!first.empty() && first[0] == '1' && kRadios[j - 1] != nullptr) ctl("Form1", kRadios[j - 1]).Checked = true;
    if (auto v = signed_cell(chars(first, 2, 3))) run_solver_choice[jj] = *v;
    if (first.size() > 4) {
      set_ctl_text("Form1", kEdits[j - 1], first.substr(3));
      // With choice 90 the text of the first line also serves as the path. The second line is
      // looked at afterwards, so it wins when it is longer than three characters.
      if (std::lround(run_solver_choice[jj]) == 90) run_solver_other_path[jj] = first.substr(3);
    }
    if (second.size() > 3) run_solver_other_path[jj] = second;
  }
  TForm1::solve_set_b();
  if (strip_rows_ >= 1) {
    // The list counts from 0 and ends at six rows: 8 rows select item 5. With no rows the
    // selection is left alone.
    ctl("Form1", "combo_sentaku_num").ItemIndex = std::min(strip_rows_, 6) - 1;
    TForm4::Panel_set(strip_rows_);  // the restored strip rows laid out
  }
  return true;
}

bool SettingsReader::model_values() {
  std::string line;
  if (!next(line)) return false;
  model_line_whole_ = line.size() == 113;
  // A line of another length does not stop the reading; its values are skipped, and launch_check()
  // starts its count from a different number.
  if (!model_line_whole_) return true;
  if (auto v = real_cell(chars(line, 4, 13))) hx_title_v5 = *v;
  if (auto v = real_cell(chars(line, 15, 24))) hx_model_spare = *v;
  if (auto v = real_cell(chars(line, 37, 46))) hx_heat_solver_ref = *v;
  const long solver = std::lround(hx_heat_solver_ref);
  // The test uses the rounded number but leaves the value itself unrounded. Anything that rounds
  // to neither 4 nor 8 becomes 4, including a value that was there before an unreadable cell.
  if (solver != 4 && solver != 8) hx_heat_solver_ref = 4.0;
  hx_heat_solver = hx_heat_solver_ref;
  hx_ref_temp = 0;
  return true;
}

bool SettingsReader::panel() {
  std::string line;
  if (!next(line)) return false;
  if (chars(line, 2, 2) != "," || chars(line, 4, 4) != ",") return stop("the panel line has no commas at 2 and 4");
  if (auto v = digits_cell(chars(line, 1, 1))) ctl("Form1", "solid_check").ItemIndex = *v;
  if (auto v = digits_cell(chars(line, 3, 3))) ctl("Form1", "e_zokusei_mat").ItemIndex = *v > 3 ? 0 : *v;
  // The two selections above are already applied when this stop is reached.
  if (line.size() <= 9 || chars(line, 10, 10) != ",") return stop("the panel line has no comma at 10");
  if (auto v = digits_cell(chars(line, 7, 7))) {
    platform::WidgetState& w = ctl("Form1", "Front_Adv_Keikoku");
    w.ItemIndex = std::min(*v, last_item(w));
  }
  if (chars(line, 8, 8) == "1") ui_param_window_on_top = true;
  const std::string_view mode = chars(line, 9, 9);
  if (mode == "0" || mode == "1" || mode == "2") {
    ctl("Form1", "para_nashi").Checked = mode == "0";
    ctl("Form1", "para_tomo").Checked = mode == "1";
    ctl("Form1", "para_nomi").Checked = mode == "2";
  }
  // Index 14 and 19 are characters 15 and 20, the commas that close the two position cells.
  // Without them the window keeps its place.
  if (line.size() >= 20 && line[14] == ',' && line[19] == ',') {
    platform::WidgetState& param = ctl("Form17", "Form17");
    const platform::ScreenSize s = platform::screen_size();
    if (auto v = signed_cell(chars(line, 11, 14))) param.Left = std::max(*v, -90);
    if (auto v = signed_cell(chars(line, 16, 19))) param.Top = std::max(*v, -50);
    // The upper limits come last and therefore win over the lower ones. With a screen 1920 wide
    // and a window 400 wide, Left is at most 1620.
    param.Left = std::min(param.Left, s.Width + 100 - param.Width);
    param.Top = std::min(param.Top, s.Height - 90);
  }
  return true;
}

// A file is judged by its lines alone: a launch script that no longer exists is replaced by
// the default script of its entry, with a warning, and the rest of the file stays in effect.
void SettingsReader::launch_check() {
  int count = model_line_whole_ ? 4 : solver_pairs_ + 1;
  // The entries counted are looked up once: the check below asks again only for the others
  // (it changes an entry only after its own look-up, and creates nothing).
  std::array<bool, 31> exists{};
  // The limit keeps the index inside `exists`, whose last slot is 30, when the file announces more
  // entries.
  const int counted = std::min(launch_count_, 30);
  for (int k = 1; k <= counted; ++k) {
    exists[static_cast<std::size_t>(k)] = platform::file_exists(scr_launch_path[static_cast<std::size_t>(k)]);
    if (exists[static_cast<std::size_t>(k)]) ++count;
  }
  if (count <= 28)
    for (const char* name : {"Edit1", "Edit2", "Edit3"}) ctl("Form7", name).Color = platform::rgb(235, 255, 255);
  if (!first_copy()) return;
  const platform::FolderListingScope probes;
  for (std::size_t k = 1; k <= 30; ++k) {
    const std::string& path = scr_launch_path[k];
    // Entries above the counted ones may still hold a path from before this reading, so they are
    // looked up here.
    if (path.empty() || (static_cast<int>(k) <= counted ? exists[k] : platform::file_exists(path))) continue;
    const std::string replacement = TForm4::define_Kiv_kidou(static_cast<int>(k));
    // `path` refers to the entry itself, so the message has to be built before the entry is
    // overwritten, or it would name the replacement.
    report_->warnings.push_back("launch entry " + std::to_string(k) + ": " + path + " does not exist" +
                                (replacement.empty() ? "; the entry is cleared" : "; it runs " + replacement + " instead"));
    scr_launch_path[k] = replacement;
  }
}

void SettingsReader::chains() {
  if (version_ < 1.38986 || !first_copy()) return;
  // Reading goes on right after the panel line. A file that ends here is no failure: the loop
  // finishes without a stop, and the remaining entries get no call.
  for (int k = 1; k <= launch_count_ && at_ < lines_.size(); ++k) {
    const std::string& line = lines_[at_++];
    if (k <= 30) TForm4::set_sub_file(k, line);
  }
}

}  // namespace rv::settings
