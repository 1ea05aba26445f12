#pragma once

#include <string_view>

// Page scripts compiled into the host (sources: the .js files beside this header).
namespace quorvane::scripts {

extern const std::string_view kInternals;   // __SHELL_INTERNALS__ before the transport fills it
extern const std::string_view kTransport;   // bridge transport template
extern const std::string_view kSerializer;  // message serialiser function
extern const std::string_view kDrawing;     // __SHELL_DRAWING__: how the web view draws
extern const std::string_view kFreeze;      // freezes __SHELL_INTERNALS__, sets isShell
extern const std::string_view kPathPlugin;  // core plug-in page scripts
extern const std::string_view kEventPlugin;
extern const std::string_view kWindowPlugin;
extern const std::string_view kWebviewPlugin;
extern const std::string_view kOpenerClicks;  // link opener's click rules
extern const std::string_view kGlobalApi;     // __SHELL__ namespaces of the core API
extern const std::string_view kOpenerApi;     // __SHELL__.opener

}  // namespace quorvane::scripts
