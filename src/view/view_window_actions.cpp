// What the view window's buttons do: step turns, the numeric set, the standard views, the
// looks of the view buttons, and the window's enabling during runs.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "decks/view_run_commands.h"
#include "interpreter/expression.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "script_window/script_window.h"
#include "shell/colour_set.h"
#include "shell/control_lock.h"
#include "shell/instance_control.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/drawing.h"
#include "view/face_list.h"
#include "view/main_window.h"
#include "view/projection.h"
#include "view/view_fitting.h"
#include "view/view_navigation.h"
#include "selection/selection_model.h"
#include "view/view_state.h"
#include "view/view_window.h"

namespace rv::TForm7 {

namespace {

using platform::Bevel;
using platform::TColor;

// From this number of faces on, LargeModelLock hides the controls.
constexpr std::int32_t kLargeModelFaces = 70000;

// The visibility of B_teisi serves as the sign that a calculation is running; the view actions
// return early on it.
bool calculating() { return TForm1::B_teisi.Visible; }

bool second_instance() { return ui_task_state == -2; }

// The theme's colour of a pressed button.
TColor pressed_colour() { return colour_item(12); }
TColor highlight_colour() { return second_instance() ? platform::rgb(255, 150, 255) : platform::clAqua; }

// Index 0 is null in these tables, so callers check for 1 to 6 (pages 1 to 5) before they use an
// entry.
platform::Panel* const kStandard[7] = {nullptr, &Panel09, &Panel10, &Panel11, &Panel12, &Panel13, &Panel14};
platform::Panel* const kRegistered[7] = {nullptr, &Panel1, &Panel2, &Panel3, &Panel4, &Panel5, &Panel6};
platform::Panel* const kPages[6] = {nullptr, &sp1, &sp2, &sp3, &sp4, &sp5};
platform::Panel* const kRegister[7] = {nullptr, &TForm1::tr1, &TForm1::tr2, &TForm1::tr3,
                                       &TForm1::tr4, &TForm1::tr5, &TForm1::tr6};

// The white text is more than looks: the click handler of a registered view accepts white and
// black text only.
void press(platform::WidgetState& w) {
  w.Color = pressed_colour();
  w.BevelOuter = Bevel::Lowered;
  w.Font.Color = platform::clWhite;
}

// Angles of the standard views, normal and Z-up (index 1 top ... 6 back).
struct Angles {
  double x, y, z;
};
constexpr Angles kStandardAngles[7] = {{0, 0, 0}, {-90, 0, 0}, {90, 0, 0}, {0, 90, 0},
                                       {0, -90, 0}, {0, 0, 0},  {0, 180, 0}};
// The index follows the button, not its caption: with Z-up, apply_version_captions labels button 1
// "正面" and button 5 "上面".
constexpr Angles kZUpAngles[7] = {{0, 0, 0}, {-90, 0, 0}, {-90, 180, 0}, {-90, -90, 0},
                                  {-90, 90, 0}, {0, 0, 0},  {0, 180, 0}};

// Page 3, slot 5 gives 6 * 2 + 5 = 17. Pages 1 to 5 with slots 1 to 6 cover rows 1 to 30, so the
// unused row 0 is not reached.
std::size_t view_number(int slot) { return static_cast<std::size_t>(6 * (view_page - 1) + slot); }

// Only the angles count; a row with just a focus mark, such as built-in view 7, is empty.
bool empty_view(std::size_t n) {
  const auto& v = view_registered[n];
  return v[0] == 0 && v[1] == 0 && v[2] == 0;
}

// While a large model is redrawn the main window's working controls are hidden.
class LargeModelLock {
 public:
  // Button1's visibility is noted before the panels are hidden, since the destructor needs the
  // state from before.
  LargeModelLock() : build_shown_(TForm1::Button1.Visible) {
    if (face_count >= kLargeModelFaces) {
      TForm1::bpal_visi(2);
      TForm1::pal_visi(3);
    }
  }
  // Runs for small models as well and does not look at face_count again, so a count that changes
  // during the redraw cannot leave the controls hidden.
  ~LargeModelLock() {
    TForm1::bpal_visi(1);
    if (build_shown_) TForm1::pal_visi(1);
    else batch_panel_true(true);
  }

