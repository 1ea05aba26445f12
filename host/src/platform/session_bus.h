#pragma once

#include <string>

namespace quorvane::platform {

// Whether a session bus can be reached without starting one: `address` (the value of
// DBUS_SESSION_BUS_ADDRESS, "" when unset) names one, or `runtime_dir` (XDG_RUNTIME_DIR, ""
// when unset) holds the per-user bus socket "bus". GLib would otherwise start a bus through
// X11 for the display, which outlives the program. The address "disabled:" names none.
bool session_bus_present(const std::string& address, const std::string& runtime_dir);

// The same, from this process's environment.
bool session_bus_present();

// For a process without a session bus: keeps GIO, and every program it starts (the web
// engine's processes among them), from starting one for the display, and keeps GTK from
// loading its accessibility bridge, which asks for one (no assistive technology can listen
// without a bus). Either would leave daemons running after the program ends. Call before GTK
// starts; a caller's own NO_AT_BRIDGE is kept.
void start_no_session_bus();

}  // namespace quorvane::platform
