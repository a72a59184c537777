#include "help/help_picture_files.h"

#include <algorithm>
#include <map>

#include "help/help_window.h"
#include "platform/files.h"
#include "platform/image_io.h"
#include "shell/work_folder.h"

namespace rv::THELP {

namespace {

std::map<std::string, platform::Bitmap>& bitmaps() {
  static std::map<std::string, platform::Bitmap> all = [] {
    std::map<std::string, platform::Bitmap> m;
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
  const double scale = std::min(static_cast<double>(width) / picture.Width(),
                                static_cast<double>(height) / picture.Height());
  const int w = std::max(1, static_cast<int>(picture.Width() * scale));
  const int h = std::max(1, static_cast<int>(picture.Height() * scale));
  out.Canvas.CopyRect({0, 0, w, h}, picture.Canvas, {0, 0, picture.Width(), picture.Height()});
}

}  // namespace

const platform::Bitmap* help_picture_bitmap(const std::string& name) {
  auto it = bitmaps().find(name);
  return it == bitmaps().end() ? nullptr : &it->second;
}

void load_help_pictures() {
  const std::string folder = program_folder() + "help_pictures\\";
  for (const platform::Image* p : pictures()) {
    platform::Bitmap& target = bitmaps()[p->name()];
    platform::Bitmap read;
    const std::string file = folder + p->name() + ".png";
    if (!platform::file_exists(file) || !platform::load_png(file, read) || read.Width() == 0 || read.Height() == 0) {
      target.SetSize(0, 0);
      continue;
    }
    fit(read, p->Width, p->Height, target);
  }
}

}  // namespace rv::THELP
