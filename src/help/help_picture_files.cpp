/*
 * Keeps one bitmap per picture widget and puts off reading PNG files until a bitmap is asked for.
 * load_help_pictures only empties the bitmaps and notes file and size; the next
 * help_picture_bitmap call for a name reads and fits that file. Both share one map, whose entries
 * never move, so returned pointers stay usable.
 */
#include "help/help_picture_files.h"

#include <algorithm>
#include <map>

#include "help/help_window.h"
#include "platform/files.h"
#include "platform/image_io.h"
#include "shell/work_folder.h"

namespace rv::THELP {

namespace {

// One picture: its bitmap, and while it is not read yet the file and the size to fit it in.
struct HelpPicture {
  platform::Bitmap bitmap;
  bool pending = false;
  std::string file;
  int width = 0, height = 0;
};

std::map<std::string, HelpPicture>& all_pictures() {
  static std::map<std::string, HelpPicture> all = [] {
    std::map<std::string, HelpPicture> m;
    for (const platform::Image* p : pictures()) m[p->name()];
    return m;
  }();
  return all;
}

// The picture drawn into a white bitmap of the widget's size, scaled to fit.
void fit(const platform::Bitmap& picture, int width, int height, platform::Bitmap& out) {
  out.SetSize(width, height);
  out.Canvas.Brush.Color = platform::clWhite;
  out.Canvas.FillRect({0, 0, width, height});
  // The smaller ratio wins: a 1200 x 800 picture in a 600 x 200 widget gives min(0.5, 0.25) =
  // 0.25, so 300 x 200 at the top left, white to the right.
  const double scale = std::min(static_cast<double>(width) / picture.Width(),
                                static_cast<double>(height) / picture.Height());
  const int w = std::max(1, static_cast<int>(picture.Width() * scale));
  const int h = std::max(1, static_cast<int>(picture.Height() * scale));
  out.Canvas.CopyRect({0, 0, w, h}, picture.Canvas, {0, 0, picture.Width(), picture.Height()});
}

void read_now(HelpPicture& p) {
  // Cleared before reading, so a failed file is not tried again until load_help_pictures runs
  // again.
  p.pending = false;
  platform::Bitmap read;
  if (!platform::file_exists(p.file) || !platform::load_png(p.file, read) || read.Width() == 0 || read.Height() == 0) {
    p.bitmap.SetSize(0, 0);
    return;
  }
  fit(read, p.width, p.height, p.bitmap);
}

}  // namespace

const platform::Bitmap* help_picture_bitmap(const std::string& name) {
  auto it = all_pictures().find(name);
  if (it == all_pictures().end()) return nullptr;
  if (it->second.pending) read_now(it->second);
  return &it->second.bitmap;
}

void load_help_pictures() {
  const std::string folder = program_folder() + "help_pictures\\";
  for (const platform::Image* p : pictures()) {
    HelpPicture& target = all_pictures()[p->name()];
    target.bitmap.SetSize(0, 0);
    target.pending = true;
    target.file = folder + p->name() + ".png";
    target.width = p->Width;
    target.height = p->Height;
  }
}

}  // namespace rv::THELP
