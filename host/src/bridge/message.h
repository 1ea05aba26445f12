#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "permissions/permission_table.h"

namespace quorvane::bridge {

using json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

// A call's arguments or an answer's value: JSON, or raw bytes.
using Payload = std::variant<json, Bytes>;

// Header names compare in ASCII lower case. Not std::tolower: the window layer sets the
// user's locale, and in some locales "I" does not lower-case to "i".
std::string ascii_lower(std::string_view text);

// One bridge call as the host reads it, whichever transport carried it.
struct InvokeRequest {
  std::string command;
  std::uint32_t callback = 0;
  std::uint32_t error = 0;
  Payload body = json::object();
  // Extra request headers, names in lower case.
  std::map<std::string, std::string> headers;
  std::string invoke_key;
  // The Origin header the web view set on a scheme request; posted requests have none.
  std::optional<std::string> origin_header;
  // The body nested deeper than the bridge allows; none of it is kept (the body is null),
  // and the call is refused whole once its key has been checked.
  bool body_too_deep = false;

  const json* json_body() const { return std::get_if<json>(&body); }
  std::optional<std::string> header(std::string_view lower_name) const;
};

struct InvokeResponse {
  bool ok = true;
  Payload value = json(nullptr);

  static InvokeResponse success(json value) { return {true, std::move(value)}; }
  static InvokeResponse success_bytes(Bytes value) { return {true, std::move(value)}; }
  // Refusals and failures reach the page as a plain string value.
  static InvokeResponse failure(std::string text) { return {false, json(std::move(text))}; }
};

// Called exactly once per dispatched call, from any thread.
using Responder = std::function<void(InvokeResponse)>;

// What the host itself knows about the page that sent a call.
struct Sender {
  std::string window_label;
  std::string webview_label;
  std::string page_url;  // the address the web view shows
};

// Everything a command handler needs for one call.
struct Invocation {
  InvokeRequest request;
  Sender sender;
  permissions::RequestOrigin origin;
  permissions::Scope global_scope;
  Responder respond;
};

}  // namespace quorvane::bridge
