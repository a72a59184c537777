/*
 * Turns one solver statement, already split into scr_field items, into run state: the solver code,
 * output number, deck stem and extension, batch slot and form fields. Define_Solver locks the
 * solver panel, takes the code from item 1 and lets define_solver_body run the remaining steps,
 * whose order matters because later ones read globals set by earlier ones. SolverStatement carries
 * interim decisions and message parts between them. When a step fails the chain ends there, yet
 * end_actions still runs and unlocks the panel.
 */
#include "decks/solver_command.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "decks/bare_names.h"
#include "decks/batch_slots.h"
#include "decks/output_list.h"
#include "decks/solver_code.h"
#include "interpreter/command_routines.h"
#include "interpreter/expression.h"
#include "launchers/prepost_strip.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/solver_sweep.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "runs/batch_files.h"
#include "runs/solver_settings.h"
#include "shell/information_window.h"
#include "shell/information_window_ops.h"
#include "shell/number_text.h"
#include "shell/solver_detection.h"
#include "shell/start_values.h"
#include "shell/startup.h"
#include "shell/capacities.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {

// Set by check_backup_run once a backup deck name is accepted. Nothing else in this command clears
// it; reset_solver_command does.
bool run_backup_mode = false;
// Rewritten only when the solver word begins with "front"; with other solver words it keeps its
// last value.
bool front_auto_control = false;

