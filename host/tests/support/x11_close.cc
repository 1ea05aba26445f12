// x11_close <title> [window id]: sends WM_DELETE_WINDOW to every top-level window with that
// title (with an id such as 0x20004f, to that window only), as a window manager does when the
// user clicks the close box. For tests under a bare X server.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: x11_close <window title> [window id]\n");
    return 2;
  }
  const Window only = argc == 3 ? std::strtoul(argv[2], nullptr, 0) : 0;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x11_close: cannot open display\n");
    return 2;
  }
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  int sent = 0;
  for (unsigned int i = 0; i < count; ++i) {
    char* name = nullptr;
    if ((only == 0 || children[i] == only) && XFetchName(display, children[i], &name) && name &&
        std::strcmp(name, argv[1]) == 0) {
      XEvent event{};
      event.xclient.type = ClientMessage;
      event.xclient.window = children[i];
      event.xclient.message_type = protocols;
      event.xclient.format = 32;
      event.xclient.data.l[0] = static_cast<long>(delete_window);
      event.xclient.data.l[1] = CurrentTime;
      XSendEvent(display, children[i], False, NoEventMask, &event);
      ++sent;
    }
    if (name) XFree(name);
  }
  if (children) XFree(children);
  XSync(display, False);
  XCloseDisplay(display);
  return sent > 0 ? 0 : 1;
}
