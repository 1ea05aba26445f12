/*
 * Checks the limit on how deeply a request body may nest, and the invoke-key check, over both the
 * scheme and the posted transport. `through` builds the raw call for either transport, parses it
 * with that transport's parser and passes the resulting InvokeRequest to a Harness dispatcher; on
 * the scheme path the parser asks the dispatcher about the key first and can drop the call
 * outright. The other tests call the json_nesting helpers directly: nests_deeper_than counts
 * depth, cut_deeper_than and parse_json_bounded replace deep containers with null, and the
 * dispatcher's log shortens a long wrong key.
 */
#include <gtest/gtest.h>

#include <optional>

#include "bridge/json_nesting.h"
#include "bridge/posted_transport.h"
#include "bridge/scheme_transport.h"
#include "bridge_test_support.h"

namespace quorvane::bridge {
namespace {

using testing::Harness;

// nested_arrays(3) is "[[[]]]", which nests 3 levels.
std::string nested_arrays(std::size_t levels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

// The key travels in the Shell-Invoke-Key header; command must already be percent-encoded.
SchemeRequest scheme_call(std::string command, std::string body, std::string key) {
  return {"POST",
          "ipc://localhost/" + command,
          {{"Content-Type", "application/json"},
           {"Shell-Callback", "1"},
           {"Shell-Error", "2"},
           {"Shell-Invoke-Key", std::move(key)},
           {"Origin", "app://localhost"}},
          std::move(body)};
}

// Joins the text by hand, so payload must be JSON text and key and command go in unescaped;
// posted_call("greet", "{}", "k") gives
// {"cmd":"greet","callback":1,"error":2,"payload":{},"__SHELL_INVOKE_KEY__":"k"}.
std::string posted_call(const std::string& command, const std::string& payload,
                        const std::string& key) {
  return R"({"cmd":")" + command + R"(","callback":1,"error":2,"payload":)" + payload +
         R"(,"__SHELL_INVOKE_KEY__":")" + key + R"("})";
}

// Encodes only ':' and '|': "plugin:event|emit" becomes "plugin%3Aevent%7Cemit"; the commands used
// here contain no other reserved characters.
std::string uri_component(const std::string& command) {
  std::string out;
  for (const char ch : command) out += ch == ':' ? "%3A" : ch == '|' ? "%7C" : std::string(1, ch);
  return out;
}

// Reads a call over either transport and hands it to the dispatcher. The scheme asks the
// dispatcher about the key before it reads the body, as the host does.
Harness::Result through(Harness& h, bool posted, const std::string& command,
                        const std::string& body, const std::string& key) {
  std::optional<InvokeRequest> request;
  if (posted) {
    auto parsed = parse_posted_message(posted_call(command, body, key));
    if (auto* call = std::get_if<InvokeRequest>(&parsed)) request = std::move(*call);
  } else {
    auto parsed = parse_scheme_request(scheme_call(uri_component(command), body, key),
                                       [&](std::string_view k) { return h.dispatcher.accepts_key(k); });
    // Only the scheme path can be dropped while parsing; a posted call's key is checked later by
    // the dispatcher in h.call.
    if (std::holds_alternative<DroppedRequest>(parsed)) {
      Harness::Result dropped;
      dropped.dropped = true;
      return dropped;
    }
    if (auto* call = std::get_if<InvokeRequest>(&parsed)) request = std::move(*call);
  }
  // Any other parse result leaves request empty, fails the test and returns a Result with neither
  // answered nor dropped set.
  EXPECT_TRUE(request) << (posted ? "posted " : "scheme ") << command;
  if (!request) return {};
  return h.call(std::move(*request));
}

TEST(BodyNesting, DeepBodiesAreRefusedWithTheKeyAndDroppedWithoutIt) {
  struct Case {
    std::size_t levels;
    bool refused;
  };
  // Exactly the limit passes, one level more is refused, and a million levels are refused as well.
  const Case cases[] = {{kMaxBodyNesting, false}, {kMaxBodyNesting + 1, true}, {1'000'000, true}};
  for (const bool posted : {false, true}) {
    for (const Case& c : cases) {
      // The outer object is one level, so levels - 1 arrays make a body exactly c.levels deep; at
      // the limit that is 1 object plus kMaxBodyNesting - 1 arrays.
      const std::string body = R"({"event":"e","payload":)" + nested_arrays(c.levels - 1) + "}";
      Harness h;
      auto r = through(h, posted, "plugin:event|emit", body, testing::kKey);
      ASSERT_TRUE(r.answered) << c.levels << (posted ? " posted" : " scheme");
      EXPECT_EQ(r.response.ok, !c.refused) << c.levels << (posted ? " posted" : " scheme");
      if (c.refused) {
        EXPECT_EQ(r.text(), "request body nests deeper than 512 levels");
      }

      // The wrong-key body is at least as deep, yet it is dropped unanswered on both transports
      // rather than refused for depth.
      auto wrong = through(h, posted, "greet", nested_arrays(c.levels), "not-the-key");
      EXPECT_TRUE(wrong.dropped);
      EXPECT_FALSE(wrong.answered);
    }
  }
}

// The deep array sits two object levels down, so the body nests kMaxBodyNesting + 2 levels; the
// whole call is refused, not just that member.
TEST(BodyNesting, ADeepArrayUnderAKeyRefusesTheWholeBody) {
  // The deep part sits under an object key beside shallow, well-formed members.
  const std::string body = R"({"event":"e","payload":{"keep":1,"deep":)" +
                           nested_arrays(kMaxBodyNesting) + R"(,"after":[2]}})";
  for (const bool posted : {false, true}) {
    Harness h;
    auto r = through(h, posted, "plugin:event|emit", body, testing::kKey);
    ASSERT_TRUE(r.answered) << (posted ? "posted" : "scheme");
    EXPECT_FALSE(r.response.ok);
    EXPECT_EQ(r.text(), "request body nests deeper than 512 levels");
  }
  // The posted parser alone flags the body and gives json_body() as null, so none of the
  // well-formed members reach a handler.
  auto posted = parse_posted_message(posted_call("greet", body, testing::kKey));
  ASSERT_TRUE(std::holds_alternative<InvokeRequest>(posted));
  EXPECT_TRUE(std::get<InvokeRequest>(posted).body_too_deep);
  EXPECT_EQ(*std::get<InvokeRequest>(posted).json_body(), json(nullptr));
}

// Only brackets and braces outside strings count. "[[[1]]]" reaches 3 and is deeper than 2; in
// "]]]][[[" the closers stop at zero and the three openers then reach 3.
TEST(BodyNesting, TheDepthPassSkipsStringsAndTheirEscapes) {
  struct Case {
    const char* text;
    std::size_t max_levels;
    bool deeper;
  };
  const Case cases[] = {
      {"[[1]]", 2, false},
      {"[[[1]]]", 2, true},
      {"[]{}[]{}", 1, false},
      {R"(["[[[[", "{{{{"])", 1, false},
      {R"(["\"[[[", 1])", 1, false},        // an escaped quote does not end the string
      {R"(["\\", [[1]]])", 2, true},         // an escaped backslash does not hide the quote
      {R"({"k\"[":{"x":[1]}})", 3, false},
      {R"({"k\"[":{"x":[1]}})", 2, true},
      {R"(["unterminated [[[[)", 1, false},  // the parser refuses it afterwards
      {"]]]][[", 2, false},                  // stray closers never lower the count below zero
      {"]]]][[[", 2, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nests_deeper_than(c.text, c.max_levels), c.deeper) << c.text;
  }
}

// With a limit of 3, a container at level 4 or below becomes null. In the third case the object is
// level 1, "a" is level 2, its inner array level 3, and both {"]":"[["} and [2] sit at level 4, so
// both become null while bracket characters inside strings stay.
TEST(BodyNesting, CuttingReplacesOnlyTheDeepContainers) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a":[[1]],"b":2})", R"({"a":[[1]],"b":2})"},
      {R"({"a":[[[1]]],"b":2})", R"({"a":[[null]],"b":2})"},
      {R"({"a":[[{"]":"[["},[2]],3],"b":"}"})", R"({"a":[[null,null],3],"b":"}"})"},
  };
  for (const auto& [text, cut] : cases) EXPECT_EQ(cut_deeper_than(text, 3), cut) << text;

  // parse_json_bounded returns the cut value together with a too_deep flag; text that does not
  // parse gives a discarded value.
  auto deep = parse_json_bounded(R"({"a":[[[1]]],"b":2})", 3);
  EXPECT_TRUE(deep.too_deep);
  EXPECT_EQ(deep.value, (json{{"a", {{nullptr}}}, {"b", 2}}));
  auto shallow = parse_json_bounded(R"({"a":[[1]],"b":2})", 3);
  EXPECT_FALSE(shallow.too_deep);
  EXPECT_EQ(shallow.value, (json{{"a", {{1}}}, {"b", 2}}));
  EXPECT_TRUE(parse_json_bounded("[[", 3).value.is_discarded());
}

// Neither body would get past the parser: one is not JSON and the other is over a million levels
// deep. A wrong key must still be dropped after exactly one key check, with only the mismatch line
// logged.
TEST(BodyNesting, AWrongKeyIsRefusedBeforeTheBodyIsRead) {
  // Not JSON at all: read first, it would be answered as unreadable.
  const std::string bodies[] = {"{not json", "[" + std::string(1 << 20, '[')};
  for (const std::string& body : bodies) {
    Harness h;
    int asked = 0;
    auto parsed = parse_scheme_request(scheme_call("greet", body, "WRONG"), [&](std::string_view k) {
      ++asked;
      return h.dispatcher.accepts_key(k);
    });
    EXPECT_TRUE(std::holds_alternative<DroppedRequest>(parsed)) << body.substr(0, 10);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(h.log.str(), "__SHELL_INVOKE_KEY__ mismatch: received WRONG; request dropped\n");
  }
}

// 350,000 "{}" joined by commas is 1 + 2 + 349,999 × 3 + 1 = 1,050,001 characters but only 2
// levels deep, so both parsers keep every element.
TEST(BodyNesting, ALargeFlatBodyArrivesWhole) {
  // About 1 MB of small objects side by side: shallow, so nothing is refused or cut.
  std::string body = "[";
  const std::size_t count = 350'000;
  for (std::size_t i = 0; i < count; ++i) body += i ? ",{}" : "{}";
  body += "]";
  auto parsed = parse_scheme_request(scheme_call("greet", body, testing::kKey),
                                     [](std::string_view) { return true; });
  ASSERT_TRUE(std::holds_alternative<InvokeRequest>(parsed));
  const json* value = std::get<InvokeRequest>(parsed).json_body();
  ASSERT_TRUE(value && value->is_array());
  EXPECT_EQ(value->size(), count);

  auto posted = parse_posted_message(posted_call("greet", body, testing::kKey));
  ASSERT_TRUE(std::holds_alternative<InvokeRequest>(posted));
  EXPECT_FALSE(std::get<InvokeRequest>(posted).body_too_deep);
  EXPECT_EQ(std::get<InvokeRequest>(posted).json_body()->size(), count);
}

// The empty command name is placed between two spaces in the answer, "Command  not found", over
// either transport.
TEST(EmptyCommand, IsAnsweredLikeAnyUnknownCommand) {
  for (const bool posted : {false, true}) {
    Harness h;
    auto r = through(h, posted, "", "{}", testing::kKey);
    ASSERT_TRUE(r.answered) << (posted ? "posted" : "scheme");
    EXPECT_FALSE(r.response.ok);
    EXPECT_EQ(r.text(), "Command  not found");
  }
}

// 64 'k' followed by 1 << 20 'x' is 1,048,640 bytes; the log shows the first 64 bytes, an ellipsis
// and the total length.
TEST(Dispatcher, AWrongKeyIsReportedByItsFirst64BytesOnly) {
  Harness h;
  const std::string huge = std::string(64, 'k') + std::string(1 << 20, 'x');
  h.call("greet", {{"name", "x"}}, "app://localhost/", huge);
  EXPECT_EQ(h.log.str(), "__SHELL_INVOKE_KEY__ mismatch: received " + std::string(64, 'k') +
                             "... (1048640 bytes); request dropped\n");
}

}  // namespace
}  // namespace quorvane::bridge
