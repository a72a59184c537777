#include "params/param_picture_window.h"

#include "decks/command_line_run.h"
#include "import/import_entry.h"
#include "interpreter/words.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/image_io.h"
#include "params/parameter_file.h"
#include "results/result_kind.h"
#include "shell/file_names.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::TForm14 {

platform::Form Form{"Form14", {.Caption = "Form14", .Visible = false, .Width = 510, .Height = 296}};
platform::Image Image1{Form, "Image1", {.Left = 0, .Top = 0, .Width = 502, .Height = 271}};
platform::Bitmap Picture;

namespace {

bool ends_at(const std::string& lower_path, std::size_t from_end, const std::string& text) {
  return lower_path.size() >= from_end && lower_path.compare(lower_path.size() - from_end, text.size(), text) == 0;
}

std::string cut(const std::string& path, std::size_t n) { return path.substr(0, path.size() - std::min(n, path.size())); }

// A window never placed (still at the screen's corner, over the main window's menus and
// rows) goes below the main window, at its left, where the screen has room for it.
void place_below_main_window() {
  if (Form.Left != 0 || Form.Top != 0) return;
  const int top = TForm1::Form.Top + TForm1::Form.Height;
  if (top + Form.Height > platform::screen_size().Height) return;
  Form.Left = TForm1::Form.Left;
  Form.Top = top;
}

}  // namespace

std::string picture_of(const std::string& path) {
  if (path.size() < 5) return {};
  const std::string first = cut(path, 4) + ".jpg";
  if (platform::file_exists(first)) return first;
  const std::string l = words::lower(path);
  std::string candidate;
  if (ends_at(l, 17, ".vis_psf.")) candidate = cut(path, 17) + ".jpg";
  if (ends_at(l, 6, "_f.") || ends_at(l, 6, "_h.") || ends_at(l, 6, "_s.")) candidate = cut(path, 6) + ".jpg";
  if (ends_at(l, 9, "_neis.") || ends_at(l, 9, "_neih.")) candidate = cut(path, 9) + ".jpg";
  return candidate;
}

void caption_set(const std::string& buf) {
  const std::string name = platform::cp932_to_utf8(TForm2::Aname_A(buf));
  Form.Caption = ui_english ? " Parameter Information " + name : "  パラメータ情報　　" + name;
}

void show_parametor_picture() {
  const std::string& path = path_data_file;
  // A deck saved without a parameter legend on the view has no picture of parameters: its
  // result shows none and asks for none.
  if (params::parameter_legend_rows(TForm1::define_parafile_from_result(path)) == 0) return;
  const std::string candidate = picture_of(path);
  if (candidate.empty() || !platform::file_exists(candidate)) {
    if (!command_line_run() && path.size() >= 4) {
      const std::string named = platform::cp932_to_utf8(path.substr(0, path.size() - 4) + ".jpg");
      platform::message_box(ui_english ? "No Exsist of parametar Jpeg File " + named : "パラメータファイルが存在しません" + named);
    }
    return;
  }
  if (!platform::load_jpeg(candidate, Picture)) return;
  Image1.Width = Picture.Width();
  Image1.Height = Picture.Height();
  caption_set(path);
  // The window's client area takes the picture's size: the whole legend shows, its frame too.
  Form.Width = Image1.Width;
  Form.SetClientHeight(Image1.Height);
  place_below_main_window();
  Form.Show();
  TForm1::Panel26.Show();
}

void FormCreate() {
  // Never closed from its title bar; the program closes it when another script is taken.
  Form.EnableCloseItem(false);
}

}  // namespace rv::TForm14
