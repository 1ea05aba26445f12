/*
 * Checks the bridge's command handling through a test harness. It covers how command names split
 * into plug-in and command, how a plug-in list replaces names, and what the dispatcher answers for
 * application and plug-in commands from the app page and remote pages. It also covers how events
 * and channel values reach the page, how a wrong invoke key is dropped and logged, and what counts
 * as lying under an origin. Each table-driven test tags a failure with its input.
 */
#include <gtest/gtest.h>

#include "bridge/command_name.h"
#include "bridge_test_support.h"

namespace quorvane::bridge {
namespace {

using testing::Harness;

TEST(SplitCommand, Cases) {
  struct Case {
    const char* name;
    CommandName expected;
  };
  // Only the exact lower-case prefix "plugin:" marks a plug-in command. The rest splits at the
  // first '|', and anything after a second '|' is dropped. A name without '|' has an empty command
  // part, and "Plugin:..." stays one application command.
  const Case cases[] = {
      {"greet", {false, "", "greet"}},
      {"plugin:opener|open_url", {true, "opener", "open_url"}},
      {"plugin:opener|open_url|extra", {true, "opener", "open_url"}},
      {"plugin:opener", {true, "opener", ""}},
      {"plugin:|x", {true, "", "x"}},
      {"Plugin:opener|open_url", {false, "", "Plugin:opener|open_url"}},
      {"plugin:__SHELL_CHANNEL__|fetch", {true, "__SHELL_CHANNEL__", "fetch"}},
  };
  for (const Case& c : cases) EXPECT_EQ(split_command(c.name), c.expected) << c.name;
}

TEST(PluginList, RegisteringANameAgainMovesItToTheEnd) {
  PluginList list;
  // Three names are added, then opener again with a script. The list becomes path, window, opener,
  // and the later entry's script wins.
  for (const char* name : {"opener", "path", "window"}) list.add({name, {}, {}});
  list.add({"opener", "/*new*/", {}});
  EXPECT_EQ(list.names(), (std::vector<std::string>{"path", "window", "opener"}));
  EXPECT_EQ(list.find("opener")->page_script, "/*new*/");
  EXPECT_EQ(list.find("tray"), nullptr);
}

TEST(Dispatcher, AnswersEachCaseWithItsText) {
  Harness h;
  struct Case {
    const char* command;
    json args;
    const char* page;
    bool ok;
    std::string text;
  };
  const std::string remote = "http://127.0.0.1:4321/pay";
  // The greet rows check arguments: an empty name passes, while a missing key or a number gives an
  // invalid args error naming the key. From the app page, opener open_path, window set_title and
  // nosuch get the ACL message. tray instead gets "plugin tray not found", and menu's missing
  // command is reported by its short name. A host of localhost.evil does not count as the app
  // page.
  const Case cases[] = {
      {"greet",
       {{"name", "x"}},
       "app://localhost/",
       true,
       "Hello, x! You've been greeted from the Quorvane desktop host!"},
      {"greet",
       {{"name", ""}},
       "app://localhost/",
       true,
       "Hello, ! You've been greeted from the Quorvane desktop host!"},
      {"greet", json::object(), "app://localhost/", false,
       "invalid args `name` for command `greet`: command greet missing required key name"},
      {"greet",
       {{"name", 5}},
       "app://localhost/",
       false,
       "invalid args `name` for command `greet`: invalid type: number, expected a string"},
      {"Greet", {{"name", "x"}}, "app://localhost/", false, "Command Greet not found"},
      // Application commands are never checked against the table, not even from remote pages.
      {"greet",
       {{"name", "r"}},
       "http://127.0.0.1:4321/",
       true,
       "Hello, r! You've been greeted from the Quorvane desktop host!"},
      {"plugin:opener|open_path",
       {{"path", "/tmp"}},
       "app://localhost/",
       false,
       "Command plugin:opener|open_path not allowed by ACL"},
      {"plugin:window|set_title",
       {{"value", "t"}},
       "app://localhost/",
       false,
       "Command plugin:window|set_title not allowed by ACL"},
      {"plugin:window|title", json::object(), "app://localhost/", true, "quorvane"},
      {"plugin:tray|new", json::object(), "app://localhost/", false, "plugin tray not found"},
      {"plugin:nosuch|x", json::object(), "app://localhost/", false,
       "Command plugin:nosuch|x not allowed by ACL"},
      {"plugin:opener|open_url|extra",
       {{"url", "https://a"}},
       "app://localhost/",
       false,
       "Command plugin:opener|open_url|extra not allowed by ACL"},
      {"plugin:opener|open_url",
       {{"url", "https://a"}},
       remote.c_str(),
       false,
       "Command plugin:opener|open_url not allowed by ACL"},
      {"plugin:window|title", json::object(), remote.c_str(), false,
       "Command plugin:window|title not allowed by ACL"},
      {"plugin:window|title", json::object(), "app://localhost.evil/", false,
       "Command plugin:window|title not allowed by ACL"},
      {"plugin:menu|new", json::object(), "app://localhost/", false, "Command new not found"},
      {"plugin:app|version", json::object(), "app://localhost/", true, "0.1.0"},
      {"plugin:app|name", json::object(), "app://localhost/", true, "quorvane-windows7"},
  };
  for (const Case& c : cases) {
    auto r = h.call(c.command, c.args, c.page);
    ASSERT_TRUE(r.answered) << c.command;
    EXPECT_EQ(r.response.ok, c.ok) << c.command << " from " << c.page;
    EXPECT_EQ(r.text(), c.text) << c.command << " from " << c.page;
  }
}

TEST(Dispatcher, ReportsWindowFactsFromTheHost) {
  Harness h;
  auto size = h.call("plugin:window|inner_size");
  // The harness window reports 1600 by 1200 and a scale factor of 2.0. The toggle is checked
  // through the count kept by the fake windows.
  EXPECT_EQ(std::get<json>(size.response.value), (json{{"width", 1600}, {"height", 1200}}));
  EXPECT_EQ(std::get<json>(h.call("plugin:window|scale_factor").response.value), json(2.0));
  h.call("plugin:window|internal_toggle_maximize");
  EXPECT_EQ(h.windows->maximize_toggles, 1);
}

TEST(Dispatcher, EventsReachTheListenersOfTheirNameOnly) {
  Harness h;
  auto id = h.call("plugin:event|listen", {{"event", "ping"}, {"handler", 77}});
  ASSERT_TRUE(id.response.ok);
  h.call("plugin:event|listen", {{"event", "other"}, {"handler", 78}});
  h.call("plugin:event|emit", {{"event", "ping"}, {"payload", {{"n", 1}}}});
  // Only the "ping" listener, handler 77, runs. Exactly one script is evaluated in window main,
  // and it calls runCallback with the event name, the id returned by listen and the payload.
  ASSERT_EQ(h.windows->evaluated.size(), 1u);
  EXPECT_EQ(h.windows->evaluated[0].first, "main");
  EXPECT_EQ(h.windows->evaluated[0].second,
            "window.__SHELL_INTERNALS__.runCallback(77, {\"event\":\"ping\",\"id\":" +
                std::get<json>(id.response.value).dump() + ",\"payload\":{\"n\":1}});");
  h.call("plugin:event|unlisten",
         {{"event", "ping"}, {"eventId", std::get<json>(id.response.value)}});
  h.call("plugin:event|emit", {{"event", "ping"}});
  EXPECT_EQ(h.windows->evaluated.size(), 1u);
}

TEST(Dispatcher, WrongKeyIsDroppedAndLoggedWithoutTheRunsKey) {
  Harness h;
  // Each of three wrong keys, the empty one included, is dropped without any answer.
  for (const char* wrong : {"wrong-key", "", "rG5)x}4kQ.n&vW0z@8BP"}) {
    auto r = h.call("greet", {{"name", "x"}}, "app://localhost/", wrong);
    EXPECT_TRUE(r.dropped);
    EXPECT_FALSE(r.answered);
  }
  const std::string log = h.log.str();
  EXPECT_NE(log.find("__SHELL_INVOKE_KEY__"), std::string::npos);
  EXPECT_NE(log.find("received wrong-key"), std::string::npos);
  // The log names the variable and the received key, but it must never contain the run's real key.
  EXPECT_EQ(log.find(testing::kKey), std::string::npos) << log;
}

TEST(Dispatcher, AWrongKeyIsReportedOnOneLineWhateverItHolds) {
  Harness h;
  h.call("greet", {{"name", "x"}}, "app://localhost/", "a\nfake line\r\\");
  // Line feed, carriage return and backslash are written as \x escapes (0a, 0d, 5c), so the
  // received text cannot add lines to the log or break them.
  EXPECT_EQ(h.log.str(),
            "__SHELL_INVOKE_KEY__ mismatch: received a\\x0afake line\\x0d\\x5c; request dropped\n");
}

TEST(Dispatcher, AForeignFrameInsideTheAppPageIsRemote) {
  Harness h;
  InvokeRequest request;
  request.command = "plugin:window|title";
  request.invoke_key = testing::kKey;
  // Only the Origin header comes from a remote frame here. That alone makes the call remote, and
  // the ACL refuses it.
  request.origin_header = "http://127.0.0.1:9";
  auto r = h.call(std::move(request));
  EXPECT_EQ(r.text(), "Command plugin:window|title not allowed by ACL");
}

TEST(Dispatcher, ChannelFetchIsNeverCheckedEvenFromRemotePages) {
  Harness h;
  const std::string id = h.channels->park(json("long value"));
  InvokeRequest request;
  request.command = "plugin:__SHELL_CHANNEL__|fetch";
  request.invoke_key = testing::kKey;
  request.headers["shell-channel-id"] = id;
  // The id travels in the shell-channel-id header. The fetch is made from a loopback page and
  // still gets the parked value.
  auto r = h.call(request, "http://127.0.0.1:9/");
  EXPECT_TRUE(r.response.ok);
  EXPECT_EQ(r.text(), "long value");
  // A parked value is handed out once.
  EXPECT_EQ(h.call(request).text(), "channel " + id + " not found");
}

TEST(IsUnderOrigin, Cases) {
  // A URL matches when it equals the origin or continues with '/', '?' or '#'. A longer host, an
  // added port, the origin inside a path and an empty URL all fail.
  EXPECT_TRUE(is_under_origin("app://localhost", "app://localhost"));
  EXPECT_TRUE(is_under_origin("app://localhost/", "app://localhost"));
  EXPECT_TRUE(is_under_origin("app://localhost/a?b#c", "app://localhost"));
  EXPECT_TRUE(is_under_origin("app://localhost?x=1", "app://localhost"));
  EXPECT_FALSE(is_under_origin("app://localhost.evil/", "app://localhost"));
  EXPECT_FALSE(is_under_origin("app://localhost:8080/", "app://localhost"));
  EXPECT_FALSE(is_under_origin("http://127.0.0.1/app://localhost", "app://localhost"));
  EXPECT_FALSE(is_under_origin("", "app://localhost"));
}

}  // namespace
}  // namespace quorvane::bridge
