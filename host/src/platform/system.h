#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/runtime_folder.h"

namespace quorvane::platform {

// Process-level services that start-up needs; functions so tests can replace them.
struct SystemServices {
  std::function<Result<std::array<std::uint8_t, 16>>()> random16;
  // The running executable, canonical (links resolved), in the form the folder join expects.
  std::function<std::optional<std::string>()> executable_path;
  std::function<Status(std::string_view name, std::string_view value)> set_env;
  // Runs `body` on a new thread with a stack of `stack_bytes` and waits for it to finish.
  std::function<Status(std::size_t stack_bytes, std::function<void()> body)> run_thread;
  PathStyle path_style = PathStyle::kPosix;
};

SystemServices system_services();

// The absolute path with every link resolved; nothing when it does not exist.
std::optional<std::string> canonical_path(const std::string& path);

// Windows page origin and start address; kept beside the Linux ones so both stay tested.
inline constexpr std::string_view kWindowsPageOrigin = "http://app.localhost";
inline constexpr std::string_view kLinuxPageOrigin = "app://localhost";

// The address a window opens for its configured page: "index.html" opens the bare origin.
std::string start_url(std::string_view origin, std::string_view page);

}  // namespace quorvane::platform
