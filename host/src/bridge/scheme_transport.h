#pragma once

#include <functional>
#include <string>
#include <string_view>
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

// A request whose key was wrong: it gets no answer at all, and its body was never read.
struct DroppedRequest {};

// Either a call to dispatch, the reply that ends the request right away (preflight, wrong
// method, unreadable request), or a dropped request.
using ParsedSchemeRequest = std::variant<InvokeRequest, HttpReply, DroppedRequest>;

// Tells whether a received key is the run's own (Dispatcher::accepts_key).
using KeyCheck = std::function<bool(std::string_view key)>;

// The key comes in a header, so `key_accepted` judges it before the body is read: a page
// without the key cannot make the host parse anything of its size. A body nested deeper
// than the bridge allows is not parsed either; the call is marked and refused whole.
ParsedSchemeRequest parse_scheme_request(const SchemeRequest& request,
                                         const KeyCheck& key_accepted);

HttpReply reply_for(const InvokeResponse& response);
HttpReply preflight_reply();
HttpReply method_not_allowed_reply();
HttpReply unreadable_request_reply(std::string text);

// Decodes %XX escapes; nothing when an escape is malformed.
std::optional<std::string> percent_decode(std::string_view text);

}  // namespace quorvane::bridge
