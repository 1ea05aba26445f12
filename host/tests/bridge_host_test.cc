// The bridge attached to a shell over the headless platform: what the page scripts,
// the `ipc` scheme and the native channel see, without a window.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bridge/host_bridge.h"
#include "platform/fake/fake_platform.h"
#include "table_fixture.h"

namespace quorvane::bridge {
namespace {

using platform::FakePlatform;
using json = nlohmann::json;

// Fixture that runs the whole host on the fake platform. After run returns, `platform` holds what
// the page would have received (user scripts, log lines, registered scheme and message handlers)
// and `key` holds the shell's invoke key.
class AttachedBridge : public ::testing::Test {
 protected:
  // Each test reads the fake's records after run returns; a test that runs twice must replace it
  // so the second run does not also see the first run's records.
  FakePlatform platform;
  // A single /index.html entry, handed to run_sequence as the file descriptor the host serves
  // pages from.
  testing::TableFixture files{{{"/index.html", "<html></html>"}}};
  // Set by on_built during run and empty before it. Drive callbacks capture it by reference and
  // read it only when they run inside the loop; tests that post with it expect it to be set by
  // then.
  std::string key;

  // Deterministic system services: the fixed random bytes make each run repeat exactly, there is
  // no executable path, set_env succeeds without effect, and run_thread runs its body inline.
  platform::SystemServices services() {
    platform::SystemServices s;
    s.random16 = []() -> Result<std::array<std::uint8_t, 16>> {
      return std::array<std::uint8_t, 16>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    };
    s.executable_path = [] { return std::nullopt; };
    s.set_env = [](std::string_view, std::string_view) -> Status { return Ok{}; };
    // The size argument is ignored and the body finishes before run_thread returns, so work the
    // host hands to a thread is done before the loop continues.
    s.run_thread = [](std::size_t, std::function<void()> body) -> Status {
      body();
      return Ok{};
    };
    return s;
  }

  // Runs the host with the real bridge parts; `drive` runs inside the message loop.
  void run(std::function<void(FakePlatform&)> drive) {
    // Assembles real bridge parts and captures the shell's invoke key as soon as the shell is
    // built; drive is stored on the fake, which calls it from inside its message loop.
    startup::RunOptions options;
    options.bridge = make_bridge_parts();
    options.on_built = [this](const shell::Shell& shell) { key = shell.invoke_key(); };
    platform.during_loop = std::move(drive);
    auto result =
        startup::run_sequence(platform, services(), files.descriptor(), std::move(options));
    // An int result means the sequence ran to its end; a fatal assertion here leaves only run, and
    // the calling test carries on.
    ASSERT_TRUE(std::holds_alternative<int>(result));
  }

  // Posts a call the way the page's transport does: the command must already be percent-encoded,
  // callback and error ids are fixed at 1 and 2, and extra headers such as Shell-Channel-Id are
  // appended after the defaults.
  platform::SchemeResponse post(FakePlatform& p, const std::string& command,
                                const std::string& body, const std::string& invoke_key,
                                platform::Headers extra = {}) {
    platform::SchemeRequest request{"POST", "ipc://localhost/" + command, {},
                                    {},     "app://localhost/",           "main"};
    request.headers = {{"Content-Type", "application/json"},
                       {"Shell-Callback", "1"},
                       {"Shell-Error", "2"},
                       {"Shell-Invoke-Key", invoke_key},
                       {"Origin", "app://localhost"}};
    request.headers.insert(request.headers.end(), extra.begin(), extra.end());
    request.body.assign(body.begin(), body.end());
    std::optional<platform::SchemeResponse> reply;
    // at() throws if no ipc scheme was registered. The reply is read as soon as the handler
    // returns, so only an answer given during that call counts.
    p.schemes.at("ipc")(std::move(request),
                        [&](platform::SchemeResponse r) { reply = std::move(r); });
    // Status -1 marks that the handler gave no answer, for example for a wrong key.
    return reply.value_or(platform::SchemeResponse{-1, {}, {}});
  }

  static std::string text(const platform::SchemeResponse& r) {
    return std::string(r.body.begin(), r.body.end());
  }

