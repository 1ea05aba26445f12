#pragma once

#include <memory>
#include <string>

#include "platform/download_notice.h"

namespace quorvane::platform {

// Notices through the desktop's notification service (org.freedesktop.Notifications on the
// session bus, reached with GIO's D-Bus client: no registered application is needed). The
// "Open folder" action opens the folder with the default file manager. Without a session bus
// or a service, notices are dropped. Main thread only; must outlive the main loop.
std::unique_ptr<DownloadNotifier> make_desktop_notifier(std::string app_name);

}  // namespace quorvane::platform
