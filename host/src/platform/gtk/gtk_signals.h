#pragma once

namespace quorvane::platform {

class AppProcess;

// SIGTERM, SIGINT and SIGHUP close every window of `process` as the close button does, so the
// web views end and the loop ends with 0. A second one while closing ends the process at
// once, by the signal's own default action.
void end_on_signals(AppProcess& process);

}  // namespace quorvane::platform
