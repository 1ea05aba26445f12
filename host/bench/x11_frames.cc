// Captures the X screen every <interval> ms for <duration> ms and prints one line per frame:
// the wall-clock time in ms and a hash of each 32 x 32 tile, so a caller can tell when the
// picture stopped changing without keeping whole frames.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr int kTile = 32;

std::uint64_t now_ms() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: x11_frames <interval ms> <duration ms>\n");
    return 2;
  }
  const int interval = std::atoi(argv[1]);
  const std::uint64_t duration = std::strtoull(argv[2], nullptr, 10);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x11_frames: no display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  const int width = attributes.width;
  const int height = attributes.height;
  const std::uint64_t start = now_ms();
  std::string line;
  while (now_ms() - start < duration) {
    const std::uint64_t taken = now_ms();
    XImage* image = XGetImage(display, root, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) break;
    line = std::to_string(taken);
    for (int ty = 0; ty < height; ty += kTile) {
      for (int tx = 0; tx < width; tx += kTile) {
        std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a over the tile's pixels
        for (int y = ty; y < ty + kTile && y < height; ++y) {
          for (int x = tx; x < tx + kTile && x < width; ++x) {
            hash = (hash ^ XGetPixel(image, x, y)) * 1099511628211ULL;
          }
        }
        line += (tx == 0 && ty == 0) ? ' ' : ',';
        char text[17];
        std::snprintf(text, sizeof text, "%llx",
                      static_cast<unsigned long long>(hash & 0xffffffffULL));
        line += text;
      }
    }
    XDestroyImage(image);
    std::puts(line.c_str());
    std::fflush(stdout);
    const std::uint64_t spent = now_ms() - taken;
    if (spent < static_cast<std::uint64_t>(interval)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(interval - spent));
    }
  }
  XCloseDisplay(display);
  return 0;
}
