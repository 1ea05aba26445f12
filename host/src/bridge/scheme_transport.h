#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "bridge/message.h"

namespace quorvane::bridge {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// A request that reached the `ipc` scheme, as the platform hands it over.
struct SchemeRequest {
  std::string method;
  std::string uri;
  HeaderList headers;
  std::string body;
};

struct HttpReply {
  int status = 200;
  HeaderList headers;
  std::string body;

  const std::string* header(std::string_view name) const;
};

// Either a call to dispatch, or the reply that ends the request right away
// (preflight, wrong method, unreadable request).
using ParsedSchemeRequest = std::variant<InvokeRequest, HttpReply>;

ParsedSchemeRequest parse_scheme_request(const SchemeRequest& request);

HttpReply reply_for(const InvokeResponse& response);
HttpReply preflight_reply();
HttpReply method_not_allowed_reply();
HttpReply unreadable_request_reply(std::string text);

// Decodes %XX escapes; nothing when an escape is malformed.
std::optional<std::string> percent_decode(std::string_view text);

}  // namespace quorvane::bridge
