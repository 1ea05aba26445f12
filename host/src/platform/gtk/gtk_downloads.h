#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace quorvane::platform {

// The user's download folder: XDG's, else ~/Downloads.
std::string download_folder();

// Saves every download the web views of `context` start (anchors with `download`, blob:
// addresses, files the view cannot show) into the download folder under the suggested
// name, with " (1)", " (2)", … added instead of overwriting a file. Each download that ends
// is announced with a desktop notification: the saved file's name and an offer to open its
// folder, or that it failed.
void save_downloads_to_folder(WebKitWebContext* context);

}  // namespace quorvane::platform
