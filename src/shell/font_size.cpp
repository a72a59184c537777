/*
 * Applies one font size to the whole program. font_size_set_b takes the user's choice, drops a
 * size outside 9 to 14 and hands the rest to font_size_set, which copies the editor's font to the
 * other views, sets the sizes, fixes the pitch and ticks the menu entries. That order matters:
 * copying replaces a whole font, and the later steps then overwrite its size and pitch. The
 * widgets are global objects, so the result lies in them and nothing is returned.
 */
#include "shell/font_size.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "help/help_window.h"
#include "help/help_window_ops.h"
#include "interpreter/run_state.h"
#include "params/param_window.h"
#include "params/param_window_view.h"
#include "script_window/script_window.h"
#include "selection/selection_list_window.h"
#include "shell/ui_flags.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "shell/work_folder.h"
#include "view/view_navigation.h"
#include "view/view_state.h"
#include "view/view_state.h"

namespace rv {

namespace {

using platform::FontSpec;
using platform::Widget;

// The face, colour, style and pitch of `source` with the size `size`.
FontSpec copy_with_size(const FontSpec& source, int size) {
  FontSpec f = source;
  f.Size = size;
  return f;
}

// The editor's font goes to the help page, the canvases of the model view, the main window's
// editor, the listings and the parameter grids.
void copy_editor_font() {
  const FontSpec& editor = TForm2::memo_macro.Font;
  Widget* copies[] = {&THELP::list_top,        &TForm1::Memo_macro_2,    &TForm6::ListBox_NXYZ,
                      &TForm6::ListBox_Elem,   &TForm6::Memo_NList,      &TForm6::Memo_Elist,
                      &TForm17::StringGrid1,   &TForm17::StringGrid2,    &TForm17::StringGrid3,
                      &TForm17::StringGrid4,   &TForm17::StringGrid5,    &TForm17::StringGridk};
  // Each target keeps its own size here; apply_sizes sets the sizes afterwards.
  for (Widget* w : copies) w->Font = copy_with_size(editor, w->Font.Size);
  TForm1::BakBMP.Canvas.Font = copy_with_size(editor, TForm1::BakBMP.Canvas.Font.Size);
  TForm1::WindowBMP.Canvas.Font = copy_with_size(editor, TForm1::WindowBMP.Canvas.Font.Size);
}

// The grids stay at 9 whatever s is. TabControl1 and koumoku follow s only up to 12 and 11, and
// BP_1 takes s - 1 held between 9 and 11: sizes 9 and 10 give 9, 11 gives 10, 12 to 14 give 11.
void apply_sizes(int s) {
  for (platform::StringGrid* g : {&TForm17::StringGrid1, &TForm17::StringGrid2, &TForm17::StringGrid3,
                                  &TForm17::StringGrid4, &TForm17::StringGrid5, &TForm17::StringGridk})
    g->Font.Size = 9;
  TForm1::BakBMP.Canvas.Font.Size = s;
  TForm1::WindowBMP.Canvas.Font.Size = s;
  namespace sw = TForm2;
  Widget* sized[] = {&TForm1::Memo_macro_2,  &TForm1::Edit11,      &TForm1::list_renzoku, &sw::memo_macro,
                     &sw::File_Now,          &sw::Target_e,        &sw::ListBox_Process,  &sw::List_file,
                     &sw::List_Shori_File,   &TForm6::Memo_NList,  &TForm6::Memo_Elist,   &TForm6::ListBox_NXYZ,
                     &TForm6::ListBox_Elem,  &THELP::list_top};
  for (Widget* w : sized) w->Font.Size = s;
  for (platform::ListBox* l : THELP::tab_lists()) l->Font.Size = s;
  THELP::TabControl1.Font.Size = std::min(s, 12);
  TForm17::koumoku.Font.Size = std::min(s, 11);
  THELP::BP_1.Font.Size = std::clamp(s - 1, 9, 11);
  for (platform::Panel* b : THELP::tab_buttons()) b->Font.Size = THELP::BP_1.Font.Size;
  THELP::BP_R.Font.Size = THELP::BP_1.Font.Size;
}

// The editor, the run list and the process lists keep their columns: fixed pitch.
void fixed_pitch() {
  // Has to run after copy_editor_font, which overwrites the whole font of Memo_macro_2, pitch
  // included.
  for (Widget* w : std::initializer_list<Widget*>{&TForm2::memo_macro, &TForm2::ListBox_Process, &TForm2::List_Shori_File,
                                                  &TForm1::list_renzoku, &TForm1::Memo_macro_2})
    w->Font.Fixed = true;
}

void tick_size_entries(int s) {
  namespace sw = TForm2;
  platform::MenuItem* items[] = {&sw::Fsize_9, &sw::Fsize_10, &sw::Fsize_11, &sw::Fsize_12, &sw::Fsize_13, &sw::Fsize_14};
  platform::MenuItem* main_items[] = {&TForm1::fsize_9,  &TForm1::fsize_10, &TForm1::fsize_11,
                                      &TForm1::fsize_12, &TForm1::fsize_13, &TForm1::fsize_14};
  // Both menus are set in one pass: the entries for s get true and the others false, so a size
  // outside 9 to 14 would leave no tick at all.
  for (int k = 9; k <= 14; ++k) items[k - 9]->Checked = main_items[k - 9]->Checked = k == s;
}

}  // namespace

}  // namespace rv

namespace rv::TForm1 {

void font_size_set(int size) {
  // Kept here and put back at the end, so that a flag set while the editor's font changes does not
  // make a mere change of size look like edited text.
  const std::int32_t changed = scr_text_changed;
  // The file-name and maximum/minimum boxes of the view grow with the font.
  const int box_height = static_cast<int>(std::lround(20.0 * std::sqrt(size / 9.0)));
  // The height is 20 at size 9 and grows with the square root of the size: 12 gives 23, 14 gives
  // 25.
  view_fname_box[3] = box_height;
  view_maxmin_box[3] = box_height;
  TForm2::Edit17.Text = std::to_string(size);
  copy_editor_font();
  apply_sizes(size);
  fixed_pitch();
  tick_size_entries(size);
  THELP::BPF_set();
  TForm17::size_set();
  scr_text_changed = changed;
}

void font_size_set_b(int size) {
  if (size < 9 || size > 14) return;
  font_size_set(size);
  kakudai_Idou();
  // Settings that are saved only on request: offer the save once per new size.
  if (ui_user_mode < 0 && size != ui_font_size_applied) {
    Panel51.Top = BitBtn_hida.Top + 100;
    Panel51.Show();
    Panel50.BevelOuter = platform::Bevel::Raised;
  }
  // Updated even when no save was offered, so choosing the same size again brings no offer.
  ui_font_size_applied = size;
}

}  // namespace rv::TForm1
