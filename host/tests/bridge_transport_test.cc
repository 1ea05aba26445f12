/*
 * Tests the two routes by which a page call reaches the host, and the replies sent back on each. A
 * custom-scheme request goes through parse_scheme_request, which returns either an InvokeRequest
 * or a finished HttpReply. A posted JSON message goes through parse_posted_message, which returns
 * either an InvokeRequest or an error string. reply_for turns an InvokeResponse into an HttpReply
 * that carries the outcome in Shell-Response, along with CORS headers. posted_reply_script turns
 * it into a callback script, parking replies longer than kInlineReplyLimit in a ChannelStore.
 */
#include <gtest/gtest.h>

#include "bridge/posted_transport.h"
#include "bridge/scheme_transport.h"

namespace quorvane::bridge {
namespace {

// The key is judged elsewhere in these tests.
const KeyCheck kAnyKey = [](std::string_view) { return true; };

// A baseline POST that parses cleanly, which the tests change one piece at a time; the callback is
// 4294967295, the largest 32-bit unsigned value, so the top of the range must be accepted.
SchemeRequest good_request() {
  return {"POST",
          "ipc://localhost/plugin%3Aopener%7Copen_url",
          {{"Content-Type", "application/json"},
           {"Shell-Callback", "4294967295"},
           {"Shell-Error", "7"},
           {"Shell-Invoke-Key", "key"},
           {"Origin", "app://localhost"},
           {"X-Extra", "1"}},
          R"({"url":"https://a"})"};
}

TEST(SchemeRequestParsing, ReadsAWellFormedCall) {
  auto parsed = parse_scheme_request(good_request(), kAnyKey);
  ASSERT_TRUE(std::holds_alternative<InvokeRequest>(parsed));
  const auto& call = std::get<InvokeRequest>(parsed);
  // The path is percent-decoded: %3A becomes ':' and %7C becomes '|'.
  EXPECT_EQ(call.command, "plugin:opener|open_url");
  EXPECT_EQ(call.callback, 4294967295u);
  EXPECT_EQ(call.error, 7u);
  EXPECT_EQ(call.invoke_key, "key");
  EXPECT_EQ(call.origin_header, "app://localhost");
  EXPECT_EQ(*call.json_body(), (json{{"url", "https://a"}}));
  // Header lookup ignores case, so "x-extra" finds "X-Extra".
  EXPECT_EQ(call.header("x-extra"), "1");

  SchemeRequest bytes = good_request();
  // Only the path names the command, whatever the scheme and host; headers[0] is Content-Type
  // because of good_request's order.
  bytes.uri = "http://ipc.localhost/greet";
  bytes.headers[0].second = "application/octet-stream";
  bytes.body = std::string("\x00\xff", 2);
  auto raw = std::get<InvokeRequest>(parse_scheme_request(bytes, kAnyKey));
  EXPECT_EQ(raw.command, "greet");
  // An octet-stream body stays as raw bytes, a zero byte included.
  EXPECT_EQ(std::get<Bytes>(raw.body), (Bytes{0x00, 0xff}));
}

TEST(SchemeRequestParsing, UnreadableRequestsGet500WithTheProblem) {
  struct Case {
    const char* header;
    const char* value;  // nullptr removes the header
    const char* text;
  };
  // 4294967296 is one past the 32-bit maximum, so it is malformed like "-1" and the empty string.
  const Case cases[] = {
      {"Shell-Callback", nullptr, "missing Shell-Callback header"},
      {"Shell-Callback", "abc", "malformed Shell-Callback header"},
      {"Shell-Callback", "-1", "malformed Shell-Callback header"},
      {"Shell-Callback", "4294967296", "malformed Shell-Callback header"},
      {"Shell-Callback", "", "malformed Shell-Callback header"},
      {"Shell-Error", nullptr, "missing Shell-Error header"},
      {"Shell-Error", "1.5", "malformed Shell-Error header"},
      {"Shell-Invoke-Key", nullptr, "missing Shell-Invoke-Key header"},
      {"Origin", nullptr, "missing Origin header"},
      {"Content-Type", nullptr, "missing Content-Type header"},
      {"Content-Type", "text/plain", "unknown content type text/plain"},
  };
  for (const Case& c : cases) {
    SchemeRequest request = good_request();
    // Drops every header of this name, then adds the replacement at the end, so each case differs
    // from good_request in one header only.
    std::erase_if(request.headers, [&](const auto& h) { return h.first == c.header; });
    if (c.value) request.headers.emplace_back(c.header, c.value);
    auto parsed = parse_scheme_request(request, kAnyKey);
    ASSERT_TRUE(std::holds_alternative<HttpReply>(parsed)) << c.header;
    const auto& reply = std::get<HttpReply>(parsed);
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, c.text);
    EXPECT_EQ(*reply.header("content-type"), "text/plain");
    // Errors also carry the wildcard origin, so the page can read the problem text.
    EXPECT_EQ(*reply.header("Access-Control-Allow-Origin"), "*");
  }

  SchemeRequest bad_json = good_request();
  bad_json.body = "{";
  EXPECT_EQ(std::get<HttpReply>(parse_scheme_request(bad_json, kAnyKey)).status, 500);
  SchemeRequest bad_escape = good_request();
  // "%3" is an escape cut short after one hex digit.
  bad_escape.uri = "ipc://localhost/plugin%3";
  EXPECT_EQ(std::get<HttpReply>(parse_scheme_request(bad_escape, kAnyKey)).status, 500);
}

TEST(SchemeRequestParsing, HeaderNamesAreCaseInsensitiveAndContentTypeMayCarryParameters) {
  SchemeRequest request = good_request();
  for (auto& [name, value] : request.headers)
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // Parameters after ';' are ignored when the content type is matched.
  request.headers[0].second = "application/json; charset=UTF-8";
  EXPECT_TRUE(std::holds_alternative<InvokeRequest>(parse_scheme_request(request, kAnyKey)));
}

TEST(SchemeReplies, MethodsOtherThanPostAndOptions) {
  SchemeRequest request = good_request();
  // OPTIONS is answered as a CORS preflight with an empty body.
  request.method = "OPTIONS";
  auto preflight = std::get<HttpReply>(parse_scheme_request(request, kAnyKey));
  EXPECT_EQ(preflight.status, 200);
  EXPECT_EQ(preflight.body, "");
  EXPECT_EQ(*preflight.header("Access-Control-Allow-Headers"), "*");
  EXPECT_EQ(*preflight.header("Access-Control-Expose-Headers"), "Shell-Response");

  request.method = "GET";
  auto refused = std::get<HttpReply>(parse_scheme_request(request, kAnyKey));
  EXPECT_EQ(refused.status, 405);
  EXPECT_EQ(refused.body, "only POST and OPTIONS are allowed");
  EXPECT_EQ(*refused.header("Access-Control-Allow-Origin"), "*");
}

TEST(SchemeReplies, CarryTheOutcomeTypeAndCorsHeaders) {
  auto ok = reply_for(InvokeResponse::success(json{{"a", 1}}));
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(*ok.header("Shell-Response"), "ok");
  EXPECT_EQ(*ok.header("Content-Type"), "application/json");
  EXPECT_EQ(ok.body, R"({"a":1})");
  EXPECT_EQ(*ok.header("Access-Control-Allow-Origin"), "*");
  EXPECT_EQ(*ok.header("Access-Control-Expose-Headers"), "Shell-Response");

  // A failed command is still HTTP 200; the outcome sits in Shell-Response, and the message is
  // JSON-encoded as a string.
  auto refused = reply_for(InvokeResponse::failure("Command x not found"));
  EXPECT_EQ(refused.status, 200);
  EXPECT_EQ(*refused.header("Shell-Response"), "error");
  EXPECT_EQ(refused.body, R"("Command x not found")");

  auto bytes = reply_for(InvokeResponse::success_bytes({1, 2}));
  EXPECT_EQ(*bytes.header("Content-Type"), "application/octet-stream");
  EXPECT_EQ(bytes.body, std::string("\x01\x02", 2));
}

TEST(PostedTransport, ParsesMessagesAndRejectsBrokenOnes) {
  // The posted form carries everything in JSON, with its headers taken from options.headers.
  auto parsed = parse_posted_message(
      R"({"cmd":"greet","callback":1,"error":2,"payload":{"name":"x"},)"
      R"("options":{"headers":{"Shell-Channel-Id":"9"},"customProtocolIpcBlocked":true},)"
      R"("__SHELL_INVOKE_KEY__":"k"})");
  ASSERT_TRUE(std::holds_alternative<InvokeRequest>(parsed));
  const auto& call = std::get<InvokeRequest>(parsed);
  EXPECT_EQ(call.command, "greet");
  EXPECT_EQ(call.invoke_key, "k");
  // Posted messages have no Origin header to report.
  EXPECT_FALSE(call.origin_header);
  EXPECT_EQ(call.header("shell-channel-id"), "9");

  // In order: not JSON, not an object, no cmd, a negative callback, and no invoke key.
  for (const char* broken :
       {"not json", "[]", R"({"callback":1,"error":2,"__SHELL_INVOKE_KEY__":"k"})",
        R"({"cmd":"greet","callback":-1,"error":2,"__SHELL_INVOKE_KEY__":"k"})",
        R"({"cmd":"greet","callback":1,"error":2})"})
    EXPECT_TRUE(std::holds_alternative<std::string>(parse_posted_message(broken))) << broken;
}

TEST(PostedTransport, LongAnswersAreParkedForTheChannelFetch) {
  ChannelStore store;
  InvokeRequest call;
  call.callback = 11;
  call.error = 12;
  // A short failure goes inline and calls runCallback with the error id 12, not the callback id
  // 11.
  EXPECT_EQ(posted_reply_script(call, InvokeResponse::failure("no"), store, false),
            R"(window.__SHELL_INTERNALS__.runCallback(12, "no");)");

  // One byte over the limit.
  const std::string big(kInlineReplyLimit + 1, 'x');
  const std::string script = posted_reply_script(call, InvokeResponse::success(big), store, false);
  EXPECT_NE(script.find("plugin:__SHELL_CHANNEL__|fetch"), std::string::npos);
  EXPECT_EQ(script.find(big), std::string::npos);
  // The parked reply is held under id "1" until taken.
  EXPECT_TRUE(store.take("1"));
  // With the last argument true, even the long reply is put inline.
  EXPECT_NE(posted_reply_script(call, InvokeResponse::success(big), store, true).find(big),
            std::string::npos);
}

}  // namespace
}  // namespace quorvane::bridge
