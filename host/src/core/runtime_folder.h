#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

enum class PathStyle { kWindows, kPosix };

inline constexpr std::string_view kRuntimeFolderVariable = "WEBVIEW2_BROWSER_EXECUTABLE_FOLDER";

// The executable path in the form the join below expects: on Windows the extended-length
// form ("\\?\C:\..."), on POSIX the canonical absolute path as it is.
std::string extended_length_path(std::string_view canonical_path, PathStyle style);

// Joins `relative` to the folder that holds `executable`. Separators become the style's own,
// "." components vanish and ".." removes the last ordinary component (at a root it is
// dropped). Nothing when the executable has no parent folder.
std::optional<std::string> runtime_folder_for(std::string_view executable,
                                              std::string_view relative, PathStyle style);

}  // namespace quorvane
