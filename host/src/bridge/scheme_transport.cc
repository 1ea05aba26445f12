/*
 * Reads calls that arrive as HTTP requests on the custom scheme and builds the HTTP replies sent
 * back. parse_scheme_request checks these in order: the method, the command in the path, then the
 * callback, error, key, Origin and Content-Type headers. Only then does it ask key_accepted about
 * the key, and after that it parses the body as JSON or keeps it as raw bytes. reply_for and the
 * fixed replies share add_cors, so every reply carries the same cross-origin headers and exposes
 * Shell-Response, the ok/error flag the page reads.
 */
#include "bridge/scheme_transport.h"

#include <charconv>

#include "bridge/json_nesting.h"

namespace quorvane::bridge {
namespace {

constexpr std::string_view kJson = "application/json";
constexpr std::string_view kOctets = "application/octet-stream";

// Only spaces and tabs are stripped, the whitespace HTTP allows around a header's parameters.
std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

void add_cors(HeaderList& headers) {
  headers.emplace_back("Access-Control-Allow-Origin", "*");
  headers.emplace_back("Access-Control-Expose-Headers", "Shell-Response");
}

// from_chars into uint32 rejects signs, spaces, trailing text and values above 4294967295; leading
// zeros pass, so "007" is 7.
std::optional<std::uint32_t> parse_callback_number(std::string_view text) {
  std::uint32_t value = 0;
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The command is the whole path after the authority, e.g. "ipc://localhost/greet"
// or "http://ipc.localhost/plugin%3Aopener%7Copen_url".
std::optional<std::string> command_from_uri(std::string_view uri) {
  const auto scheme_end = uri.find("://");
  if (scheme_end == std::string_view::npos) return std::nullopt;
  const auto path_start = uri.find('/', scheme_end + 3);
  if (path_start == std::string_view::npos) return std::nullopt;
  std::string_view path = uri.substr(path_start + 1);
  // Query and fragment are cut before decoding, so an encoded %3F stays part of the command.
  path = path.substr(0, path.find_first_of("?#"));
  return percent_decode(path);
}

}  // namespace

// A linear, case-insensitive scan; with duplicate names the first one wins.
const std::string* HttpReply::header(std::string_view name) const {
  const std::string wanted = ascii_lower(name);
  for (const auto& [key, value] : headers)
    if (ascii_lower(key) == wanted) return &value;
  return nullptr;
}

std::optional<std::string> percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    // An escape needs two characters after '%': "%4" or a trailing "%" makes the whole decode
    // fail.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = hex_digit(text[i + 1]);
    const int low = hex_digit(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // For example, "%3A" gives 3*16+10 = 58, which is ':'.
    out.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return out;
}

ParsedSchemeRequest parse_scheme_request(const SchemeRequest& request,
                                         const KeyCheck& key_accepted) {
  // The preflight is answered before the method check, because OPTIONS is not POST.
  if (request.method == "OPTIONS") return preflight_reply();
  if (request.method != "POST") return method_not_allowed_reply();

  InvokeRequest call;
  // With duplicate header names, the later value overwrites the earlier one in the lower-cased
  // map.
  for (const auto& [name, value] : request.headers) call.headers[ascii_lower(name)] = value;

  // An empty command is readable; it is answered like any unknown command.
  auto command = command_from_uri(request.uri);
  if (!command)
    return unreadable_request_reply("missing or malformed command in the request address");
  call.command = std::move(*command);

  struct NumberHeader {
    const char* lower_name;
    const char* name;
    std::uint32_t* target;
  };
  // A missing header gives "missing Shell-Callback header", and a value such as "12a" gives
  // "malformed Shell-Callback header".
  for (const NumberHeader& h : {NumberHeader{"shell-callback", "Shell-Callback", &call.callback},
                                NumberHeader{"shell-error", "Shell-Error", &call.error}}) {
    auto value = call.header(h.lower_name);
    if (!value) return unreadable_request_reply(std::string("missing ") + h.name + " header");
    auto number = parse_callback_number(*value);
    if (!number) return unreadable_request_reply(std::string("malformed ") + h.name + " header");
    *h.target = *number;
  }

  auto key = call.header("shell-invoke-key");
  if (!key) return unreadable_request_reply("missing Shell-Invoke-Key header");
  call.invoke_key = std::move(*key);

  auto origin = call.header("origin");
  if (!origin || origin->empty()) return unreadable_request_reply("missing Origin header");
  call.origin_header = std::move(*origin);

  auto content_type = call.header("content-type");
  if (!content_type) return unreadable_request_reply("missing Content-Type header");
  // The media type is the part before any ';', trimmed and lowered: "Application/JSON;
  // charset=utf-8" becomes "application/json".
  const std::string media =
      ascii_lower(trim(std::string_view(*content_type).substr(0, content_type->find(';'))));
  if (media != kJson && media != kOctets)
    return unreadable_request_reply("unknown content type " + *content_type);

  // Header errors above are answered even when the key is wrong, since they come before this
  // check.
  if (!key_accepted(call.invoke_key)) return DroppedRequest{};

  if (media == kJson) {
    // An empty JSON body counts as null, not as a parse error.
    if (request.body.empty()) {
      call.body = json(nullptr);
    } else if (nests_deeper_than(request.body, kMaxBodyNesting)) {
      call.body = json(nullptr);
      call.body_too_deep = true;
    } else {
      json parsed = json::parse(request.body, nullptr, /*allow_exceptions=*/false);
      if (parsed.is_discarded()) return unreadable_request_reply("request body is not valid JSON");
      call.body = std::move(parsed);
    }
  } else {
    // Any media type reaching here is octet-stream; the body is kept as raw bytes without being
    // read.
    call.body = Bytes(request.body.begin(), request.body.end());
  }
  return call;
}

HttpReply reply_for(const InvokeResponse& response) {
  HttpReply reply;
  reply.headers.emplace_back("Shell-Response", response.ok ? "ok" : "error");
  if (const json* value = std::get_if<json>(&response.value)) {
    reply.headers.emplace_back("Content-Type", std::string(kJson));
    // Unlike the posted transport, UTF-8 is left unescaped, because this text is an HTTP body and
    // not evaluated script.
    reply.body = value->dump(-1, ' ', false, json::error_handler_t::replace);
  } else {
    const Bytes& bytes = std::get<Bytes>(response.value);
    reply.headers.emplace_back("Content-Type", std::string(kOctets));
    reply.body.assign(bytes.begin(), bytes.end());
  }
  add_cors(reply.headers);
  return reply;
}

HttpReply preflight_reply() {
  HttpReply reply;
  // Allowing every header lets the custom Shell-* headers pass a preflight.
  reply.headers.emplace_back("Access-Control-Allow-Headers", "*");
  add_cors(reply.headers);
  return reply;
}

HttpReply method_not_allowed_reply() {
  HttpReply reply;
  reply.status = 405;
  reply.headers.emplace_back("Content-Type", "text/plain");
  add_cors(reply.headers);
  reply.body = "only POST and OPTIONS are allowed";
  return reply;
}

HttpReply unreadable_request_reply(std::string text) {
  HttpReply reply;
  // Every unreadable request is answered with 500 and its reason as plain text.
  reply.status = 500;
  reply.headers.emplace_back("Content-Type", "text/plain");
  add_cors(reply.headers);
  reply.body = std::move(text);
  return reply;
}

}  // namespace quorvane::bridge
