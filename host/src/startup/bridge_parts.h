#pragma once

#include "startup/run_sequence.h"

namespace quorvane::startup {

// The bridge's transport script, link opener and application command handler, from the
// bridge library; kept behind this function so the start-up code needs none of its headers.
BridgeParts bridge_parts();

}  // namespace quorvane::startup
