/*
 * Shared fakes and a harness for the bridge tests. The Harness builds the permission table and the
 * plug-in list, with an opener whose tasks run inline, the core plug-ins for a Linux desktop and a
 * channel plug-in, and a Dispatcher holding kKey and kOrigin. Its call turns a command, arguments
 * and key into an InvokeRequest and runs it through dispatcher.handle, recording the single answer
 * and whether the dispatcher dropped the call.
 */
#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "bridge/channel.h"
#include "bridge/core_plugins.h"
#include "bridge/dispatcher.h"
#include "bridge/greet.h"
#include "bridge/opener.h"
#include "permissions/permission_table.h"

namespace quorvane::bridge::testing {

// The only key the Harness dispatcher accepts; tests pass any other key to get a drop.
inline constexpr char kKey[] = "rG5)x}4kQ.n&vW0z@8Bp";
inline constexpr char kOrigin[] = "app://localhost";

// Records each URL, path or reveal in the order received and returns fail_with; nullopt means
// success.
struct RecordingOpener : SystemOpener {
  std::vector<std::string> opened;
  std::optional<std::string> fail_with;
  std::optional<std::string> open_url(const std::string& url,
                                      const std::optional<std::string>&) override {
    opened.push_back(url);
    return fail_with;
  }
  std::optional<std::string> open_path(const std::string& path,
                                       const std::optional<std::string>&) override {
    opened.push_back(path);
    return fail_with;
  }
  // One entry per path, each prefixed with "reveal:" so tests can tell reveals from opens; a
  // single fail_with answers for the whole batch.
  std::optional<std::string> reveal_items(const std::vector<std::string>& paths) override {
    for (const auto& p : paths) opened.push_back("reveal:" + p);
    return fail_with;
  }
};

// A single window labelled main whose facts are fixed to 1600 × 1200 at scale 2.0. Any other label
// has no facts, each maximize toggle is counted and reported as done, and evaluated scripts are
// kept with their label.
struct FakeWindows : WindowHost {
  WindowFacts facts;
  int maximize_toggles = 0;
  std::vector<std::pair<std::string, std::string>> evaluated;
  FakeWindows() {
    facts.label = "main";
    facts.title = "quorvane";
    facts.inner_width = 1600;
    facts.inner_height = 1200;
    facts.scale_factor = 2.0;
  }
  std::vector<std::string> window_labels() override { return {"main"}; }
  std::optional<WindowFacts> window_facts(std::string_view label) override {
    if (label != "main") return std::nullopt;
    return facts;
  }
  bool toggle_maximize(std::string_view) override {
    ++maximize_toggles;
    return true;
  }
  void evaluate_script(std::string_view label, std::string script) override {
    evaluated.emplace_back(std::string(label), std::move(script));
  }
};

// The bridge as the host assembles it, with the opener's work run inline.
struct Harness {
  // Members are initialized in declaration order, so the table, plug-in list and log exist before
  // the dispatcher, declared last, is constructed with them.
  permissions::PermissionTable table = permissions::build_permission_table();
  PluginList plugins;
  std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
  std::shared_ptr<FakeWindows> windows = std::make_shared<FakeWindows>();
  std::shared_ptr<ChannelStore> channels = std::make_shared<ChannelStore>();
  std::ostringstream log;
  Dispatcher dispatcher{kKey, kOrigin, table, plugins, handle_invoke, log};

  // The plug-ins are added to the list in the constructor body, after the dispatcher has been
  // constructed with that list.
  Harness() {
    plugins.add(make_opener_plugin(
        opener, [](std::function<void()> task) { task(); }, "/*opener*/"));
    for (Plugin& p : make_core_plugins(
             Os::linux_desktop,
             {"quorvane-windows7", "0.1.0", "com.vantor.quorvane.windows7", "0.1.0"}, windows))
      plugins.add(std::move(p));
    plugins.add(make_channel_plugin(channels));
  }

  struct Result {
    bool answered = false;
    bool dropped = false;
    InvokeResponse response;
    // Shows a string answer without quotes and any other JSON as its dump; "<bytes>" marks an
    // answer that is not JSON.
    std::string text() const {
      const json* v = std::get_if<json>(&response.value);
      return v && v->is_string() ? v->get<std::string>() : (v ? v->dump() : "<bytes>");
    }
  };

  Result call(const std::string& command, json args = json::object(),
              std::string page = "app://localhost/", std::string key = kKey,
              std::string window = "main") {
    InvokeRequest request;
    request.command = command;
    request.body = std::move(args);
    request.invoke_key = std::move(key);
    request.origin_header = std::string(kOrigin);
    return call(std::move(request), std::move(page), std::move(window));
  }

  Result call(InvokeRequest request, std::string page = "app://localhost/",
              std::string window = "main") {
    Result result;
    Sender sender{window, window, std::move(page)};
    auto outcome = dispatcher.handle(std::move(request), sender, [&](InvokeResponse r) {
      // Fails the test if the dispatcher answers a single call more than once.
      EXPECT_FALSE(result.answered) << "answered twice";
      result.answered = true;
      result.response = std::move(r);
    });
    // dropped comes from the dispatcher's outcome; a dropped call is expected to leave answered
    // false.
    result.dropped = outcome == Dispatcher::Outcome::dropped;
    return result;
  }
};

}  // namespace quorvane::bridge::testing
