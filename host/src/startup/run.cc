#include "startup/run.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "startup/bridge_parts.h"
#include "startup/run_sequence.h"

namespace quorvane {
namespace {

// The windows of a later start that handed over to this process: a platform and shell of
// their own, so they get their own invoke key and bridge.
struct Companion {
  std::unique_ptr<platform::Platform> platform;
  std::unique_ptr<shell::Shell> shell;
};

void report(std::string_view place, std::string_view text) {
  const std::string line =
      "quorvane: error in " + std::string(place) + ": " + std::string(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

// A failure here concerns only the new windows: the windows already open keep running.
void open_companion(const platform::Platform& primary, std::vector<Companion>& companions) {
  Companion companion{primary.make_companion(), nullptr};
  if (!companion.platform) return;
  auto built =
      startup::build_shell(*companion.platform, platform::system_services(),
                           assets::kEmbeddedFileTable, startup::RunOptions{startup::bridge_parts(), {}});
  if (auto* fatal = std::get_if<startup::Fatal>(&built)) return report(fatal->place, fatal->text);
  companion.shell = std::move(std::get<std::unique_ptr<shell::Shell>>(built));
  if (auto opened = companion.shell->open_windows(); !opened) report("run", opened.error().text);
  // Kept until the process ends: work of their bridge may still be queued for the loop.
  companions.push_back(std::move(companion));
}

}  // namespace

void fail_fast(std::string_view place, std::string_view text) {
  const std::string report =
      "quorvane: fatal error in " + std::string(place) + ": " + std::string(text) + "\n";
  std::fwrite(report.data(), 1, report.size(), stderr);
  std::fflush(stderr);
  std::abort();
}

void run() {
  auto platform = platform::make_platform();
  std::vector<Companion> companions;
  platform->on_later_start([&] { open_companion(*platform, companions); });
  auto result =
      startup::run_sequence(*platform, platform::system_services(), assets::kEmbeddedFileTable,
                            startup::RunOptions{startup::bridge_parts(), {}});
  if (auto* fatal = std::get_if<startup::Fatal>(&result)) fail_fast(fatal->place, fatal->text);
  std::fflush(nullptr);
  std::_Exit(std::get<int>(result));
}

}  // namespace quorvane
