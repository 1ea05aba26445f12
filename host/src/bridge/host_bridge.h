#pragma once

#include "shell/shell.h"
#include "startup/run_sequence.h"

namespace quorvane::bridge {

// The bridge's start-up parts: the transport script (with the bridge object it
// fills), the link opener plug-in with its page script, and `handle_invoke`.
startup::BridgeParts make_bridge_parts();

// Connects a built shell to the bridge: the `ipc` scheme, the native message
// channel, the core plug-ins' behaviour and the page scripts that follow the
// plug-ins' own (global API, freeze). Call once, before the loop runs.
void attach_bridge(shell::Shell& shell);

}  // namespace quorvane::bridge
