/*
 * Builds and runs the application shell. The builder collects plug-ins and the command handler.
 * build sets the runtime folder variable, creates the event loop and appends the core and channel
 * plug-ins before it constructs the Shell. The Shell constructor wires the platform: the default
 * icon, the app scheme served by a shared asset server, script dialogs and user scripts. Windows
 * come later, from run inside the starting loop or from open_windows in a loop already running;
 * both use create_windows.
 */
#include "shell/shell.h"

#include <algorithm>

namespace quorvane {

std::string platform::start_url(std::string_view origin, std::string_view page) {
  if (page == "index.html") return std::string(origin) + "/";
  return std::string(origin) + "/" + std::string(page);
}

namespace shell {
namespace {

constexpr std::string_view kRunFailed = "error while running application: ";

// Points the web view at the runtime that ships beside the program. A missing executable
// path or parent folder is not a failure: the variable then stays unset.
Status set_runtime_folder(const config::BundleSettings& bundle,
                          const platform::SystemServices& system) {
  // Every install mode except the fixed runtime returns success without touching the environment.
  if (bundle.webview_install_mode != config::WebviewInstallMode::kFixedRuntime) return Ok{};
  const auto executable = system.executable_path ? system.executable_path() : std::nullopt;
  if (!executable) return Ok{};
  const auto folder =
      runtime_folder_for(*executable, bundle.webview_fixed_runtime_path, system.path_style);
  if (!folder) return Ok{};
  const std::string name(kRuntimeFolderVariable);
  auto fail = [&](std::string_view why) {
    return Error{"failed to set environment variable `" + name + "` `" + *folder +
                 "`: " + std::string(why)};
  };
  // A NUL is refused here, before set_env is called, and is wrapped in the same message as a
  // failed set.
  if (folder->find('\0') != std::string::npos) return fail("the value contains a NUL character");
  if (auto set = system.set_env(name, *folder); !set) return fail(set.error().text);
  return Ok{};
}

}  // namespace

void register_plugin(std::vector<Plugin>& plugins, Plugin plugin) {
  // An earlier plug-in with the same name is removed first, so the newer one replaces it and goes
  // last: adding opener to [opener, path] gives [path, opener].
  std::erase_if(plugins, [&](const Plugin& p) { return p.name == plugin.name; });
  plugins.push_back(std::move(plugin));
}

ShellBuilder::ShellBuilder(std::string invoke_key, std::string transport_script)
    : invoke_key_(std::move(invoke_key)), transport_script_(std::move(transport_script)) {}

ShellBuilder& ShellBuilder::plugin(Plugin plugin) {
  register_plugin(plugins_, std::move(plugin));
  return *this;
}

ShellBuilder& ShellBuilder::invoke_handler(CommandHandler handler) {
  invoke_handler_ = std::move(handler);
  return *this;
}

Result<std::unique_ptr<Shell>> ShellBuilder::build(config::ConfigurationContext context,
                                                   platform::Platform& platform,
                                                   const platform::SystemServices& system) && {
  if (auto folder = set_runtime_folder(context.config.bundle, system); !folder) {
    return folder.error();
  }
  if (auto loop = platform.create_event_loop(context.config.identity.identifier); !loop) {
    return Error{std::string(kRunFailed) + loop.error().text};
  }
  // These entries have no script and no handler. Because they are registered after the
  // application's plug-ins, an application plug-in under a core name is replaced by an empty
  // entry.
  for (std::string_view name : kCorePlugins)
    register_plugin(plugins_, Plugin{std::string(name), {}, {}});
  register_plugin(plugins_, Plugin{std::string(kChannelPlugin), {}, {}});

  return std::make_unique<Shell>(std::move(invoke_key_), std::move(transport_script_),
                                 std::move(plugins_), std::move(invoke_handler_),
                                 std::move(context), platform);
}

Shell::Shell(std::string invoke_key, std::string transport_script, std::vector<Plugin> plugins,
             CommandHandler invoke_handler, config::ConfigurationContext context,
             platform::Platform& platform)
    : invoke_key_(std::move(invoke_key)),
      transport_script_(std::move(transport_script)),
      plugins_(std::move(plugins)),
      invoke_handler_(std::move(invoke_handler)),
      context_(std::move(context)),
      platform_(platform),
      assets_(std::make_shared<assets::AssetServer>(context_.assets, platform.page_origin())) {
  platform_.set_default_window_icon(context_.default_window_icon);
  // The platform keeps the handler for as long as it lives, which may be longer than the
  // shell: the handler shares the server rather than pointing back here.
  platform_.register_uri_scheme(
      "app", platform::SchemeOptions{},
      [server = assets_](platform::SchemeRequest request, platform::SchemeResponder respond) {
        server->handle(std::move(request), std::move(respond));
      });
  platform_.set_script_dialog_handler(
      [&platform](const platform::ScriptDialogRequest& request) {
        const auto facts = platform.window_facts(request.window_label);
        return script_dialog_view(request.kind, request.message, request.page_language,
                                  facts ? facts->title : "");
      });
  // The transport script is added before any plug-in script, and plug-in scripts follow the order
  // of the list.
  if (!transport_script_.empty()) platform_.add_user_script(transport_script_, {});
  for (const Plugin& plugin : plugins_) {
    if (!plugin.page_script.empty()) platform_.add_user_script(plugin.page_script, {});
  }
}

// Storage that silently drops writes would undo a sign-out at the next start and lose
// everything saved meanwhile: the user is told and nothing starts.
Status Shell::check_data_directory(const std::string& folder) {
  // A folder that passed is not checked again, so windows sharing a folder cause one check. A
  // failed folder is not recorded and is checked again on the next call.
  if (checked_folders_.contains(folder)) return Ok{};
  if (auto written = platform_.check_data_directory(folder); !written) {
    platform_.show_error_dialog(platform::unwritable_data_folder_text(folder, written.error().text));
    return Error{"the data folder " + folder + " cannot be written: " + written.error().text};
  }
  checked_folders_.insert(folder);
  return Ok{};
}

Status Shell::create_windows() {
  const std::string data_dir = platform_.data_directory(context_.config.identity.identifier);
  for (const config::WindowConfig& window : context_.config.app.windows) {
    // Windows configured with create false are skipped. The runtime check runs only when a window
    // is actually to be created.
    if (!window.create) continue;
    if (!platform_.runtime_available()) {
      platform_.show_missing_runtime_dialog();
      return Error{std::string(kMissingRuntimeError)};
    }
    const platform::WebViewSetup setup{platform::start_url(platform_.page_origin(), window.url),
                                       window.data_directory.value_or(data_dir)};
    if (auto writable = check_data_directory(setup.data_directory); !writable) return writable;
    // The first failing window ends the loop. Windows created before it are not removed here.
    if (auto created = platform_.create_window(window, setup); !created) return created;
  }
  return Ok{};
}

Status Shell::open_windows() {
  if (auto created = create_windows(); !created) {
    return Error{"Failed to setup app: " + created.error().text};
  }
  return Ok{};
}

Result<int> Shell::run() {
  // create_windows is handed to the platform to run once its loop is ready. A failed result from
  // run gets the same prefix that open_windows uses.
  auto code = platform_.run([this] { return create_windows(); });
  if (!code) return Error{"Failed to setup app: " + code.error().text};
  return code;
}

}  // namespace shell
}  // namespace quorvane
