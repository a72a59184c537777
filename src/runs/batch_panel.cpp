/*
 * Keeps the slot rows of the batch panel in step with the run_ arrays, which share the row number
 * k, counted from 1, as their index. A deck enters a slot either from a save or through a file
 * dialog; both ways store the solver code, fill the row, lay the rows out and colour them last.
 * The layout reads run_slot_count, so the count has to be right before BZset_x is called. The
 * background of the name field also carries state: a double click reads it to choose between
 * opening a result and choosing a deck. Clearing moves the ticked slots up to close the gaps.
 */
#include "runs/batch_panel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "decks/batch_slots.h"
#include "decks/command_line_run.h"
#include "decks/deck_recognition.h"
#include "decks/output_list.h"
#include "decks/solver_code.h"
#include "decks/save_flows.h"
#include "interpreter/waits.h"
#include "interpreter/words.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "runs/after_run.h"
#include "runs/batch_files.h"
#include "runs/batch_information.h"
#include "runs/run_history.h"
#include "runs/run_sequence.h"
#include "runs/run_texts.h"
#include "results/result_reading.h"
#include "shell/stop_button.h"
#include "script_window/script_window_frame.h"
#include "shell/file_names.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "view/panel_layout.h"
#include "view/view_layout.h"

namespace rv {

namespace {

using platform::TColor;
using words::J;

// Row k starts at 16 + 21 * (k - 1), so row 3 is at 58. BZset sizes the panels with the same step.
constexpr int kRowTop = 16;
constexpr int kRowStep = 21;

// Cuts the last four characters, so "beam.inp" gives "beam". A path of four characters or fewer
// gives an empty stem.
std::string panel_stem_of(const std::string& path) { return path.size() > 4 ? path.substr(0, path.size() - 4) : std::string(); }

// Step 7 of a chosen deck: the solver label by the rounded absolute code.
std::string solver_label(double code) {
  switch (solver_number(code)) {
    case 1: return " NISA";
    case 2: case 3: return " NISA-Heat";
    case 11: case 12: case 13: case 14: return " NeiNASTRAN";
    case 20: return " MARC";
    case 25: return " ELF";
    case 30: return " ABAQUS";
    case 40: return " CalculiX";
    case 55: case 56: return " FrontISTR";
    // An unlisted number gives an empty label, which leaves the time field blank.
    default: return {};
  }
}

// The row is const here, yet its controls can be recoloured, because SlotRow holds references.
void paint_row(const SlotRow& r, TColor c) {
  r.name.Color = r.size.Color = r.time.Color = c;
  r.info.Color = r.batch.Color = r.info_time.Color = c;
}

// The look of a pressed panel button, and back.
void press(platform::Widget& b) {
  b.BevelOuter = platform::Bevel::Lowered;
  b.Color = platform::rgb(55, 25, 25);
  b.Font.Color = platform::clWhite;
}
// The caller supplies the resting colour, since press has overwritten the button's own; the
// handlers take it from a neighbouring button that is not pressed.
void release(platform::Widget& b, TColor colour) {
  b.BevelOuter = platform::Bevel::Raised;
  b.Color = colour;
  b.Font.Color = platform::clBlack;
}

// The highest ticked slot.
int highest_ticked() {
  // The last ticked row wins, so gaps count: ticks on rows 1 and 4 give 4, not 2.
  int n = 0;
  for (int k = 1; k <= kBatchSlots; ++k)
    if (slot_row(k).tick.Checked) n = k;
  return n;
}

// Slot k is shown finished and its result file is there to be read.
bool shows_readable_result(int k) {
  // The colour is the finished mark here, so repainting the name field makes the row count as
  // unfinished. The file test covers a result deleted since the run.
  const std::string& result = run_slot_file[static_cast<std::size_t>(k)][2];
  return slot_row(k).name.Color == kSlotFinished && !result.empty() && platform::file_exists(result);
}

}  // namespace

// The table binds to the controls once, on the first call, and the returned copy still refers to
// the live controls. The number is clamped, so 0 gives row 1 and 9 gives row 8; callers that may
// hold another number must check it first, or they change the wrong row.
SlotRow slot_row(int k) {
  static const std::array<SlotRow, kBatchSlots> rows = {{
      {TForm1::cdata_1, TForm1::bfe1, TForm1::you1, TForm1::jika1, TForm1::Static_1, TForm1::syou1, TForm1::stime1},
      {TForm1::cdata_2, TForm1::bfe2, TForm1::you2, TForm1::jika2, TForm1::Static_2, TForm1::syou2, TForm1::stime2},
      {TForm1::cdata_3, TForm1::bfe3, TForm1::you3, TForm1::jika3, TForm1::Static_3, TForm1::syou3, TForm1::stime3},
      {TForm1::cdata_4, TForm1::bfe4, TForm1::you4, TForm1::jika4, TForm1::Static_4, TForm1::syou4, TForm1::stime4},
      {TForm1::cdata_5, TForm1::bfe5, TForm1::you5, TForm1::jika5, TForm1::Static_5, TForm1::syou5, TForm1::stime5},
      {TForm1::cdata_6, TForm1::bfe6, TForm1::you6, TForm1::jika6, TForm1::Static_6, TForm1::syou6, TForm1::stime6},
      {TForm1::cdata_7, TForm1::bfe7, TForm1::you7, TForm1::jika7, TForm1::Static_7, TForm1::syou7, TForm1::stime7},
      {TForm1::cdata_8, TForm1::bfe8, TForm1::you8, TForm1::jika8, TForm1::Static_8, TForm1::syou8, TForm1::stime8},
  }};
  return rows[static_cast<std::size_t>(std::clamp(k, 1, kBatchSlots) - 1)];
}

void wire_batch_panel() {
  for (int k = 1; k <= kBatchSlots; ++k) {
    SlotRow r = slot_row(k);
    // The handler captures k by value because it runs long after the loop has ended.
    r.name.OnDblClick = [k](platform::Widget&) {
      // A finished row names its deck and its result ("beam.inp→beam.frd"): a double click
      // on it reads the result, as on the row's size and time fields.
      if (shows_readable_result(k)) {
        TForm1::Dread_k(k, 2);
        return;
      }
      TForm1::touroku_bfile_Dyomi(k);
      // A run batch is made here for slots 1 to 4. The path is tested because the dialog may have
      // been cancelled on an empty slot; a slot that already held a deck keeps it and has its
      // batch made again.
      if (k <= 4 && !run_slot_file[static_cast<std::size_t>(k)][1].empty()) TForm1::Make_BatchFile(k, false);
    };
    r.tick.OnClick = [k](platform::Widget& w) { run_slot_ticked[static_cast<std::size_t>(k)] = w.Checked; };
  }
  TForm1::B_shokyo.OnClick = [](platform::Widget&) { TForm1::B_shokyoClick(); };
  TForm1::button7.OnClick = [](platform::Widget&) { TForm1::Button7Click(); };
  TForm1::bpanel_h.OnClick = [](platform::Widget&) { TForm1::bpanel_hClick(); };
  TForm1::B_Start.OnClick = [](platform::Widget&) { TForm1::B_StartClick(); };
  TForm1::kinkyuu_panel_R1.OnClick = TForm1::kinkyuu_panel_L1.OnClick = [](platform::Widget&) { TForm1::TeisiClick(); };
  TForm1::wire_batch_information();
  runs::wire_run_history();
}

}  // namespace rv

