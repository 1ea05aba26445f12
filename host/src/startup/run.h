#pragma once

#include <string_view>

namespace quorvane {

// Writes one report to standard error and ends the process at once, without clean-up.
[[noreturn]] void fail_fast(std::string_view place, std::string_view text);

// Starts the host and never returns: the process ends with the message loop's exit code or
// through fail_fast.
[[noreturn]] void run();

}  // namespace quorvane
