/*
 * Drives run_sequence, the start-up path, against a fake platform and fake system services that
 * write into one shared log. The tests check the order of start-up steps, the values they pass,
 * and the stage each failure is reported from. Start-up reads a random invoke key, asks for a
 * thread with an 8 MiB stack, sets the runtime folder variable, builds the event loop and page
 * scheme, and checks the data folder. It then opens the main window and runs the message loop
 * until it exits with a code.
 */
#include "startup/run_sequence.h"

#include <gtest/gtest.h>

#include <future>
#include <tuple>

#include "config/default_icon.h"
#include "platform/fake/fake_platform.h"
#include "table_fixture.h"

namespace quorvane::startup {
namespace {

using platform::FakePlatform;

// System services that log what start-up asks of them, in one shared log with the platform.
struct FakeSystem {
  // Holds the platform's log by reference, so both fakes append to one list and their relative
  // order is visible.
  explicit FakeSystem(std::vector<std::string>& shared_log) : log(shared_log) {}
  std::vector<std::string>& log;
  bool random_fails = false;
  bool thread_fails = false;
  bool env_fails = false;
  std::optional<std::string> executable = "/opt/q/bin/quorvane";
  std::map<std::string, std::string> env;

  platform::SystemServices services() {
    platform::SystemServices s;
    // Returns the bytes 1 to 16 so the invoke key is predictable.
    s.random16 = [this]() -> Result<std::array<std::uint8_t, 16>> {
      log.push_back("random");
      if (random_fails) return Error{"no entropy"};
      return std::array<std::uint8_t, 16>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    };
    s.executable_path = [this] { return executable; };
    s.set_env = [this](std::string_view name, std::string_view value) -> Status {
      log.push_back("set_env " + std::string(name));
      if (env_fails) return Error{"denied"};
      env[std::string(name)] = value;
      return Ok{};
    };
    // Runs the body on the calling thread before returning, so everything the body does is logged
    // between this entry and the next.
    s.run_thread = [this](std::size_t stack, std::function<void()> body) -> Status {
      log.push_back("thread " + std::to_string(stack));
      if (thread_fails) return Error{"out of threads"};
      body();
      return Ok{};
    };
    return s;
  }
};

class RunSequence : public ::testing::Test {
 protected:
  FakePlatform platform;
  FakeSystem system{platform.log};
  testing::TableFixture files{{{"/index.html", "<html></html>"}}};
  std::vector<std::string> plugin_names;
  std::string key;

