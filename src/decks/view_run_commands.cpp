// Script commands that steer the view and the run: draw, script version and rapid mode.
#include "decks/view_run_commands.h"

#include "launchers/prepost_strip.h"
#include "launchers/priority_jobs.h"

#include <cstdio>
#include <cstdlib>

#include "decks/command_line_run.h"
#include "interpreter/command_routines.h"
#include "interpreter/command_line.h"
#include "interpreter/expression.h"
#include "shell/start_values.h"
#include "view/node_pictures.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "script_window/script_window.h"
#include "shell/information_window.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "view/main_window.h"
#include "view/view_fitting.h"
#include "view/view_pictures.h"
#include "view/view_state.h"
#include "view/element_colouring.h"
#include "view/view_window.h"

namespace rv {

std::int32_t view_button_swap = 0;
bool view_z_up = false;
std::array<std::string, 7> view_button_caption;

namespace {

// Stands after the three variables because objects in one source file are initialised in the order
// of their definition. reset_view_run_commands restores through this object, so a new state
// variable of these commands has to be listed here as well.
const StartValues kViewRunCommandsStart(view_button_swap, view_z_up, view_button_caption);

using words::begins;
using words::J;
using words::lower;

// The reference leads straight into scr_field, and the index is not checked.
std::string& view_item(int k) { return scr_field[static_cast<std::size_t>(k)]; }
std::string real(double v) { return general_real_text(v); }

// Only the item is lowered, so `word` must be given in lower case.
bool begins_lower(int k, const char* word) { return begins(lower(view_item(k)), word); }

// Step 3 of the draw command: scale, focus and angle forms; true when one matched.
bool draw_settings(int i) {
  // The automatic forms are tested before the plain "scal" form, which would otherwise read "auto"
  // as a number. "size" is accepted only together with "auto".
  if ((begins_lower(1, "scal") || begins_lower(1, "size")) && begins_lower(2, "auto")) {
    const std::int32_t r = TForm2::Buf_to_Int(i, view_item(3));
    // Item 3 selects variant 2 only when it is exactly 2; every other number gives variant 1. The
    // message reads view_scale after the call and so reports the scale then in force.
    TForm4::Auto_Size_m(r == 2 ? 2 : 1);
    TForm2::Write_Message(i, "Scale has set to by Atuo " + real(view_scale), J("拡大率を自動設定しました　拡大率=") + real(view_scale));
    return true;
  }
  if (begins_lower(1, "focu") && begins_lower(2, "auto")) {
    const std::int32_t r = TForm2::Buf_to_Int(i, view_item(3));
    TForm4::Auto_Focus_m(r == 2 ? 2 : 1);
    TForm2::Write_Message(i, "Focus has set to by Atuo " + real(view_scale), J("フォーカスを自動設定しました　拡大率=") + real(view_scale));
    return true;
  }
  if (begins_lower(1, "scal")) {
    view_scale = TForm2::Buf_To_Float(i, view_item(2));
    TForm2::Write_Message(i, "Scale has set to " + real(view_scale), J("拡大率を設定しました　拡大率=") + real(view_scale));
    return true;
  }
  if (begins_lower(1, "ang")) {
    view_rot_x = TForm2::Buf_To_Float(i, view_item(2));
    view_rot_y = TForm2::Buf_To_Float(i, view_item(3));
    view_rot_z = TForm2::Buf_To_Float(i, view_item(4));
    const std::string angles = "(" + real(view_rot_x) + "," + real(view_rot_y) + "," + real(view_rot_z) + ")";
    TForm2::Write_Message(i, "Angle has set to  (rotx,roty,rotz)=" + angles,
                          J("描画向き(角度)を設定しました　(rotx,roty,rotz)=") + angles);
    // A true result ends Set_Byouga, so a settings statement neither draws a selection nor saves a
    // picture there.
    return true;
  }
  return false;
}

// Step 4: the selected nodes or elements drawn; false after the "1 to 4" error.
bool draw_selection(int i) {
  // Items 3 and 4 map to modes 11 and 12. Any other number leaves view_mode as it was, so the
  // tests below then work on the mode already set.
  switch (TForm2::Buf_to_Int(i, view_item(1))) {
    case 1: view_mode = 1; break;
    case 2: view_mode = 2; break;
    case 3: view_mode = 11; break;
    case 4: view_mode = 12; break;
    default: break;
  }
  TForm1::mesh_but.BevelOuter = platform::Bevel::Raised;
  // The shading is reset before the mode is tested, so the reset also stays when the error below
  // is reported.
  view_shade_mode = -1;
  view_shade_filter = -1;
  if (view_mode == 1 || view_mode == 2) {
    // Nodes count from 1. Column 1 takes over column 2 for each node before the nodes are drawn.
    for (std::int32_t s = 1; s <= node_count; ++s) node_flag.at(static_cast<std::size_t>(s), 1) = node_flag.at(static_cast<std::size_t>(s), 2);
    TForm1::Byouga_nmaru();
    return true;
  }
  const std::string word = lower(view_item(2));
  // Item 2 matters only for elements, as the node modes have returned already. An unknown word
  // keeps attribute at -1, which leaves the attribute box alone and draws through Byouga_e.
  int attribute = -1;
  if (begins(word, "rea")) attribute = 0;
  if (begins(word, "mat")) attribute = 1;
  if (begins(word, "typ")) attribute = 2;
  if (attribute >= 0) {
    TForm1::e_zokusei_mat.ItemIndex = attribute;
    TForm1::e_zokusei_mat.Text = TForm1::e_zokusei_mat.Items[static_cast<std::size_t>(attribute)];
  }
  if (view_mode == 11 || view_mode == 12) {
    TForm1::men_make_mac(2);
    // A run keeps the buttons busy; the command colours by the attribute all the same.
    if (attribute >= 0) TForm1::apply_attribute_box();
    else TForm1::Byouga_e(true);
    return true;
  }
  // With macrok6 checked the error is skipped and true is returned, so Set_Byouga still goes on to
  // save_picture.
  if (TForm2::macrok6.Checked) return true;
  TForm2::Write_Message(i, "ERROR Please set from 1 to 4", J("エラー　1～4を指定願います"));
  return false;
}

void save_picture(int i) {
  std::string text = J("画像を表示");
  std::string name = view_item(3);
  // The length test keeps a lone quote character from being taken for a quoted name.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  const std::string path = name.empty() ? std::string() : TForm4::out_chok_jpeg(i, name);
  // Without a name the path is empty and nothing is saved, but the closing message is still
  // written. A path under 5 characters is treated the same way.
  if (!scr_error_stop && path.size() >= 5) {
    // In a command-line run a picture that cannot be saved is an error of the statement.
    std::string error;
    // Outside a command-line run no error text is requested, so a failed save only leaves the
    // saved-picture note out of the message.
    if (TForm1::jpeg_Save_all(path, command_line_run() ? &error : nullptr)) {
      text += "   " + path + J("　にて画像保存しました");
    } else if (!error.empty()) {
      TForm2::Write_Message(i, "ERROR the picture " + path + " could not be saved: " + error,
                            J("エラー　画像 ") + path + J(" を保存できません: ") + error);
      return;
    }
  }
  TForm2::Write_Message(i, text);
}

// Z-up flag and version text of item 1 ("z-1.30" or "1.30-z").
std::string version_text(bool& z_up) {
  std::string v = view_item(1);
  // The suffix form goes first: "1.30-z" has its dash next to last and becomes "1.30". The prefix
  // form "z-1.30" has it in second place. A letter other than z is cut off too, but does not set
  // z_up.
  if (v.size() > 2 && v[v.size() - 2] == '-') {
    z_up = z_up || lower(v.substr(v.size() - 1)) == "z";
    v.erase(v.size() - 2);
  }
  if (v.size() > 2 && v[1] == '-') {
    z_up = z_up || lower(v.substr(0, 1)) == "z";
    v.erase(0, 2);
  }
  return v;
}

// Step 5 of the version command: captions of the view buttons from quoted items 3 to 9.
bool button_captions(int i) {
  int first = 0, last = 0;
  for (int k = 3; k <= 9; ++k) {
    const std::string& t = view_item(k);
    if (t.size() >= 3 && t.front() == '"' && t.back() == '"') {
      if (first == 0) first = k;
      last = k;
    }
  }
  if (first == 0) return false;
  // Captions go by position from the first quoted item: with items 4 and 6 quoted and 5 empty,
  // buttons 1 to 3 are set and button 2 gets an empty caption. If all seven items are quoted, the
  // seventh is left out.
  for (int k = first, b = 1; k <= last && b <= 6; ++k, ++b)
    view_button_caption[static_cast<std::size_t>(b)] = view_item(k).size() >= 2 ? view_item(k).substr(1, view_item(k).size() - 2) : std::string();
  // The swap code is the item right after the last caption, so captions in items 3 to 8 put it in
  // item 9.
  view_button_swap = last < 20 ? TForm2::Buf_to_Int(i, view_item(last + 1)) : 0;
  return true;
}

}  // namespace

// Splits the number over two edit boxes and reads it back from them: 47 becomes "4" and "7", then
// 7 + 10 * 4. A box that fails Intcheck_0_9 counts as 0. When macro_h is checked, the number
// changes only if the start caption is "*".
void TForm2::Set_quit(int n) {
  const bool launched = platform::utf8_to_cp932(Sakusei_Start.Caption) == "*";
  if (!launched && TForm1::macro_h.Checked) return;
  quit_1kt.Text = std::to_string((n - n % 10) / 10);
  quit_2kt.Text = std::to_string(n % 10);
  const int tens = TForm1::Intcheck_0_9(quit_1kt.Text) ? std::atoi(quit_1kt.Text.c_str()) : 0;
  const int units = TForm1::Intcheck_0_9(quit_2kt.Text) ? std::atoi(quit_2kt.Text.c_str()) : 0;
  scr_quit_count[1] = units + 10 * tens;
}

// Settings come first and end the command when they match. The item check applies only while the
// form is visible, and a picture is saved only after draw_selection succeeds.
void TForm2::Set_Byouga(int i) {
  if (draw_settings(i)) return;
  if (TForm2::Form.Visible && !item_check(i)) return;
  if (!draw_selection(i)) return;
  save_picture(i);
  // A priority job keeps the picture of each drawing in its working folder.
  if (TForm1::yusen_panel.Visible && launchers::current_job())
    TForm1::jpeg_Save_all(launchers::current_job()->working + "Gazou\\gazou_0.jpeg", nullptr);
}

void TForm2::Set_version(int i) {
  bool z_up = false;
  const std::string v = version_text(z_up);
  std::string message;
  // A version that is no number leaves scr_version unchanged, yet the orientation, quit number and
  // captions below are still handled.
  if (TForm2::Floatcheck(v)) {
    scr_version = std::strtod(v.c_str(), nullptr);
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.4f", scr_version);
    TForm13::edit_ver.Text = fixed;
    message = ui_english ? "Script Version  " + std::string(fixed) : J("入力スクリプト　バージョン　") + fixed;
  } else {
    message = ui_english ? std::string("ERROR ERROR.   Verion Number is not proper.") : J("エラー　バージョン数値の指定が誤りです");
  }
  // Items 2 and 3 may each hold "z" or a quit number; "quit-25" passes 25 to Set_quit.
  for (int k = 2; k <= 3; ++k) {
    if (lower(view_item(k)) == "z") z_up = true;
    if (begins_lower(k, "quit-") &&
        (platform::utf8_to_cp932(Sakusei_Start.Caption) == "*" || !TForm1::macro_h.Checked))
      Set_quit(Buf_to_Int(i, view_item(k).substr(5)));
  }
  // The flag is only ever raised here, so a later version statement without z does not clear it.
  if (z_up) view_z_up = true;
  // With button captions the English note is added to the message; the Japanese one replaces it.
  if (button_captions(i)) {
    if (ui_english) message += " Setting of Form Button has finished";
    else message = J(" ボタン設定を完了しました");
  }
  // Runs after the orientation flag, captions and swap code are stored, so that it can work with
  // the new values.
  TForm7::apply_version_captions();
  Write_Message(i, message);
}

void TForm2::Define_Kousoku(int i) {
  // Only 1 starts rapid mode; every other number ends it.
  scr_rapid_mode = Buf_to_Int(i, view_item(1)) == 1 ? 1 : 0;
  if (scr_rapid_mode) {
    Write_Message(i, "Rapid mode has started.   Writing process list out will be omitted. ",
                  J("高速処理開始　以下（高速処理終了まで）リスト処理されません"));
  } else {
    Write_Message(i, "Raipid mode was finished. ", J("高速処理終了"));
  }
}

void reset_view_run_commands() { kViewRunCommandsStart.restore(); }

}  // namespace rv
