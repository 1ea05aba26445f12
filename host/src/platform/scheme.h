#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quorvane::platform {

using Headers = std::vector<std::pair<std::string, std::string>>;

// One request to a custom URI scheme, with what the web view knows about its sender.
struct SchemeRequest {
  std::string method;
  std::string uri;
  Headers headers;
  std::vector<std::uint8_t> body;
  std::string page_uri;      // the address the requesting web view shows
  std::string window_label;  // the window that holds that web view
};

struct SchemeResponse {
  int status = 200;
  Headers headers;
  std::vector<std::uint8_t> body;
};

// Answers one request. May be called from any thread, at most once; a responder dropped
// without an answer fails the request in the web view.
using SchemeResponder = std::function<void(SchemeResponse)>;
using SchemeHandler = std::function<void(SchemeRequest, SchemeResponder)>;

struct SchemeOptions {
  bool secure = true;        // treated like https (no mixed-content downgrade)
  bool cors_enabled = true;  // pages of other origins may fetch it with CORS
};

}  // namespace quorvane::platform
