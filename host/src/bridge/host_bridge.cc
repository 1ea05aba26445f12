#include "bridge/host_bridge.h"

#include <cmath>
#include <iostream>
#include <memory>

#include "bridge/channel.h"
#include "bridge/command_name.h"
#include "bridge/core_plugins.h"
#include "bridge/dispatcher.h"
#include "bridge/greet.h"
#include "bridge/init_script.h"
#include "bridge/opener.h"
#include "bridge/opener_gio.h"
#include "bridge/posted_transport.h"
#include "bridge/scheme_transport.h"
#include "core/worker_pool.h"
#include "permissions/permission_table.h"
#include "scripts/page_scripts.h"

namespace quorvane::bridge {
namespace {

// The shell registers the channel plug-in under its own name; the bridge fills in that entry.
static_assert(shell::kChannelPlugin == kChannelPlugin);

// Core plug-in facts read from the real windows through the platform.
class PlatformWindows final : public WindowHost {
 public:
  PlatformWindows(platform::Platform& platform, std::vector<std::string> labels)
      : platform_(platform), labels_(std::move(labels)) {}

  std::vector<std::string> window_labels() override { return labels_; }

  std::optional<WindowFacts> window_facts(std::string_view label) override {
    auto facts = platform_.window_facts(std::string(label));
    if (!facts) return std::nullopt;
    // The platform reports logical pixels; the bridge answers in physical ones.
    const double scale = facts->scale_factor;
    auto physical = [scale](int logical) { return static_cast<int>(std::lround(logical * scale)); };
    WindowFacts out;
    out.label = std::string(label);
    out.title = facts->title;
    out.scale_factor = scale;
    out.inner_width = physical(facts->inner_width);
    out.inner_height = physical(facts->inner_height);
    out.outer_width = physical(facts->outer_width);
    out.outer_height = physical(facts->outer_height);
    out.inner_x = out.outer_x = physical(facts->x);
    out.inner_y = out.outer_y = physical(facts->y);
    out.maximized = facts->maximized;
    out.minimized = facts->minimized;
    out.fullscreen = facts->fullscreen;
    out.focused = facts->focused;
    out.visible = facts->visible;
    out.decorated = facts->decorated;
    out.resizable = facts->resizable;
    return out;
  }

  bool toggle_maximize(std::string_view label) override {
    platform_.toggle_maximize(std::string(label));
    return true;
  }

  void evaluate_script(std::string_view label, std::string script) override {
    platform_.post_to_main(
        [&platform = platform_, label = std::string(label), script = std::move(script)]() mutable {
          platform.evaluate_script(label, std::move(script));
        });
  }

