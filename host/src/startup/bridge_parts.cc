/*
 * Forwards to the bridge library's factory for the start-up parts.
 */
#include "startup/bridge_parts.h"

#include "bridge/host_bridge.h"

namespace quorvane::startup {

BridgeParts bridge_parts() { return bridge::make_bridge_parts(); }

}  // namespace quorvane::startup