namespace {

const StartValues kSolverCommandStart(run_backup_mode, front_auto_control);

using words::begins;
using words::ends;
using words::J;
using words::lower;
using words::num;

bool begins_any(const std::string& s, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (begins(s, w)) return true;
  return false;
}

// The last letter of the lower-cased word decides: "front_c" gives 57, "frontistr" falls to the
// default 55, and plain "front" ends in t and so gives 56.
double front_variant(const std::string& item1) {
  switch (item1.empty() ? '\0' : item1.back()) {
    case 'h': case 't': return 56;
    case 'c': return 57;
    case 'n': return 58;
    default: return 55;
  }
}

// Removes one enclosing pair of quotes. The size test keeps a lone quote character from counting
// as both ends.
std::string unquoted(const std::string& s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// Indexed by the result of calculix_choice, which is also the combo box index and the decimal of
// the solver code, so the order of these texts must not change alone.
constexpr const char* kChoiceText[] = {" ITERATIVE SCALING", " ITERATIVE CHOLESKY", " SPOOLES",
                                       "  PARDISO (Setting of Pardiso has checked.)", " Auto   "};
constexpr int kChoiceAuto = 4;
constexpr int kChoicePardiso = 3;

// What the statement has decided so far.
struct SolverStatement {
  int line = 0;
  std::string item1;  // solver word as written, without a leading "*"
  // Cleared by a "noche" option; set_up_slot then shows the output's number field in gray.
  bool check = true;
  bool no_batch = false;
  bool tick_visible = true;
  std::string note;
  std::string stem_note;
  std::string overwrite_note;
  std::string choice_text;
  // The item (3 to 5) that named the CalculiX choice, or 0 for none; choose_output_file needs it
  // to tell a choice in item 4 from an output number.
  int choice_item = 0;
  std::int32_t slot = 0;
};

// Returns a reference into the shared statement fields, so an assignment through it changes what
// later steps read.
std::string& item(int k) { return scr_field[static_cast<std::size_t>(k)]; }

void read_options(SolverStatement& s) {
  for (int k = 3; k <= 5; ++k) {
    const std::string low = lower(item(k));
    if (begins_any(low, {"noche", "no_che"})) s.check = false;
    if (begins_any(low, {"nobat", "no_bat"})) s.no_batch = true;
  }
  // A bare "2" in item 3 or 4 also switches off the batch file that uses_batch_file would
  // otherwise take for code 500 or a .txt item 3.
  if (item(3) == "2" || item(4) == "2") s.no_batch = true;
}

// True when `name` is a bare file name (it reaches the batch files); otherwise the error
// against line i.
bool bare_name_accepted(int i, const std::string& name) {
  if (is_bare_file_name(name)) return true;
  TForm2::Write_Message(i, "ERROR ERROR Unaceptable file name " + name,
                        J("エラー　不適切な名称です（フォルダや記号を含まない名前として下さい） ") + name);
  return false;
}

// A thermal-stress deck named in item 3 reaches the batch files: a bare name only.
bool show_stress_name(int i, const std::string& name) {
  if (!bare_name_accepted(i, name)) return false;
  // The item is held in cp932 while the form text is UTF-8, hence the conversion.
  TForm13::stress_name.Text = platform::cp932_to_utf8(name);
  TForm13::stress_name.Visible = true;
  return true;
}

// Steps 4 and 5: the solver word and the follow-up deck names of the FrontISTR and NEi
// Nastran thermal-stress runs.
bool choose_solver(SolverStatement& s) {
  // The star is erased from the statement field itself, so the word is looked up and later shown
  // without it.
  if (begins(item(1), "*")) {
    item(1).erase(0, 1);
    s.tick_visible = false;
  }
  s.item1 = item(1);
  const std::string low = lower(s.item1);
  res_kind = solver_code_of_word(low);
  // Only a local copy is unquoted here; Define_Solver strips the fields themselves after this step
  // has succeeded.
  const std::string item3 = unquoted(item(3));
  const std::string low3 = lower(item3);
  if (begins(low, "front")) {
    front_auto_control = begins(lower(item(5)), "auto");
    // The length tests go with the endings: "_s.nas" is itself six characters long. A name that is
    // not bare makes the whole command stop after its message.
    if ((low3.size() >= 4 && ends(low3, ".inp")) || (low3.size() >= 6 && ends(low3, "_s.nas")))
      return show_stress_name(s.line, item3);
  }
  // This ending is compared as written, so "run.out" matches and "run.OUT" does not; four
  // characters demand at least one before "out".
  if (res_kind == 11 && item3.size() >= 4 && ends(item3, "out")) return show_stress_name(s.line, item3);
  if (res_kind == 40 && begins_any(low, {"calic", "calcu"})) TForm13::stress_name.Text.clear();
  return true;
}

bool is_network_marker(const std::string& text) {
  const std::string low = lower(text);
  return begins(low, "temp") && ends(low, "save");
}

// The font colour doubles as the flag: names_and_extras adds the network note when it finds blue.
// Setting black first drops the mark of an earlier statement.
void mark_network_save() {
  TForm13::Data_path.Font.Color = platform::clBlack;
  for (int k = 6; k <= 8; ++k) {
    if (!is_network_marker(item(k))) continue;
    TForm13::Data_path.Font.Color = platform::clBlue;
    TForm13::Data_path.Text = "** TempSave --> Save ( Network Folda )";
  }
}

void apply_run_in_deck_folder() {
  // Taking the absolute value first keeps the code negative even when two of the items carry the
  // marker.
  for (int k = 5; k <= 8; ++k)
    if (begins(lower(item(k)), "nyuury")) res_kind = -std::abs(res_kind);
}

// Step 10; false after the PARDISO error.
bool apply_calculix_choice(SolverStatement& s) {
  if (res_kind != 40 && res_kind != 57) return true;
  int index = calculix_choice(item(3), item(4), item(5), &s.choice_item);
  TForm1::Combo_static.ItemIndex = index;
  s.choice_text = kChoiceText[index];
  // PARDISO is checked before the decimal is added, so after a refusal the code is still the whole
  // number.
  if (index == kChoicePardiso && !TForm18::mkl_pardiso_check(0)) {
    TForm2::Write_Message(s.line, "ERRROR ERROR Please use CalculiX  linking with PARDISO Solver.",
                          J("エラー　MKL PARDISO　用の CalculiXを、御利用願います"));
    return false;
  }
  // The choice becomes the first decimal: 40 with "spooles" (index 2) gives 40.2, and with no
  // choice named (index 4) 40.4. The largest decimal, 0.4, still rounds back to the same solver
  // number.
  res_kind = std::round(res_kind) + 0.1 * std::max(index, 0);
  return true;
}

// Step 11: the backup run writes its deck into the work folder and ends without the exit
// question. Its deck name must be a bare "backup_..." file name.
void check_backup_run(const SolverStatement& s) {
  const std::string& name = item(6);
  // "backup_" has seven characters, so the minimum of eight demands at least one more after it.
  if (lower(item(5)) == "hollow258" && TForm1::Read.Checked && TForm1::bit64 && name.size() >= 8 &&
      begins(lower(name), "backup_")) {
    if (is_bare_file_name(name)) {
      out_file_name[1] = path_work + name;
      ui_confirm_exit = 0;
      cap_param = 500;
      run_backup_mode = true;
    } else {
      TForm2::Write_Message(s.line, "ERROR ERROR Unaceptable file name " + name,
                            J("エラー　不適切な名称です ") + name);
    }
  }
  // Reached for ordinary statements and also after a refused backup name: both restore the exit
  // question and untick Read.
  if (!run_backup_mode) {
    TForm1::Read.Checked = false;
    ui_confirm_exit = 1;
  }
}

// Steps 12 and 13; false after an error.
bool choose_output_file(SolverStatement& s) {
  // Item 4 is an output number only when it did not name the CalculiX choice. The count was set to
  // 1 just before, so an empty item selects the first output.
  if (!item(4).empty() && s.choice_item != 4) {
    const std::int32_t n = TForm2::Buf_to_Int(s.line, item(4));
    if (n != 1 && n != 2) {
      TForm2::Write_Message(s.line, J("エラー、4番目設定(通常は未使用)に　ミスがあります。現在までの出力回数は") +
                                        num(out_file_count) + J("です　適切数値を入れてください"));
      return false;
    }
    out_file_count = n;
    s.note = J("以降の処理は、") + num(n) + J(" 回目の出力用となります");
  }
  // Output 2 may start only after output 1 has received something; the message names the empty
  // one, count minus 1.
  if (out_file_count >= 2 && (out_file_range[1].last <= 1 || out_file_number <= 0)) {
    TForm2::Write_Message(s.line, J("エラー、") + num(out_file_count - 1) +
                                      J("つめのファイルが空白です。　出力関連の命令が、一度も実行されていません。"));
    return false;
  }
  return true;
}

// Works on the absolute number, so a run in the deck folder selects the same button as a normal
// one.
void select_solver_button() {
  const int n = solver_number(res_kind);
  platform::RadioButton* buttons[] = {&TForm1::Rsol_Nis, &TForm1::Rsol_Front, &TForm1::rsol_nei,
                                      &TForm1::Rsol_Marc, &TForm1::Rsol_ABAQ, &TForm1::rsol_cal,
                                      &TForm1::rsol_elf, &TForm1::Rsol_other};
  platform::RadioButton* chosen = nullptr;
  if (n >= 1 && n <= 3) chosen = &TForm1::Rsol_Nis;
  if (n >= 55 && n <= 58) chosen = &TForm1::Rsol_Front;
  if (n == 11) chosen = &TForm1::rsol_nei;
  if (n == 20) chosen = &TForm1::Rsol_Marc;
  if (n == 30) chosen = &TForm1::Rsol_ABAQ;
  if (n == 40) chosen = &TForm1::rsol_cal;
  if (n == 25) chosen = &TForm1::rsol_elf;
  if (n == 500) chosen = &TForm1::Rsol_other;
  // Codes without a button here, such as 12, 50 and 70, leave the buttons as they were.
  if (chosen) {
    for (platform::RadioButton* b : buttons) b->Checked = b == chosen;
  }
  const std::int32_t code = static_cast<std::int32_t>(std::lround(res_kind));
  TForm1::E_Front.Font.Color = code == 56   ? platform::clGreen
                               : code == 57 ? platform::clBlue
                               : code == 58 ? platform::clRed
                                            : platform::clBlack;
  // The deck and result extensions, captions and colours follow the chosen family.
  TForm1::solve_color_set();
}

// Step 16. Item 6 may hold the backup deck or the network marker instead of a number.
void set_output_menu(const SolverStatement& s) {
  const std::string& six = item(6);
  // An empty item or one of the known words counts as 1, which enables the menu. Another number
  // leaves the menu as it was; nothing here disables it.
  std::int32_t mode = 1;
  if (!six.empty() && !begins(lower(six), "nyuury") && !is_network_marker(six) &&
      !begins(lower(six), "backup_"))
    mode = TForm2::Buf_to_Int(s.line, six);
  if (mode == 1) TForm1::Output_2.Enabled = true;
  TForm1::Output.Enabled = TForm1::Output_2.Enabled;
}

std::string code_text() {
  std::string text = " Solver_Set_To=" + general_real_text(res_kind);
  // The tolerance takes in 57.0, 57.1 and 57.2 but not 57.3, which lies 0.2 away.
  if (std::abs(res_kind - 57.1) < 0.15) text += " Use CalculiX for Stress Analysis";
  return text;
}

// Step 18; false when the command ends here (with or without a message).
bool read_deck_name(SolverStatement& s) {
  const std::string& name = item(2);
  const std::size_t n = name.size();
  // Without a deck name the command ends quietly, before a slot is chosen.
  if (n == 0) return false;
  if (n <= 3) {
    TForm2::Write_Message(s.line, "ERROR ERROR 2nd Item must be blunk otherwise .and the name  " + name,
                          J("エラー、計算ソフトの拡張子指定が誤りです。ブランク　または　ピリオドが必要です。現在の入力＝") + name);
    return false;
  }
  int periods = 0;
  for (std::size_t p = 0; p < n; ++p) {
    if (name[p] != '.') continue;
    ++periods;
    // Extension and stem are stored as a period is met: "deck.inp" gives ".inp" and "deck", while
    // ".inp" gives an empty stem and no stem note. The stem belongs to the current output, the
    // extension is shared by all outputs.
    run_deck_ext = name.substr(p);
    run_deck_stem[static_cast<std::size_t>(out_file_count)] = name.substr(0, p);
    if (n >= 5) s.stem_note = J("　ピリオド前のつづり=") + name.substr(0, p);
  }
  if (periods != 1) {
    TForm2::Write_Message(s.line, J("エラー、項目2番目 拡張子指定が誤りです。現在の入力＝") + name);
    return false;
  }
  if (!is_bare_file_name(name)) {
    TForm2::Write_Message(s.line, "ERROR ERROR Deck name must be a plain file name  " + name,
                          J("エラー、項目2番目 フォルダや記号を含まないファイル名として下さい。現在の入力＝") + name);
    return false;
  }
  return true;
}

// Step 19.
void choose_slot(SolverStatement& s) {
  // A negative slot count names the slot to overwrite: -3 selects slot 3.
  if (run_slot_count < 0) {
    s.slot = -run_slot_count;
    s.overwrite_note = J("上書き");
  } else {
    // New slots follow the last one: with last slot 4, output 1 takes 5 and output 2 takes 6.
    s.slot = run_slot_last + out_file_count;
    // The last slot is reused when its first deck is the file now being written. batch_slot_exists
    // must come before the comparison, because it guards the index into run_slot_file.
    if (run_slot_last >= 1 && out_file_count == 1 && batch_slot_exists(run_slot_count) &&
        out_file_count != 2 && out_file_name[1] == run_slot_file[run_slot_count][1]) {
      s.slot = run_slot_last;
      s.overwrite_note = J("上書き");
    }
  }
  if (scr_save_run) s.overwrite_note += J("　ソルバー設定");
}

bool batch_setting(const platform::ComboBox& combo) {
  const std::string text = platform::utf8_to_cp932(combo.Text);
  // Six bytes hold the three katakana of the setting, two bytes each in cp932; this is why the
  // UTF-8 form text is converted first.
  const std::string head = text.substr(0, 6);
  return head == J("バッチ") || lower(head) == "batch";
}

// Step 20.
bool uses_batch_file(const SolverStatement& s) {
  const int n = solver_number(res_kind);
  if (batch_setting(TForm1::C_ABAQ) && n == 30) return true;
  if (res_kind == 20) return true;
  if (batch_setting(TForm1::C_NIS) && n >= 1 && n <= 3) return true;
  // The no-batch option governs this last test only; the solver settings tested above it win over
  // that option.
  return !s.no_batch && (res_kind == 500 || ends(lower(unquoted(item(3))), ".txt"));
}

// Steps 20 and 21: the slot's batch settings and the message text.
std::string set_up_slot(SolverStatement& s) {
  const bool batch = uses_batch_file(s);
  platform::Panel& number_field = out_file_count == 1 ? TForm13::panel6 : TForm13::panel7;
  // Output 1 uses panel6 and output 2 panel7; the two edits below copy their colours so that each
  // pair looks alike.
  number_field.Font.Color = s.check ? platform::clBlack : platform::clGray;
  TForm13::Edit16.Font.Color = TForm13::panel6.Font.Color;
  TForm13::Edit17.Font.Color = TForm13::panel7.Font.Color;
  platform::Edit& bname = out_file_count == 1 ? TForm13::bname_1 : TForm13::bname_2;
  const std::string n = num(out_file_count), k = num(s.slot);
  if (batch) {
    // The slot's batch-making file and batch file can be shown on the second batch panel.
    TForm1::batch_inf.Show();
    TForm1::CheckBox2.Show();
    // The template named in item 3 or the family's; its batch is written for the slot at once.
    path_batch_make = TForm4::Define_Batch_Make_file(s.line);
    if (batch_slot_exists(s.slot)) run_batch_make_file[static_cast<std::size_t>(s.slot)] = path_batch_make;
    if (platform::file_exists(path_batch_make)) TForm4::Define_Work_Folda(path_batch_make);
    bname.Text = TForm13::Edit25.Text;
    TForm1::hozon_batch(s.line, s.slot, false);
    return s.note + J("計算ソフト=") + s.item1 + J(" バッチ順=") + k + s.stem_note + J(" 拡張子=") +
           run_deck_ext + J(" バッチ編集ファイル=") + path_batch_make + J("   出力回数=") + n;
  }
  bname.Text = TForm13::Edit25.Text;
  // Empties the slot's batch-making file so that a reused slot does not keep the one from an
  // earlier statement.
  if (batch_slot_exists(s.slot)) run_batch_make_file[static_cast<std::size_t>(s.slot)].clear();
  return s.note + J("計算ソフト=") + s.item1 + J("　バッチ順=") + k + s.stem_note + J(" データ拡張子=") +
         run_deck_ext + J(" 出力回数=") + n + "  Jbat=" + k + s.overwrite_note + s.choice_text;
}

// Step 22 up to the message; false after an error.
bool names_and_extras(SolverStatement& s, std::string& message) {
  // Skipped while the first stem is empty, as when only an extension was given. Stems alone are
  // compared, so "a.inp" followed by "a.dat" is refused too.
  if (!run_deck_stem[1].empty()) {
    for (int a = 1; a <= out_file_count; ++a)
      for (int b = a + 1; b <= out_file_count; ++b)
        if (run_deck_stem[static_cast<std::size_t>(a)] == run_deck_stem[static_cast<std::size_t>(b)]) {
          TForm2::Write_Message(s.line, J("エラー、ファイル名（拡張子）指定が誤ってます。2個保存する場合は、同一名称利用は不可です"));
          return false;
        }
  }
  std::string network;
  if (TForm13::Data_path.Font.Color == platform::clBlue)
    network = ui_english ? " Network Buffa save " : J(" ネットワーク上のフォルダに保存時は２段階保存");
  std::array<std::string, 3> extra;
  int count = 0;
  // Items 7 and 8 can also hold marker words, so only those with a period count as extra output
  // files. They fill places 1 and 2; place 0 stays empty.
  for (int k = 7; k <= 8; ++k) {
    const std::string name = item(k);
    if (name.find('.') == std::string::npos) continue;
    if (!bare_name_accepted(s.line, name)) return false;
    extra[static_cast<std::size_t>(++count)] = name;
    message += " " + name;
  }
  // Stored even when no extra file was named, which clears names left in a reused slot.
  if (batch_slot_exists(s.slot)) run_extra_out_file[static_cast<std::size_t>(s.slot)] = extra;
  TForm2::Write_Message(s.line, message + code_text() + network);
  return true;
}

// Undoes the panel lock made by Define_Solver, so it must run after failed statements as well.
void end_actions() {
  TForm1::auto_mode(false);
  TForm1::a_panelM.Enabled = true;
  if (TForm13::stress_name.Visible) TForm13::stress_name.Font.Color = platform::rgb(155, 55, 25);
  TForm13::edit_save_set(run_deck_ext);
}

// Steps 10 to 22 of the command (after the solver word); the end actions follow.
void define_solver_body(SolverStatement& s) {
  if (!apply_calculix_choice(s)) return;
  // Must come before choose_output_file, which raises it to 2 on request.
  out_file_count = 1;
  check_backup_run(s);
  // check_backup_run returns nothing, so the run's stop flag decides whether to go on.
  if (scr_error_stop) return;
  if (!choose_output_file(s)) return;
  if (res_kind == 0) {
    TForm2::Write_Message(s.line, "ERROR ERROR Solver name is wrong   " + s.item1,
                          J("エラー、項目　計算ソフトの指定が誤りです。現在の入力＝") + s.item1);
    return;
  }
  select_solver_button();
  set_output_menu(s);
  if (scr_error_stop) return;
  if (!read_deck_name(s)) return;
  choose_slot(s);
  std::string message = set_up_slot(s);
  if (scr_error_stop) return;
  names_and_extras(s, message);
}

}  // namespace

// Expects a lower-case word and returns 0 for an unknown one, which define_solver_body reports as
// an error. "heat" and "heat3" must match in full; the others match by their beginning, so
// "abaqus_std" gives 30.
double solver_code_of_word(const std::string& w) {
  double code = 0;
  if (begins(w, "nisa")) code = 1;
  if (w == "heat") code = 2;
  if (w == "heat3") code = 3;
  if (begins(w, "ansys")) code = 50;
  if (begins(w, "blue")) code = 70;
  if (begins(w, "marc")) code = 20;
  if (begins(w, "elf")) code = 25;
  if (begins(w, "abaqus")) code = 30;
  if (begins(w, "front")) code = front_variant(w);
  if (begins_any(w, {"nxnas", "nx-na"})) code = 12;
  if (begins_any(w, {"calic", "calcu"})) code = 40;
  if (begins_any(w, {"other", "sonot"})) code = 500;
  if (begins_any(w, {"nenas", "neina", "nei-n"})) code = 11;
  return code;
}

int calculix_choice(const std::string& item3, const std::string& item4, const std::string& item5,
                    int* matched) {
  int index = kChoiceAuto;
  *matched = 0;
  const std::string* items[] = {&item3, &item4, &item5};
  for (int k = 0; k < 3; ++k) {
    const std::string low = lower(*items[k]);
    int found = -1;
    if (begins(low, "ite")) found = 0;
    if (begins(low, "cho")) found = 1;
    if (begins(low, "spo")) found = 2;
    if (begins(low, "par")) found = 3;
    if (found < 0) continue;
    // A later item overrides an earlier one: "ite" in item 3 and "par" in item 4 give index 3 and
    // matched 4.
    index = found;
    *matched = k + 3;
  }
  return index;
}

void reset_solver_command() { kSolverCommandStart.restore(); }

void TForm2::Define_Solver(int i) {
  const std::string low1 = lower(item(1));
  // These statements set parameters rather than a solver, so they leave before the code and panel
  // are touched.
  if (begins(low1, "parame") || begins(low1, "save")) {
    TForm3::Define_Solver_para(i, 2);
    TForm1::out_kinkyuu.Enabled = TForm1::Output_2.Enabled;
    return;
  }
  SolverStatement s;
  s.line = i;
  TForm13::stress_name.Visible = false;
  // The solver panel takes no family click while the command chooses the family.
  TForm1::auto_mode(true);
  TForm1::a_panelM.Enabled = false;
  res_kind = 0;
  read_options(s);
  TForm13::Edit25.Text = "kivun_bat.bat";
  if (choose_solver(s)) {
    mark_network_save();
    // Later steps read these fields directly, so the quotes must be gone before
    // define_solver_body.
    item(2) = unquoted(item(2));
    item(3) = unquoted(item(3));
    // Must follow choose_solver, which assigns the code afresh and would lose the sign.
    apply_run_in_deck_folder();
    define_solver_body(s);
  }
  end_actions();
  TForm1::out_kinkyuu.Enabled = TForm1::Output_2.Enabled;
}

}  // namespace rv
