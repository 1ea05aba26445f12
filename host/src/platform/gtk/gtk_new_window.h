#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

namespace quorvane::platform {

// Keeps every new browsing context out of the app: a link with a target the page's own
// link opener did not take, or window.open, hands its web address to `open_in_browser`
// and never creates a window or moves the view; other addresses are dropped.
// `open_in_browser` must outlive the view.
void install_new_window_handling(WebKitWebView* view, const std::function<void(const std::string&)>* open_in_browser);

}  // namespace quorvane::platform