 private:
  bool build_shown_;
};

void auto_view_status(bool auto_size) {
  TForm1::StatusBar1.Panels[0].Text =
      auto_size ? "  描画位置はオートフォーカスで、大きさはオートスケール指定されています。"
                : "  描画位置はオートフォーカスで指定されています。";
}

// The reverse order of one standard-view pair: `right` goes where `left` was.
void swap_pair(platform::Panel& left, platform::Panel& right) {
  const int width = right.Width;
  left.Left = Panel15.Left;
  right.Left = left.Left + width;
}

}  // namespace

// Ignored while the program is busy or calculating. The angle is changed first because kaiten_Idou
// projects with the shared angles; with a step of 15, the minus button takes 30 to 15.
void turn_step(int axis, int sign) {
  if (ui_busy || calculating()) return;
  double& angle = axis == 1 ? view_rot_x : axis == 2 ? view_rot_y : view_rot_z;
  angle += sign * view_rot_step;
  TForm1::rak_refine(axis);
  kaiten_Idou();
}

// The projection comes first so that the faces are built and drawn for the new angles. A
// sel_strip_column of 17 or more picks its builder whatever the shade mode; otherwise negative
// modes, such as the start value -1, use men_make_mac, and 0 and above use men_make_px2f.
void kaiten_Idou() {
  TForm1::Kaiten_no_Scale(view_rot_x, view_rot_y, view_rot_z);
  if (TForm1::tbyouga.Checked) {
    if (sel_strip_column >= 17) TForm1::Men_make_px3();
    else if (view_shade_mode < 0) TForm1::men_make_mac(1);
    else TForm1::men_make_px2f();
  }
  TForm1::byouga_x();
}

void Panel16Click() {
  if (calculating()) return;
  // The edits hold UTF-8, while the expression reader is given CP932.
  auto value = [](const platform::Edit& e) { return TForm2::Buf_To_Float(0, platform::utf8_to_cp932(e.Text)); };
  view_rot_x = value(Edit1);
  view_rot_y = value(Edit2);
  view_rot_z = value(Edit3);
  TForm1::rak_refine(0);
  view_focus_x = value(Edit4);
  view_focus_y = value(Edit5);
  // Keeps the scale positive and bounded: an entry of 0 becomes 0.1 and 20000 becomes 10000.
  view_scale = std::clamp(value(Edit6), 0.1, 10000.0);
  kaiten_Idou();
  // Panel16 is drawn as pressed in a colour of its own; Panel_reset raises it again.
  Panel16.Color = platform::rgb(105, 0, 0);
  Panel16.BevelOuter = Bevel::Lowered;
  Panel16.Font.Color = platform::clWhite;
}

void standard_view(int k) {
  if (calculating() || k < 1 || k > 6) return;
  {
    // The block ends the lock before press_standard, so the hidden controls are back when the
    // button is coloured.
    LargeModelLock lock;
    const Angles& a = (view_z_up ? kZUpAngles : kStandardAngles)[k];
    view_rot_x = a.x, view_rot_y = a.y, view_rot_z = a.z;
    kaiten_Idou();
  }
  press_standard(k);
}

// Raises none of the other buttons; Panel_reset does that.
void press_standard(int k) {
  if (k < 1 || k > 6) return;
  press(*kStandard[k]);
  Panel15.Color = platform::clBtnFace;
}

void touroku_zv(int slot) {
  if (calculating() || node_count == 0 || slot < 1 || slot > 6) return;
  TForm1::t_Panel.Hide();
  Panel15.Color = platform::clBtnFace;
  // The new angles make the old depth order of the faces stale.
  view_resort = true;
  {
    LargeModelLock lock;
    touroku_z(static_cast<int>(view_number(slot)));
    // Panel_reset raises all the view buttons, so the chosen one can only be pressed after it.
    Panel_reset();
    press(*kRegistered[slot]);
  }
}

// Loads a row by dividing by 1000 and then replaces the automatic parts. Built-in view 1 has focus
// -1000000 and scale 0, which become -1000 and 0, so focus and size are both computed. The old
// scale is saved before it is overwritten, as a fallback.
void touroku_z(int n) {
  if (n < 1 || n > 30) return;
  const auto& v = view_registered[static_cast<std::size_t>(n)];
  const double kept_scale = view_scale;
  view_rot_x = v[0] / 1000.0, view_rot_y = v[1] / 1000.0, view_rot_z = v[2] / 1000.0;
  view_focus_x = v[3] / 1000.0, view_focus_y = v[4] / 1000.0, view_scale = v[5] / 1000.0;
  // The sum of both distances from -1000 is tested, so both coordinates have to carry the mark.
  const bool auto_focus = std::abs(view_focus_x + 1000) + std::abs(view_focus_y + 1000) < 0.01;
  const bool auto_size = view_scale <= 0.01;
  if (auto_focus) TForm4::Auto_Focus();
  if (auto_size) {
    TForm4::Auto_Size();
    // If the automatic size gives no usable scale, the one from before the call stays in force.
    if (view_scale <= 1e-10) view_scale = kept_scale;
  }
  TForm1::Kaiten(view_rot_x, view_rot_y, view_rot_z);
  if (TForm1::tbyouga.Checked) TForm1::byouga_byouga();
  TForm1::byouga_x();
  if (auto_focus) auto_view_status(auto_size);
}

void touroku_panel_reset(int page) {
  if (page < 1 || page > 5) return;
  // The buttons here and those of the registration panel get the same numbers: page 3 shows 13 to
  // 18.
  const std::string word = ui_english ? "View" : "登録";
  for (int slot = 1; slot <= 6; ++slot) {
    const std::string caption = word + std::to_string(6 * (page - 1) + slot);
    kRegistered[slot]->Caption = caption;
    kRegister[slot]->Caption = caption;
  }
  for (int p = 1; p <= 5; ++p) kPages[p]->Color = platform::clBtnFace;
  kPages[page]->Color = highlight_colour();
  // Has to be set before Panel_reset, which takes the page colour and the table rows from it.
  view_page = page;
  Panel_reset();
  TForm1::t_Panel.Hide();
  Panel15.Color = platform::clBtnFace;
}

void Panel_reset() {
  const TColor standard = colour_item(second_instance() ? 9 : 14);
  // Pages 1 to 5 use colour items 7 to 11; the clamp keeps the item in that range for any page
  // value.
  const TColor registered = colour_item(6 + std::clamp(view_page, 1, 5));
  const TColor text = ui_busy ? platform::clGray : platform::clBlack;
  for (int k = 1; k <= 6; ++k) {
    for (platform::Panel* p : {kStandard[k], kRegistered[k]}) {
      p->Color = p == kStandard[k] ? standard : registered;
      p->BevelOuter = Bevel::Raised;
      p->Font.Color = text;
    }
  }
  Panel16.Color = colour_item(9);
  Panel16.BevelOuter = Bevel::Raised;
  Panel16.Font.Color = text;
  // Comes last because it overrides the plain text colour for empty slots and presses the matching
  // views.
  panel_set_red();
}

void panel_set_red() {
  for (int slot = 1; slot <= 6; ++slot) kRegister[slot]->Font.Color = platform::clBlack;
  // Close to the zero angles no registered view is pressed, though empty slots are still coloured.
  const double turned = std::abs(view_rot_x) + std::abs(view_rot_y) + std::abs(view_rot_z);
  for (int slot = 1; slot <= 6; ++slot) {
    const std::size_t n = view_number(slot);
    if (empty_view(n)) {
      kRegistered[slot]->Font.Color = platform::clAqua;
      kRegister[slot]->Font.Color = platform::rgb(0, 128, 128);
      continue;
    }
    if (turned < 0.1) continue;
    const auto& v = view_registered[n];
    const double d = std::abs(v[0] / 1000.0 - view_rot_x) + std::abs(v[1] / 1000.0 - view_rot_y) +
                     std::abs(v[2] / 1000.0 - view_rot_z);
    // The three angle differences are added up. For a view at (-15, 17, 0), current angles of
    // (-15.3, 17.4, 0) give 0.7 and press the button, while (-16, 17.5, 0) gives 1.5 and does not.
    if (d < 1.0) press(*kRegistered[slot]);
  }
}

// Resets first and presses afterwards, so the slot is shown pressed whatever the angles are; a
// slot outside 1 to 6 only resets.
void touroku_color_pa(int slot) {
  Panel_reset();
  if (slot >= 1 && slot <= 6) press(*kRegistered[slot]);
}

void Form7_True(bool on) {
  // When off, the text takes the button face colour and so vanishes against a button of that
  // colour.
  const TColor text = on ? platform::clBlack : platform::clBtnFace;
  for (platform::Button* b : {&BitBtn1, &BitBtn2, &BitBtn3, &BitBtn4, &BitBtn5, &BitBtn6}) b->Enabled = on;
  for (int k = 1; k <= 6; ++k) {
    kStandard[k]->Enabled = on;
    kRegistered[k]->Enabled = on;
    kStandard[k]->Font.Color = text;
  }
  for (int p = 1; p <= 5; ++p) {
    kPages[p]->Enabled = on;
    kPages[p]->Font.Color = text;
  }
  for (platform::Panel* p : {&Panel15, &Panel16}) {
    p->Enabled = on;
    p->Font.Color = text;
  }
  for (platform::Label* l : {&Label1, &Label2, &Label3}) l->Font.Color = text;
  if (on) {
    // Panel_reset brings back the page colours, empty marks and pressed views, which the plain
    // black text above does not cover.
    Panel_reset();
    return;
  }
  for (int k = 1; k <= 6; ++k) {
    // The registered views keep their page colour while disabled. Their text colour is then
    // neither black nor white, so the click handler would refuse them too.
    kRegistered[k]->Color = colour_item(6 + std::clamp(view_page, 1, 5));
    kRegistered[k]->BevelOuter = Bevel::Raised;
    kRegistered[k]->Font.Color = platform::clBtnFace;
  }
}

void batch_panel_true(bool on) {
  TForm1::Batch_Panel.Enabled = on;
  TForm1::e_zokusei_mat.Enabled = on;
  TForm1::ComboBox4.Enabled = on;
  TForm1::Macro_Panel.Enabled = on;
  TForm1::Dread.Enabled = on;
  TForm1::y_solve.Enabled = on;
  // These are the main window's buttons, not the turn buttons of the same names here. They follow
  // BitBtn_migi and do not depend on `on`.
  TForm1::BitBtn1.Visible = TForm1::BitBtn_migi.Visible;
  TForm1::BitBtn2.Visible = TForm1::BitBtn_migi.Visible;
}

void rev_set(const std::string& buf) {
  // Each digit is handled in turn and other characters are passed over, so "13" treats the
  // front/back pair and then the top/bottom pair.
  for (char c : buf) {
    if (c == '1') swap_pair(Panel14, Panel13);
    else if (c == '2') swap_pair(Panel12, Panel11);
    else if (c == '3') swap_pair(Panel10, Panel09);
  }
}

void Panel15Click() {
  // Clears the red mark on opening as well as on closing, so that no slot from an earlier
  // registration stays marked.
  TForm1::touroku_color_tr(0);
  if (TForm1::t_Panel.Visible) {
    TForm1::t_Panel.Hide();
    Panel15.Color = platform::clBtnFace;
    return;
  }
  TForm1::t_Panel.Show();
  TForm1::zah_set_hozon.BevelOuter = Bevel::Raised;
  Panel15.Color = highlight_colour();
}

void apply_version_captions() {
  if (view_z_up) {
    Label3.Caption = ui_english ? "XRot  ZRot  YRot" : "Ｘ軸  Ｚ軸  Ｙ軸";
    Label2.Caption = ui_english ? "   X           Z" : "X座標 Z座標";
    Edit5.Font.Color = platform::clBlue;
    Panel09.Caption = "正面";
    Panel10.Caption = "背面";
    Panel13.Caption = "上面";
    Panel14.Caption = "下面";
  }
  // The script numbers its captions from Panel13, so entry 1 goes to the button of standard view 5
  // and entry 5 to that of view 1.
  platform::Panel* const order[7] = {nullptr, &Panel13, &Panel14, &Panel11, &Panel12, &Panel09, &Panel10};
  bool any = false;
  for (std::size_t b = 1; b <= 6; ++b)
    if (!view_button_caption[b].empty()) {
      // Runs after the Z-up captions, so a caption from the script wins; an empty one leaves the
      // button as it is.
      order[b]->Caption = platform::cp932_to_utf8(view_button_caption[b]);
      any = true;
    }
  if (any) Form.Font.Color = platform::clBlue;
  if (view_button_swap > 0) rev_set(std::to_string(view_button_swap));
}

}  // namespace rv::TForm7

