#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "platform/platform.h"

namespace quorvane::platform {

// Where a view's alerts and confirmations go: the request and the window to be modal to. An
// empty handler leaves them to WebKit's own dialog.
struct ScriptDialogSink {
  std::function<std::string(WebKitWebView*)> window_label;
  std::function<GtkWindow*(WebKitWebView*)> window;
  const ScriptDialogHandler* handler;  // owned by the platform, which outlives its views
};

// Draws the page's alert and confirm dialogs as the handler says, modal to the view's window,
// without blocking the main loop; prompts and leave-page questions stay WebKit's.
void install_script_dialogs(WebKitWebView* view, const ScriptDialogSink* sink);

}  // namespace quorvane::platform
