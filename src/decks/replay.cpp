/*
 * Walks the records of one output file in order and calls the writer that belongs to each kind.
 * Records hold little data of their own: counters such as out_set_count and out_file_number step
 * forward with each record and select the matching set, text or digit format, so they must start
 * from zero and no record may be skipped. The deck is opened only when the first line-writing
 * record arrives, which lets a rename before that point change its name. Closing a deck does not
 * finish it; the caller puts the files in place after the last replay.
 */
#include "decks/replay.h"

#include "decks/command_line_run.h"
#include "decks/deck_file.h"
#include "decks/deck_writers.h"
#include "decks/output_list.h"
#include "decks/solver_code.h"
#include "decks/solver_command.h"
#include "interpreter/command_routines.h"
#include "interpreter/run_state.h"
#include "interpreter/words.h"
#include "params/output_item_text.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "shell/control_lock.h"
#include "shell/file_names.h"
#include "shell/information_window.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "view/model_counts.h"

namespace rv {

std::vector<StagedCopy> replay_staged_copies;
std::string replay_last_name;
std::string TForm16::replace;

namespace {

using words::begins;
using words::ends;
using words::J;
using words::lower;
using words::num;

constexpr int kCodeLines = 10;
constexpr std::size_t kCodeLineLength = 8;

void status(const char* utf8) {
  if (!TForm1::StatusBar3.Panels.empty()) TForm1::StatusBar3.Panels[0].Text = utf8;
}

// The label's colour is itself the mark. Save_Output_data therefore has to read it before turning
// the label green.
bool network_save_marked() { return TForm13::Data_path.Font.Color == platform::clBlue; }

// The output text of the record being replayed (entry out_file_number); empty outside the table.
std::string current_text() {
  const bool inside = out_file_number >= 1 && static_cast<std::size_t>(out_file_number) < out_text.size();
  return inside ? out_text[static_cast<std::size_t>(out_file_number)] : std::string();
}

// One replay: the deck name, the file now written and the path actually opened.
struct Replay {
  int file = 1;
  std::string deck;
  std::string current;
  std::string target;
  bool staging = false;

