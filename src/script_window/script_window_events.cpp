// The script window's event wiring: every control to its handler.
#include "interpreter/interpreter_services.h"
#include "interpreter/run_state.h"
#include "platform/widgets.h"
#include "script_window/editor_panel.h"
#include "script_window/english_rewrite.h"
#include "script_window/line_numbers.h"
#include "script_window/search_replace.h"
#include "script_window/command_fields.h"
#include "script_window/command_picker.h"
#include "script_window/pick_panel.h"
#include "script_window/run_navigation.h"
#include "script_window/script_files.h"
#include "script_window/script_slots.h"
#include "script_window/script_window.h"
#include "script_window/script_window_frame.h"
#include "script_window/script_window_services.h"
#include "script_window/script_window_style.h"
#include "script_window/guide_panel.h"
#include "shell/control_lock.h"
#include "shell/stop_button.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::TForm2 {

namespace {

using platform::Widget;

// Length in bytes that the path of slot 6 must exceed, so 10 or more, before macro6Click switches
// the run mode.
constexpr std::size_t kSlot6LongPath = 9;

// Either sign is enough: the stop button or the progress bar being visible. The open_btn handler
// asks at the moment of the click and drops the click while this holds.
bool main_window_busy() { return TForm1::b_teisi_2.Visible || TForm1::ProgressBar1.Visible; }

// Adapts a plain function to an event that passes the widget. The function pointer is captured by
// value, so the stored lambda stays valid after this call returns; assigning replaces whatever
// handler OnClick held before.
void on_click(Widget& w, void (*handler)()) {
  w.OnClick = [handler](Widget&) { handler(); };
}

// "登録ファイルを１つ削除": the current slot goes, and the one-file mode is set.
void m_sakuClick() {
  // The question comes before any change, so a refusal leaves both the slot and the run mode as
  // they were.
  if (!may_replace_editor()) return;
  Sakujyo_macro(scr_slot);
  Renzoku_c(1);
}

// "登録ファイルを全て削除".
void m_sakuaClick() {
  if (!may_replace_editor()) return;
  // One question covers all six slots, which are numbered from 1.
  for (int k = 1; k <= 6; ++k) Sakujyo_macro(k);
}

// The length test reads the path after touroku_macro(6) has returned: a path of 9 bytes leaves the
// run mode alone, one of 10 bytes selects mode 6.
void macro6Click() {
  touroku_macro(6);
  if (scr_slot_path[6].size() > kSlot6LongPath) Renzoku_c(6);
}

// Both emergency buttons: a stop, whatever the size of the model, and the main window's
// controls back.
void kinkyuu_panel_4Click() {
  teisiClick();
  // Hiding this button also clears one of the two signs that main_window_busy looks at; the other,
  // ProgressBar1, is not touched here.
  TForm1::b_teisi_2.Hide();
  TForm1::pal_visi(1);
  TForm1::Button_Draw();
}

// Search and replace, the Edit menu and the line box.
void wire_search_controls() {
  on_click(ken_b2, ken_b2Click);
  on_click(ken_b1, ken_b1Click);
  // One lambda serves both events, so clicking the box and changing its text lead to the same
  // update.
  Edit_Tikan.OnChange = Edit_Tikan.OnClick = [](Widget&) { tikan_visible(); };
  kensaku_combo_2.OnChange = [](Widget&) {};  // a typed word waits for a search button
  on_click(Replace_b, Replace_bClick);
  on_click(Copy1, Copy1Click);
  on_click(paste1, paste1Click);
  on_click(sel_all, sel_allClick);
  on_click(a_indent, a_indentClick);
  on_click(Edit_Num, Edit_NumClick);
  platform::Edit* row[] = {&ec1, &ec2, &ec3, &ec4, &ec5, &ec6, &ec7, &ec8, &ec9, &ec10, &ec11, &ec12};
  // Capturing k by value gives each box its own number, from 1 for ec1 to 12 for ec12. A reference
  // would dangle, because the handlers run long after the loop variable is gone.
  for (int k = 0; k < 12; ++k) row[k]->OnClick = [k](Widget&) { e_check_c(k + 1); };
}

// The command box, the input fields, the write and clear buttons, the editor's double click.
void wire_input_row() {
  script_combo.OnChange = [](Widget&) { script_comboChange(); };
  on_click(script_combo, script_comboClick);
  on_click(Button1, Button1Click);
  on_click(cbutton, cbuttonClick);
  memo_macro.OnDblClick = [](Widget&) { memo_macroDblClick(); };
  platform::Edit* fields[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6,
                              &Edit7, &Edit8, &Edit9, &Edit10, &Edit11, &Edit12};
  // The array order fixes the number EditClick receives, so Edit1 must stay first and Edit12 last.
  for (int k = 0; k < 12; ++k) fields[k]->OnClick = [k](Widget&) { EditClick(k + 1); };
  Edit1.OnDblClick = [](Widget&) { Edit1DblClick(); };
}

// The window surface (splitters), the style menu and panel, the font-size menu, the pick panel.
void wire_frame_controls() {
  // Button and shift state are dropped, so a drag starts with any mouse button. Press and move
  // pass the position on; release passes nothing, so FormMouseUp has to rely on what the other two
  // recorded.
  Form.OnMouseDown = [](Widget&, platform::MouseButton, platform::ShiftState, int x, int y) { FormMouseDown(x, y); };
  Form.OnMouseMove = [](Widget&, platform::ShiftState, int x, int y) { FormMouseMove(x, y); };
  Form.OnMouseUp = [](Widget&, platform::MouseButton, platform::ShiftState, int, int) { FormMouseUp(); };
  on_click(style_p, style_pClick);
  Style_Radio.OnClick = [](Widget&) { Style_RadioClick(); };
  on_click(Style_Set_M, Style_Set_MClick);
  on_click(CLOSE_STYLE, CLOSE_STYLEClick);
  platform::MenuItem* sizes[] = {&Fsize_9, &Fsize_10, &Fsize_11, &Fsize_12, &Fsize_13, &Fsize_14};
  // The size comes from the position in the array: Fsize_9 at k = 0 gives 9, Fsize_14 at k = 5
  // gives 14. The items must stay in ascending order without gaps.
  for (int k = 0; k < 6; ++k) sizes[k]->OnClick = [k](Widget&) { Fsize_Click(9 + k); };
  for (platform::ComboBox* box : {&ComboBo_1, &ComboBo_2}) {
    // The index that pick_check returns is ignored here; the call is made for the panel colours,
    // which show whether the two boxes together form a known command.
    box->OnClick = box->OnChange = [](Widget&) { TForm3::pick_check(); };
    box->OnKeyDown = [](Widget&, int&, platform::ShiftState) { TForm3::pick_check(); };
  }
  on_click(Pick_button, Pick_buttonClick);
  on_click(trans_form1, trans_form1Click);
  on_click(translate_eng, translate_engClick);
  on_click(transporttoEnglish1, transporttoEnglish1Click);
  on_click(Pre, PreClick);
  on_click(Post, PostClick);
  on_click(S_shuryou, S_shuryouClick);
  on_click(shuryou, shuryouClick);
  on_click(Versioninfo, VersioninfoClick);
  on_click(ghyouji, ghyoujiClick);
  on_click(hihyouji, hihyoujiClick);
  wire_search_controls();
  wire_input_row();
}

}  // namespace

