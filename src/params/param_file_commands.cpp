/*
 * Names the decks of a parameter series and handles the parameter files that go with them. The
 * naming half turns the step's values or number into a name part, finds steps whose parts would
 * clash, and fills the output file names from the base path and the deck stems. The other half
 * reads a chosen parameter file and runs the script with it, writes the current parameters under a
 * temporary name, and copies parameter files beside the stress deck. Paths are handled in CP932
 * and converted at the edges, where they meet control texts and dialogs.
 */
#include "params/param_file_commands.h"

#include <algorithm>
#include <set>

#include "decks/output_list.h"
#include "decks/save_flows.h"
#include "heat_exchanger/hx_state.h"
#include "interpreter/command_line.h"
#include "interpreter/parameter_commands.h"
#include "view/view_layout.h"
#include "interpreter/run_entry.h"
#include "interpreter/run_reset.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "params/param_comparison.h"
#include "params/param_push.h"
#include "params/repeat_counts.h"
#include "params/param_study_state.h"
#include "params/param_window.h"
#include "params/param_window_read.h"
#include "params/parameter_file.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "import/import_entry.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "shell/control_lock.h"
#include "shell/file_names.h"
#include "shell/information_window.h"
#include "shell/number_text.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "view/view_state.h"

namespace rv {

namespace TForm17 {
// Slot 0 is the step number that define_dname_12 puts into the file names.
std::array<int, 7> kai{};
// Full base path without extension, in CP932; when empty, the folder and name edits of the
// parameter window are used instead.
std::string kihon_name;
}  // namespace TForm17

namespace {

// Built from the two variables above, so it must stay below them: objects in one source file are
// initialised in the order of their definition.
const StartValues kParamFileCommandsStart(TForm17::kai, TForm17::kihon_name);

}  // namespace

void TForm17::reset_param_file_commands() { kParamFileCommandsStart.restore(); }

namespace {

using words::J;

// Dropping the point keeps it out of file names but makes different values look alike: 1.5 and 15
// both give "15".
std::string without_points(double v) {
  std::string t = general_real_text(v);
  t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
  return t;
}

}  // namespace

// Values sit in slots 1 to 5, hence the cap on jm. With values 1.5 and 20 at step 3, choice 0
// gives "_3", choice 1 "_15_20" and choice 2 "_15_20_3"; without parameters the part is empty.
std::string params::series_name_part(int choice, int jm, const std::array<double, 6>& a, int step) {
  if (jm <= 0) return {};
  std::string values;
  for (int i = 1; i <= std::min(jm, 5); ++i) values += "_" + without_points(a[static_cast<std::size_t>(i)]);
  const std::string suffix = "_" + std::to_string(step);
  if (choice == 0) return suffix;
  if (choice == 1) return values;
  if (choice == 2) return values + suffix;
  return {};
}

// Returns the step, counted from 1, whose name part repeats an earlier one, or 0 when all differ.
// With choice 1 and the values 1.5, 2 and 15 the answer is 3, since "_15" was already taken by
// step 1.
int params::first_colliding_step(int choice, int jm, const std::vector<std::array<double, 6>>& steps) {
  std::set<std::string> seen;
  for (std::size_t k = 0; k < steps.size(); ++k)
    if (!seen.insert(series_name_part(choice, jm, steps[k], static_cast<int>(k) + 1)).second) return static_cast<int>(k) + 1;
  return 0;
}

void TForm5::define_dname_12(int jm, const std::array<double, 6>& a) {
  const std::string base =
      !TForm17::kihon_name.empty()
          ? TForm17::kihon_name
          : platform::utf8_to_cp932(TForm17::Edit13.Text) + "\\" + platform::utf8_to_cp932(TForm17::Edit12.Text);
  const std::string part = params::series_name_part(param_name_choice, jm, a, TForm17::kai[0]);
  const std::string& stem1 = run_deck_stem[1];
  // Removes as many bytes as the first stem has, without comparing them, so the base is expected
  // to end in that stem. The part then goes before the stem: base "model_a", stem "_a" and part
  // "_3" give "model_3_a". The min keeps the length from wrapping below zero.
  const std::string cut = base.substr(0, base.size() - std::min(base.size(), stem1.size()));
  out_file_name[1] = stem1.empty() ? base + part + run_deck_ext : cut + part + stem1 + run_deck_ext;
  if (out_file_count >= 2) out_file_name[2] = cut + part + run_deck_stem[2] + run_deck_ext;
  if (jm > 0 && TForm1::e_panel.Font.Color == platform::clBlue && TForm1::k_set.Checked)
    for (int f = 1; f <= std::min(out_file_count, 2); ++f)
      TForm1::list_renzoku.Items.push_back(platform::cp932_to_utf8(out_file_name[static_cast<std::size_t>(f)]));
}

void TForm1::Read_para_4Click() {
  // The edit's text is adopted only when its colour is not white and it is a bare suffix;
  // otherwise param_file_path keeps its value.
  if (TForm13::Para_Edit_E.Color != platform::clWhite) {
    const std::string shown = platform::utf8_to_cp932(TForm13::Para_Edit_E.Text);
    if (is_bare_file_suffix(shown)) param_file_path = shown;
  }
  Read_para_4.Checked = true;
  OpenDialog1.filters = {params::parameter_file_filter(param_file_path)};
  OpenDialog1.initial_dir = platform::dir_exists(path_data_folder) ? path_data_folder : std::string();
  const auto chosen = platform::open_file_dialog(OpenDialog1);
  if (chosen) {
    if (TForm2::macro6.Checked && scr_slot_path[1] != scr_slot_path[0]) scr_slot_path[1] = scr_slot_path[0];
    // The read mode and the combo colour apply just to this one read and are put back before the
    // script runs.
    param_read_mode = ParamReadMode::KeepScript;
    hikaku_combo.Font.Color = platform::rgb(0, 128, 0);
    Read_para_File(*chosen, false);
    param_read_mode = ParamReadMode::Normal;
    hikaku_combo.Font.Color = platform::clBlack;
    TForm2::Renzoku_c(renzoku.BevelOuter == platform::Bevel::Raised ? 1 : 3);
    scr_provisional = 1;
    TForm2::set_karix();
    scr_save_run = 0;
    pane_set();
    TForm4::kidou_set(scr_slot_path[1]);
    ui_stop = 0;
    sansho_para_panel.Hide();
    TForm2::Trace_Shokica(true);
    TForm2::Macro_jikkou();
    view_mode = 1;
    kekka_hyouji();
    show_info_scrip();
    TForm2::shori_kekka_P.Font.Color = platform::clRed;
  }
  Read_para_4.Checked = false;
}

void TForm1::out_kinkyuuClick() {
  // Needs a bare suffix such as "_x.txt" in param_file_path, since it is appended to the temporary
  // name; a full path would give a broken file name.
  if (!Read_Para.Visible || !Read_Para.Enabled || param_file_path.size() < 4 || !is_bare_file_suffix(param_file_path)) return;
  const std::string deck = path_work + "temp" + run_deck_ext;
  if (deck.size() < 4) return;
  const std::string name = deck.substr(0, deck.size() - 4) + param_file_path;
  const std::string question =
      ui_english ? "Write Parameter to the " + name + J("　OK？") : name + J(" に書込みます　良いですか？");
  if (platform::message_box(platform::cp932_to_utf8(question), {}, platform::MsgKind::Confirmation,
                            platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
    return;
  // Reached only after Yes, so declining leaves the output name unchanged.
  out_file_name[1] = deck;
  Write_combo_jyousuu(1);
}

namespace {

// A caption less its last `n` bytes (the data file's extension with its point).
std::string caption_base(const platform::Label& caption, std::size_t n) {
  // The text is converted first because n counts CP932 bytes. A caption shorter than n gives an
  // empty base, which the caller skips.
  const std::string text = platform::utf8_to_cp932(caption.Caption);
  return text.substr(0, text.size() - std::min(text.size(), n));
}

// The file `name` in `folder`, its name compared without regard to case (the names were made
// on a system that does not tell case apart); empty when there is none.
std::string existing_ignoring_case(const std::string& folder, const std::string& name) {
  if (platform::file_exists(folder + name)) return folder + name;
  const auto entries = platform::list_dir(folder);
  if (!entries) return {};
  // If several entries differ only in case, the first one listed is taken.
  for (const platform::DirEntry& e : *entries)
    if (!e.is_dir && words::lower(e.name) == words::lower(name)) return folder + e.name;
  return {};
}

// The parameter file with `suffix` of the companion model, copied beside the stress deck.
void copy_beside_stress_deck(const std::string& suffix) {
  const std::string& deck = hx_stress_deck_path;
  if (deck.size() <= 9 || !is_bare_file_suffix(suffix)) return;
  const std::string folder = TForm2::Dname_EN_ari(path_data_file);
  const std::string target = deck.substr(0, deck.size() - 9) + suffix;
  // The first caption with a matching file wins; the second is tried only when the first has no
  // base or no file.
  for (const platform::Label* caption : {&TForm1::fname_genzai, &TForm1::fname_torikomi}) {
    const std::string base = caption_base(*caption, 5);
    if (base.empty()) continue;
    const std::string source = existing_ignoring_case(folder, base + suffix);
    if (source.empty()) continue;
    TForm4::copyfile(source, target);
    return;
  }
}

}  // namespace

void TForm4::GT_para_hozon() {
  copy_beside_stress_deck(platform::utf8_to_cp932(TForm13::Para_Edit_E.Text));
  copy_beside_stress_deck("_Pam.txt");
}

// Copies text line by line, not byte for byte, so the line ends are those that write_text_file
// produces. A failed read returns before the target is touched.
bool TForm4::copyfile(const std::string& source, const std::string& target) {
  const platform::TextReadResult text = platform::read_text_lines(source);
  if (!text.ok) return false;
  return platform::write_text_file(target, text.lines);
}

}  // namespace rv
