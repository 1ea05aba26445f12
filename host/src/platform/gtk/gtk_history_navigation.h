#pragma once

#include <webkit2/webkit2.h>

namespace quorvane::platform {

// Alt+Left / Alt+Right and the mouse's back and forward buttons (buttons 8 and 9) move the
// view back and forward in its history, as the Windows engine does by default, but only
// between the app's own pages: entries of another origin (a payment gateway and its return
// page) are passed over. With none of the app's own pages that way they do nothing and the
// page gets the event as before. No other shortcut.
void install_history_navigation(WebKitWebView* view);

}  // namespace quorvane::platform
