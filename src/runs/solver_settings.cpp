/*
 * Keeps the solver settings panel and the stored settings in step. A click on a choice selects its
 * solver family, solve_set turns the shown items into numbers in run_solver_choice, fill_locations
 * turns numbers into program paths, and solve_color_set derives file extensions, captions and
 * colours from the selected radio button. solve_set_b goes the other way, from stored numbers to
 * controls. While auto_mode holds its lock, clicks on the radio buttons are undone. The remaining
 * handlers show, drag and recolour the panel, and wire_solver_settings connects them.
 */
#include "runs/solver_settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "decks/output_list.h"
#include "decks/solver_code.h"
#include "interpreter/waits.h"
#include "platform/application.h"
#include "platform/encoding.h"
#include "runs/after_run.h"
#include "runs/run_texts.h"
#include "runs/solver_checks.h"
#include "shell/information_window.h"
#include "shell/settings_file.h"
#include "shell/solver_detection.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {

// Typed paths in CP932, under the same index as in run_solver_choice: 1 for NEi Nastran, 2 for
// NISA, 5 for ABAQUS. keep_typed_paths writes them and fill_locations reads them when the stored
// choice is 90.
std::array<std::string, 10> run_solver_other_path;

namespace {

const StartValues kSolverSettingsStart(run_solver_other_path);

}  // namespace

void reset_solver_settings() { kSolverSettingsStart.restore(); }

}  // namespace rv

