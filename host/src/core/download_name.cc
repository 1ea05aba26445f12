#include "core/download_name.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr std::string_view kFallbackName = "download";
constexpr int kMaxAttempts = 10000;

bool is_forbidden(unsigned char c) { return c < 0x20 || c == 0x7f || c == '/' || c == '\\'; }

}  // namespace

std::string safe_download_name(std::string_view suggested) {
  // Only the last component counts: a name never picks its own folder.
  const auto slash = suggested.find_last_of("/\\");
  if (slash != std::string_view::npos) suggested.remove_prefix(slash + 1);
  std::string name;
  name.reserve(suggested.size());
  for (const char c : suggested) name.push_back(is_forbidden(static_cast<unsigned char>(c)) ? '_' : c);
  // Leading dots would hide the file or name a folder ("." and "..").
  const auto first = name.find_first_not_of(". ");
  name.erase(0, first == std::string::npos ? name.size() : first);
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  return name.empty() ? std::string(kFallbackName) : name;
}

std::string unique_download_name(std::string_view suggested,
                                 const std::function<bool(const std::string&)>& taken) {
  const std::string name = safe_download_name(suggested);
  if (!taken(name)) return name;
  const auto dot = name.rfind('.');
  const bool has_extension = dot != std::string::npos && dot > 0;
  const std::string stem = has_extension ? name.substr(0, dot) : name;
  const std::string extension = has_extension ? name.substr(dot) : "";
  for (int n = 1; n < kMaxAttempts; ++n) {
    std::string candidate = stem + " (" + std::to_string(n) + ")" + extension;
    if (!taken(candidate)) return candidate;
  }
  // Unreachable in practice; a name no one uses still beats overwriting.
  return stem + " (" + std::to_string(kMaxAttempts) + ")" + extension;
}

}  // namespace quorvane
