#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_server.h"
#include "config/context.h"
#include "core/result.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/command.h"

namespace quorvane::shell {

// The shell's own plug-ins, registered after the application's, in this order.
inline constexpr std::string_view kCorePlugins[] = {"path", "event",     "window", "webview",
                                                    "app",  "resources", "image",  "menu"};
inline constexpr std::string_view kChannelPlugin = "__SHELL_CHANNEL__";

// Keeps plug-ins in registration order; a name registered again moves to the end.
void register_plugin(std::vector<Plugin>& plugins, Plugin plugin);

class Shell;

class ShellBuilder {
 public:
  ShellBuilder(std::string invoke_key, std::string transport_script);

  ShellBuilder& plugin(Plugin plugin);
  ShellBuilder& invoke_handler(CommandHandler handler);

  // Sets the runtime folder variable, creates the event loop (main thread only), registers
  // the core and channel plug-ins and the page scheme. Fails when a step fails.
  Result<std::unique_ptr<Shell>> build(config::ConfigurationContext context,
                                       platform::Platform& platform,
                                       const platform::SystemServices& system) &&;

 private:
  std::string invoke_key_;
  std::string transport_script_;
  std::vector<Plugin> plugins_;
  CommandHandler invoke_handler_;
};

class Shell {
 public:
  Shell(std::string invoke_key, std::string transport_script, std::vector<Plugin> plugins,
        CommandHandler invoke_handler, config::ConfigurationContext context,
        platform::Platform& platform);
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Creates the configured windows once the loop is ready, then runs the message loop.
  Result<int> run();
  // Creates the configured windows in a loop that already runs (a later start's windows).
  Status open_windows();

  const std::string& invoke_key() const { return invoke_key_; }
  const std::string& transport_script() const { return transport_script_; }
  const std::vector<Plugin>& plugins() const { return plugins_; }
  const CommandHandler& invoke_handler() const { return invoke_handler_; }
  const config::ConfigurationContext& context() const { return context_; }
  platform::Platform& platform() { return platform_; }

 private:
  Status create_windows();
  Status check_data_directory(const std::string& folder);

  std::string invoke_key_;
  std::string transport_script_;
  std::vector<Plugin> plugins_;
  CommandHandler invoke_handler_;
  config::ConfigurationContext context_;
  platform::Platform& platform_;
  std::shared_ptr<assets::AssetServer> assets_;
  std::set<std::string> checked_folders_;
};

inline constexpr std::string_view kMissingRuntimeError =
    "Could not find the webview runtime, make sure it is installed";

}  // namespace quorvane::shell