namespace rv::TForm1 {

namespace {

using platform::rgb;
using platform::TColor;
using platform::Widget;

bool g_locked = false;  // the check lock of auto_mode
// The family chosen while the lock is on (at the lock, or by the check itself): a click on
// another family's radio button, which the toolkit checks, gives it back.
platform::RadioButton* g_locked_family = nullptr;

std::string J(const char* utf8) { return platform::sjis(utf8); }

// What follows from one selected family.
struct Family {
  platform::RadioButton* radio;
  const char* deck_ext;    // nullptr: unchanged
  const char* result_ext;  // nullptr: unchanged
  const char* face_word;
  // An empty word is not the same as nullptr: the "other" family has "", so its caption is still
  // written, with "Other" in place of the word.
  const char* solver_word;  // nullptr: unchanged
  const char* read_en;      // nullptr: unchanged
  const char* read_ja;
};

// Built at the first call and then shared. Each radio button appears once, and family_radios takes
// its list from here, so a new family needs the size 9 changed in both places.
const std::array<Family, 9>& families() {
  static const std::array<Family, 9> kFamilies = {{
      {&rsol_nei, ".nas", ".out", "Nisa", "NEiNastran", "&Read NEi Nastran", "&NEi Nastran 結果読込"},
      {&Rsol_Nis, ".nis", ".out", "Nisa", "NISA", "&Read NISASOFT", "&NISASOFT 結果読込"},
      {&Rsol_Marc, ".dat", ".t19", "Marc", "MARC", "&Read MARC", "&MARC 結果読込"},
      {&Rsol_Front, ".msh", ".vis_psf.inp", "Nisa", "FrontISTR", "&Read FrontISTR", "&FrontISTR 結果読込"},
      {&Rsol_ABAQ, ".inp", ".dat", "ABAQUS", "ABAQUS", "&Read ABAQUS", "&ABAQUS 結果読込"},
      {&rsol_cal, ".inp", ".frd", "CalculiX", "CalculiX", "&Read CalculiX", "&CalculiX 結果読込"},
      {&rsol_elf, ".meg", ".mag", "ELF", "ELF", "&Read ELF", "&ELF 結果読込"},
      {&Rsol_Blue, nullptr, nullptr, "Nisa", nullptr, "&Read OpenFoam", "&OpenFoam 結果読込 (VTK形式)"},
      {&Rsol_other, nullptr, nullptr, "Nisa", "", nullptr, nullptr},
  }};
  return kFamilies;
}

std::array<platform::RadioButton*, 9> family_radios() {
  std::array<platform::RadioButton*, 9> out{};
  for (std::size_t i = 0; i < families().size(); ++i) out[i] = families()[i].radio;
  return out;
}

// The buttons that auto_mode raises and whose bevel it adjusts; one left out would stay pressed
// after the next check.
std::array<Widget*, 9> check_buttons() {
  return {&P_blue, &P_ELF, &P_NEi, &P_Nis, &p_cal, &P_Marc, &P_ABAQ, &p_front, &P_spooles};
}

// Compares bytes, which works for UTF-8 as long as head consists of whole characters.
bool begins(const std::string& utf8, const char* head) { return utf8.rfind(head, 0) == 0; }
bool begins_ci(const std::string& utf8, const char* lower_head) {
  return platform::ascii_lower(utf8.substr(0, std::char_traits<char>::length(lower_head))) == lower_head;
}

// The item k (0-based) whose text the control shows, or -1.
int shown_item(const Widget& combo, int count) {
  // Goes by the text and not by ItemIndex, and looks at the first count items only, so entries
  // further down the list get no number from it.
  const int n = std::min<int>(count, static_cast<int>(combo.Items.size()));
  for (int k = 0; k < n; ++k)
    if (combo.Text == combo.Items[static_cast<std::size_t>(k)]) return k;
  return -1;
}

// An index outside the list leaves the control as it was.
void show_item(Widget& combo, int k) {
  if (k < 0 || k >= static_cast<int>(combo.Items.size())) return;
  combo.ItemIndex = k;
  combo.Text = combo.Items[static_cast<std::size_t>(k)];
}

// The text is shown even when the list lacks it; ItemIndex is then -1. Of equal items the last one
// is taken.
void show_text(Widget& combo, const std::string& utf8) {
  combo.Text = utf8;
  combo.ItemIndex = -1;
  for (std::size_t k = 0; k < combo.Items.size(); ++k)
    if (combo.Items[k] == utf8) combo.ItemIndex = static_cast<int>(k);
}

// Rounds the stored entry to a whole number, so that it can be compared exactly and used as an
// index.
long choice(std::size_t entry) { return std::lround(run_solver_choice[entry]); }

bool is_other(const std::string& utf8) { return begins(utf8, "そ") || begins_ci(utf8, "ot"); }
bool is_batch(const std::string& utf8) { return begins(utf8, "バッ") || begins_ci(utf8, "batc"); }

// The work drive's root ("c:\").
std::string root() { return path_drive.substr(0, 3); }

std::string settings_batch_notice() {
  return path_work.substr(0, 2) +
         J("\\VEVUDUVID\\RODARUVUR　内の　バッチ編集ファイル　により、バッチ計算指定を行います。");
}

void set_cp932(Widget& w, const std::string& cp932) { w.Text = platform::cp932_to_utf8(cp932); }

// The executable field of NEi Nastran, NISA and ABAQUS for the stored choices.
void fill_locations() {
  // Row n - 1 belongs to choice n. The first column picks the program folder: choice 6 is {"64",
  // "\NEiNastran Engine V100"} and goes below path_program_files, while rows with "x86" go below
  // path_program_files_x86.
  static const char* const kNei[10][2] = {
      {"x86", "\\NEiNastran Engine V84"}, {"x86", "\\NEiNastran Engine V9"}, {"x86", "\\NEiNastran Engine V91"},
      {"x86", "\\NEiNastran Engine V92"}, {"x86", "\\NEiNastran Engine V100"}, {"64", "\\NEiNastran Engine V100"},
      {"x86", "\\NEi Nastran Engine V101"}, {"64", "\\NEi Nastran Engine V101"},
      {"x86", "\\NEi Nastran Engine V102"}, {"64", "\\NEi Nastran Engine V102"}};
  const long nei = choice(1);
  // The range test keeps the index inside the table; a number that is neither 1 to 10 nor 90
  // leaves the field alone.
  if (nei >= 1 && nei <= 10) {
    const auto& row = kNei[nei - 1];
    set_cp932(e_NEi, (row[0][0] == 'x' ? path_program_files_x86 : path_program_files) + row[1]);
  } else if (nei == 90) {
    set_cp932(e_NEi, run_solver_other_path[1]);
  }
  static const char* const kNisa[5] = {"NISA2-V12", "NISA2-V14", "NISA2-V15", "NISA2", "NISA2"};
  const long nisa = choice(2);
  if (nisa >= 1 && nisa <= 5) set_cp932(E_Nis, kNisa[nisa - 1]);
  // For NISA and ABAQUS, 20 means the batch choice, whose field shows a notice instead of a path,
  // and 90 means the typed path.
  if (nisa == 20) set_cp932(E_Nis, settings_batch_notice());
  if (nisa == 90) set_cp932(E_Nis, run_solver_other_path[2]);
  static const char* const kAbaqus[4] = {"SIMULIA\\Abaqus\\6.8-2SE\\exec\\abq682se", "SIMULIA\\Abaqus\\6.8-4SE\\exec\\abq684se",
                                         "SIMULIA\\Abaqus\\6.8-2\\exec\\abq682", "SIMULIA\\Abaqus\\6.8-4\\exec\\abq684"};
  const long abaqus = choice(5);
  if (abaqus >= 1 && abaqus <= 4) set_cp932(E_ABAQ, root() + kAbaqus[abaqus - 1]);
  if (abaqus == 20) set_cp932(E_ABAQ, settings_batch_notice());
  if (abaqus == 90) set_cp932(E_ABAQ, run_solver_other_path[5]);
}

// Typed paths of the "other" choices are kept by the Set and Close buttons.
void keep_typed_paths() {
  // Has to run before solve_set, which refills the field from this array for choice 90 and would
  // otherwise replace a newly typed path by the older one.
  if (is_other(c_NEi.Text)) run_solver_other_path[1] = platform::utf8_to_cp932(e_NEi.Text);
  if (C_NIS.Text == "その他") run_solver_other_path[2] = platform::utf8_to_cp932(E_Nis.Text);
  if (is_other(C_ABAQ.Text)) run_solver_other_path[5] = platform::utf8_to_cp932(E_ABAQ.Text);
}

void show_setting_pressed(Widget& button) {
  a_panel.Color = rgb(200, 200, 255);
  button.BevelOuter = platform::Bevel::Lowered;
  button.Font.Color = platform::clWhite;
  // Messages are handled before the pause so that the pressed look is painted, and again after it
  // for what arrived meanwhile.
  platform::ProcessMessages();
  platform::clock().sleep_ms(100);
  platform::ProcessMessages();
}

void show_manual_end() { shudou.Visible = begins(bch_wait.Text, "*"); }

// The colour schemes of the panel: a_panel, a_panelM, SWork_panel, P_NEi, sol_close_panel.
constexpr std::array<std::array<TColor, 5>, 5> kSchemes = {{
    {rgb(65, 20, 0), rgb(255, 225, 125), rgb(120, 0, 100), rgb(245, 200, 210), rgb(235, 205, 255)},
    {rgb(0, 40, 0), rgb(235, 255, 185), rgb(0, 80, 0), rgb(235, 255, 220), rgb(205, 255, 225)},
    {rgb(0, 10, 75), rgb(155, 235, 255), rgb(25, 0, 80), rgb(205, 230, 255), rgb(185, 225, 255)},
    {rgb(50, 0, 50), rgb(255, 235, 205), rgb(50, 0, 50), rgb(255, 165, 205), rgb(255, 255, 210)},
    {rgb(0, 0, 50), rgb(255, 215, 255), rgb(0, 50, 0), rgb(225, 195, 255), rgb(225, 225, 255)},
}};

}  // namespace

// Gives nullptr when no button is checked; callers have to allow for that.
platform::RadioButton* selected_family() {
  for (platform::RadioButton* r : family_radios())
    if (r->Checked) return r;
  return nullptr;
}

// Unchecks all the other families itself. It does not touch colours, captions or extensions, so
// callers follow it with solve_color_set or solve_set. Under the lock the new family also becomes
// the one that a stray click falls back to.
void select_family(platform::RadioButton& radio) {
  for (platform::RadioButton* r : family_radios()) r->Checked = r == &radio;
  if (g_locked) g_locked_family = &radio;
}

void select_family_of_run(double code) {
  // Sign and fraction do not count: -40 and 40.2 both become 40 and select CalculiX. An unlisted
  // code keeps the current family, and only the colours are refreshed.
  const long b = std::lround(std::fabs(code));
  platform::RadioButton* family = nullptr;
  if (b >= 1 && b <= 3) family = &Rsol_Nis;
  if (b == 11 || b == 12) family = &rsol_nei;
  if (b == 20) family = &Rsol_Marc;
  if (b == 25) family = &rsol_elf;
  if (b == 30) family = &Rsol_ABAQ;
  if (b == 40) family = &rsol_cal;
  if (b == 55 || b == 56) family = &Rsol_Front;
  if (family) select_family(*family);
  solve_color_set();
}

void select_openfoam_family() {
  select_family(Rsol_Blue);
  solve_color_set();
}

void solve_set() {
  // The fields are locked first, and only the one whose control shows "other" is opened again
  // below.
  e_NEi.ReadOnly = E_Nis.ReadOnly = E_ABAQ.ReadOnly = true;
  // The item number is stored first, counted from 1, so the third item gives 3; the batch and
  // "other" tests come after it and override it with 20 or 90. A text that fits none of them keeps
  // the old number.
  if (const int k = shown_item(c_NEi, 10); k >= 0) run_solver_choice[1] = k + 1;
  if (is_other(c_NEi.Text)) {
    run_solver_choice[1] = 90;
    e_NEi.ReadOnly = false;
  }
  if (const int k = shown_item(C_NIS, 5); k >= 0) run_solver_choice[2] = k + 1;
  if (is_batch(C_NIS.Text)) run_solver_choice[2] = 20;
  if (C_NIS.Text == "その他") {
    run_solver_choice[2] = 90;
    E_Nis.ReadOnly = false;
  }
  if (const int k = shown_item(C_ABAQ, 4); k >= 0) run_solver_choice[5] = k + 1;
  if (is_batch(C_ABAQ.Text)) run_solver_choice[5] = 20;
  if (is_other(C_ABAQ.Text)) {
    run_solver_choice[5] = 90;
    E_ABAQ.ReadOnly = false;
  }
  if (const int k = shown_item(C_Spooles, 4); k >= 0) run_solver_choice[3] = k + 1;
  if (const int k = shown_item(c_cal, 2); k >= 0) run_solver_choice[6] = k + 1;
  // Uses the index directly, so no selection (-1) is stored as 0, which solve_set_b shows as the
  // first item.
  run_solver_choice[7] = C_Front.ItemIndex + 1;
  // Needs the numbers stored above, and the colouring comes last.
  fill_locations();
  solve_color_set();
}

// The reverse of solve_set: shows the stored numbers in the controls. It changes neither the
// numbers nor the path fields, and a number without a case leaves its control as it is.
void solve_set_b() {
  const long nei = choice(1);
  if (nei >= 1 && nei <= 10) show_item(c_NEi, static_cast<int>(nei - 1));
  if (nei == 90) show_text(c_NEi, "Other");
  const long nisa = choice(2);
  if (nisa >= 1 && nisa <= 6) show_item(C_NIS, static_cast<int>(nisa - 1));
  if (nisa == 20) show_text(C_NIS, platform::cp932_to_utf8(settings_batch_notice()));
  if (nisa == 90) show_text(C_NIS, "");
  const long abaqus = choice(5);
  if (abaqus >= 1 && abaqus <= 4) show_item(C_ABAQ, static_cast<int>(abaqus - 1));
  if (abaqus == 20) show_text(C_ABAQ, platform::cp932_to_utf8(settings_batch_notice()));
  if (abaqus == 90) show_text(C_ABAQ, ui_english ? "Other" : "その他");
  const long calculix = choice(6);
  if (calculix == 1 || calculix == 2) show_item(c_cal, static_cast<int>(calculix - 1));
  const long second = choice(3);
  if (second >= 1 && second <= 4) show_item(C_Spooles, static_cast<int>(second - 1));
  // Brings any stored number into the items 0 to 2: 0 and 1 give the first item, 2 the second, 3
  // and above the third.
  long front = choice(7) - 1;
  if (front < 0) front = 0;
  if (front > 1) front = 2;
  show_item(C_Front, static_cast<int>(front));
}

void solve_color_set() {
  const TColor base = rgb(245, 235, 235), highlight = rgb(255, 180, 255);
  // All fields go back to the base colour first, so the highlight of the previous family does not
  // remain.
  for (Widget* w : std::initializer_list<Widget*>{&e_NEi, &E_Nis, &E_Spooles, &E_Marc, &E_Front, &E_ABAQ, &E_CAL, &E_ELF, &T_Other})
    w->Color = base;
  std::string face = "Nisa";
  platform::RadioButton* chosen = selected_family();
  for (const Family& f : families()) {
    // Without a selected family no row matches: the extensions and captions stay, and the face
    // label falls back to "Nisa".
    if (f.radio != chosen) continue;
    // These two are program state and not mere display: selecting CalculiX makes them ".inp" and
    // ".frd". OpenFOAM and "other" have nullptr here and keep the values of the family chosen
    // before.
    if (f.deck_ext) run_deck_ext = f.deck_ext;
    if (f.result_ext) run_result_ext = f.result_ext;
    face = f.face_word;
    if (f.radio == &rsol_nei) e_NEi.Color = highlight;
    if (f.radio == &Rsol_Nis) E_Nis.Color = highlight;
    if (f.radio == &Rsol_Marc) E_Marc.Color = highlight;
    if (f.radio == &Rsol_Front) E_Front.Color = highlight;
    if (f.radio == &Rsol_ABAQ) E_ABAQ.Color = highlight;
    // CalculiX has two program fields, and both are highlighted.
    if (f.radio == &rsol_cal) E_CAL.Color = E_Spooles.Color = highlight;
    if (f.radio == &rsol_elf) E_ELF.Color = highlight;
    if (f.radio == &Rsol_other) T_Other.Color = highlight;
    const bool other = f.radio == &Rsol_other;
    if (ui_english) {
      if (f.read_en) Dread.Caption = f.read_en;
      if (f.solver_word) TForm13::Label5.Caption = std::string("Solver=") + (other ? "Other" : f.solver_word);
    } else {
      if (f.read_ja) Dread.Caption = f.read_ja;
      if (f.solver_word) TForm13::Label5.Caption = std::string("ソルバー=") + (other ? "その他" : f.solver_word);
      if (f.radio == &rsol_nei) Dread_2.Caption = "&FrontISTR CalculiX 結果読込";
      if (f.radio == &Rsol_Front || f.radio == &rsol_cal) Dread_2.Caption = "&NEi Nastran 結果読込";
    }
  }
  face_label.Text = face + (ui_english ? " face No." : " 面番号");
  const std::pair<Widget*, Widget*> follow[] = {
      {&c_NEi, &e_NEi},   {&T_Nei, &e_NEi},        {&C_NIS, &E_Nis},   {&T_Nis, &E_Nis},   {&C_Spooles, &E_Spooles},
      {&T_Spooles, &E_Spooles}, {&C_Marc, &E_Marc}, {&T_Marc, &E_Marc}, {&C_Front, &E_Front}, {&T_Front, &E_Front},
      {&C_ABAQ, &E_ABAQ}, {&t_ABAQ, &E_ABAQ},      {&c_cal, &E_CAL},   {&t_Cal, &E_CAL},   {&c_elf, &E_ELF},
      {&T_elf, &E_ELF}};
  // Copies the final field colours to the choices and labels beside them, so it must come after
  // the highlighting above.
  for (const auto& [w, field] : follow) w->Color = field->Color;
  d_cal.Color = rsol_cal.Checked ? rgb(200, 255, 255) : E_CAL.Color;
  bch_wait.Color = d_cal.Color;
}

// The lock is a flag and not a count: one auto_mode(false) ends it, however often it was switched
// on. Switching on also raises all check buttons and, through solve_panel_set, moves on to the
// next colour scheme.
void auto_mode(bool on) {
  g_locked = on;
  g_locked_family = on ? selected_family() : nullptr;
  if (on) {
    for (Widget* b : check_buttons()) {
      b->BevelOuter = platform::Bevel::Raised;
      b->BevelWidth = 1;
    }
    TForm4::solve_panel_set();
  }
  // Marks the button that a check left pressed with a wider bevel; right after switching on none
  // is lowered, so the loop then changes nothing.
  for (Widget* b : check_buttons())
    if (b->BevelOuter == platform::Bevel::Lowered) b->BevelWidth = 2;
}

void s_setClick() {
  if (Set_Whole_Style.Visible) {
    Set_Whole_Style.Hide();
    TForm4::WaitTime(1);
  }
  a_panel.Show();
  // Hides the button when it would lie under the panel or less than 10 below it: with the panel at
  // Top 100 and Height 300, a button at 405 is hidden and one at 410 stays.
  if (BitBtn_KHYOUJI_1.Top < a_panel.Top + a_panel.Height + 10) BitBtn_KHYOUJI_1.Hide();
  auto_mode(true);
  TForm4::solve_panel_set();
  Set_Whole_Style.Left = Macro_Panel.Left + a_panel.Width + 6;
  auto_mode(false);
  VTK_PANEL.Hide();
}

void y_solveClick() {
  if (Set_Whole_Style.Visible) {
    Set_Whole_Style.Hide();
    TForm4::WaitTime(-0.6);
  }
  TForm4::solve_panel_set();
  a_panel.Show();
  Set_Whole_Style.Left = 120;
}

void sol_Set_panelClick() {
  // First, because solve_set below rewrites the path fields from the stored texts.
  keep_typed_paths();
  show_setting_pressed(sol_Set_panel);
  solve_set();
  Wsetfile_F2();
  show_manual_end();
  platform::clock().sleep_ms(600);
  sol_Set_panel.BevelOuter = platform::Bevel::Raised;
  sol_Set_panel.Color = sol_close_panel.Color;
  sol_Set_panel.Font.Color = platform::clBlack;
  TForm4::solve_panel_set();
}

void sol_close_panelClick() {
  sol_close_panel.Color = sol_Set_panel.Color;
  show_setting_pressed(sol_close_panel);
  // Closing keeps the typed paths but does not call solve_set, so the choice numbers stay as they
  // were last stored.
  keep_typed_paths();
  show_manual_end();
  BitBtn_KHYOUJI_1.Show();
  Set_Whole_Style.Left = Macro_Panel.Left + a_panel.Width + 6;
  // Makes the right edge of T_Other line up with that of E_Nis.
  T_Other.Width = E_Nis.Left + E_Nis.Width - T_Other.Left;
  platform::clock().sleep_ms(600);
  a_panel.Hide();
}

// Stores the grab point negated; a sum of zero means that no drag is on. A press at (12, 5) gives
// -12 and -5, and further presses are ignored until the button is released. A press at exactly (0,
// 0) starts no drag.
void a_panelMMouseDown(int x, int y) {
  if (ui_panel_drag_x + ui_panel_drag_y != 0) return;
  ui_panel_drag_x = -x;
  ui_panel_drag_y = -y;
}

void a_panelMMouseMove(int x, int y) {
  if (ui_panel_drag_x + ui_panel_drag_y >= 0) return;
  // The pointer position counts from the dragged bar itself, so its distance from the grab point
  // is the shift: grabbed at 12 and now at 20, a panel at Left 200 moves to 208.
  int left = a_panel.Left + x + ui_panel_drag_x;
  left = std::min(left, BitBtn_migi.Left + BitBtn_migi.Width - a_panel.Width);
  // The lower limit is applied last and so wins when the panel does not fit between the two; the
  // limit of 26 for the top works the same way.
  left = std::max(left, Macro_Panel.Left);
  int top = a_panel.Top + y + ui_panel_drag_y;
  top = std::min(top, Macro_Panel.Top - a_panel.Height - 6);
  if (Batch_Panel.Visible) top = std::min(top, Batch_Panel.Top - a_panel.Height - 6);
  top = std::max(top, 26);
  a_panel.Left = left;
  a_panel.Top = top;
}

void a_panelMMouseUp() {
  // Clearing both offsets ends the drag; the next line also changes the colour scheme.
  ui_panel_drag_x = ui_panel_drag_y = 0;
  TForm4::solve_panel_set();
}

void Combo_staticClick() {
  // The distance from the nearest whole number, at most 0.5, selects the item: 11.2 gives 0.2 and
  // item 2. The click therefore shows the item that belongs to res_kind and does not set it.
  const double f = std::fabs(res_kind - std::nearbyint(res_kind));
  for (int k = 0; k <= 4; ++k) {
    // Tenths have no exact binary form, hence the tolerance. A distance of 0.5 matches no item and
    // leaves the control unchanged.
    if (std::fabs(f - 0.1 * k) <= 0.001) {
      show_item(Combo_static, k);
      return;
    }
  }
}

void wire_solver_settings() {
  for (platform::RadioButton* r : family_radios()) {
    r->OnClick = [r](Widget&) {
      // While a check runs the radios select nothing: the check's own family stays chosen.
      if (g_locked) {
        // The toolkit has already checked the clicked button by now, so the locked family has to
        // be selected again, not merely left alone.
        if (g_locked_family) select_family(*g_locked_family);
        return;
      }
      select_family(*r);
      solve_color_set();
    };
  }
  const auto choose_then_set = [](platform::RadioButton& radio) {
    // The radio button is held by reference and must outlive the handler. Selecting before
    // solve_set matters because the colours and extensions set at its end follow the selected
    // family.
    return [&radio](Widget&) {
      select_family(radio);
      solve_set();
    };
  };
  c_NEi.OnClick = choose_then_set(rsol_nei);
  C_NIS.OnClick = choose_then_set(Rsol_Nis);
  C_ABAQ.OnClick = choose_then_set(Rsol_ABAQ);
  s_set.OnClick = [](Widget&) { s_setClick(); };
  y_solve.OnClick = [](Widget&) { y_solveClick(); };
  sol_Set_panel.OnClick = [](Widget&) { sol_Set_panelClick(); };
  sol_close_panel.OnClick = [](Widget&) { sol_close_panelClick(); };
  a_panelM.OnMouseDown = [](Widget&, platform::MouseButton, platform::ShiftState, int x, int y) { a_panelMMouseDown(x, y); };
  a_panelM.OnMouseMove = [](Widget&, platform::ShiftState, int x, int y) { a_panelMMouseMove(x, y); };
  a_panelM.OnMouseUp = [](Widget&, platform::MouseButton, platform::ShiftState, int, int) { a_panelMMouseUp(); };
  Combo_static.OnClick = [](Widget&) { Combo_staticClick(); };
  E_ELF.OnClick = [](Widget&) { solve_color_set(); };
  // Also wires the choices missing above, c_cal, C_Spooles, c_elf and C_Blue, whose clicks can
  // start an automatic set-up.
  wire_solver_checks();
}

}  // namespace rv::TForm1

