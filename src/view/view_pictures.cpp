/*
 * Writes parts of the off-screen view to JPEG files. The parameter table is first cut out of
 * BakBMP into BBAKBMP, while the whole view is saved from BakBMP itself, so both show what was
 * last drawn there. A failed save goes through report_failure in both cases.
 */
#include "view/view_pictures.h"

#include <algorithm>

#include "interpreter/command_line.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/image_io.h"
#include "shell/file_names.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {

void report_failure(const std::string& error, std::string* out) {
  // The caller gets the text as it came from the save; only the message box needs it in UTF-8.
  if (out) {
    *out = error;
    return;
  }
  platform::message_box(platform::cp932_to_utf8(error), "", platform::MsgKind::Error);
}

}  // namespace

std::string deck_picture_name(const std::string& deck) {
  const std::string file = deck.substr(TForm2::Dname_path_ya(deck).size());
  // Only the file part is tested, so "run.1\a" keeps its folder's point: "a" is shorter than four
  // characters.
  const bool extension = file.size() >= 4 && file[file.size() - 4] == '.';
  return (extension ? deck.substr(0, deck.size() - 4) : deck) + "_temp.jpg";
}

bool jpeg_Save_para(int k, std::string* error) {
  if (k < 1 || static_cast<std::size_t>(k) >= out_file_name.size()) return false;
  const std::string& deck = out_file_name[k];
  if (deck.size() <= 4) return false;
  const int L = view_param_box[0], T = view_param_box[1], W = view_param_box[2], H = view_param_box[3];
  // The box 5, 40, 100, 200 gives a 96 by 196 picture taken from (7, 42) to (101, 236).
  const int width = std::max(W - 4, 40), height = std::max(H - 4, 20);
  BBAKBMP.SetSize(width, height);
  BBAKBMP.Canvas.CopyRect({0, 0, width, height}, BakBMP.Canvas, {L + 2, T + 2, L + width, T + height});
  const std::string name = deck_picture_name(deck);
  std::string why;
  if (!platform::save_jpeg(BBAKBMP, name, platform::kDefaultJpegQuality, &why)) {
    report_failure(why, error);
    return false;
  }
  return true;
}

bool jpeg_Save_all(const std::string& name, std::string* error) {
  std::string why;
  if (!platform::save_jpeg(BakBMP, name, platform::kDefaultJpegQuality, &why)) {
    report_failure(why, error);
    return false;
  }
  StatusBar1.Panels[0].Text = "　画像を　" + platform::cp932_to_utf8(name) + "　として保存しました。";
  return true;
}

}  // namespace rv::TForm1
