#pragma once

#include <string_view>

namespace quorvane::platform {

enum class NewWindowAction { kOpenInBrowser, kDrop };

// What the host does with an address the page wants in a new window: web addresses
// go to the system's default browser; anything else (javascript:, file:, data:,
// about:blank, custom schemes, empty) is dropped. The app window never follows it.
NewWindowAction decide_new_window(std::string_view uri);

}  // namespace quorvane::platform