namespace rv::TForm4 {

void solve_panel_set() {
  TForm1::SWork_panel.Show();
  TForm1::a_panel3.Show();
  // The enabled state of these two buttons serves as a "not placed yet" mark. While either is
  // disabled the panel is put above the batch panel, but not higher than just below i_Panel; both
  // are enabled afterwards, so later calls leave a dragged panel where it is.
  if (!TForm1::P_NEi.Enabled || !TForm1::P_Nis.Enabled) {
    TForm1::sol_close_panel.Top = TForm1::sol_Set_panel.Top = TForm1::a_panel3.Top;
    TForm1::a_panel.Left = TForm1::Batch_Panel.Left;
    TForm1::a_panel.Top = std::max(TForm1::Batch_Panel.Top - TForm1::a_panel.Height - 4,
                                   TForm1::i_Panel.Top + TForm1::i_Panel.Height + 3);
  }
  TForm1::P_NEi.Enabled = TForm1::P_Nis.Enabled = true;
  // The button's width doubles as the scheme counter: it grows by one per call, and 75 goes back
  // to 71, so the last digit runs from 1 to 5.
  TForm1::sol_close_panel.Width = TForm1::sol_close_panel.Width + 1 == 76 ? 71 : TForm1::sol_close_panel.Width + 1;
  int scheme = TForm1::sol_close_panel.Width % 10;
  // A width with another last digit falls back to scheme 5, which keeps the index inside kSchemes.
  if (scheme < 1 || scheme > 5) scheme = 5;
  const auto& c = TForm1::kSchemes[static_cast<std::size_t>(scheme - 1)];
  TForm1::a_panel.Color = c[0];
  TForm1::a_panelM.Color = c[1];
  TForm1::SWork_panel.Color = c[2];
  TForm1::P_NEi.Color = c[3];
  TForm1::sol_close_panel.Color = c[4];
  TForm1::sol_Set_panel.Color = TForm1::sol_close_panel.Color;
  // Takes back the pressed look that show_setting_pressed gives these two buttons.
  for (platform::Widget* w : {&TForm1::sol_Set_panel, &TForm1::sol_close_panel}) {
    w->BevelOuter = platform::Bevel::Raised;
    w->Font.Color = platform::clBlack;
  }
  for (platform::Widget* b : {&TForm1::P_blue, &TForm1::P_ELF, &TForm1::P_Nis, &TForm1::P_spooles, &TForm1::P_Marc,
                              &TForm1::P_ABAQ, &TForm1::p_cal, &TForm1::p_front})
    b->Color = TForm1::P_NEi.Color;
}

}  // namespace rv::TForm4
