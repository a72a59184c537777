/*
 * Keeps one rectangle, view_capture_rect, as the state shared by the nudge buttons, the fields,
 * the red outline and the picture copied or saved. A change to a corner ends in Edit_set, which
 * puts the corners in order, derives the size and redraws; cut_out later relies on that order and
 * size. The outline goes only onto the window picture while the cut is taken from the back buffer,
 * so the red frame does not get into a copied or saved picture. Closing the window runs FormClose,
 * which shows the back buffer again and so removes the outline.
 */
#include "view/image_capture_window.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "heat_exchanger/hx_state.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/image_io.h"
#include "platform/picture_clipboard.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_layout.h"
#include "view/view_navigation.h"
#include "view/view_state.h"

namespace rv {

std::string path_picture_folder;

namespace {

// Must stay below path_picture_folder: objects in one source file are constructed in the order of
// their definitions, and this one is built from that string.
const StartValues kImageCaptureStart(path_picture_folder);

}  // namespace

void reset_image_capture() { kImageCaptureStart.restore(); }

}  // namespace rv

namespace rv::TForm8 {

using namespace platform;

platform::Form Form{"Form8", {.Caption = "画像コピー・保存", .Visible = false, .Width = 396, .Height = 122}};
MainMenu MainMenu1{Form, "MainMenu1"};
MenuItem Close1{Form, "Close1", {.Caption = "閉じる "}, &MainMenu1};
MenuItem N1{Form, "N1", {.Caption = "  "}, &MainMenu1};
MenuItem BMP1{Form, "BMP1", {.Caption = "BMP保存"}, &MainMenu1};
MenuItem N3{Form, "N3", {.Caption = "|"}, &MainMenu1};
MenuItem Jpeg2{Form, "Jpeg2", {.Caption = "Jpeg保存"}, &MainMenu1};
MenuItem N4{Form, "N4", {.Caption = "|"}, &MainMenu1};
MenuItem N2{Form, "N2", {.Caption = "コピーCtrL+C"}, &MainMenu1};
Button x_minus{Form, "x_minus", {.Caption = "◀", .Left = 2, .Top = 26, .Width = 16, .Height = 20}};
Button x_plus{Form, "x_plus", {.Caption = "▶", .Left = 104, .Top = 26, .Width = 16, .Height = 20}};
Button y_Plus{Form, "y_Plus", {.Caption = "▲", .Left = 52, .Top = 4, .Width = 20, .Height = 16}};
Button y_minus{Form, "y_minus", {.Caption = "▼", .Left = 52, .Top = 50, .Width = 20, .Height = 16}};
Edit Edit1{Form, "Edit1", {.ReadOnly = true, .Left = 20, .Top = 26, .Width = 40, .Height = 20}};
Edit Edit2{Form, "Edit2", {.ReadOnly = true, .Left = 62, .Top = 26, .Width = 40, .Height = 20}};
Panel Panel1{Form, "Panel1", {.BevelOuter = Bevel::Lowered, .Left = 124, .Top = 8, .Width = 140, .Height = 60}};
Edit Edit5{Form, "Edit5", {.Font = {.Color = clRed}, .ReadOnly = true, .Left = 150, .Top = 26, .Width = 40, .Height = 20}};
Edit Edit6{Form, "Edit6", {.Font = {.Color = clRed}, .ReadOnly = true, .Left = 196, .Top = 26, .Width = 40, .Height = 20}};
Button THaba_Minus{Form, "THaba_Minus", {.Caption = "◀", .Left = 268, .Top = 26, .Width = 16, .Height = 20}};
Button Thaba_plus{Form, "Thaba_plus", {.Caption = "▶", .Left = 370, .Top = 26, .Width = 16, .Height = 20}};
Button Ttaka_plus{Form, "Ttaka_plus", {.Caption = "▲", .Left = 318, .Top = 4, .Width = 20, .Height = 16}};
Button Ttaka_minus{Form, "Ttaka_minus", {.Caption = "▼", .Left = 318, .Top = 50, .Width = 20, .Height = 16}};
Edit Edit3{Form, "Edit3", {.ReadOnly = true, .Left = 286, .Top = 26, .Width = 40, .Height = 20}};
Edit Edit4{Form, "Edit4", {.ReadOnly = true, .Left = 328, .Top = 26, .Width = 40, .Height = 20}};

namespace {

void english_captions() {
  Form.Caption = "Copy and Paste (Grpahic)";
  Close1.Caption = "Exit  ";
  BMP1.Caption = "   BMP Save   ";
  Jpeg2.Caption = "Jpeg Save  ";
  N2.Caption = "  Copy ";
}

}  // namespace

void wire_capture_window() {
  // Slot 0 is empty so that the index is the number nudge expects.
  Button* const nudges[9] = {nullptr, &x_minus, &x_plus, &y_Plus, &y_minus,
                             &THaba_Minus, &Thaba_plus, &Ttaka_plus, &Ttaka_minus};
  // k is captured by value, so each button keeps its own number after the loop has ended.
  for (int k = 1; k <= 8; ++k) nudges[k]->OnClick = [k](Widget&) { nudge(k); };
  Close1.OnClick = [](Widget&) { Form.Close(); };
  BMP1.OnClick = [](Widget&) { TForm1::bmp_save(); };
  Jpeg2.OnClick = [](Widget&) { TForm1::jpeg_save(); };
  N2.OnClick = [](Widget&) { TForm1::BMP_Copy(); };
  // The language is read when the form is created, not when the handlers are wired.
  Form.OnCreate = [] {
    if (ui_english) english_captions();
  };
  Form.OnClose = [] { FormClose(); };
}

// Corners may arrive in either order: x1 = 300 and x2 = 120 become r[0] = 120, r[2] = 300 and the
// width r[4] = 180. The old values are copied first because r[0] is overwritten before r[2] is
// worked out from both.
void Edit_set() {
  auto& r = view_capture_rect;
  const int x1 = r[0], y1 = r[1], x2 = r[2], y2 = r[3];
  r[0] = std::max(std::min(x1, x2), 1);
  r[1] = std::max(std::min(y1, y2), 29);
  r[2] = std::min(std::max(x1, x2), TForm1::client_width() - 2);
  r[3] = std::min(std::max(y1, y2), TForm1::client_height() - 60);
  r[4] = std::abs(r[2] - r[0]);
  r[5] = std::abs(r[3] - r[1]);
  Edit* const fields[6] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
  for (std::size_t k = 0; k < 6; ++k) fields[k]->Text = std::to_string(r[k]);
  // Showing the back buffer wipes the outline of the previous call; without it the old rectangles
  // would stay visible beside the new one.
  TForm1::show_back_buffer();
  TCanvas& c = TForm1::WindowBMP.Canvas;
  c.Pen.Color = clRed;
  c.Brush.Color = clRed;
  // The first corner is repeated as the fifth point because Polyline does not close the figure
  // itself.
  const TPoint outline[] = {{r[0], r[1]}, {r[0], r[3]}, {r[2], r[3]}, {r[2], r[1]}, {r[0], r[1]}};
  c.Polyline(outline);
  // Marks the two stored corners with squares 15 pixels wide; a corner at x = 100 gives the span
  // 93 to 108.
  for (const TPoint& p : {TPoint{r[0], r[1]}, TPoint{r[2], r[3]}}) c.FillRect({p.x - 7, p.y - 7, p.x + 8, p.y + 8});
  c.Pen.Color = clBlack;
}

// A corner pushed past the other one changes roles in Edit_set: with x1 = x2 = 200, nudge 2 makes
// x1 = 201, and the ordering stores 200 and 201. A number outside 1 to 8 returns without
// redrawing.
void nudge(int k) {
  auto& r = view_capture_rect;
  switch (k) {
    case 1: --r[0]; break;
    case 2: ++r[0]; break;
    case 3: --r[1]; break;
    case 4: ++r[1]; break;
    case 5: --r[2]; break;
    case 6: ++r[2]; break;
    case 7: --r[3]; break;
    case 8: ++r[3]; break;
    default: return;
  }
  view_capture_corner = 3;
  Edit_set();
}

void FormShow() {
  Form.Show();
  Edit_set();
  TForm1::Qb_panel_B.Hide();
}

void FormClose() {
  TForm1::show_back_buffer();
  view_turn_drag = 0;
  // FormShow hid this panel; it comes back only when heat exchanger data is loaded.
  TForm1::Qb_panel_B.Visible = hx_data_loaded != 0;
}

}  // namespace rv::TForm8

