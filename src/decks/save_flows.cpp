/*
 * Runs a save from the user's click to the registered batch run. Save as (save_rename) chooses and
 * checks a deck name, while rewrite (save_rewrite) keeps the names of the last save; both then run
 * the script again with the save flag set, so that the output list matches the current model.
 * hozon replays that list into pending files and puts them in place only when every deck
 * succeeded. A stop, a script error or a file failure leads to a refusal, and refusal() is asked
 * before, during and after the replay. Batch slots are updated only after hozon has returned true.
 */
#include "decks/save_flows.h"

#include <algorithm>

#include "decks/batch_slots.h"
#include "decks/command_line_run.h"
#include "decks/deck_file.h"
#include "decks/output_list.h"
#include "decks/replay.h"
#include "decks/solver_code.h"
#include "decks/solver_command.h"
#include "interpreter/parameter_commands.h"
#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/import_panel.h"
#include "import/frontistr_control.h"
#include "params/param_push.h"
#include "interpreter/run_entry.h"
#include "interpreter/run_state.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/waits.h"
#include "interpreter/words.h"
#include "params/output_item_text.h"
#include "params/param_panel.h"
#include "params/parameter_file.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "script_window/script_window.h"
#include "shell/control_lock.h"
#include "shell/file_names.h"
#include "shell/information_window.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "runs/batch_panel.h"
#include "view/view_pictures.h"

