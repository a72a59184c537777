/*
 * Settles where a slot's run batch goes and who writes it. The dispatcher sets the shared path
 * strings, deletes the old batch, then hands over to the slot's template or to a writer chosen by
 * solver code. A writer may point those strings elsewhere before its lines reach
 * write_run_batch(), which looks up the target only then, so the paths have to be set before that
 * call.
 */
#include "runs/batch_files.h"

#include <cmath>

#include "decks/solver_code.h"
#include "interpreter/command_line.h"
#include "interpreter/words.h"
#include "platform/files.h"
#include "runs/batch_line_texts.h"
#include "runs/run_texts.h"
#include "shell/file_names.h"
#include "shell/information_window.h"
#include "shell/start_values.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {

std::string path_batch_folder;
std::string run_batch_file;
std::string run_batch_file_rev;
std::array<std::string, kBatchSlots + 1> run_slot_batch_file;
std::string run_front_batch_make_file;

namespace {

// Stands below the variables because objects of one source file are initialised in order of
// definition.
const StartValues kBatchFilesStart(path_batch_folder, run_batch_file, run_batch_file_rev,
                                   run_slot_batch_file, run_front_batch_make_file);

}  // namespace

namespace {

using words::J;

using runs::drop_tail;

// Steps 1 and 2 of the dispatcher: the batch folder and the two batch names.
void choose_batch_folder() {
  path_batch_folder = path_work;
  // The folder comes from out_file_name[1], not from the slot's deck; an empty or missing folder
  // leaves the work folder in place.
  if (res_kind <= -1) {
    const std::string folder = TForm2::Dname_path_ya(out_file_name[1]);
    if (!folder.empty() && platform::dir_exists(folder)) path_batch_folder = folder;
  }
  run_batch_file = path_batch_folder + "kivun_bat.bat";
  run_batch_file_rev = path_batch_folder + "kivun_bat_rev.bat";
}

bool starts_no(const platform::Widget& choice) { return runs::begins_ci(runs::text(choice), "no"); }

// Step 3: the panel choices under which an existing batch-making file writes the batch.
bool batch_making_file_rules(double code) {
  // The sign is dropped, so -20 counts like 20, but the comparison is exact: 20.1 does not match
  // here.
  const double a = std::fabs(code);
  if (a == 20 || a == 500) return true;
  if (TForm1::Rsol_Front.Checked && TForm1::C_Front.ItemIndex == 2) return true;
  if (TForm1::Rsol_Marc.Checked || TForm1::Rsol_other.Checked) return true;
  return TForm1::rsol_cal.Checked && starts_no(TForm1::c_cal) && starts_no(TForm1::C_Spooles);
}

}  // namespace

BatchDeck batch_deck(int k) {
  BatchDeck d;
  d.W = path_work;
  if (!batch_slot_exists(k)) return d;
  d.deck = run_slot_file[static_cast<std::size_t>(k)][1];
  // "D:\job\a.msh" gives the base "D:\job\a", to which writers append their own suffixes.
  d.base = drop_tail(d.deck, 4);
  d.folder_slashed = TForm2::Dname_path_ya(d.deck);
  d.folder = TForm2::Dname_EN_nashi(d.deck);
  d.stem = TForm2::Aname(d.deck);
  d.drive = d.deck.substr(0, 2);
  return d;
}

const std::string& run_batch_target(bool Rev) { return Rev ? run_batch_file_rev : run_batch_file; }

bool write_run_batch(bool Rev, const std::vector<std::string>& lines) {
  std::string error;
  if (platform::write_text_file(run_batch_target(Rev), lines, &error)) return true;
  runs::show_message("The batch file was not written: " + error,
                     J("バッチファイルを書けません: ") + error);
  return false;
}

void reset_batch_files() { kBatchFilesStart.restore(); }

}  // namespace rv

namespace rv::TForm1 {

void Make_BatchFile(int k, bool Rev) {
  if (!batch_slot_exists(k)) return;
  const auto slot = static_cast<std::size_t>(k);
  // Has to come before the deletion, which takes its file name from these paths; it also undoes a
  // redirect left by an earlier slot.
  choose_batch_folder();
  // A batch left from an earlier run must never run for this slot.
  platform::remove_file(run_batch_target(Rev));
  const double code = run_solver_code[slot];
  // Once this route is taken the solver's writer is not tried, even if hozon_batch() writes
  // nothing.
  if (platform::file_exists(run_batch_make_file[slot]) && batch_making_file_rules(code)) {
    hozon_batch(0, k, Rev);
    return;
  }
  // The FrontISTR writers fill field 5 only when a second result suffix exists, so an older slot
  // result would otherwise stay listed.
  run_slot_file[slot][5].clear();
  switch (solver_number(code)) {
    case 1: case 2: case 3: Make_BatchFile_Nisa(k, Rev); break;
    case 11: case 12: Make_BatchFile_NEi(k, Rev); break;
    case 20: Make_BatchFile_Marc(k, Rev); break;
    case 25: TForm3::Make_BatchFile_Elf(k, Rev); break;
    case 30: Make_BatchFile_ABAQ(k, Rev); break;
    // The tolerance is there because 40.2 has no exact binary form: 40.2 selects SPOOLES, while
    // 40.0 is 0.2 away and does not.
    case 40: Make_BatchFile_CalculiX(k, std::fabs(code - 40.2) <= 0.01, Rev); break;
    case 55: case 56: case 57: case 58: Make_BatchFile_Front_Vevuduvid(k, Rev); break;
    default: break;
  }
}

}  // namespace rv::TForm1

namespace rv::TForm4 {

using words::J;

std::string Define_Work_Folda(const std::string& file) {
  std::string shown = path_work;
  runs::set_text(TForm1::Edit22, path_work);
  // Both defaults are shown before the file is read, so an unreadable file leaves them standing.
  TForm13::Edit25.Text = "kivun_bat.bat";
  const platform::TextReadResult read = platform::read_text_lines(file);
  if (!read.ok) return shown;
  const std::string first = read.lines.empty() ? std::string() : read.lines[0];
  // Here only the panel text changes; the returned folder is still the work folder.
  if (runs::contains_ci(first, "nyuuryoku") || runs::contains_ci(first, "nyuryoku")) {
    runs::set_text(TForm1::Edit22, J("ソルバー用入力ファイル保存フォルダが、ワークとなります。"));
  } else if (first.size() >= 2 && first[0] != '!') {
    // Callers get a trailing backslash either way: "D:\run" becomes "D:\run\".
    shown = first.back() == '\\' ? first : first + "\\";
    runs::set_text(TForm1::Edit22, shown);
  }
  if (read.lines.size() >= 2 && !read.lines[1].empty() && read.lines[1][0] != '!') runs::set_text(TForm13::Edit25, read.lines[1]);
  return shown;
}

}  // namespace rv::TForm4