namespace rv::TForm1 {

namespace {

enum class Format { Bmp, Jpeg };

// The rectangle's pixels of the back buffer into BBAKBMP.
void cut_out() {
  const auto& r = view_capture_rect;
  // Uses the size Edit_set stored. Corners that coincide give 0, which is raised to 1 so that the
  // bitmap is not empty.
  const int w = std::max(r[4], 1), h = std::max(r[5], 1);
  BBAKBMP.SetSize(w, h);
  BBAKBMP.Canvas.CopyRect({0, 0, w, h}, BakBMP.Canvas, {r[0], r[1], r[2], r[3]});
}

// The name last chosen in the save-picture dialog.
std::string& dialog_name() {
  static std::string name;
  return name;
}

// The third character from the end: the first letter of a three-letter extension.
bool named_as(const std::string& name, char lower_letter) {
  if (name.size() < 3) return false;
  const char c = name[name.size() - 3];
  return c == lower_letter || c == lower_letter - 'a' + 'A';
}

// The file the save really writes: the chosen name, with the format's extension when the
// name has none.
std::string target_of(const std::string& chosen, Format f) {
  const std::size_t slash = chosen.find_last_of('\\');
  const std::string file = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
  if (file.find('.') != std::string::npos) return chosen;
  return chosen + (f == Format::Bmp ? ".bmp" : ".jpg");
}

// Asks only when the file exists, and any answer but Yes refuses. It must get the result of
// target_of, since an added extension can name an existing file that the chosen name does not.
bool overwrite_allowed(const std::string& target) {
  if (!platform::file_exists(target)) return true;
  const std::string name = platform::cp932_to_utf8(target);
  const std::string question = ui_english ? " OverWrite  " + name + " ? " : name + "に上書きします";
  return platform::message_box(question, "", platform::MsgKind::Information, platform::MsgButtons::YesNo) ==
         platform::MsgResult::Yes;
}

// The picture is cut before the dialog opens, so it shows the view as it was at the click.
void save_picture(Format f) {
  cut_out();
  std::string& last = dialog_name();
  // A name left by the other format is dropped: after saving "view.jpg", a BMP save offers an
  // empty name instead of one that would put BMP data under a JPEG extension.
  if (named_as(last, f == Format::Bmp ? 'j' : 'b')) last.clear();
  platform::FileDialogRequest req;
  if (!path_picture_folder.empty() && platform::dir_exists(path_picture_folder))
    req.initial_dir = path_picture_folder;
  req.initial_name = last;
  req.filters = {f == Format::Bmp ? "BMP|*.bmp" : "Jpeg|*.jpg"};
  const std::optional<std::string> chosen = platform::save_file_dialog(req);
  if (chosen) {
    // Remembered before the overwrite question, so a refused or failed save still offers this name
    // next time. Cancelling the dialog does not come here.
    last = *chosen;
    const std::string target = target_of(*chosen, f);
    if (overwrite_allowed(target)) {
      std::string error;
      const bool saved = f == Format::Bmp ? platform::save_bmp(BBAKBMP, target, &error)
                                          : platform::save_jpeg(BBAKBMP, target, platform::kDefaultJpegQuality, &error);
      if (!saved) {
        platform::message_box(platform::cp932_to_utf8(error), "", platform::MsgKind::Error);
      } else {
        const std::size_t slash = target.find_last_of('\\');
        // The folder follows only a save that succeeded.
        if (slash != std::string::npos) path_picture_folder = target.substr(0, slash);
        show_back_buffer();
        const std::string name = platform::cp932_to_utf8(target);
        StatusBar1.Panels[0].Text = f == Format::Jpeg && ui_english ? "save " + name + " as Jpeg data."
                                                                     : "　画像を　" + name + "　として保存しました。";
      }
    }
  }
  // The outline is drawn again because a successful save showed the plain back buffer.
  if (TForm8::Form.Visible) TForm8::Edit_set();
}

}  // namespace

void BMP_Copy() {
  if (!TForm8::Form.Visible) return;
  cut_out();
  platform::set_clipboard_picture(BBAKBMP);
}

void bmp_save() { save_picture(Format::Bmp); }
void jpeg_save() { save_picture(Format::Jpeg); }

void gcopyClick() {
  // Form.Close rather than hiding, so that OnClose runs FormClose and the view is restored.
  if (TForm8::Form.Visible) TForm8::Form.Close();
  else TForm8::FormShow();
}

}  // namespace rv::TForm1