namespace rv {

std::string path_data_folder;
// Reason for the last failure, cleared when hozon starts to replay. It can also be set by a save
// that returns true, for a picture that failed or a deck without lines.
std::string save_failure;

namespace {

using words::J;
using words::lower;
using words::num;

std::string text_of(const std::string& english, const std::string& japanese) {
  return ui_english ? english : japanese;
}

void show(const std::string& english, const std::string& japanese) {
  platform::message_box(platform::cp932_to_utf8(text_of(english, japanese)));
}

// A Yes/No question; false on No (or when nobody answers).
bool ask(const std::string& english, const std::string& japanese) {
  return platform::message_box(platform::cp932_to_utf8(text_of(english, japanese)), {},
                               platform::MsgKind::Confirmation,
                               platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
}

void save_status(const std::string& cp932) {
  if (!TForm1::StatusBar3.Panels.empty()) TForm1::StatusBar3.Panels[0].Text = platform::cp932_to_utf8(cp932);
}

// Why a save must not replace the decks, or empty.
std::string refusal() {
  // The first reason found is the one reported, so a stop by the user hides a script error or a
  // file failure that came with it.
  if (ui_stop) return text_of("the save was stopped", J("保存は停止されました"));
  if (scr_error_stop) return text_of("the script stopped with an error", J("スクリプトがエラーで停止しました"));
  if (out_text_file.failed()) return out_text_file.error();
  return {};
}

void report_not_written(const std::string& why) {
  save_failure = why;
  const std::string english = "The decks were not written (" + why + "). The files already there are unchanged.";
  const std::string japanese = J("デッキは書き込まれませんでした（") + why + J("）。既存のファイルはそのままです。");
  save_status(text_of(english, japanese));
  show(english, japanese);
}

// The replay finds sets, card texts, digit formats and output texts by counting records, so each
// save has to begin at zero. Without this the counts left by the script run would point past the
// entries to be saved.
void reset_replay_counters() {
  out_set_count = out_card_line_count = out_card_group_count = 0;
  out_digit_format_count = 0;
  out_file_number = 0;
}

// Copies each staged deck to its network folder; a failure keeps the staging file.
bool finish_staged_copies() {
  for (const StagedCopy& c : replay_staged_copies) {
    std::string error;
    if (!platform::copy_file(c.staging, c.deck, true, &error)) {
      // Stored in the deck file object because hozon takes its message from there when refusal()
      // had nothing to report. The staging path is added so that the user can find the deck that
      // was kept.
      out_text_file.fail(error + " (" + c.staging + ")");
      return false;
    }
    TForm4::WaitTime_2(0.5);
    platform::remove_file(c.staging);
  }
  return true;
}

void write_extras(int f, bool with_extras) {
  out_saved = true;
  TForm1::kekka_hyouji();
  if (!with_extras) return;
  // A command-line run has nobody to show a message box to: a picture that could not be
  // saved is a failure of the save there.
  std::string error;
  // Outside a command-line run a null pointer is passed, so the error text stays empty and
  // save_failure is not touched. With several decks the first picture failure is the one kept.
  if (!TForm1::jpeg_Save_para(f, command_line_run() ? &error : nullptr) && !error.empty() && save_failure.empty())
    save_failure = error;
  if (!ui_stop) TForm1::Write_combo_jyousuu(f);
}

void write_frontistr_controls() {
  const int solver = solver_number(res_kind);
  const bool msh = lower(out_file_name[1]).ends_with(".msh");
  // A ".msh" deck gets control files for any solver when front_auto_control is on; solvers 55 to
  // 58 get them whatever the deck is called. The sign of res_kind then picks the routine.
  if (!((solver >= 55 && solver <= 58) || (msh && front_auto_control))) return;
  if (res_kind >= 0) {
    TForm5::Make_HECMW_Ktemp_CTRL(out_file_name[1]);
  } else {
    TForm5::Make_HECMW_NYUUR_CTRL(out_file_name[1]);
  }
}

void finish_save_flow() {
  TForm1::show_info_scrip();
  // save_rewrite compares this count with the one its own run produces, and refuses to overwrite
  // when they differ.
  out_last_save_count = out_file_count;
  scr_save_run = 0;
}

// Re-runs the current script with the save flag set, as the build button does: the table
// takes the values of the boxes, the run shows its model and the table's values become the
// basic values the parameter files record. A script without a parameter table has its
// parameters dropped first, as for a run from the Start button, and defines them again.
void rerun_script() {
  // The stop and error flags are cleared here because a leftover from an earlier run would make
  // hozon refuse the save. Callers test ui_stop after the run, when it can only tell of this one.
  scr_save_run = 1;
  scr_provisional = 0;
  ui_stop = 0;
  scr_error_stop = 0;
  if (!TForm2::tandoku_post.Checked && param_table_rows <= 0) drop_script_parameters();
  TForm1::Set_Click();
}

bool exists(const std::string& path) { return platform::file_exists(path); }

// The deck name proposed in the save dialog, with its extension made the deck's one.
std::string proposed_name() {
  std::string name = platform::utf8_to_cp932(TForm13::Edit_Save.Text);
  if (name.empty()) name = out_file_name[1];
  // Swaps the ending only when both it and run_deck_ext are four characters long with the period:
  // with ".inp" in force "beam.nas" is proposed as "beam.inp", while "beam" or "beam.mesh" stays
  // as it is.
  if (name.size() >= 4 && run_deck_ext.size() == 4 && name[name.size() - 4] == '.' &&
      lower(name.substr(name.size() - 4)) != lower(run_deck_ext))
    name = name.substr(0, name.size() - 4) + run_deck_ext;
  return name;
}

// Steps 2 and 3 of the save as: the deck path, or empty when cancelled.
std::string choose_deck() {
  platform::FileDialogRequest request;
  if (!path_data_folder.empty() && platform::dir_exists(path_data_folder)) request.initial_dir = path_data_folder;
  // The filter label is the extension without its period, at most three characters: ".nas" gives
  // "nas|*.nas".
  const std::string bare = run_deck_ext.size() > 1 ? run_deck_ext.substr(1, 3) : std::string();
  request.filters = {platform::cp932_to_utf8(bare + "|*" + run_deck_ext)};
  request.initial_name = proposed_name();
  const std::optional<std::string> chosen = platform::save_file_dialog(request);
  return chosen ? *chosen : std::string();
}

// Step 4: decks made by another script, and the place of the deck.
bool accept_foreign_deck(const std::string& deck) {
  // Drops four characters, a period and three letters, so "C:\work\beam.nas" leads to the
  // parameter file "C:\work\beam_Pam.txt".
  const std::string base = deck.substr(0, deck.size() >= 4 ? deck.size() - 4 : 0);
  const std::string own = parameter_file_of_deck(deck, param_file_path);
  const std::string pam = base + "_Pam.txt";
  if (lower(param_file_path.size() >= 4 ? param_file_path.substr(param_file_path.size() - 4) : "") == ".txt") {
    const std::string name = TForm2::Aname_A(deck);
    // A parameter file beside the deck that is not this script's own means another script made the
    // deck. The second question is for a deck with no parameter file at all, so at most one of the
    // two is asked.
    if (exists(pam) && !exists(own) &&
        !ask(J("■■■　") + name + J("は、別のスクリプトで作られたファイルです。 上書しますか？　■■■"),
             J("■■■　") + name + J("は、別のスクリプトで作られたファイルです。 上書しますか？　■■■")))
      return false;
    if (exists(deck) && !exists(pam) && !exists(own) &&
        !ask(J("■■■　") + name + J("は、本スクリプトによる生成ファイルでない可能性が高いです。 上書しますか？　■■■"),
             J("■■■　") + name + J("は、本スクリプトによる生成ファイルでない可能性が高いです。 上書しますか？　■■■")))
      return false;
  }
  // Only a path with a drive letter is accepted. A network path such as "\\server\data" has a
  // backslash as its second character and is turned down with a message.
  if (deck.size() >= 2 && deck[1] == ':') return true;
  const std::string folder = TForm2::Dname_path_ya(deck);
  show("Bad Location " + folder + "   Data must be saved in PC's Directry",
       J("PC内デ-タでなく。扱いできません。") + folder);
  return false;
}

bool confirm_write(const std::string& deck) {
  if (exists(deck)) return ask("Over write File to " + deck + " .", deck + J("に書込みます　▼▲上書保存▲▼"));
  if (out_file_range[1].first >= 1) return ask("Write New file to " + deck + " .", deck + J("に書込みます　★新規作成★"));
  return true;
}

}  // namespace

// Reads the stems, the extension and the file count, all of which the script run sets, so it
// belongs after the run. With stems "_a" and "_b" and the extension ".nas", a first deck
// "C:\work\beam_a.nas" has the head "C:\work\beam", and the second becomes "C:\work\beam_b.nas".
// The comparison ignores case, but the head keeps the case the user typed.
void name_further_output_files() {
  const std::string& first = out_file_name[1];
  const std::string folder = TForm2::Dname_path_ya(first);
  const std::string tail = lower(run_deck_stem[1] + run_deck_ext);
  const std::string file = lower(first.substr(folder.size()));
  // The first deck's own prefix when its name ends in the first stem and the extension (as
  // the save as makes it); otherwise the further decks take their plain names beside it.
  const std::string head = file.size() >= tail.size() && file.ends_with(tail)
                               ? first.substr(0, first.size() - tail.size())
                               : folder;
  for (int i = 2; i <= out_file_count; ++i)
    out_file_name[static_cast<std::size_t>(i)] = head + run_deck_stem[static_cast<std::size_t>(i)] + run_deck_ext;
}

namespace {

platform::Edit& batch_field(int i) { return i == 1 ? TForm13::Edit16 : TForm13::Edit17; }
// The grey colour of the panel is read as a setting: a grey panel leaves the batch slot of that
// deck unticked.
bool number_field_grey(int i) { return (i == 1 ? TForm13::panel6 : TForm13::panel7).Font.Color == platform::clGray; }

// Step 20 of the save as: each deck in a batch slot of its own.
void register_decks() {
  for (int i = 1; i <= out_file_count; ++i) {
    const std::string& name = out_file_name[static_cast<std::size_t>(i)];
    // A deck that the current slot already holds is registered there again; any other deck moves
    // on to the next slot.
    if (!TForm1::bcheck(name)) ++run_slot_count;
    if (!batch_slot_exists(run_slot_count)) {
      show("No free batch slot: the deck " + name + " was written but not registered.",
           J("バッチ登録の空きがありません。") + name + J("　は保存しましたが登録していません。"));
      // Brings the count back into range, so that the slot number stays usable after a deck has
      // found no room. The deck itself is already written and stays.
      run_slot_count = std::min(run_slot_count, kBatchSlots);
      continue;
    }
    std::string deck = name;
    // A rename made before anything was opened means the file on disk bears the new name, so the
    // slot gets that one, provided it is a full path with a drive letter.
    if (TForm16::replace.size() >= 2 && TForm16::replace[1] == ':') deck = TForm16::replace;
    register_batch_slot(run_slot_count, deck, res_kind);
    run_solver_code[static_cast<std::size_t>(run_slot_count)] = res_kind;
    if (number_field_grey(i)) run_slot_ticked[static_cast<std::size_t>(run_slot_count)] = false;
    batch_field(i).Text = platform::cp932_to_utf8(J("バッチ") + num(run_slot_count));
    TForm1::touroku_bfile_a(run_slot_count);
  }
}

}  // namespace

// True only for a save that does not have two decks, when the current slot already holds exactly
// this name, upper and lower case included. Two decks therefore take new slots each time.
bool TForm1::bcheck(const std::string& name) {
  return run_slot_count != 0 && out_file_count != 2 && batch_slot_exists(run_slot_count) &&
         name == run_slot_file[static_cast<std::size_t>(run_slot_count)][1];
}

bool TForm2::kakuchousi_check(const std::string& name) {
  // A command-line run takes any name, and no message box can hold it up.
  if (command_line_run()) return true;
  const std::string& stem = run_deck_stem[1];
  const std::size_t a = stem.size(), b = run_deck_ext.size();
  const std::string low = lower(name);
  if (a > 0) {
    const std::string want = lower(stem + run_deck_ext);
    // The length is tested first because the subtraction is unsigned: for a name shorter than the
    // ending it would wrap to a huge position and substr would throw. With stem "_a" and ".nas"
    // the name has to end in "_a.nas", in either case.
    if (low.size() < a + b || low.substr(low.size() - (a + b)) != want) {
      show("File name is not acceptable.  Later part of File name must be " + stem + run_deck_ext,
           J("ファイル名の最後は　") + stem + run_deck_ext + J(" である事が必要です ") + name);
      return false;
    }
  }
  if (b < 1) return true;
  if (low.size() < b || low.substr(low.size() - b) != lower(run_deck_ext)) {
    show("File name is not acceptable.  Later part of File name must be " + run_deck_ext,
         J("ファイル名最後は　") + run_deck_ext + J(" でなくてはなりません ") + name);
    return false;
  }
  return true;
}

// Saves what the last script run left in the output list, so the run, the file names and the
// ranges must be complete before the call. Returns false when nothing was put in place for lack of
// a clean replay, commit or copy, with the reason in save_failure. A true result with no file
// written is possible too: a list without deck lines gives true and sets save_failure.
bool TForm1::hozon() {
  // A failure of an earlier save is forgotten: only this save's own stop or error refuses it.
  out_text_file.begin_save();
  const std::string before = refusal();
  if (!before.empty()) {
    report_not_written(before);
    return false;
  }
  save_failure.clear();
  reset_replay_counters();
  save_status(J("  カード処理保存なし(高速)"));
  // With Read ticked the picture and the list of conditions are left out; the decks are written
  // either way.
  const bool with_extras = !Read.Checked;
  const bool combo_visible = para_combo.Visible;
  para_combo.Visible = false;
  out_text_file.begin_save();
  replay_staged_copies.clear();
  for (int f = 1; f <= out_file_count; ++f) {
    Panel26.Visible = false;
    const auto& range = out_file_range[static_cast<std::size_t>(f)];
    const std::string& deck = out_file_name[static_cast<std::size_t>(f)];
    platform::Edit& list = f == 1 ? TForm13::fname_out_1 : TForm13::fname_out_2;
    list.Add(platform::cp932_to_utf8(TForm2::Aname_A(deck)));
    list.Text = list.Items.back();
    TForm16::Save_Output_data(f, range.first, range.last, deck);
    (f == 1 ? TForm13::Edit14 : TForm13::Edit15).Text =
        platform::cp932_to_utf8(J("出力処理 ") + num(range.first) + J("～") + num(range.last));
    // One failed deck ends the loop, since none of them will be committed.
    if (!refusal().empty()) break;
  }
  const std::string why = refusal();
  // Evaluated strictly from left to right: nothing is committed while a reason to refuse stands,
  // and staged decks are copied only after the commit has put the staging file in place.
  const bool ok = why.empty() && out_text_file.commit_all() && finish_staged_copies();
  // Restored before the result is looked at, so the box comes back after a failure as well.
  para_combo.Visible = combo_visible;
  if (!ok) {
    out_text_file.abandon_all();
    report_not_written(why.empty() ? out_text_file.error() : why);
    return false;
  }
  for (int f = 1; f <= out_file_count; ++f) write_extras(f, with_extras);
  if (out_text_file.written().empty()) {
    save_failure = text_of("the output list holds no lines for a deck", J("デッキに書く行がありません"));
    save_status(save_failure);
  } else {
    save_status(J("データを、  ") + replay_last_name + J(" に、書き込みました。"));
  }
  write_frontistr_controls();
  return true;
}

// With companion data loaded, a combustion region that differs from the design's is asked
// about before the model is saved; false when the user says no.
static bool combustion_region_accepted() {
  if (!ui_edition_hx || hx_data_loaded != 1) return true;
  const std::string warning = TForm5::keikoku_nenshou_ryouiki();
  return warning.empty() || platform::message_box(platform::cp932_to_utf8(warning), {}, platform::MsgKind::Confirmation,
                                                  platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
}

void TForm1::save_rename(bool) {
  if (!combustion_region_accepted()) return;
  if (run_slot_count == kBatchSlots) t_sakujyo();
  run_slot_last = run_slot_count;
  std::string deck;
  // With file input the name is already in out_file_name[1], and the dialog, the overwrite
  // question and the later extension test are all skipped. The ending is still checked by
  // kakuchousi_check.
  if (scr_file_input_used) {
    deck = out_file_name[1];
  } else {
    deck = choose_deck();
    if (deck.empty() || !accept_foreign_deck(deck)) return finish_save_flow();
  }
  if (!TForm2::kakuchousi_check(deck) || TForm2::Dame_File_name_A(deck)) return finish_save_flow();
  if (!scr_file_input_used && !confirm_write(deck)) return finish_save_flow();
  out_file_name[1] = deck;
  Panel26.Visible = false;
  if (!scr_file_input_used &&
      (deck.size() < 4 || run_deck_ext.size() < 4 ||
       lower(deck.substr(deck.size() - 4)) != lower(run_deck_ext.substr(run_deck_ext.size() - 4)))) {
    const std::string text = TForm2::Aname_A(deck) + J(" は計算用ファイルでありません。計算用入力ファイルを指定してください。");
    show(text, text);
    return finish_save_flow();
  }
  // Only a deck that exists already changes the folder in which the next save dialog opens.
  if (exists(deck)) {
    path_data_folder = TForm2::Dname_path_ya(deck);
    path_data_name = TForm2::Aname(deck);
  }
  rerun_script();
  bool written = false;
  if (!ui_stop) {
    // An empty list would commit nothing, so the user is told before hozon is called and existing
    // decks are not touched.
    if (out_count == 0) {
      const std::string text = J("節点　要素　もしくは　　実行命令語　　などの出力がなされていません。　処理を停止します。　");
      show(text, text);
      scr_save_run = 0;
      return finish_save_flow();
    }
    pal_visi(2);
    Panel26.Visible = false;
    // Set again after the run, so that the chosen deck is the one saved whatever the run left
    // here. The names of the further decks are derived from it, which fixes the order of these
    // lines.
    out_file_name[1] = deck;
    name_further_output_files();
    written = hozon();
    Output_1.Enabled = true;
    if (!ui_english) {
      const std::string name = TForm2::Aname(deck);
      Output_1.Caption = platform::cp932_to_utf8((name.size() >= 30 ? name.substr(0, 30) + J("…") : name) +
                                                 J("& 前回のバッチ計算デ－タに上書"));
    }
    out_saved = false;
  }
  // hozon can return true and the user can still stop during the steps after the commit, so the
  // flags are tested once more before any batch slot changes.
  if (written && !scr_error_stop && !ui_stop && scr_save_run) {
    TForm13::Edit_Save.Text = platform::cp932_to_utf8(deck);
    TForm13::edit_kaku.Text = platform::cp932_to_utf8(run_deck_ext);
    register_decks();
  }
  pal_visi(1);
  finish_save_flow();
}

void TForm1::save_rewrite() {
  if (!combustion_region_accepted()) return;
  if (!TForm2::kakuchousi_check(out_file_name[1])) return;
  std::string names;
  for (int i = 1; i <= out_last_save_count && i <= 2; ++i)
    names += TForm2::Aname_A(out_file_name[static_cast<std::size_t>(i)]) + "  ";
  if (!ask("Overwrite Data to the File" + names + " OK ?", J("データを ") + names + J(" に上書します。よろしいですか？"))) {
    show_info_scrip();
    return;
  }
  Batch_Panel.Visible = false;
  scr_save_run = 1;
  if (batch_slot_exists(run_slot_count)) run_slot_ticked[static_cast<std::size_t>(run_slot_count)] = false;
  // The slot number is negative while the script runs and is made positive again right after. Slot
  // 3 becomes -3 and then 3; taking the absolute value both times gives the same result if it was
  // negative to begin with.
  run_slot_count = -std::abs(run_slot_count);
  rerun_script();
  run_slot_count = std::abs(run_slot_count);
  if (!ui_stop) {
    // The names in use come from the last save. If that save made one deck and the script now
    // makes two, the second has no name that the user agreed to overwrite.
    if (out_file_count != out_last_save_count) {
      const std::string text = J("エラー、ファイル保存に不整合があり、上書できません。　今回の保存数=") + num(out_file_count) +
                               J("　　前回の保存数=") + num(out_last_save_count);
      show(text, text);
      scr_save_run = 0;
      return;
    }
    for (int i = 1; i <= out_file_count; ++i) {
      const std::string& stem = run_deck_stem[static_cast<std::size_t>(i)];
      const std::string& name = out_file_name[static_cast<std::size_t>(i)];
      if (stem.empty()) continue;
      const std::size_t tail = run_deck_ext.size() + stem.size();
      // Compares just the stem, at its place before the extension. For "beam_a.nas" with stem "_a"
      // the tail is 6 characters, so the 2 characters from position 4 are compared, ignoring case.
      // The length test comes first to keep the unsigned subtraction from wrapping.
      if (name.size() < tail || lower(name.substr(name.size() - tail, stem.size())) != lower(stem)) {
        const std::string text = J("エラー、ファイル名に不整合があり、上書できません。ファイル名は最後は　") + stem +
                                 run_deck_ext + J("　でなければなりません");
        show(text, text);
        scr_save_run = 0;
        return;
      }
    }
    pal_visi(2);
    Panel26.Visible = false;
    if (hozon()) {
      for (int i = 1; i <= out_file_count; ++i) {
        // The decks fill the slots that end at the current one: with two decks and slot 5 they go
        // to 4 and 5. With no slot yet, one deck gives 0, which is raised to 1.
        std::int32_t f = run_slot_count + i - out_file_count;
        if (f < 1) f = i;
        register_batch_slot(f, out_file_name[static_cast<std::size_t>(i)], res_kind);
        if (batch_slot_exists(f) && number_field_grey(i)) run_slot_ticked[static_cast<std::size_t>(f)] = false;
        batch_field(i).Text = platform::cp932_to_utf8(J("バッチ") + num(f));
        TForm1::touroku_bfile_a(f);
      }
    }
    pal_visi(1);
    kekka_hyouji();
  }
  out_saved = false;
  show_info_scrip();
  scr_save_run = 0;
}

void TForm1::Output_2Click() {
  // Fewer than five lines in the script box counts as no script, and the user is asked to start
  // one first.
  if (TForm2::memo_macro.Lines.size() < 5) {
    show("Please Push Script Panel (Located at lower left of main window) and Execute the Script.(1)",
         J("左下ボタン押して　スクリプトを起動してください  (1)"));
    return;
  }
  // Unticked so that hozon also writes the pictures and conditions for this save.
  Read.Checked = false;
  save_rename(false);
}

}  // namespace rv
