#pragma once

#include <string>

namespace quorvane::platform {

// Whether a session bus can be reached without starting one: `address` (the value of
// DBUS_SESSION_BUS_ADDRESS, "" when unset) names one, or `runtime_dir` (XDG_RUNTIME_DIR, ""
// when unset) holds the per-user bus socket "bus". GLib would otherwise start a bus through
// X11 for the display, which outlives the program.
bool session_bus_present(const std::string& address, const std::string& runtime_dir);

// The same, from this process's environment.
bool session_bus_present();

}  // namespace quorvane::platform