  // Keeps only scripts evaluated in the main window; the prefix "evaluate_script main " is 21
  // characters, so substr(21) leaves just the script.
  std::vector<std::string> evaluated() const {
    std::vector<std::string> out;
    for (const auto& line : platform.log)
      if (line.starts_with("evaluate_script main ")) out.push_back(line.substr(21));
    return out;
  }
};

// Expects exactly three user scripts: the transport, which holds the key and gives it only to
// frames with the same origin as the top page; the plug-in scripts, with the opener; and a closing
// script that sets the path separator, then defines __SHELL__, then freezes the internals.
TEST_F(AttachedBridge, PagesGetTheBridgeFirstThePluginScriptsThenTheApiAndFreeze) {
  run([](FakePlatform&) {});
  ASSERT_EQ(platform.user_scripts.size(), 3u);
  EXPECT_NE(platform.user_scripts[0].find("sameOriginAsTop ? \"" + key + "\" : ''"),
            std::string::npos);
  EXPECT_NE(platform.user_scripts[0].find("'__SHELL_INTERNALS__'"), std::string::npos);
  EXPECT_NE(platform.user_scripts[1].find("plugin:opener|open_url"), std::string::npos);
  const std::string& last = platform.user_scripts[2];
  EXPECT_LT(last.find("sep: \"/\""), last.find("'__SHELL__'"));
  EXPECT_LT(last.find("'__SHELL__'"), last.find("Object.freeze(internals);"));
  for (const auto& script : {platform.user_scripts[1], platform.user_scripts[2]})
    EXPECT_EQ(script.find(key), std::string::npos) << "only the transport may hold the key";
}

// platform is reset to a fresh fake for each drawing path, so the size check sees this run's three
// scripts rather than six.
TEST_F(AttachedBridge, PagesAreToldWhetherTheWebViewDrawsWithoutAGpu) {
  for (const auto path : {platform::DrawingPath::kAccelerated, platform::DrawingPath::kSoftware}) {
    platform = FakePlatform{};
    platform.drawing = path;
    run([](FakePlatform&) {});
    ASSERT_EQ(platform.user_scripts.size(), 3u);
    const bool software = path == platform::DrawingPath::kSoftware;
    // For the software path this looks for value: "software in the closing script.
    const std::string told = std::string("value: \"") + (software ? "software" : "accelerated");
    EXPECT_NE(platform.user_scripts[2].find(told), std::string::npos) << told;
  }
}

// A greeting is answered with status 200, open_path is refused by the permission table with a text
// answer, and a wrong key gets no answer at all, so post returns its -1 status.
TEST_F(AttachedBridge, AnswersOverTheSchemeAndDropsAWrongKey) {
  platform::SchemeResponse greet, refused, wrong;
  run([&](FakePlatform& p) {
    greet = post(p, "greet", R"({"name":"x"})", key);
    // %3A and %7C are ':' and '|', so this is plugin:opener|open_path.
    refused = post(p, "plugin%3Aopener%7Copen_path", R"({"path":"/"})", key);
    wrong = post(p, "greet", R"({"name":"x"})", "not-the-key");
  });
  EXPECT_EQ(greet.status, 200);
  EXPECT_EQ(text(greet), R"("Hello, x! You've been greeted from the Quorvane desktop host!")");
  EXPECT_EQ(text(refused), R"("Command plugin:opener|open_path not allowed by ACL")");
  EXPECT_EQ(wrong.status, -1) << "a wrong key gets no answer";
}

// On the posted channel, answers come back as scripts evaluated in the main page: a success runs
// the callback id (5), a refused command runs the error id (6), and unreadable text becomes a
// console.error call.
TEST_F(AttachedBridge, AnswersPostedCallsByRunningTheCallbackInThePage) {
  run([&](FakePlatform& p) {
    const json call = {{"cmd", "greet"},
                       {"callback", 5},
                       {"error", 6},
                       {"payload", {{"name", "p"}}},
                       {"options", {{"customProtocolIpcBlocked", true}}},
                       {"__SHELL_INVOKE_KEY__", key}};
    // The channel hands the posted text over as a JSON string.
    p.message_handlers.at("ipc")({"main", "app://localhost/", json(call.dump()).dump()});
    json refused = call;
    refused["cmd"] = "plugin:window|set_title";
    p.message_handlers.at("ipc")({"main", "app://localhost/", json(refused.dump()).dump()});
    // A JSON string whose content, {broken, is not JSON, so it yields the third, console.error,
    // script.
    p.message_handlers.at("ipc")({"main", "app://localhost/", "\"{broken\""});
  });
  const auto scripts = evaluated();
  ASSERT_EQ(scripts.size(), 3u);
  EXPECT_EQ(
      scripts[0],
      R"(window.__SHELL_INTERNALS__.runCallback(5, "Hello, p! You've been greeted from the Quorvane desktop host!");)");
  EXPECT_EQ(
      scripts[1],
      R"(window.__SHELL_INTERNALS__.runCallback(6, "Command plugin:window|set_title not allowed by ACL");)");
  EXPECT_TRUE(scripts[2].starts_with("console.error("));
}

// A 10000-character greeting is too long to send in a script, so the one evaluated script carries
// only Shell-Channel-Id 1; the page then fetches the value over the scheme with that header.
TEST_F(AttachedBridge, LongPostedAnswersWaitInAChannelUntilThePageFetchesThem) {
  const std::string name(10000, 'n');
  platform::SchemeResponse fetched;
  run([&](FakePlatform& p) {
    const json call = {{"cmd", "greet"},
                       {"callback", 5},
                       {"error", 6},
                       {"payload", {{"name", name}}},
                       {"__SHELL_INVOKE_KEY__", key}};
    // Posted here as the object's own text rather than wrapped in a JSON string as above; the
    // greeting is still answered.
    p.message_handlers.at("ipc")({"main", "app://localhost/", call.dump()});
    // The page's fetch of the parked value, as the evaluated script makes it.
    fetched =
        post(p, "plugin%3A__SHELL_CHANNEL__%7Cfetch", "null", key, {{"Shell-Channel-Id", "1"}});
  });
  const auto scripts = evaluated();
  ASSERT_EQ(scripts.size(), 1u);
  EXPECT_NE(scripts[0].find("'Shell-Channel-Id': \"1\""), std::string::npos);
  EXPECT_EQ(scripts[0].find(name), std::string::npos);
  EXPECT_EQ(fetched.status, 200);
  EXPECT_NE(text(fetched).find(name), std::string::npos);
}

// When a message carries a reply function, every answer goes to it instead of to evaluate_script.
// In order: greet gives callback 5 with the value, an empty command gives error 6, the long
// greeting gives callback 5 with channel "1", a numeric cmd gives a console entry, and the wrong
// key gives nothing, so four replies.
TEST_F(AttachedBridge, PostedCallsAreAnsweredInTheFrameThatPostedThem) {
  std::vector<std::string> replies;
  const std::string name(10000, 'n');
  platform::SchemeResponse fetched;
  run([&](FakePlatform& p) {
    auto send = [&](const json& call) {
      platform::ScriptMessage message{"main", "app://localhost/", call.dump()};
      message.reply = [&](std::string text) { replies.push_back(std::move(text)); };
      p.message_handlers.at("ipc")(message);
    };
    json call = {{"cmd", "greet"},
                 {"callback", 5},
                 {"error", 6},
                 {"payload", {{"name", "p"}}},
                 {"__SHELL_INVOKE_KEY__", key}};
    send(call);
    call["cmd"] = "";
    send(call);
    call["cmd"] = "greet";
    call["payload"] = {{"name", name}};
    send(call);
    // A call with a numeric cmd and no callback ids; its reply carries a console entry instead of
    // a callback.
    send(json{{"cmd", 1}});
    call["__SHELL_INVOKE_KEY__"] = "not-the-key";
    send(call);
    // Fetches channel 1, which the third send parked because of its long value.
    fetched =
        post(p, "plugin%3A__SHELL_CHANNEL__%7Cfetch", "null", key, {{"Shell-Channel-Id", "1"}});
  });
  EXPECT_TRUE(evaluated().empty()) << "nothing runs in the top page";
  ASSERT_EQ(replies.size(), 4u) << "a wrong key is never answered";
  EXPECT_EQ(json::parse(replies[0]),
            (json{{"callback", 5},
                  {"value", "Hello, p! You've been greeted from the Quorvane desktop host!"}}));
  EXPECT_EQ(json::parse(replies[1]), (json{{"callback", 6}, {"value", "Command  not found"}}));
  EXPECT_EQ(json::parse(replies[2]), (json{{"callback", 5}, {"channel", "1"}}));
  EXPECT_TRUE(json::parse(replies[3]).contains("console"));
  EXPECT_NE(text(fetched).find(name), std::string::npos);
}

// Registers a ping listener and parks a long answer, then commits a new page in main. The emit
// afterwards evaluates nothing, and fetching channel 1 answers "channel 1 not found", so both the
// listener and the parked value went with the old page.
TEST_F(AttachedBridge, ANewPageStartsWithoutTheOldPagesListenersAndParkedAnswers) {
  platform::SchemeResponse fetched;
  run([&](FakePlatform& p) {
    post(p, "plugin%3Aevent%7Clisten", R"({"event":"ping","handler":9})", key);
    const json long_call = {{"cmd", "greet"},
                            {"callback", 5},
                            {"error", 6},
                            {"payload", {{"name", std::string(10000, 'n')}}},
                            {"__SHELL_INVOKE_KEY__", key}};
    p.message_handlers.at("ipc")({"main", "app://localhost/", long_call.dump()});
    p.commit_page("main");
    post(p, "plugin%3Aevent%7Cemit", R"({"event":"ping","payload":1})", key);
    fetched =
        post(p, "plugin%3A__SHELL_CHANNEL__%7Cfetch", "null", key, {{"Shell-Channel-Id", "1"}});
  });
  const auto scripts = evaluated();
  ASSERT_EQ(scripts.size(), 1u) << "only the parking script; no event reaches the new page";
  EXPECT_NE(scripts[0].find("'Shell-Channel-Id': \"1\""), std::string::npos);
  EXPECT_EQ(text(fetched), R"("channel 1 not found")");
}

}  // namespace
}  // namespace quorvane::bridge