namespace rv::TForm1 {

namespace {

platform::Panel* const kTr[7] = {nullptr, &tr1, &tr2, &tr3, &tr4, &tr5, &tr6};

// round(v) to the nearest integer (halves to even), limited to seven digits.
std::int32_t stored(double v) {
  // Limiting before the cast keeps the value within 32 bits. A scale of 10000 arrives as 10000000,
  // is stored as 9999999 and loads as 9999.999.
  const double r = std::nearbyint(v);
  return static_cast<std::int32_t>(std::clamp(r, -9999999.0, 9999999.0));
}

std::int32_t stored_angle(double degrees) {
  const double r = std::nearbyint(degrees * 1000);
  // Whole turns are dropped and the sign is kept: 725.5 degrees is stored as 5500 and -370 as
  // -10000.
  return stored(std::fmod(r, 360000.0));
}

}  // namespace

void touroku_color_tr(int slot) {
  for (int k = 1; k <= 6; ++k) kTr[k]->Color = k == slot ? platform::clRed : platform::clBtnFace;
}

// Stores, while TForm7's function of the same name loads, and takes a slot of the current page
// instead of a view number. A scale of 10 is stored as 10000.
void touroku_z(int slot) {
  if (slot < 1 || slot > 6) return;
  auto& v = view_registered[static_cast<std::size_t>(6 * (view_page - 1) + slot)];
  v[0] = stored_angle(view_rot_x);
  v[1] = stored_angle(view_rot_y);
  v[2] = stored_angle(view_rot_z);
  v[3] = stored(view_focus_x * 1000);
  v[4] = stored(view_focus_y * 1000);
  v[5] = stored(view_scale * 1000);
}

void touroku_zz(int slot) {
  if (slot < 1 || slot > 6) return;
  const int n = 6 * (view_page - 1) + slot;
  // The slot is marked before the question so that the user sees which one is meant. "No" clears
  // the mark; after "Yes" it stays until touroku_color_tr is called again.
  touroku_color_tr(slot);
  const std::string question = ui_english ? "Set View  ( " + std::to_string(n) + " )  OK ?"
                                          : "視点登録 ( " + std::to_string(n) + " ) します。 よろしいですか？　";
  if (platform::message_box(question, "", platform::MsgKind::Information, platform::MsgButtons::YesNo) ==
      platform::MsgResult::Yes) {
    touroku_z(slot);
    // Follows the store because the recolouring reads the table to tell empty slots from used
    // ones.
    TForm7::touroku_color_pa(slot);
    if (ui_user_mode > 0) t_Panel.Hide();
    TForm7::Panel15.Color = platform::clBtnFace;
    zah_set_hozon.BevelOuter = platform::Bevel::Raised;
  } else {
    touroku_color_tr(0);
  }
  // With ui_user_mode set, zah_set_hozon is greyed and disabled after either answer.
  if (ui_user_mode > 0) {
    zah_set_hozon.Font.Color = platform::rgb(150, 150, 150);
    zah_set_hozon.Enabled = false;
  }
}

// This and the next two handlers set the angles of kStandardAngles directly and then press the
// matching button, here 5.
void shoumen_vClick() {
  view_rot_x = view_rot_y = view_rot_z = 0;
  TForm7::kaiten_Idou();
  TForm7::press_standard(5);
}

void sokumen_vClick() {
  view_rot_x = 0, view_rot_y = -90, view_rot_z = 0;
  TForm7::kaiten_Idou();
  TForm7::press_standard(4);
}

void jyoumen_vClick() {
  view_rot_x = -90, view_rot_y = 0, view_rot_z = 0;
  TForm7::kaiten_Idou();
  TForm7::press_standard(1);
}

void AutoFocus1Click() {
  // Focus before size, the same order as when a registered view is loaded.
  TForm4::Auto_Focus();
  TForm4::Auto_Size();
  byouga_x();
}

void AutoSize1Click() {
  TForm4::Auto_Size();
  byouga_x();
}

void wire_view_registration() {
  for (int k = 1; k <= 6; ++k) kTr[k]->OnClick = [k](platform::Widget&) { touroku_zz(k); };
  // Closes the registration panel without storing anything and returns Panel15 to its unpressed
  // colour, as a second click on Panel15 would.
  zah_set_end.OnClick = [](platform::Widget&) {
    t_Panel.Hide();
    TForm7::Panel15.Color = platform::clBtnFace;
  };
  shoumen_v.OnClick = [](platform::Widget&) { shoumen_vClick(); };
  sokumen_v.OnClick = [](platform::Widget&) { sokumen_vClick(); };
  jyoumen_v.OnClick = [](platform::Widget&) { jyoumen_vClick(); };
  AutoFocus1.OnClick = [](platform::Widget&) { AutoFocus1Click(); };
  AutoSize1.OnClick = [](platform::Widget&) { AutoSize1Click(); };
}

}  // namespace rv::TForm1