  // Fills only the bridge options the shell needs, and records the built shell's invoke key and
  // plugin names through on_built.
  std::variant<int, Fatal> run() {
    RunOptions options;
    options.bridge.transport_script = [](const std::string& k) { return "transport " + k; };
    options.bridge.opener = shell::Plugin{"opener", "opener script", nullptr};
    options.on_built = [this](const shell::Shell& shell) {
      key = shell.invoke_key();
      for (const auto& p : shell.plugins()) plugin_names.push_back(p.name);
    };
    return run_sequence(platform, system.services(), files.descriptor(), std::move(options));
  }
};

TEST_F(RunSequence, StartsInOrderAndEndsWithTheLoopsExitCode) {
  platform.exit_code = 0;
  EXPECT_EQ(std::get<int>(run()), 0);
  // 8388608 is 8 × 1024 × 1024, the 8 MiB stack named in the thread failure text.
  EXPECT_EQ(platform.log,
            (std::vector<std::string>{
                "random", "thread 8388608", "set_env WEBVIEW2_BROWSER_EXECUTABLE_FOLDER",
                "create_event_loop", "set_default_window_icon 32x32", "register_uri_scheme app",
                "run", "create_window main", "message_loop"}));
  // The runtime folder is built from the executable path: "/opt/q/bin/quorvane" gives a folder
  // under "/opt/q", one level above the executable's own folder.
  EXPECT_EQ(system.env["WEBVIEW2_BROWSER_EXECUTABLE_FOLDER"],
            "/opt/q/webview2/fixed/x64/Microsoft.WebView2.FixedVersionRuntime.109.0.1518.78.x64");
  EXPECT_EQ(key, "0rJua1Qkhq2)}4G4gS)W");  // Z85 of the bytes 1..16
  EXPECT_EQ(plugin_names,
            (std::vector<std::string>{"opener", "path", "event", "window", "webview", "app",
                                      "resources", "image", "menu", "__SHELL_CHANNEL__"}));
  // The transport script, built from the invoke key, is injected before the opener plugin's
  // script.
  EXPECT_EQ(platform.user_scripts, (std::vector<std::string>{"transport " + key, "opener script"}));

  ASSERT_EQ(platform.windows.size(), 1u);
  const auto& [window, setup] = platform.windows[0];
  EXPECT_EQ(window.title, "quorvane");
  EXPECT_EQ(std::make_pair(window.width, window.height), std::make_pair(800.0, 600.0));
  EXPECT_FALSE(window.center);
  EXPECT_EQ(window.devtools, false);
  EXPECT_EQ(setup.start_url, "app://localhost/");
  EXPECT_EQ(setup.data_directory, "/data/com.vantor.quorvane.windows7");
}

TEST_F(RunSequence, ServesThePageSchemeWhileTheLoopRunsAndEndsWithItsCode) {
  std::optional<platform::SchemeResponse> reply;
  // The fake calls this while the message loop runs. The promise waits until the "app" scheme
  // handler answers, however it schedules the reply, and request_exit then sets the code that run
  // returns.
  platform.during_loop = [&](FakePlatform& p) {
    std::promise<platform::SchemeResponse> answered;
    p.schemes.at("app")({"GET", "app://localhost/cart", {}, {}, "app://localhost/", "main"},
                        [&](platform::SchemeResponse r) { answered.set_value(std::move(r)); });
    reply = answered.get_future().get();
    p.request_exit(3);
  };
  EXPECT_EQ(std::get<int>(run()), 3);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(std::string(reply->body.begin(), reply->body.end()), "<html></html>");
}

TEST_F(RunSequence, NoExecutablePathLeavesTheVariableUnset) {
  // Without an executable path no runtime folder can be derived, and start-up goes on without
  // setting the variable.
  system.executable = std::nullopt;
  EXPECT_EQ(std::get<int>(run()), 0);
  EXPECT_TRUE(system.env.empty());
}

TEST(RunSequenceFailures, EachStartUpFailureIsFatalWithItsText) {
  struct Case {
    std::function<void(FakePlatform&, FakeSystem&)> arrange;
    std::string place;
    std::string text_start;
  };
  // The expected place names the failing stage: the invoke key, the context thread, the build
  // (which covers setting the variable and creating the event loop) or the run, when the window
  // cannot be made.
  const Case cases[] = {
      {[](FakePlatform&, FakeSystem& s) { s.random_fails = true; }, "invoke key",
       "failed to read the system random source: no entropy"},
      {[](FakePlatform&, FakeSystem& s) { s.thread_fails = true; }, "context thread",
       "unable to create thread with 8MiB stack: out of threads"},
      {[](FakePlatform&, FakeSystem& s) { s.env_fails = true; }, "build",
       "failed to set environment variable `WEBVIEW2_BROWSER_EXECUTABLE_FOLDER` `/opt/q/webview2/"},
      {[](FakePlatform& p, FakeSystem&) { p.event_loop_result = Error{"no display"}; }, "build",
       "error while running application: no display"},
      {[](FakePlatform& p, FakeSystem&) { p.window_result = Error{"no view"}; }, "run",
       "Failed to setup app: no view"},
  };
  testing::TableFixture files{{{"/index.html", "<html></html>"}}};
  for (const auto& c : cases) {
    FakePlatform platform;
    FakeSystem system{platform.log};
    c.arrange(platform, system);
    // Called without RunOptions, relying on its defaults.
    const auto result = run_sequence(platform, system.services(), files.descriptor());
    ASSERT_TRUE(std::holds_alternative<Fatal>(result)) << c.place;
    EXPECT_EQ(std::get<Fatal>(result).place, c.place);
    // Only the start of the text is compared, since the environment failure goes on to quote the
    // whole runtime folder path.
    EXPECT_TRUE(std::get<Fatal>(result).text.starts_with(c.text_start))
        << std::get<Fatal>(result).text;
  }
}

// With no runtime, the missing-runtime dialog is the last thing start-up does, and no window is
// created.
TEST_F(RunSequence, MissingRuntimeShowsTheDialogBeforeAnyWindowThenFails) {
  platform.runtime = false;
  const auto result = run();
  ASSERT_TRUE(std::holds_alternative<Fatal>(result));
  EXPECT_EQ(std::get<Fatal>(result).text,
            "Failed to setup app: Could not find the webview runtime, make sure it is installed");
  EXPECT_EQ(platform.log.back(), "missing_runtime_dialog");
  EXPECT_TRUE(platform.windows.empty());
}

TEST_F(RunSequence, AnUnwritableDataFolderIsNamedInADialogAndNoWindowOpens) {
  // An unwritable data folder fails start-up with text naming the folder and creates no window. It
  // also shows one error dialog whose first paragraph repeats the cause in parentheses.
  platform.data_directory_result = Error{"cannot write in the folder: Read-only file system"};
  const auto result = run();
  ASSERT_TRUE(std::holds_alternative<Fatal>(result));
  EXPECT_EQ(std::get<Fatal>(result).text,
            "Failed to setup app: the data folder /data/com.vantor.quorvane.windows7 cannot be "
            "written: cannot write in the folder: Read-only file system");
  EXPECT_EQ(platform.log.back(), "error_dialog");
  EXPECT_TRUE(platform.windows.empty());
  ASSERT_EQ(platform.error_dialogs.size(), 1u);
  const platform::ErrorDialogText& dialog = platform.error_dialogs[0];
  EXPECT_EQ(dialog.title, "Error");
  ASSERT_FALSE(dialog.paragraphs.empty());
  EXPECT_EQ(dialog.paragraphs[0].text,
            "Could not save in the data folder /data/com.vantor.quorvane.windows7 (cannot write in "
            "the folder: Read-only file system).");
}

TEST_F(RunSequence, TheDataFolderIsProvedWritableBeforeTheWindowOpens) {
  EXPECT_EQ(std::get<int>(run()), 0);
  EXPECT_EQ(platform.checked_data_directories,
            (std::vector<std::string>{"/data/com.vantor.quorvane.windows7"}));
  EXPECT_TRUE(platform.error_dialogs.empty());
  EXPECT_EQ(platform.windows.size(), 1u);
}

// Script dialogs from the page take the window title and use the accept and cancel words of the
// request's language tag. An alert gets an empty cancel word.
TEST_F(RunSequence, PageDialogsAreTitledWithTheWindowAndSpeakThePagesLanguage) {
  std::vector<std::optional<ScriptDialogView>> shown;
  using Kind = ScriptDialogKind;
  const platform::ScriptDialogRequest requests[] = {
      {"main", Kind::kConfirm, "از حساب خارج می‌شوید؟", "fa"},
      {"main", Kind::kConfirm, "Sign out?", "en"},
      {"main", Kind::kAlert, "پیام", "fa-IR"},
      {"main", Kind::kAlert, "Saved", ""},
  };
  platform.during_loop = [&](FakePlatform& p) {
    for (const auto& request : requests) shown.push_back(p.raise_script_dialog(request));
  };
  EXPECT_EQ(std::get<int>(run()), 0);
  ASSERT_EQ(shown.size(), 4u);
  const ScriptDialogView expected[] = {
      {"quorvane", "از حساب خارج می‌شوید؟", "تأیید", "انصراف"},
      {"quorvane", "Sign out?", "OK", "Cancel"},
      {"quorvane", "پیام", "تأیید", ""},
      {"quorvane", "Saved", "OK", ""},
  };
  for (std::size_t i = 0; i < shown.size(); ++i) {
    ASSERT_TRUE(shown[i]) << i;
    EXPECT_EQ(std::tie(shown[i]->title, shown[i]->message, shown[i]->accept, shown[i]->cancel),
              std::tie(expected[i].title, expected[i].message, expected[i].accept,
                       expected[i].cancel))
        << i;
  }
}

// The built configuration injects no content security policy or headers and grants no
// capabilities, and its version is 0.1.0 with no pre-release or build parts.
TEST(ConfigurationContext, InjectsNothingAndBorrowsAnOpaqueIcon) {
  testing::TableFixture files{{{"/index.html", "<html></html>"}}};
  const auto context = config::build_configuration_context(files.descriptor());
  const auto& security = context.config.app.security;
  EXPECT_FALSE(security.csp || security.dev_csp || security.freeze_prototype ||
               security.asset_protocol_enabled);
  EXPECT_TRUE(security.headers.empty() && security.capabilities.empty());
  EXPECT_EQ(context.config.identity.identifier, "com.vantor.quorvane.windows7");
  const auto& version = context.package_info.version;
  EXPECT_EQ(std::tie(version.major, version.minor, version.patch, version.pre, version.build),
            std::make_tuple(0u, 1u, 0u, "", ""));

  const auto& icon = context.default_window_icon;
  EXPECT_EQ(icon.rgba.size(), 32u * 32u * 4u);
  EXPECT_EQ(icon.rgba.data(), config::kDefaultIcon.data());  // referenced, not copied
  // Starting at index 3 and stepping by 4 visits the alpha byte of each RGBA pixel, so the check
  // covers all 1024 pixels.
  for (std::size_t alpha = 3; alpha < icon.rgba.size(); alpha += 4) {
    ASSERT_EQ(icon.rgba[alpha], 0xff) << alpha;
  }
}

TEST(ShellPlugins, RegisteringANameAgainMovesItToTheEnd) {
  std::vector<shell::Plugin> plugins;
  // "opener" is registered twice. The second registration removes the first and appends, leaving
  // three plugins in the order path, opener, event.
  for (const char* name : {"opener", "path", "opener", "event"}) {
    shell::register_plugin(plugins, shell::Plugin{name, std::string("v") + name, nullptr});
  }
  ASSERT_EQ(plugins.size(), 3u);
  EXPECT_EQ(plugins[0].name, "path");
  EXPECT_EQ(plugins[1].name, "opener");
  EXPECT_EQ(plugins[2].name, "event");
}

}  // namespace
}  // namespace quorvane::startup
