/*
 * Turns an executable's path and a relative path into the folder the runtime is loaded from.
 * Windows paths must first be in extended-length form, which extended_length_path produces.
 * runtime_folder_for then splits off a root that ".." cannot climb above, drops the executable's
 * own name and applies the relative components one by one.
 */
#include "core/runtime_folder.h"

#include <vector>

namespace quorvane {
namespace {

// Both are raw strings: the literal text is backslash, backslash, question mark, backslash, and
// "UNC" followed by a backslash.
constexpr std::string_view kVerbatim = R"(\\?\)";
constexpr std::string_view kVerbatimUnc = R"(UNC\)";

bool is_separator(char c, PathStyle style) {
  return c == '/' || (style == PathStyle::kWindows && c == '\\');
}

std::vector<std::string> split(std::string_view text, PathStyle style) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : text) {
    if (is_separator(c, style)) {
      if (!current.empty()) parts.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(std::move(current));
  return parts;
}

}  // namespace

std::string extended_length_path(std::string_view canonical_path, PathStyle style) {
  // POSIX paths and paths that already carry the prefix come back unchanged, so a second call on
  // the result changes nothing.
  if (style == PathStyle::kPosix || canonical_path.starts_with(kVerbatim)) {
    return std::string(canonical_path);
  }
  // Example: \\srv\share\a becomes \\?\UNC\srv\share\a, and C:\a becomes \\?\C:\a.
  if (canonical_path.starts_with(R"(\\)")) {  // a network path: \\server\share\...
    return std::string(kVerbatim) + std::string(kVerbatimUnc) +
           std::string(canonical_path.substr(2));
  }
  return std::string(kVerbatim) + std::string(canonical_path);
}

std::optional<std::string> runtime_folder_for(std::string_view executable,
                                              std::string_view relative, PathStyle style) {
  std::string root;
  std::string_view rest = executable;
  if (style == PathStyle::kWindows) {
    // Only the extended-length form normalises on join; anything else has no usable root.
    if (!rest.starts_with(kVerbatim)) return std::nullopt;
    rest.remove_prefix(kVerbatim.size());
    // The root is the drive ("C:") or, for a network path, "UNC\server\share": ".." never
    // climbs above it.
    std::size_t root_parts = rest.starts_with(kVerbatimUnc) ? 3 : 1;
    // root_end stops just past each inner separator but on the last one, so the root keeps no
    // trailing backslash. Example: UNC\srv\share\app.exe gives root_end 4, then 8, then 13, so the
    // root is UNC\srv\share.
    std::size_t root_end = 0;
    for (; root_parts > 0; --root_parts) {
      const auto next = rest.find('\\', root_end);
      // A missing separator, or an empty component such as in "UNC\\share", leaves no usable root.
      if (next == std::string_view::npos || next == root_end) return std::nullopt;
      root_end = next + (root_parts > 1 ? 1 : 0);
    }
    root = std::string(kVerbatim) + std::string(rest.substr(0, root_end));
    // What remains starts with the separator after the root, for example \app\run.exe after "C:".
    rest.remove_prefix(root_end);
  } else {
    // POSIX roots are empty, and only absolute paths are accepted.
    if (!rest.starts_with('/')) return std::nullopt;
  }
  std::vector<std::string> components = split(rest, style);
  if (components.empty()) return std::nullopt;  // the path names a root: no parent
  components.pop_back();                        // the executable's own name

  // The relative part is always split in Windows style, so a backslash counts as a separator there
  // on POSIX as well. Example: executable \\?\C:\app\run.exe with relative ..\rt gives components
  // ["app"], then [], then ["rt"], so the result is \\?\C:\rt.
  for (std::string& part : split(relative, PathStyle::kWindows)) {
    if (part == ".") continue;
    if (part == "..") {
      // A ".." with nothing left above it is dropped, so the result never climbs out of the root.
      if (!components.empty()) components.pop_back();
      continue;
    }
    components.push_back(std::move(part));
  }
  const char separator = style == PathStyle::kWindows ? '\\' : '/';
  std::string joined = root;
  for (const std::string& part : components) {
    joined += separator;
    joined += part;
  }
  if (joined.empty() || joined == root) joined += separator;
  return joined;
}

}  // namespace quorvane
