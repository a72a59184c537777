// A picture on the clipboard: the desktop's clipboard when the desktop backend installs
// itself, headless an in-memory picture that tests read back.
#pragma once

#include <functional>

#include "platform/canvas.h"

namespace rv::platform {

void set_clipboard_picture(const Bitmap& picture);
// The picture last put on the in-memory clipboard (empty when none, or with a backend).
const Bitmap& clipboard_picture();
// nullptr restores the in-memory clipboard.
void set_picture_clipboard_backend(std::function<void(const Bitmap&)> put);

}  // namespace rv::platform
