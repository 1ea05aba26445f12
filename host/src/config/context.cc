/*
 * Assembles the application's compiled-in configuration from constants: one window record,
 * security, build and bundle settings, package information, the asset table and the default window
 * icon. parse_semver splits a version string into numeric parts plus optional pre-release and
 * build tags, and the context builder uses it for the package version.
 */
#include "config/context.h"

#include <charconv>

#include "config/default_icon.h"

namespace quorvane::config {
namespace {

// The only window the record lists; any field not set here keeps its WindowConfig default.
WindowConfig main_window() {
  WindowConfig w;
  w.label = "main";
  w.create = true;
  w.url = "index.html";
  w.width = 800;
  w.height = 600;
  w.title = "quorvane";
  w.center = false;
  w.decorations = true;
  w.resizable = true;
  w.devtools = false;  // explicitly off, not left to the platform
  return w;
}

std::optional<std::uint64_t> parse_number(std::string_view text) {
  // Leading zeros such as "01" are refused while "0" passes, as are any non-digit and any value
  // past 64 bits.
  if (text.empty() || (text.size() > 1 && text.front() == '0')) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<SemVer> parse_semver(std::string_view text) {
  SemVer v;
  // Build metadata is split off at the first '+', then the pre-release at the first '-':
  // "1.2.3-rc.1+build.5" gives build "build.5", pre "rc.1" and core "1.2.3".
  if (const auto plus = text.find('+'); plus != std::string_view::npos) {
    v.build = std::string(text.substr(plus + 1));
    text = text.substr(0, plus);
  }
  if (const auto dash = text.find('-'); dash != std::string_view::npos) {
    v.pre = std::string(text.substr(dash + 1));
    text = text.substr(0, dash);
  }
  const auto dot1 = text.find('.');
  const auto dot2 = dot1 == std::string_view::npos ? dot1 : text.find('.', dot1 + 1);
  if (dot2 == std::string_view::npos) return std::nullopt;
  const auto major = parse_number(text.substr(0, dot1));
  const auto minor = parse_number(text.substr(dot1 + 1, dot2 - dot1 - 1));
  const auto patch = parse_number(text.substr(dot2 + 1));
  if (!major || !minor || !patch) return std::nullopt;
  v.major = *major;
  v.minor = *minor;
  v.patch = *patch;
  return v;
}

ConfigurationContext build_configuration_context(const assets::FileTableDescriptor& files) {
  ConfigRecord record;
  record.identity = {"quorvane-windows7", "0.1.0", "com.vantor.quorvane.windows7", std::nullopt,
                     std::nullopt};
  record.app.windows = {main_window()};
  record.app.security.pattern = "brownfield";
  record.app.tray_icon = false;
  record.app.macos_private_api = false;
  record.app.with_global_api = true;
  record.app.enable_gtk_app_id = false;
  record.build.frontend_dist = "../../expo-dist";
  record.bundle.icon = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                        "icons/icon.ico"};
  record.bundle.webview_install_mode = WebviewInstallMode::kFixedRuntime;
  record.bundle.webview_fixed_runtime_path =
      "../webview2/fixed/x64/Microsoft.WebView2.FixedVersionRuntime.109.0.1518.78.x64";

  PackageInfo package;
  package.name = "quorvane-windows7";
  package.version = parse_semver("0.1.0").value();  // a constant: always parses
  package.authors = "Quorvane";
  package.description = "Windows 7 compatibility build for Quorvane";
  package.crate_name = "quorvane-windows7";

  // The icon's span points into the constant kDefaultIcon array, which outlives the context;
  // "brownfield" is stored here as well as in the security settings.
  return ConfigurationContext{std::move(record), assets::FileTableStore(files),
                              Icon{kDefaultIcon, kDefaultIconSize, kDefaultIconSize},
                              std::move(package), "brownfield"};
}

}  // namespace quorvane::config
