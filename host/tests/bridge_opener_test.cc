/*
 * Tests the opener plug-in both through the Harness and by calling make_opener_plugin directly.
 * RecordingOpener notes every URL or path that reaches it and returns fail_with, so each test
 * checks both the answer and what was handed to the system. The direct tests supply their own task
 * runner and the opener's global scope from the permission table, and they capture the answer
 * through the Invocation's respond.
 */
#include <gtest/gtest.h>

#include "bridge_test_support.h"

namespace quorvane::bridge {
namespace {

using testing::Harness;

// Accepted: http and https, mailto and tel, with "with" set to inAppBrowser or null. Refused: file
// and javascript addresses, an upper-case HTTPS, and any other opener name, whose text ends in "
// with firefox". A missing url gets an invalid-args text.
TEST(OpenUrl, OpensAllowedAddressesAndRefusesTheRest) {
  struct Case {
    json args;
    bool ok;
    std::string text;  // failure text; empty for success
  };
  const Case cases[] = {
      {{{"url", "https://example.com/a?b=1"}}, true, ""},
      {{{"url", "http://example.com"}}, true, ""},
      {{{"url", "mailto:a@b.c"}}, true, ""},
      {{{"url", "tel:+982100000000"}}, true, ""},
      {{{"url", "https://example.com"}, {"with", "inAppBrowser"}}, true, ""},
      {{{"url", "https://example.com"}, {"with", nullptr}}, true, ""},
      {{{"url", "file:///C:/x"}}, false, "Not allowed to open url file:///C:/x"},
      {{{"url", "javascript:alert(1)"}}, false, "Not allowed to open url javascript:alert(1)"},
      {{{"url", "HTTPS://example.com"}}, false, "Not allowed to open url HTTPS://example.com"},
      {{{"url", "https://example.com"}, {"with", "firefox"}},
       false,
       "Not allowed to open url https://example.com with firefox"},
      {json::object(), false,
       "invalid args `url` for command `open_url`: command open_url missing required key url"},
  };
  for (const Case& c : cases) {
    // A fresh Harness for each case, so opened holds only this case's call.
    Harness h;
    auto r = h.call("plugin:opener|open_url", c.args);
    ASSERT_TRUE(r.answered) << c.args;
    EXPECT_EQ(r.response.ok, c.ok) << c.args;
    if (c.ok) {
      // A success answers JSON null, and the URL reached the opener exactly once.
      EXPECT_EQ(std::get<json>(r.response.value), json(nullptr));
      ASSERT_EQ(h.opener->opened.size(), 1u);
      EXPECT_EQ(h.opener->opened[0], c.args["url"].get<std::string>());
    } else {
      EXPECT_EQ(r.text(), c.text);
      EXPECT_TRUE(h.opener->opened.empty()) << c.args;
    }
  }
}

// The opener's own failure text comes back unchanged as the failure.
TEST(OpenUrl, ASystemFailureBecomesTheCallsFailure) {
  Harness h;
  h.opener->fail_with = "No application is registered as handling this file";
  auto r = h.call("plugin:opener|open_url", {{"url", "https://a"}});
  EXPECT_FALSE(r.response.ok);
  EXPECT_EQ(r.text(), "No application is registered as handling this file");
}

// With a task runner that only queues, the handler accepts the call and returns true without
// answering; the answer and the opener call both happen only when the queued task runs.
TEST(OpenUrl, RunsOnTheTaskRunnerAndAnswersWhenItFinishes) {
  std::vector<std::function<void()>> queued;
  auto opener = std::make_shared<testing::RecordingOpener>();
  Plugin plugin = make_opener_plugin(
      opener, [&](std::function<void()> t) { queued.push_back(t); }, "");
  bool answered = false;
  Invocation call;
  call.request.body = json{{"url", "https://a"}};
  call.global_scope = permissions::build_permission_table().global_scope("opener");
  call.respond = [&](InvokeResponse) { answered = true; };
  ASSERT_TRUE(plugin.handler("open_url", call));
  EXPECT_FALSE(answered);
  ASSERT_EQ(queued.size(), 1u);
  queued[0]();
  EXPECT_TRUE(answered);
  EXPECT_EQ(opener->opened, std::vector<std::string>{"https://a"});
}

// Paths are revealed in their order with a "reveal:" prefix; a single string where an array is
// expected is refused with a type error.
TEST(RevealItemInDir, RevealsEachPathAndChecksItsArguments) {
  Harness h;
  auto r = h.call("plugin:opener|reveal_item_in_dir", {{"paths", {"/tmp/a", "/tmp/b"}}});
  EXPECT_TRUE(r.response.ok);
  EXPECT_EQ(h.opener->opened, (std::vector<std::string>{"reveal:/tmp/a", "reveal:/tmp/b"}));
  EXPECT_EQ(h.call("plugin:opener|reveal_item_in_dir", {{"paths", "/tmp/a"}}).text(),
            "invalid args `paths` for command `reveal_item_in_dir`: invalid type: string, "
            "expected a sequence");
}

// The handler is called directly, bypassing the permission table; open_path under the opener's
// global scope still refuses /etc/passwd and never reaches the opener.
TEST(OpenPath, TheUrlScopeNeverCoversLocalPaths) {
  // The table refuses the command before it gets here; the plug-in still refuses on its own.
  auto opener = std::make_shared<testing::RecordingOpener>();
  Plugin plugin = make_opener_plugin(
      opener, [](std::function<void()> t) { t(); }, "");
  Invocation call;
  call.request.body = json{{"path", "/etc/passwd"}};
  call.global_scope = permissions::build_permission_table().global_scope("opener");
  std::string text;
  // std::get throws if the answer holds bytes rather than JSON, and get<std::string> throws if the
  // JSON is not a string.
  call.respond = [&](InvokeResponse r) { text = std::get<json>(r.value).get<std::string>(); };
  ASSERT_TRUE(plugin.handler("open_path", call));
  EXPECT_EQ(text, "Not allowed to open path /etc/passwd");
  EXPECT_TRUE(opener->opened.empty());
}

}  // namespace
}  // namespace quorvane::bridge
