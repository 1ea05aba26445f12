/*
 * Declares the plain records that make up the compiled-in configuration: identity, app and
 * security settings, build and bundle settings, package information with a parsed version, and the
 * default icon. ConfigRecord groups the settings sections, and ConfigurationContext joins it with
 * the asset store, the icon, the package information and the pattern name.
 * build_configuration_context fills every field from constants.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "assets/file_table.h"
#include "config/window_config.h"

namespace quorvane::config {

struct Identity {
  std::string product_name;
  std::string version;
  std::string identifier;
  // Both optionals are left unset by the shown builder.
  std::optional<std::string> main_binary_name;
  std::optional<std::string> schema;
};

struct SecuritySettings {
  std::optional<std::string> csp;
  std::optional<std::string> dev_csp;
  bool freeze_prototype = false;
  bool dangerous_disable_asset_csp_modification = false;
  bool asset_protocol_enabled = false;
  std::vector<std::string> asset_protocol_scope;
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<std::string> capabilities;
  std::string pattern;  // "brownfield"
};

struct AppSettings {
  std::vector<WindowConfig> windows;
  SecuritySettings security;
  bool tray_icon = false;
  bool macos_private_api = false;
  bool with_global_api = true;
  bool enable_gtk_app_id = false;
};

struct BuildSettings {
  std::string frontend_dist;
  std::optional<std::string> dev_url;
};

enum class WebviewInstallMode {
  kDownloadBootstrapper,
  kEmbedBootstrapper,
  kOfflineInstaller,
  kFixedRuntime,
  kSkip
};

struct BundleSettings {
  std::vector<std::string> icon;
  WebviewInstallMode webview_install_mode = WebviewInstallMode::kFixedRuntime;
  std::string webview_fixed_runtime_path;
};

// Numbers are 64-bit; pre and build stay empty when the text has no '-' or '+' part.
struct SemVer {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::string pre, build;
};

struct PackageInfo {
  std::string name;
  SemVer version;
  std::string authors;
  std::string description;
  std::string crate_name;  // internal name
};

struct Icon {
  // The span must stay valid while the icon is used; it covers width * height * 4 bytes of RGBA.
  std::span<const std::uint8_t> rgba;  // referenced, not copied
  std::uint32_t width;
  std::uint32_t height;
};

struct ConfigRecord {
  Identity identity;
  AppSettings app;
  BuildSettings build;
  BundleSettings bundle;
  // Name/value pairs; the shown builder adds none.
  std::vector<std::pair<std::string, std::string>> plugins;  // empty section
};

// Everything the shell needs about this application, compiled in.
struct ConfigurationContext {
  ConfigRecord config;
  assets::FileTableStore assets;
  Icon default_window_icon;
  PackageInfo package_info;
  // Kept apart from config.app.security.pattern; the builder sets both to the same value.
  std::string pattern;
};

std::optional<SemVer> parse_semver(std::string_view text);

// Builds the whole context from constants; called once, on the context thread.
ConfigurationContext build_configuration_context(const assets::FileTableDescriptor& files);

}  // namespace quorvane::config
