/*
 * Chooses the window layer at build time: GTK on Linux, and any other system fails to compile.
 */
#include "platform/platform.h"

#if defined(__linux__)
#include "platform/gtk/gtk_platform.h"
#endif

namespace quorvane::platform {

std::unique_ptr<Platform> make_platform() {
#if defined(__linux__)
  return std::make_unique<GtkPlatform>();
#else
#error "No window layer for this system yet"
#endif
}

}  // namespace quorvane::platform
