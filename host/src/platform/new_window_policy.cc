#include "platform/new_window_policy.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace quorvane::platform {
namespace {

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

bool has_control_or_space(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

bool is_port(std::string_view text) {
  // An empty port ("host:") is the scheme's default, as browsers read it.
  if (text.empty()) return true;
  unsigned value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  return problem == std::errc() && end == text.data() + text.size() && value <= 65535;
}

// True for "host", "host:port", "[v6]" and "[v6]:port" with a non-empty host and none of
// the characters a browser refuses in a host.
bool is_host_and_port(std::string_view authority) {
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    const std::string_view literal = authority.substr(1, close - 1);
    if (!std::all_of(literal.begin(), literal.end(), [](char c) {
          return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
        }))
      return false;
    const std::string_view after = authority.substr(close + 1);
    return after.empty() || (after.front() == ':' && is_port(after.substr(1)));
  }
  const auto colon = authority.find(':');
  const std::string_view host = authority.substr(0, colon);
  if (host.empty() || host.find_first_of("<>[]^|") != std::string_view::npos) return false;
  return colon == std::string_view::npos || is_port(authority.substr(colon + 1));
}

}  // namespace

NewWindowAction decide_new_window(std::string_view uri) {
  // Only a whole address with a host: "http:foo", "https:///x", "http://:" or
  // "https://user:pw@/x" have none.
  if (has_control_or_space(uri)) return NewWindowAction::kDrop;
  std::string_view rest;
  if (starts_with_ignoring_case(uri, "http://")) {
    rest = uri.substr(7);
  } else if (starts_with_ignoring_case(uri, "https://")) {
    rest = uri.substr(8);
  } else {
    return NewWindowAction::kDrop;
  }
  // Browsers read a backslash in a web address as a slash, so it too ends the authority.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
  // The host follows any user name and password.
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  return is_host_and_port(authority) ? NewWindowAction::kOpenInBrowser : NewWindowAction::kDrop;
}

}  // namespace quorvane::platform
