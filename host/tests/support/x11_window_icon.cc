// x11_window_icon <title>: prints the WM_CLASS and the sizes of the _NET_WM_ICON images of the
// first mapped top-level window with that title (GTK's hidden leader window may share the
// title), one line each:
//   class quorvane Quorvane
//   icons 256x256 16x16 ...
// xprop prints nothing for an icon property as large as one holding a 256 px image. Exits 1 when
// no such window is mapped. For tests under a bare X server.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

namespace {

void print_class(Display* display, Window window) {
  XClassHint hint{};
  std::printf("class");
  if (XGetClassHint(display, window, &hint)) {
    std::printf(" %s %s", hint.res_name ? hint.res_name : "", hint.res_class ? hint.res_class : "");
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
  }
  std::printf("\n");
}

void print_icons(Display* display, Window window) {
  const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::printf("icons");
  if (XGetWindowProperty(display, window, icon, 0, 1L << 24, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success && data && format == 32) {
    // Format 32 arrives as longs: width, height, then width * height pixels, image after image.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; i + 1 < count;) {
      const unsigned long width = values[i], height = values[i + 1];
      std::printf(" %lux%lu", width, height);
      i += 2 + width * height;
    }
  }
  if (data) XFree(data);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: x11_window_icon <window title>\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x11_window_icon: cannot open display\n");
    return 2;
  }
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes{};
    const bool mapped = XGetWindowAttributes(display, children[i], &attributes) &&
                        attributes.map_state == IsViewable;
    if (mapped && XFetchName(display, children[i], &name) && name &&
        std::strcmp(name, argv[1]) == 0) {
      print_class(display, children[i]);
      print_icons(display, children[i]);
      found = true;
    }
    if (name) XFree(name);
  }
  if (children) XFree(children);
  XCloseDisplay(display);
  return found ? 0 : 1;
}
