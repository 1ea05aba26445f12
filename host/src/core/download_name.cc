#include "core/download_name.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr std::string_view kFallbackName = "download";
constexpr int kMaxAttempts = 10000;
// File systems refuse longer names ("File name too long").
constexpr std::size_t kMaxNameBytes = 255;
// An extension is kept only while it leaves at least this much of the name before it.
constexpr std::size_t kMinStemBytes = 16;

bool is_forbidden(unsigned char c) { return c < 0x20 || c == 0x7f || c == '/' || c == '\\'; }

// At most `bytes` bytes of `text`, never ending inside a UTF-8 character.
std::string_view utf8_prefix(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

struct NameParts {
  std::string_view stem;
  std::string_view extension;  // with its dot, or empty
};

// "notes.tar.gz" is "notes.tar" and ".gz"; a leading dot starts no extension.
NameParts split(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {name, {}};
  return {name.substr(0, dot), name.substr(dot)};
}

// The stem, `tag` (" (2)" or nothing) and the extension, in at most 255 bytes: the stem is
// cut, and an extension too long to leave it room becomes part of what is cut.
std::string fitted(NameParts parts, std::string_view tag) {
  std::string_view stem = parts.stem;
  std::string_view extension = parts.extension;
  if (tag.size() + extension.size() + kMinStemBytes > kMaxNameBytes) {
    stem = std::string_view(stem.data(), stem.size() + extension.size());
    extension = {};
  }
  const std::size_t room = kMaxNameBytes - tag.size() - extension.size();
  std::string name(utf8_prefix(stem, room));
  name += tag;
  name += extension;
  return name;
}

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
  if (name.empty()) return std::string(kFallbackName);
  return fitted(split(name), "");
}

std::string unique_download_name(std::string_view suggested,
                                 const std::function<bool(const std::string&)>& taken) {
  const std::string name = safe_download_name(suggested);
  if (!taken(name)) return name;
  const NameParts parts = split(name);
  for (int n = 1; n < kMaxAttempts; ++n) {
    std::string candidate = fitted(parts, " (" + std::to_string(n) + ")");
    if (!taken(candidate)) return candidate;
  }
  // Unreachable in practice; a name no one uses still beats overwriting.
  return fitted(parts, " (" + std::to_string(kMaxAttempts) + ")");
}

}  // namespace quorvane
