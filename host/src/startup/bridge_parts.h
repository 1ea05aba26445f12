#pragma once

#include "startup/run_sequence.h"

namespace quorvane::startup {

// The bridge's transport script, link opener and application command handler. The bridge
// library provides them; without it the host serves pages with no bridge.
BridgeParts bridge_parts();

}  // namespace quorvane::startup