 private:
  platform::Platform& platform_;
  std::vector<std::string> labels_;
};

// Everything the bridge keeps for the life of the process; the platform's
// handlers share ownership of it.
struct BridgeState {
  permissions::PermissionTable table = permissions::build_permission_table();
  PluginList plugins;
  std::shared_ptr<ChannelStore> channels = std::make_shared<ChannelStore>();
  std::unique_ptr<Dispatcher> dispatcher;
  WorkerPool workers{2};
};

platform::SchemeResponse to_platform(HttpReply reply) {
  platform::SchemeResponse out;
  out.status = reply.status;
  out.headers = std::move(reply.headers);
  out.body.assign(reply.body.begin(), reply.body.end());
  return out;
}

void handle_scheme_request(const std::shared_ptr<BridgeState>& state,
                           platform::SchemeRequest request, platform::SchemeResponder respond) {
  SchemeRequest scheme{std::move(request.method), std::move(request.uri),
                       std::move(request.headers),
                       std::string(request.body.begin(), request.body.end())};
  const Dispatcher& dispatcher = *state->dispatcher;
  auto parsed = parse_scheme_request(
      scheme, [&dispatcher](std::string_view key) { return dispatcher.accepts_key(key); });
  if (auto* early = std::get_if<HttpReply>(&parsed)) {
    respond(to_platform(std::move(*early)));
    return;
  }
  // A wrong key lets `respond` go unanswered, as below.
  if (std::holds_alternative<DroppedRequest>(parsed)) return;
  Sender sender{request.window_label, request.window_label, request.page_uri};
  state->dispatcher->handle(std::move(std::get<InvokeRequest>(parsed)), sender,
                            [respond = std::move(respond)](InvokeResponse response) {
                              respond(to_platform(reply_for(response)));
                            });
  // A dropped call lets `respond` go unanswered; the platform then fails the request.
}

void handle_posted_message(const std::shared_ptr<BridgeState>& state, platform::Platform& platform,
                           const platform::ScriptMessage& message) {
  std::string text = message.body;
  // The page posts a JSON text; the channel may hand it over as a JSON string of it.
  // Only a string is unwrapped here: anything else is parsed once, with its depth bounded.
  if (const auto first = text.find_first_not_of(" \t\r\n");
      first != std::string::npos && text[first] == '"') {
    if (json outer = json::parse(text, nullptr, false); outer.is_string())
      text = outer.get<std::string>();
  }
  auto parsed = parse_posted_message(text);
  const std::string label = message.window_label;
  // Answers go back to the frame that posted when the web view can reply; otherwise they
  // run in the window's page.
  platform::ScriptMessageReply reply = message.reply;
  if (auto* problem = std::get_if<std::string>(&parsed)) {
    if (reply)
      reply(console_error_message(*problem));
    else
      platform.evaluate_script(label, console_error_script(*problem));
    return;
  }
  auto request = std::get<InvokeRequest>(std::move(parsed));
  // The reply needs only the page's callback numbers, not a copy of the call's arguments.
  InvokeRequest callbacks;
  callbacks.callback = request.callback;
  callbacks.error = request.error;
  const bool inline_only = request.command == kChannelFetchCommand;
  Sender sender{label, label, message.page_uri};
  std::weak_ptr<BridgeState> weak = state;
  state->dispatcher->handle(
      std::move(request), sender,
      [weak, &platform, callbacks = std::move(callbacks), inline_only, label,
       reply = std::move(reply)](InvokeResponse response) {
        auto alive = weak.lock();
        if (!alive) return;
        if (reply) {
          std::string text =
              posted_reply_message(callbacks, response, *alive->channels, inline_only, label);
          platform.post_to_main(
              [reply, text = std::move(text)]() mutable { reply(std::move(text)); });
          return;
        }
        std::string script =
            posted_reply_script(callbacks, response, *alive->channels, inline_only, label);
        platform.post_to_main([&platform, label, script = std::move(script)]() mutable {
          platform.evaluate_script(label, std::move(script));
        });
      });
}

// Lets a plug-in written against the shell's command interface answer bridge calls.
CommandHandler adapt_handler(shell::CommandHandler handler) {
  if (!handler) return {};
  return [handler](const std::string&, Invocation& call) {
    shell::CommandCall shell_call;
    shell_call.command = call.request.command;
    if (const json* args = call.request.json_body()) {
      shell_call.content_type = "application/json";
      const std::string text = args->dump();
      shell_call.body.assign(text.begin(), text.end());
    } else {
      shell_call.content_type = "application/octet-stream";
      shell_call.body = std::get<Bytes>(call.request.body);
    }
    shell_call.window_label = call.sender.window_label;
    shell_call.page_uri = call.sender.page_url;
    Responder respond = call.respond;
    return handler(shell_call, [respond](shell::CommandReply reply) {
      if (reply.content_type == "application/json") {
        json value = json::parse(reply.body.begin(), reply.body.end(), nullptr, false);
        respond(InvokeResponse{reply.ok, value.is_discarded() ? json(nullptr) : std::move(value)});
      } else {
        respond(InvokeResponse{reply.ok, Bytes(reply.body.begin(), reply.body.end())});
      }
    });
  };
}

}  // namespace

startup::BridgeParts make_bridge_parts() {
  startup::BridgeParts parts;
  parts.transport_script = [](const std::string& invoke_key) {
    // The bridge object first, then the transport that fills it; the rest of the
    // page scripts follow through the plug-in list and attach_bridge.
    InitScriptOptions options;
    options.invoke_key = invoke_key;
    return build_prelude_script(options);
  };
  parts.opener = shell::Plugin{"opener", std::string(scripts::kOpenerClicks), {}};
  // Calls reach handle_invoke through the dispatcher that attach_bridge installs;
  // the shell keeps this only as the marker that an application handler exists.
  parts.invoke_handler = [](const shell::CommandCall&, shell::CommandResolver) { return false; };
  parts.attach = attach_bridge;
  return parts;
}

void attach_bridge(shell::Shell& shell) {
  platform::Platform& platform = shell.platform();
  const config::ConfigurationContext& context = shell.context();
  auto state = std::make_shared<BridgeState>();

  std::vector<std::string> labels;
  for (const auto& window : context.config.app.windows)
    if (window.create) labels.push_back(window.label);
  auto windows = std::make_shared<PlatformWindows>(platform, labels);

  const Os os = build_os();
  const AppFacts app{context.config.identity.product_name, context.config.identity.version,
                     context.config.identity.identifier, context.config.identity.version};
  std::vector<Plugin> core = make_core_plugins(os, app, windows);
  auto core_named = [&](const std::string& name) -> Plugin* {
    for (Plugin& p : core)
      if (p.name == name) return &p;
    return nullptr;
  };

  // The shell's list decides which plug-ins exist and in what order; the bridge
  // supplies what each of them does.
  std::string late_scripts;
  for (const shell::Plugin& entry : shell.plugins()) {
    if (entry.name == "opener") {
      BridgeState* raw = state.get();
      state->plugins.add(make_opener_plugin(
          make_gio_opener(),
          [raw](std::function<void()> task) { raw->workers.post(std::move(task)); },
          entry.page_script));
    } else if (entry.name == kChannelPlugin) {
      state->plugins.add(make_channel_plugin(state->channels));
    } else if (Plugin* mine = core_named(entry.name)) {
      late_scripts += mine->page_script + "\n";
      state->plugins.add(std::move(*mine));
    } else {
      state->plugins.add(Plugin{entry.name, entry.page_script, adapt_handler(entry.handler)});
    }
  }

  state->dispatcher =
      std::make_unique<Dispatcher>(shell.invoke_key(), platform.page_origin(), state->table,
                                   state->plugins, handle_invoke, std::cerr);

  platform.register_uri_scheme(
      "ipc", platform::SchemeOptions{},
      [state](platform::SchemeRequest request, platform::SchemeResponder respond) {
        handle_scheme_request(state, std::move(request), std::move(respond));
      });
  platform.add_script_message_handler("ipc",
                                      [state, &platform](const platform::ScriptMessage& message) {
                                        handle_posted_message(state, platform, message);
                                      });
  // What was kept for a page (event listeners, parked answers) goes when the page goes.
  platform.add_page_committed_handler([state](const std::string& window_label) {
    state->plugins.page_left(window_label);
    state->channels->forget_window(window_label);
  });

  InitScriptOptions options;
  options.with_global_api = context.config.app.with_global_api;
  options.pattern = context.pattern.empty() ? "brownfield" : context.pattern;
  options.software_drawing = platform.drawing_path() == platform::DrawingPath::kSoftware;
  platform.add_user_script(late_scripts + build_closing_script(options), {});
}

}  // namespace quorvane::bridge
