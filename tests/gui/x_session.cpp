// Compiled outside the unity batches (CMakeLists.txt): X's headers define macros (None, Bool,
// Status ...) that would reach the test files after it in a batch.
#include "x_session.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>

namespace rv::desktop_test {

namespace {

using namespace std::chrono_literals;

// A pause after each event, as a person's hand gives the program time to follow.
constexpr auto kEventPause = 30ms;
constexpr auto kDragStepPause = 40ms;

// Windows come and go while the test looks at them (a menu closes, a dialog ends): a request
// about a window that has just gone fails, and is taken as the window being gone instead of
// ending the test program, as Xlib's own handler would.
int ignore_error(Display*, XErrorEvent*) { return 0; }

// The window's title: the toolkit's UTF-8 name where set, else the plain name.
std::string title_of(Display* d, Window w) {
  const Atom net_name = XInternAtom(d, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(d, w, net_name, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success &&
      data) {
    title.assign(reinterpret_cast<const char*>(data), count);
    XFree(data);
  }
  if (title.empty()) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
      title = name;
      XFree(name);
    }
  }
  return title;
}

}  // namespace

struct XSession::Impl {
  Display* display = nullptr;

  void settle() const {
    XSync(display, False);
    std::this_thread::sleep_for(kEventPause);
  }
  void button(int number, bool down) const {
    XTestFakeButtonEvent(display, static_cast<unsigned>(number), down ? True : False, CurrentTime);
    settle();
  }
  void key_code(KeyCode code, bool down) const {
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XSync(display, False);
  }
  // A keysym pressed and released, with Shift held when the keysym is the shifted one of its key.
  void keysym(KeySym sym, bool control) const {
    const KeyCode code = XKeysymToKeycode(display, sym);
    if (code == 0) return;
    const bool shift = XkbKeycodeToKeysym(display, code, 0, 0) != sym && XkbKeycodeToKeysym(display, code, 0, 1) == sym;
    const KeyCode shift_code = XKeysymToKeycode(display, XK_Shift_L);
    const KeyCode control_code = XKeysymToKeycode(display, XK_Control_L);
    if (control) key_code(control_code, true);
    if (shift) key_code(shift_code, true);
    key_code(code, true);
    key_code(code, false);
    if (shift) key_code(shift_code, false);
    if (control) key_code(control_code, false);
    settle();
  }
};

XSession::XSession(const std::string& display) : impl_(std::make_unique<Impl>()) {
  XSetErrorHandler(ignore_error);
  impl_->display = XOpenDisplay(display.c_str());
  int event = 0, error = 0, major = 0, minor = 0;
  if (impl_->display && !XTestQueryExtension(impl_->display, &event, &error, &major, &minor)) {
    XCloseDisplay(impl_->display);
    impl_->display = nullptr;
  }
}

XSession::~XSession() {
  if (impl_->display) XCloseDisplay(impl_->display);
}

bool XSession::ok() const { return impl_->display != nullptr; }

void XSession::move(int x, int y) {
  XTestFakeMotionEvent(impl_->display, -1, x, y, CurrentTime);
  impl_->settle();
}

void XSession::click(int x, int y, int button) {
  move(x, y);
  impl_->button(button, true);
  impl_->button(button, false);
}

void XSession::double_click(int x, int y) {
  click(x, y);
  impl_->button(1, true);
  impl_->button(1, false);
}

void XSession::drag(int x0, int y0, int x1, int y1, int button, int steps) {
  move(x0, y0);
  impl_->button(button, true);
  for (int k = 1; k <= steps; ++k) {
    XTestFakeMotionEvent(impl_->display, -1, x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps, CurrentTime);
    XSync(impl_->display, False);
    std::this_thread::sleep_for(kDragStepPause);
  }
  impl_->button(button, false);
}

void XSession::key(const std::string& keysym_name, bool control) {
  const KeySym sym = XStringToKeysym(keysym_name.c_str());
  if (sym != NoSymbol) impl_->keysym(sym, control);
}

void XSession::type(const std::string& text) {
  for (const char c : text) {
    // Latin-1 keysyms equal the character codes of printable ASCII.
    if (c >= 0x20 && c < 0x7F) impl_->keysym(static_cast<KeySym>(c), false);
  }
}

void XSession::wheel(int x, int y, bool up, int notches) {
  move(x, y);
  for (int k = 0; k < notches; ++k) {
    impl_->button(up ? 4 : 5, true);
    impl_->button(up ? 4 : 5, false);
  }
}

namespace {

// The viewable top-level window that covers `place` exactly, or 0.
Window window_at(Display* d, const ScreenRect& place) {
  Window root = DefaultRootWindow(d), parent = 0, found = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(d, root, &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && a.x == place.left &&
        a.y == place.top && a.width == place.width && a.height == place.height)
      found = children[i];
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

bool XSession::close_window(const ScreenRect& place) {
  Display* d = impl_->display;
  const Window target = window_at(d, place);
  if (!target) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = target;
  event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, target, False, NoEventMask, &event);
  impl_->settle();
  return true;
}

bool XSession::move_window(const ScreenRect& place, int left, int top) {
  const Window target = window_at(impl_->display, place);
  if (!target) return false;
  XMoveWindow(impl_->display, target, left, top);
  impl_->settle();
  return true;
}

namespace {

// The viewable top-level windows whose title holds `title`, bottom first, with their places.
std::vector<std::pair<Window, ScreenRect>> viewable_titled(Display* d, const std::string& title) {
  std::vector<std::pair<Window, ScreenRect>> found;
  Window root = DefaultRootWindow(d), parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(d, root, &root, &parent, &children, &count)) return found;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
    if (title_of(d, children[i]).find(title) == std::string::npos) continue;
    found.push_back({children[i], {a.x, a.y, a.width, a.height}});
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

bool XSession::focus_window(const std::string& title) {
  const auto windows = viewable_titled(impl_->display, title);
  if (windows.empty()) return false;
  XSetInputFocus(impl_->display, windows.back().first, RevertToPointerRoot, CurrentTime);
  impl_->settle();
  return true;
}

std::string XSession::keyboard_owner() const {
  Display* d = impl_->display;
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(d, &focus, &revert);
  if (focus == PointerRoot) return "(pointer root)";
  if (focus == None) return "(none)";
  // The focus may rest on an inner window; its top-level window is the child of the root above it.
  for (Window w = focus;;) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &count)) return "(gone)";
    if (children) XFree(children);
    if (parent == root || parent == 0) return "\"" + title_of(d, w) + "\"";
    w = parent;
  }
}

std::vector<ScreenRect> XSession::windows_titled(const std::string& title) const {
  std::vector<ScreenRect> found;
  for (const auto& [window, place] : viewable_titled(impl_->display, title)) found.push_back(place);
  return found;
}

platform::Bitmap XSession::capture(const ScreenRect& area) const {
  platform::Bitmap out(area.width, area.height);
  Display* d = impl_->display;
  XImage* image = XGetImage(d, DefaultRootWindow(d), area.left, area.top, static_cast<unsigned>(area.width),
                            static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
  if (!image) return out;
  std::uint8_t* data = out.data();
  for (int y = 0; y < area.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * out.stride());
    for (int x = 0; x < area.width; ++x) row[x] = 0xFF000000u | (XGetPixel(image, x, y) & 0xFFFFFFu);
  }
  XDestroyImage(image);
  out.mark_dirty();
  return out;
}

}  // namespace rv::desktop_test