void wire_script_window() {
  Form.OnCreate = FormCreate;
  Form.OnClose = FormClose;
  Form.OnResize = FormResize;
  // OnChange holds one handler, so both reactions to an edit share it, the guide first. Assigning
  // OnChange again elsewhere would drop both.
  memo_macro.OnChange = [](Widget&) {
    guide_on_change();
    memo_macroChange();
  };
  memo_macro.OnMouseDown = [](Widget&, platform::MouseButton, platform::ShiftState, int, int) { memo_macroMouseDown(); };
  open_btn.OnClick = [](Widget&) {
    if (!main_window_busy()) touroku_macro(1);
  };
  on_click(SaveBtn, Macro_Save_Keikoku);
  on_click(Save2, Save2Click);
  on_click(Save1, Save1Click);
  macro1.OnClick = [](Widget&) { touroku_macro(1); };
  macro2.OnClick = [](Widget&) { touroku_macro(2); };
  macro3.OnClick = [](Widget&) { touroku_macro(3); };
  macro4.OnClick = [](Widget&) { touroku_macro(4); };
  macro5.OnClick = [](Widget&) { touroku_macro(5); };
  // Slot 6 has its own handler because loading it may also change the run mode; the items for
  // slots 1 to 5 only call touroku_macro.
  on_click(macro6, macro6Click);
  macrok1.OnClick = [](Widget&) { macrokClick(1); };
  macrok2.OnClick = [](Widget&) { macrokClick(2); };
  macrok3.OnClick = [](Widget&) { macrokClick(3); };
  macrok4.OnClick = [](Widget&) { macrokClick(4); };
  macrok5.OnClick = [](Widget&) { macrokClick(5); };
  macrok6.OnClick = [](Widget&) { macrokClick(6); };
  on_click(m_saku, m_sakuClick);
  on_click(m_sakua, m_sakuaClick);
  on_click(Trace_draw, Trace_drawClick);
  on_click(Sakusei_Start, start_run);
  on_click(quit_up, quit_upClick);
  on_click(quit_down, quit_downClick);
  quit_combo.OnChange = [](Widget&) { quit_comboChange(); };
  // The two boxes show one two-digit number, and a double click steps the whole number: up on the
  // tens box, down on the units box.
  quit_1kt.OnDblClick = [](Widget&) { TForm3::quit_up_doun(1); };
  quit_2kt.OnDblClick = [](Widget&) { TForm3::quit_up_doun(-1); };
  // Each run mode has a menu item and a panel button. Their types differ, so both are cast to
  // Widget* to share one list and one handler.
  for (Widget* w : {static_cast<Widget*>(&tandoku), static_cast<Widget*>(&tan_rp)})
    w->OnClick = [](Widget&) { Renzoku_c(1); };
  for (Widget* w : {static_cast<Widget*>(&renzoku), static_cast<Widget*>(&ren_RP)})
    w->OnClick = [](Widget&) { Renzoku_c(3); };
  for (Widget* w : {static_cast<Widget*>(&tandoku_post), static_cast<Widget*>(&tan_r6)})
    w->OnClick = [](Widget&) { Renzoku_c(6); };
  on_click(List_file, List_fileClick);
  on_click(List_Shori_File, List_Shori_FileClick);
  on_click(ListBox_Process, ListBox_ProcessClick);
  on_click(style_t, style_tClick);
  on_click(style_y, style_yClick);
  on_click(kinkyuu_panel_4, kinkyuu_panel_4Click);
  on_click(kinkyuu_panel_5, kinkyuu_panel_4Click);
  wire_frame_controls();
  wire_guide_panel();
}

}  // namespace rv::TForm2