namespace rv::TForm1 {

// Asks Input_type for the solver type of the stored deck. Type 0 brings up a message and leaves
// the texts of the row as they were; layout and colouring follow in both cases.
void touroku_bfile_a(int k) {
  if (!batch_slot_exists(k)) return;
  const auto s = static_cast<std::size_t>(k);
  const std::string& deck = run_slot_file[s][1];
  const double t = TForm2::Input_type(deck);
  SlotRow r = slot_row(k);
  if (t == 0) {
    runs::show_message("Solver TYPE=" + general_real_text(t) + " " + deck, "Solver TYPE=" + general_real_text(t) + " " + deck);
  } else {
    runs::set_status(StatusBar2, 0, deck);
    // A positive code already set for the slot is kept; the type found in the deck replaces just
    // zero or negative codes.
    if (run_solver_code[s] <= 0) run_solver_code[s] = t;
    runs::set_text(r.name, TForm2::Aname_A(deck));
    r.tick.Checked = run_slot_ticked[s];
    r.tick.Show();
    r.size.Text.clear();
    paint_row(r, platform::clWhite);
    Batch_Panel.Show();
    Batch_Panel2.Hide();
  }
  BZset_x();
  // The plain slot number, without a hundreds part, paints the row in the saved colour and empties
  // the time and size fields of the rows below.
  touroku_font_color_set(k);
}

// Checks the chosen path fully before storing it, so a cancelled or refused choice leaves the
// slot's deck and solver code as they were.
void touroku_bfile_Dyomi(int k) {
  if (!batch_slot_exists(k)) return;
  const auto s = static_cast<std::size_t>(k);
  SlotRow r = slot_row(k);
  // Takes the last three characters, so ".inp" becomes "inp" and the filter reads "inp|*inp".
  const std::string ext = run_deck_ext.size() >= 4 ? run_deck_ext.substr(run_deck_ext.size() - 3) : std::string();
  platform::FileDialogRequest request;
  request.filters = {platform::cp932_to_utf8(ext) + "|*" + platform::cp932_to_utf8(ext)};
  if (platform::dir_exists(path_data_folder)) request.initial_dir = path_data_folder;
  r.name.Color = platform::clYellow;
  const std::optional<std::string> chosen = platform::open_file_dialog(request);
  // Shared ending of the exits below. Adding 100 to k asks for dark red text on row k and leaves
  // its background alone: for slot 3, 103 falls outside the range that paints the saved colour.
  auto finish = [&] {
    BZset_x();
    Form1_resize_je();
    touroku_font_color_set(k + 100);
  };
  if (!chosen) {
    r.name.Color = platform::clWhite;
    return finish();
  }
  const std::string& path = *chosen;
  if (!location_check(path)) return;
  const std::string name = TForm2::Aname_A(path);
  const bool missing = !platform::file_exists(path);
  // Compares the last four characters without regard to ASCII case, so "BEAM.INP" is accepted for
  // ".inp". A path or expected extension shorter than four characters counts as wrong, which also
  // keeps substr within range.
  const bool wrong_ext = path.size() < 4 || run_deck_ext.size() < 4 ||
                         platform::ascii_lower(path.substr(path.size() - 4)) != platform::ascii_lower(run_deck_ext.substr(run_deck_ext.size() - 4));
  if (missing || TForm2::Dame_File_name_A(path) || wrong_ext) {
    if (missing) runs::show_message(name + " does not exist", name + J(" が存在しません。"));
    else if (wrong_ext)
      runs::show_message(name + " Not aceptable file name.", name + J(" は入力データでありません。ファイルを正しく指定してください。"));
    r.name.Color = platform::clWhite;
    return finish();
  }
  run_slot_file[s][1] = path;
  // With Marc selected the code is 20 whatever the deck contains; otherwise the type is read from
  // the deck.
  run_solver_code[s] = Rsol_Marc.Checked ? 20 : TForm2::Input_type(path);
  path_data_folder = TForm2::Dname_path_ya(path);
  Batch_Panel2.Hide();
  r.name.Color = r.info.Color = platform::clWhite;
  if (run_solver_code[s] == 0) return finish();
  runs::set_text(r.name, name);
  r.tick.Checked = run_slot_ticked[s] = true;
  r.tick.Show();
  const std::string label = solver_label(run_solver_code[s]);
  runs::set_status(StatusBar2, 0, path + " " + label);
  r.name.Color = kSlotChosen;
  r.size.Text.clear();
  runs::set_text(r.time, label);
  // Must come after the tick is set above, since highest_ticked reads the check boxes, and before
  // finish, whose layout uses the count.
  run_slot_count = highest_ticked();
  // The second colour is for a deck with a picture of its own stem but no temporary one: beam.jpg
  // exists and beam_temp.jpg does not.
  if (!platform::file_exists(panel_stem_of(path) + "_temp.jpg") && platform::file_exists(panel_stem_of(path) + ".jpg"))
    r.name.Color = kSlotChosenRun;
  // Runs after the name colour is final, because the colouring step copies it to the time and size
  // fields.
  finish();
}

// Accepts a path whose second character is a colon, such as "C:\work\beam.inp". A network path
// starting with two backslashes is refused with a message.
bool location_check(const std::string& path) {
  if (path.size() >= 2 && path[1] == ':') return true;
  const std::string folder = TForm2::Dname_path_ya(path);
  runs::show_message("Bad Location " + folder + "   Data must be saved in PC" + ui_apostrophe + "s Directry",
                     J("PC内デ-タでなく。扱いできません。") + folder);
  return false;
}

// The last two digits of k name the row and the hundreds choose its text colour: 203 turns row 3
// green, 303 red. Zero or more first resets the text of all rows to black; a negative k skips
// that, so -3 blackens row 3 and leaves the text colour of the others.
void touroku_font_color_set(int k) {
  if (k >= 0)
    for (int i = 1; i <= kBatchSlots; ++i) slot_row(i).name.Font.Color = slot_row(i).info.Font.Color = platform::clBlack;
  TColor c = platform::clBlack;
  if (k >= 100 && k <= 110) c = platform::rgb(155, 0, 0);
  else if (k >= 200 && k <= 210) c = platform::rgb(0, 155, 0);
  else if (k >= 300 && k <= 310) c = platform::rgb(200, 0, 0);
  else if (k >= 1 && k <= 10)
    for (int i = k + 1; i <= kBatchSlots; ++i) slot_row(i).time.Text.clear(), slot_row(i).size.Text.clear();
  const int j = std::abs(k) % 100;
  if (j >= 1 && j <= kBatchSlots) slot_row(j).name.Font.Color = c;
  if (k >= 1 && k <= kBatchSlots) slot_row(k).name.Color = slot_row(k).info.Color = kSlotSaved;
  // The other fields take their colours from name and info, so callers need to set just those two
  // before calling.
  for (int i = 1; i <= kBatchSlots; ++i) {
    SlotRow r = slot_row(i);
    r.time.Font.Color = r.size.Font.Color = r.name.Font.Color;
    r.time.Color = r.size.Color = r.name.Color;
    r.batch.Color = r.info.Color;
    r.info_time.Color = r.batch.Color;
  }
}

void BZset_x() {
  if (Batch_Panel.Caption == "no_check") Batch_Panel.Caption.clear();
  const int time_width = jika1.Width;
  // Columns are placed from the right edge: a 3 pixel margin, then the size field 55 wide, then
  // time, with the name taking what is left.
  const int size_left = batch_Panel_n2.Width - 3 - 55;
  for (int k = 1; k <= kBatchSlots; ++k) {
    SlotRow r = slot_row(k);
    const int top = kRowTop + kRowStep * (k - 1);
    r.size.SetBounds(size_left, top, 55, r.size.Height);
    r.time.SetBounds(size_left - 1 - time_width, top, time_width, r.size.Height);
    r.tick.SetBounds(5, top + 2, r.tick.Width, r.tick.Height);
    // With a panel 300 wide and a time field of 60, size starts at 242 and time at 181, so the
    // name ends at 180 and is 159 wide. Where size is hidden, the name runs on to the right edge.
    // The width never drops below 10.
    const int name_right = (r.size.Visible ? std::min(r.size.Left, r.time.Left) : r.size.Left + r.size.Width) - 1;
    r.name.SetBounds(21, top, std::max(10, name_right - 21), r.size.Height);
    r.batch.SetBounds(Batch_Panel2.Width - 3 - 150, top, 150, r.size.Height);
    r.info_time.SetBounds(r.batch.Left - time_width, top, time_width, r.size.Height);
    r.info.SetBounds(4, top, std::max(10, r.info_time.Left - 5), r.size.Height);
  }
  // One row more than the count is shown, leaving a free row for the next deck; with all eight in
  // use BZset limits it to eight.
  BZset(run_slot_count + 1);
}

// Shows at least two rows. For n = 4 the row panel is 4 * 21 + 18 = 102 high and both outer panels
// 148, which leaves room for the buttons under the rows.
void BZset(int n) {
  n = std::clamp(n, 2, kBatchSlots);
  for (int k = 1; k <= kBatchSlots; ++k) {
    SlotRow r = slot_row(k);
    const bool shown = k <= n;
    // A row without a name has nothing to run, so its tick box stays hidden.
    r.tick.Visible = shown && !r.name.Text.empty();
    r.name.Visible = r.size.Visible = r.info.Visible = r.batch.Visible = shown;
    r.time.Visible = r.size.Visible;
    r.info_time.Visible = r.batch.Visible;
  }
  batch_Panel_n2.Height = n * kRowStep + 18;
  Batch_Panel.Height = Batch_Panel2.Height = batch_Panel_n2.Height + 46;
  B_Start.Left = Batch_Panel.Width - 7 - B_Start.Width;
  B_Start.Top = B_teisi.Top = batch_Panel_n2.Top + batch_Panel_n2.Height + 4;
  for (platform::Widget* b : {static_cast<platform::Widget*>(&B_shokyo), static_cast<platform::Widget*>(&button7),
                              static_cast<platform::Widget*>(&batch_inf), static_cast<platform::Widget*>(&CheckBox2),
                              static_cast<platform::Widget*>(&shudou), static_cast<platform::Widget*>(&b_start_rev)})
    b->Top = B_Start.Top;
  b_start_rev.Left = B_Start.Left - 60;
}

// Returns true when the user agreed. Ticked slots move up in order: with 2 and 5 ticked they
// become 1 and 2, and slots 3 to 8 are emptied.
bool t_sakujyo() {
  bool result = false;
  const bool yes = platform::message_box(
                       platform::cp932_to_utf8(runs::text_of(
                           "Dellete All Batch Set ?",
                           J("（チェックーマークが外れた）登録を、すべて消去します。　よろしいですか？"))),
                       {}, platform::MsgKind::Confirmation, platform::MsgButtons::YesNo) == platform::MsgResult::Yes;
  if (yes) {
    // The ticks are saved first because this loop clears the boxes that decide which slots
    // survive.
    std::array<bool, kBatchSlots + 1> ticked{};
    for (int i = 1; i <= kBatchSlots; ++i) {
      SlotRow r = slot_row(i);
      ticked[static_cast<std::size_t>(i)] = r.tick.Checked;
      r.tick.Checked = false;
      r.tick.Hide();
      r.batch.Text.clear();
      r.info_time.Text.clear();
      r.info.Text.clear();
    }
    // Batch files are forgotten for the kept slots too, since their numbers may change.
    run_batch_make_file = {};
    run_slot_batch_file = {};
    int n = 0;
    // The target n is never above i, so a slot is overwritten only after it has been read. Going
    // downwards would lose entries.
    for (int i = 1; i <= kBatchSlots; ++i) {
      if (!ticked[static_cast<std::size_t>(i)]) continue;
      ++n;
      const auto from = static_cast<std::size_t>(i), to = static_cast<std::size_t>(n);
      SlotRow src = slot_row(i), dst = slot_row(n);
      for (int e = 1; e <= 3; ++e) run_slot_file[to][static_cast<std::size_t>(e)] = run_slot_file[from][static_cast<std::size_t>(e)];
      run_solver_code[to] = run_solver_code[from];
      if (n != i) {
        dst.name.Text = src.name.Text;
        dst.time.Text = src.time.Text;
        dst.size.Text = src.size.Text;
        // The size colour travels with the slot because the last loop spreads it over the whole
        // row.
        dst.size.Color = src.size.Color;
        dst.batch.Text = src.batch.Text;
      }
      dst.tick.Checked = true;
      dst.tick.Show();
    }
    run_slot_count = n;
    for (int i = 1; i <= kBatchSlots; ++i) run_slot_ticked[static_cast<std::size_t>(i)] = i <= n;
    // Also clears the old places of slots that moved up, which would otherwise appear twice.
    for (int i = n + 1; i <= kBatchSlots; ++i) {
      const auto s = static_cast<std::size_t>(i);
      run_solver_code[s] = 0;
      for (int e = 1; e <= 3; ++e) run_slot_file[s][static_cast<std::size_t>(e)].clear();
      SlotRow r = slot_row(i);
      r.name.Text.clear();
      r.time.Text.clear();
      r.size.Text.clear();
      r.batch.Text.clear();
      r.size.Color = platform::clWhite;
    }
    Batch_Panel2.Hide();
    batch_inf.Hide();
    release(batch_inf, B_shokyo.Color);
    CheckBox2.Checked = false;
    CheckBox2.Hide();
    BZset_x();
    run_slot_last = run_slot_count;
    result = true;
  }
  // Runs after a refusal as well, so the rows take the colour of their size field whatever the
  // answer.
  for (int i = 1; i <= kBatchSlots; ++i) {
    SlotRow r = slot_row(i);
    r.name.Color = r.info.Color = r.batch.Color = r.time.Color = r.size.Color;
  }
  return result;
}

// Asks only if one of rows 1 to 4 is named, shown and unticked; otherwise there is nothing to drop
// and the click has no effect.
void Button7Click() {
  bool any = false;
  for (int k = 1; k <= 4; ++k) {
    SlotRow r = slot_row(k);
    if (r.tick.Visible && !r.tick.Checked && !r.name.Text.empty()) any = true;
  }
  if (!any) return;
  press(button7);
  t_sakujyo();
  TForm4::Panel_56_set();
  release(button7, B_shokyo.Color);
}

void B_shokyoClick() {
  press(B_shokyo);
  Batch_Panel.Color = Batch_Panel2.Color = TForm2::Close_color();
  // Lets the pressed look and the closing colour be painted before the waits; without it the panel
  // could vanish with no visible change.
  platform::ProcessMessages();
  TForm4::WaitTime_2(-0.1);
  platform::ProcessMessages();
  TForm4::WaitTime_2(0.7);
  Batch_Panel.Hide();
  Batch_Panel2.Hide();
  bpanel_h.Checked = false;
  Form1_resize_je();
  release(B_shokyo, button7.Color);
  // The design colour is put back while the panels are hidden, ready for the next time they are
  // shown.
  Batch_Panel.Color = Batch_Panel2.Color = Batch_Panel.design().Color;
}

void bpanel_hClick() {
  BZset_x();
  // Must follow BZset_x, which moves B_Start; the two buttons are aligned at their right edges.
  B_teisi.Left = B_Start.Left + B_Start.Width - B_teisi.Width;
  // The panel's visibility decides the direction, and the check mark is then set to match it.
  if (Batch_Panel.Visible) {
    Batch_Panel.Hide();
    Batch_Panel2.Hide();
    bpanel_h.Checked = false;
  } else {
    Batch_Panel.Show();
    Batch_Panel2.Visible = CheckBox2.Checked;
    bpanel_h.Checked = true;
  }
  Form1_resize_je();
}

}  // namespace rv::TForm1
