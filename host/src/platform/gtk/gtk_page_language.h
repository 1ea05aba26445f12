#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace quorvane::platform {

// Keeps, on the view, the `lang` of the document its main frame shows, so that the host's
// own words for that page (its dialogs, its download notices) can follow it. A page tells it
// through a small script at document start and again whenever the attribute changes; the
// value is forgotten when the view commits to another page.
void track_page_language(WebKitWebView* view, WebKitUserContentManager* content);

// The `lang` the view's page last declared; "" when it declared none (yet).
std::string page_language_of(WebKitWebView* view);

}  // namespace quorvane::platform