  // Called before every record that writes lines, so it also opens the next file after change_file
  // has closed the previous one. Opening goes to the target, which for a staged deck is the
  // temporary file.
  bool ensure_open() {
    if (out_text_file.is_open()) return true;
    return out_text_file.open(target);
  }
};

// Takes the next output text as the new name, so it advances out_file_number just as a text line
// does. With nothing open yet, the new name replaces the deck's own and is kept in
// TForm16::replace for the batch registration; otherwise the current file is closed. The new file
// is opened under its own name by the next record that writes lines.
void change_file(Replay& r) {
  ++out_file_number;
  r.current = TForm4::Change_output_name(r.deck, current_text());
  r.target = r.current;
  r.staging = false;
  if (!out_text_file.is_open()) {
    TForm16::replace = r.current;
  } else {
    out_text_file.close();
  }
  platform::Edit& list = r.file == 1 ? TForm13::fname_out_1 : TForm13::fname_out_2;
  const std::string shown = platform::cp932_to_utf8(TForm2::Aname_A(r.current));
  list.Add(shown);
  list.Text = shown;
}

void heat_transfer(const OutputRecord& rec) {
  // Advanced for every solver, also when no condition is written, so that the sets after this one
  // keep their numbers.
  ++out_set_count;
  status("  伝熱境界条件保存");
  const int solver = solver_number(res_kind);
  if (solver == 0 || solver == 2 || solver == 3) {
    TForm1::Save_Dennetu_Nisa(rec.line);
  } else if (solver == 11) {
    TForm1::Save_Dennetu_NEi(rec.line);
  } else if (solver == 50) {
    TForm3::save_dennetu_ansys(rec.line);
  } else if (solver >= 55 && solver <= 58) {
    // The heat-transfer control file is a file of its own; the deck stays open, so it keeps
    // what was written before.
    TForm5::Make_CNT_HEAT(0, out_file_name[1]);
  } else if (!command_line_run()) {
    // A command-line run has nobody to close the box, so there the record passes silently.
    platform::message_box(platform::cp932_to_utf8(J("計算ソフト=") + general_real_text(res_kind) +
                                                  J("　伝熱条件が、出力処理されません")));
  }
}

// Writers of the element kinds; false for a kind that is no element kind.
bool element_output(const OutputRecord& r) {
  // The set number moves on before the writer runs, because it identifies the set being saved.
  auto set = [](const char* text) {
    ++out_set_count;
    status(text);
  };
  switch (r.kind) {
    case kOutNisa: set("  NISA要素データ保存"); TForm1::Save_Elem_nisa(1); return true;
    case kOutQuad4: set("  NASTRAN QUAD4 要素データ保存"); TForm1::Save_Elem_CQUAD4(r.line, r.slot, r.file); return true;
    case kOutCQuad4: set("  NASTRAN CQUAD4 要素データ保存"); TForm1::Save_Elem_CQUAD4(r.line, r.slot, r.file); return true;
    case kOutQuadr: set("  NASTRAN QUAD4 要素データ保存"); TForm1::Save_Elem_CQUADR(r.line, r.slot, r.file); return true;
    case kOutCQuadr: set("  NASTRAN CQUAD4 要素データ保存"); TForm1::Save_Elem_CQUADR(r.line, r.slot, r.file); return true;
    case kOutHexa8: set("  NASTRAN CHEXA  要素データ保存"); TForm1::Save_Elem_CHEXA(r.line, r.slot, r.file, 8); return true;
    case kOutHexa20: set("  NASTRAN CHEXA  要素データ保存"); TForm1::Save_Elem_CHEXA(r.line, r.slot, r.file, 20); return true;
    case kOutPenta6: set("  NASTRAN CPENTA  要素データ保存"); TForm1::Save_Elem_CPENTA(r.line, r.slot, r.file, 6); return true;
    case kOutPenta15: set("  NASTRAN CPENTA  要素データ保存"); TForm1::Save_Elem_CPENTA(r.line, r.slot, r.file, 15); return true;
    case kOutTetra4: set("  NASTRAN CTERRA  要素データ保存"); TForm1::Save_Elem_CTETRA(r.line, r.slot, r.file, 4); return true;
    case kOutTetra10: set("  NASTRAN CTETRA  要素データ保存"); TForm1::Save_Elem_CTETRA(r.line, r.slot, r.file, 10); return true;
    case kOutAnsys: set("  ANSYS  要素データ保存"); TForm1::Save_Elem_ANSYS(); return true;
    case kOutAbaqus: set("  ABAQUS  要素データ保存"); TForm1::Save_Elem_ABAQUS(); return true;
    case kOutAbaqusTemp: set("  ABAQUS  要素温度　データ保存"); TForm2::save_elem_ABAQUS_temp(); return true;
    case kOutMarcFixed:
      set("  MARC  要素データ保存  固定フォーマット");
      TForm1::Save_elem_Marc(r.line, r.slot, r.file, kOutMarcFixed, r.unit);
      return true;
    case kOutMarcComma:
      set("  MARC  要素データ保存  コンマ区切り出力");
      TForm1::Save_elem_Marc(r.line, r.slot, r.file, kOutMarcComma, r.unit);
      return true;
    case kOutElfNode:
      if (!command_line_run()) platform::message_box("ELF_Node");
      set("  ELF  節点データ保存");
      return true;
    case kOutElfElem:
      if (!command_line_run()) platform::message_box("ELF_Elem");
      set("  ELF  要素データ保存");
      return true;
    default:
      return false;
  }
}

void card_group(const OutputRecord& r, bool node, bool marc) {
  ++out_set_count;
  // Card groups have a count of their own beside the set count. It selects the row of
  // out_card_flags and has to be right before the card writer is called.
  ++out_card_group_count;
  if (node) {
    status(marc ? "  カード出力による節点座標保存  MARC" : "  カード出力による節点座標保存");
    TForm1::Save_Node_Card(r.line, r.slot, r.file, marc);
  } else {
    status(marc ? "  カード出力による要素データ保存  MARC" : "  カード出力による要素データ保存");
    TForm1::Save_Elem_card(r.line, r.slot, r.file, marc);
  }
}

void load_digits() {
  // The nth digit statement selects the nth stored format. Past the end of the table the count
  // still rises, but the digits of the previous statement stay in force.
  ++out_digit_format_count;
  if (out_digit_format_count < 1 || out_digit_format_count > kDigitFormats) return;
  const DigitFormat& d = out_digit_formats[static_cast<std::size_t>(out_digit_format_count)];
  out_real_digits = d.real_digits;
  out_exp_digits = d.exp_digits;
  out_int_digits = d.int_digits;
}

void replay_record(Replay& r, const OutputRecord& rec) {
  // If the deck cannot be opened the record is dropped whole, before any counter moves.
  if (kind_writes_lines(rec.kind, res_kind) && !r.ensure_open()) return;
  switch (rec.kind) {
    case kOutFileStart:
      ++out_file_number;
      TForm1::Save_Sengen();
      return;
    case kOutNodeSet:
      ++out_set_count;
      status("  節点座標保存");
      TForm1::Save_Node();
      return;
    case kOutNodeCard: card_group(rec, true, false); return;
    case kOutMarcNodeCard: card_group(rec, true, true); return;
    case kOutElemCard: card_group(rec, false, false); return;
    case kOutMarcElemCard: card_group(rec, false, true); return;
    case kOutDigits: load_digits(); return;
    case kOutFileRename: change_file(r); return;
    case kOutHeatTransfer: heat_transfer(rec); return;
    // The false result for an unknown kind is ignored on purpose of the walk: such a record writes
    // nothing and the next one follows.
    default: element_output(rec); return;
  }
}

}  // namespace

void TForm1::Save_Sengen() {
  const std::string text = current_text();
  // A line shorter than eight characters, or one after the tenth text, leaves the solver code
  // alone but is still written to the deck.
  if (out_file_number <= kCodeLines && text.size() >= kCodeLineLength) {
    const std::string low = lower(text);
    if (res_kind == 0 && begins(low, "anal")) {
      // The order matters, since a line ending in "sheat" also ends in "heat": "ANALYSIS=SHEAT"
      // sets 3 first and then 2. With the tests swapped it would end as 3.
      if (ends(low, "heat")) res_kind = 3;
      if (ends(low, "sheat")) res_kind = 2;
      if (ends(low, "static")) res_kind = 1;
    }
    if (begins(low, "sol") && ends(low, "static")) res_kind = 11;
    // Needs the code 11, which an earlier "sol ... static" line can have set, so the two lines
    // work in that order: the first gives 11, a following "analysis=static" gives 12.
    // Heat-transfer records replayed afterwards use the new code.
    if (res_kind == 11 && begins(low, "anal") && ends(low, "static")) res_kind = 12;
  }
  out_text_file.write_line(text);
}

void TForm16::Save_Output_data(int k, int kaisi, int owari, const std::string& dname) {
  // A name of two characters or fewer, such as a bare "C:", is no deck path, and the replay
  // returns before touching any display.
  if (dname.size() <= 2) return;
  const std::int64_t start = platform::clock().now_ms();
  TForm1::ProgressBar1.Visible = true;
  Replay r;
  r.file = k;
  r.deck = r.current = r.target = dname;
  // Staging needs both the mark and a name that starts with two backslashes, a network path.
  r.staging = network_save_marked() && begins(dname, "\\\\");
  if (r.staging) r.target = path_work + "Temp.tmp";
  TForm13::Data_path.Text = platform::cp932_to_utf8(r.staging ? r.target + "->" + TForm2::Dname_path_ya(dname)
                                                              : TForm2::Dname_path_ya(dname));
  TForm13::Data_path.Font.Color = platform::clGreen;
  TForm1::Button_shoukyo();
  // Cleared for each output file, so after a save of two files it can only hold a name from the
  // second.
  replace.clear();
  // The range is cut to the records that exist: 1 to 40 with 30 records replays 1 to 30, and an
  // empty range of 1 to 0 replays none.
  const int last = std::min(owari, out_count);
  for (int n = std::max(kaisi, 1); n <= last; ++n) {
    if (ui_stop || out_text_file.failed()) break;
    replay_record(r, out_list[static_cast<std::size_t>(n)]);
    // Lets a click on a stop button be handled between records; the test at the top of the loop
    // then sees ui_stop.
    platform::ProcessMessages();
  }
  out_text_file.close();
  // Noted even after a stop or a failure. The caller makes the copy only once the files are
  // committed, and empties the list before its next save.
  if (r.staging) replay_staged_copies.push_back({r.target, dname});
  TForm1::ProgressBar1.Visible = false;
  TForm1::Button_Draw();
  TForm1::show_en();
  // After a rename this is the new name, not the one the caller passed in.
  replay_last_name = r.current;
  scr_phase_time[2] += platform::clock().now_ms() - start;
}

}  // namespace rv
