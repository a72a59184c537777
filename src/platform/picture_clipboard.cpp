/*
 * Hands a picture to the installed callback or, without one, copies it into a single process-wide
 * slot.
 */
#include "platform/picture_clipboard.h"

namespace rv::platform {

namespace {

struct PictureClipboard {
  Bitmap picture;
  std::function<void(const Bitmap&)> put;
};

PictureClipboard& board() {
  static PictureClipboard b;
  return b;
}

}  // namespace

void set_clipboard_picture(const Bitmap& picture) {
  PictureClipboard& b = board();
  if (b.put) b.put(picture);
  else b.picture = picture;
}

const Bitmap& clipboard_picture() { return board().picture; }

void set_picture_clipboard_backend(std::function<void(const Bitmap&)> put) {
  board().put = std::move(put);
  // Cleared on each switch, so clipboard_picture() can't return a picture set before it.
  board().picture = Bitmap();
}

}  // namespace rv::platform
