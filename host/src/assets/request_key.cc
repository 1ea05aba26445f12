/*
 * Turns a request address into table keys: request_path strips query, fragment and origin and
 * percent-decodes the rest, key_of normalises separators, and lookup_keys lists the candidates
 * serve_asset tries in order.
 */
#include "assets/request_key.h"

#include <optional>

namespace quorvane::assets {
namespace {

std::optional<int> hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "%41" decodes to "A"; a "%" without two hex digits after it, such as "%zz" or a final "%4",
    // is copied as is.
    if (text[i] == '%' && i + 2 < text.size()) {
      const auto hi = hex_value(text[i + 1]);
      const auto lo = hex_value(text[i + 2]);
      if (hi && lo) {
        out += static_cast<char>(*hi * 16 + *lo);
        i += 2;
        continue;
      }
    }
    out += text[i];  // a stray "%" stays as it is
  }
  return out;
}

std::string request_path(std::string_view url, std::string_view origin) {
  // Query and fragment go first, so the origin test and decoding see only the path.
  url = url.substr(0, url.find_first_of("?#"));
  // "app://localhostile/x" is not under "app://localhost": the origin must end at a "/".
  std::string_view path;
  if (url.starts_with(origin) && (url.size() == origin.size() || url[origin.size()] == '/')) {
    path = url.substr(origin.size());
  }
  // Only one trailing "/" is dropped, before decoding, so "docs/" becomes "docs".
  if (path.ends_with('/')) path.remove_suffix(1);
  std::string decoded = percent_decode(path);
  if (decoded.empty()) return "index.html";
  if (decoded.starts_with('/')) decoded.erase(0, 1);
  return decoded;
}

std::string key_of(std::string_view path) {
  std::string key;
  std::size_t start = 0;
  // The "<=" gives a path ending in a separator one last pass; empty parts are skipped, so
  // "a//b\\c/" gives "/a/b/c".
  while (start <= path.size()) {
    const std::size_t end = path.find_first_of("/\\", start);
    const std::string_view part =
        path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!part.empty()) {
      key += '/';
      key += part;
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return key.empty() ? "/" : key;
}

std::array<std::string, 4> lookup_keys(std::string_view path) {
  const std::string p(path);
  // E.g. "about" tries "/about", "/about.html", "/about/index.html", then "/index.html".
  return {key_of(p), key_of(p + ".html"), key_of(p + "/index.html"), key_of("index.html")};
}

}  // namespace quorvane::assets
