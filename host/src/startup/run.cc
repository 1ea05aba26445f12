#include "startup/run.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "startup/bridge_parts.h"
#include "startup/run_sequence.h"

namespace quorvane {

void fail_fast(std::string_view place, std::string_view text) {
  const std::string report =
      "quorvane: fatal error in " + std::string(place) + ": " + std::string(text) + "\n";
  std::fwrite(report.data(), 1, report.size(), stderr);
  std::fflush(stderr);
  std::abort();
}

void run() {
  auto platform = platform::make_platform();
  auto result =
      startup::run_sequence(*platform, platform::system_services(), assets::kEmbeddedFileTable,
                            startup::RunOptions{startup::bridge_parts(), {}});
  if (auto* fatal = std::get_if<startup::Fatal>(&result)) fail_fast(fatal->place, fatal->text);
  std::fflush(nullptr);
  std::_Exit(std::get<int>(result));
}

}  // namespace quorvane
