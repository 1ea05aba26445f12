#include "platform/new_window_policy.h"

#include <algorithm>
#include <cctype>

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

}  // namespace

NewWindowAction decide_new_window(std::string_view uri) {
  // Only a whole address with a host: "http:foo" or "https:///x" have none.
  if (has_control_or_space(uri)) return NewWindowAction::kDrop;
  std::string_view rest;
  if (starts_with_ignoring_case(uri, "http://")) {
    rest = uri.substr(7);
  } else if (starts_with_ignoring_case(uri, "https://")) {
    rest = uri.substr(8);
  } else {
    return NewWindowAction::kDrop;
  }
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
    return NewWindowAction::kDrop;
  }
  return NewWindowAction::kOpenInBrowser;
}

}  // namespace quorvane::platform
