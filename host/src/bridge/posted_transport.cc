/*
 * Turns a call posted as JSON text over the web view's message channel into an InvokeRequest, and
 * turns the answer back into either a script for the page to evaluate or a JSON reply message.
 * parse_posted_message reads the whole message before anything else, because the key is inside it.
 * It then takes the command, the callback and error numbers, the key, lower-cased headers and the
 * payload. Both reply builders choose the callback or error id from response.ok. Values too long
 * to inline are parked in the ChannelStore under the window label for the page to fetch, unless
 * inline_only is set.
 */
#include "bridge/posted_transport.h"

#include "bridge/command_name.h"
#include "bridge/json_nesting.h"

namespace quorvane::bridge {
namespace {

// Indent -1 gives compact text, and invalid UTF-8 inside strings is replaced instead of throwing.
std::string js_literal(const json& value) {
  // ASCII-only output keeps U+2028/U+2029 and friends out of the evaluated source.
  return value.dump(-1, ' ', true, json::error_handler_t::replace);
}

// Byte payloads become an ArrayBuffer built from decimal values, e.g. bytes {1, 255} give
// "Uint8Array.from([1,255]).buffer", so each byte costs up to four characters.
std::string value_expression(const Payload& value) {
  if (const json* v = std::get_if<json>(&value)) return js_literal(*v);
  const Bytes& bytes = std::get<Bytes>(value);
  std::string out = "Uint8Array.from([";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(bytes[i]);
  }
  return out + "]).buffer";
}

// Only non-negative integers that fit in 32 bits pass; floats, strings, -1 and 4294967296 all give
// nothing, which the caller reports as malformed.
std::optional<std::uint32_t> callback_number(const json& value) {
  if (!value.is_number_unsigned() && !value.is_number_integer()) return std::nullopt;
  if (value.is_number_integer() && value.get<std::int64_t>() < 0) return std::nullopt;
  const auto number = value.get<std::uint64_t>();
  if (number > UINT32_MAX) return std::nullopt;
  return static_cast<std::uint32_t>(number);
}

}  // namespace

ParsedPost parse_posted_message(std::string_view text) {
  // The key travels inside the message, so the message is read before the key can be
  // checked; the read is linear in its size. The message object holds the payload, one
  // level above the body's own limit.
  BoundedJson bounded = parse_json_bounded(text, kMaxBodyNesting + 1);
  json& message = bounded.value;
  if (message.is_discarded() || !message.is_object())
    return std::string("posted message is not a JSON object");

  InvokeRequest call;
  // Recorded before the payload is dropped below, so the call still reaches the key check and is
  // then refused whole.
  call.body_too_deep = bounded.too_deep;
  // An empty command is answered like any unknown command.
  auto cmd = message.find("cmd");
  if (cmd == message.end() || !cmd->is_string())
    return std::string("posted message has no command");
  call.command = cmd->get<std::string>();

  // A missing field and a bad value give the same text, e.g. "callback": -1 gives "posted message
  // has a missing or malformed callback".
  for (const char* name : {"callback", "error"}) {
    auto it = message.find(name);
    auto number = it == message.end() ? std::nullopt : callback_number(*it);
    if (!number) return std::string("posted message has a missing or malformed ") + name;
    (std::string_view(name) == "callback" ? call.callback : call.error) = *number;
  }

  auto key = message.find("__SHELL_INVOKE_KEY__");
  if (key == message.end() || !key->is_string())
    return std::string("posted message has no __SHELL_INVOKE_KEY__");
  call.invoke_key = key->get<std::string>();

  if (auto options = message.find("options"); options != message.end() && options->is_object()) {
    if (auto headers = options->find("headers");
        headers != options->end() && headers->is_object()) {
      // Names are lower-cased for case-insensitive lookup; non-string values are skipped, and two
      // names that lower to the same key leave the later value.
      for (const auto& [name, value] : headers->items()) {
        if (!value.is_string()) continue;
        call.headers[ascii_lower(name)] = value.get<std::string>();
      }
    }
  }
  // A body with deep parts is refused whole once the key is checked: none of it is kept.
  auto payload = message.find("payload");
  // A missing payload becomes null; otherwise it is moved out of the parsed message, which is not
  // used again.
  call.body = payload == message.end() || call.body_too_deep ? json(nullptr) : std::move(*payload);
  return call;
}

std::string posted_reply_script(const InvokeRequest& request, const InvokeResponse& response,
                                ChannelStore& store, bool inline_only,
                                const std::string& window_label) {
  const std::uint32_t target = response.ok ? request.callback : request.error;
  const std::string run = "window.__SHELL_INTERNALS__.runCallback(" + std::to_string(target) + ", ";
  std::string value = value_expression(response.value);
  // Length is measured on the rendered expression, so 3000 bytes of value 255 render as about
  // 12000 characters and are parked.
  if (inline_only || value.size() <= kInlineReplyLimit) return run + value + ");";

  // Fulfilment and rejection of the channel fetch both go to the same target callback chosen
  // above.
  const std::string id = store.park(response.value, window_label);
  return "window.__SHELL_INTERNALS__.invoke(" + js_literal(std::string(kChannelFetchCommand)) +
         ", null, {headers: {'Shell-Channel-Id': " + js_literal(id) + "}}).then((v) => " + run +
         "v), (e) => " + run + "e));";
}

std::string posted_reply_message(const InvokeRequest& request, const InvokeResponse& response,
                                 ChannelStore& store, bool inline_only,
                                 const std::string& window_label) {
  const std::uint32_t target = response.ok ? request.callback : request.error;
  json message = {{"callback", target}};
  if (const json* value = std::get_if<json>(&response.value)) {
    // Written out as text: the value is never copied into the message.
    std::string text = js_literal(*value);
    if (inline_only || text.size() <= kInlineReplyLimit)
      return "{\"callback\":" + std::to_string(target) + ",\"value\":" + text + "}";
  } else {
    const Bytes& bytes = std::get<Bytes>(response.value);
    // Bytes are estimated at four characters each instead of being rendered first: 2048 bytes give
    // 8192 and stay inline, while 2049 are parked.
    if (inline_only || bytes.size() * 4 <= kInlineReplyLimit) {
      message["bytes"] = bytes;
      return js_literal(message);
    }
  }
  // Reached only when the value is too long and inline_only is false; the message then carries
  // just the channel id.
  message["channel"] = store.park(response.value, window_label);
  return js_literal(message);
}

std::string console_error_script(std::string_view text) {
  return "console.error(" + js_literal(std::string(text)) + ");";
}

std::string console_error_message(std::string_view text) {
  return js_literal(json{{"console", std::string(text)}});
}

}  // namespace quorvane::bridge
