/*
 * Builds the application's permission table from hard-coded manifests and answers access checks
 * against it. Each manifest source expands into an allow and a deny permission per command, plus a
 * default set. A Resolver then walks the default sets of "core" and "opener", possibly through
 * nested references, and copies one grant for window "main" into the allowed and denied maps under
 * keys such as "plugin:window|title". Scope-only permissions are merged into global_scopes
 * instead. At lookup time, resolve_access checks the denials first and then returns the allowed
 * grants that match the sender.
 */
#include "permissions/permission_table.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "permissions/glob.h"

namespace quorvane::permissions {
namespace {

using json = nlohmann::json;

// A source's commands are raw command names. An empty default_set stands for every generated allow
// permission, in command order.
struct ManifestSource {
  const char* name;
  std::initializer_list<const char*> commands;
  std::initializer_list<const char*> default_set;
};

// Default sets list permission identifiers in their declared order.
const ManifestSource kCoreManifests[] = {
    {"core:app",
     {"app_hide", "app_show", "bundle_type", "default_window_icon", "fetch_data_store_identifiers",
      "identifier", "name", "register_listener", "remove_data_store", "remove_listener",
      "set_app_theme", "set_dock_visibility", "shell_version", "supports_multiple_windows",
      "version"},
     {"allow-version", "allow-name", "allow-shell-version", "allow-identifier", "allow-bundle-type",
      "allow-register-listener", "allow-remove-listener", "allow-supports-multiple-windows"}},
    {"core:event",
     {"emit", "emit_to", "listen", "unlisten"},
     {"allow-listen", "allow-unlisten", "allow-emit", "allow-emit-to"}},
    {"core:image",
     {"from_bytes", "from_path", "new", "rgba", "size"},
     {"allow-new", "allow-from-bytes", "allow-from-path", "allow-rgba", "allow-size"}},
    {"core:menu",
     {"new",
      "append",
      "prepend",
      "insert",
      "remove",
      "remove_at",
      "items",
      "get",
      "popup",
      "create_default",
      "set_as_app_menu",
      "set_as_window_menu",
      "text",
      "set_text",
      "is_enabled",
      "set_enabled",
      "set_accelerator",
      "set_as_windows_menu_for_nsapp",
      "set_as_help_menu_for_nsapp",
      "is_checked",
      "set_checked",
      "set_icon"},
     {}},  // every allow permission, in command order
    {"core:path",
     {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve",
      "resolve_directory"},
     {"allow-resolve-directory", "allow-resolve", "allow-normalize", "allow-join", "allow-dirname",
      "allow-extname", "allow-basename", "allow-is-absolute"}},
    {"core:resources", {"close"}, {"allow-close"}},
    {"core:tray",
     {"new", "get_by_id", "remove_by_id", "set_icon", "set_menu", "set_tooltip", "set_title",
      "set_visible", "set_temp_dir_path", "set_icon_as_template", "set_icon_with_as_template",
      "set_show_menu_on_left_click"},
     {}},  // every allow permission, in command order
    {"core:webview",
     {"clear_all_browsing_data", "create_webview", "create_webview_window", "get_all_webviews",
      "internal_toggle_devtools", "print", "reparent", "set_webview_auto_resize",
      "set_webview_background_color", "set_webview_focus", "set_webview_position",
      "set_webview_size", "set_webview_zoom", "webview_close", "webview_hide", "webview_position",
      "webview_show", "webview_size"},
     {"allow-get-all-webviews", "allow-webview-position", "allow-webview-size",
      "allow-internal-toggle-devtools"}},
    {"core:window",
     {"activity_name",
      "available_monitors",
      "center",
      "close",
      "create",
      "current_monitor",
      "cursor_position",
      "destroy",
      "get_all_windows",
      "hide",
      "inner_position",
      "inner_size",
      "internal_toggle_maximize",
      "is_always_on_top",
      "is_closable",
      "is_decorated",
      "is_enabled",
      "is_focused",
      "is_fullscreen",
      "is_maximizable",
      "is_maximized",
      "is_minimizable",
      "is_minimized",
      "is_resizable",
      "is_visible",
      "maximize",
      "minimize",
      "monitor_from_point",
      "outer_position",
      "outer_size",
      "primary_monitor",
      "request_user_attention",
      "scale_factor",
      "scene_identifier",
      "set_always_on_bottom",
      "set_always_on_top",
      "set_background_color",
      "set_badge_count",
      "set_badge_label",
      "set_closable",
      "set_content_protected",
      "set_cursor_grab",
      "set_cursor_icon",
      "set_cursor_position",
      "set_cursor_visible",
      "set_decorations",
      "set_effects",
      "set_enabled",
      "set_focus",
      "set_focusable",
      "set_fullscreen",
      "set_icon",
      "set_ignore_cursor_events",
      "set_max_size",
      "set_maximizable",
      "set_min_size",
      "set_minimizable",
      "set_overlay_icon",
      "set_position",
      "set_progress_bar",
      "set_resizable",
      "set_shadow",
      "set_simple_fullscreen",
      "set_size",
      "set_size_constraints",
      "set_skip_taskbar",
      "set_theme",
      "set_title",
      "set_title_bar_style",
      "set_visible_on_all_workspaces",
      "show",
      "start_dragging",
      "start_resize_dragging",
      "theme",
      "title",
      "toggle_maximize",
      "unmaximize",
      "unminimize"},
     {"allow-get-all-windows",    "allow-scale-factor",
      "allow-inner-position",     "allow-outer-position",
      "allow-inner-size",         "allow-outer-size",
      "allow-is-fullscreen",      "allow-is-minimized",
      "allow-is-maximized",       "allow-is-focused",
      "allow-is-decorated",       "allow-is-resizable",
      "allow-is-maximizable",     "allow-is-minimizable",
      "allow-is-closable",        "allow-is-visible",
      "allow-is-enabled",         "allow-title",
      "allow-current-monitor",    "allow-primary-monitor",
      "allow-monitor-from-point", "allow-available-monitors",
      "allow-cursor-position",    "allow-theme",
      "allow-is-always-on-top",   "allow-activity-name",
      "allow-scene-identifier",   "allow-internal-toggle-maximize"}},
};

// Permission identifiers use hyphens where command names use underscores: "set_title" becomes
// "set-title".
std::string permission_suffix(std::string_view command) {
  std::string out(command);
  std::replace(out.begin(), out.end(), '_', '-');
  return out;
}

// Each command yields "allow-<suffix>", which allows only that command, and "deny-<suffix>", which
// denies only it. Neither carries a scope. The default set's ids are copied as listed without
// being checked here; grant later looks each one up with at, which throws std::out_of_range for an
// id that is not present.
Manifest manifest_from_commands(const ManifestSource& source) {
  Manifest manifest;
  manifest.default_set.identifier = "default";
  for (const char* command : source.commands) {
    const std::string suffix = permission_suffix(command);
    // operator[] is used, so a command listed twice rewrites the same two entries rather than
    // adding more.
    manifest.permissions["allow-" + suffix] = Permission{"allow-" + suffix, {command}, {}, {}};
    manifest.permissions["deny-" + suffix] = Permission{"deny-" + suffix, {}, {command}, {}};
  }
  if (source.default_set.size() != 0) {
    for (const char* id : source.default_set) manifest.default_set.permissions.emplace_back(id);
  } else {
    for (const char* command : source.commands)
      manifest.default_set.permissions.push_back("allow-" + permission_suffix(command));
  }
  return manifest;
}

// The opener gets the generated per-command permissions plus one scope-only permission holding its
// default URL patterns. Its default set replaces the generated one, so open_path is allowed only
// when allow-open-path is granted on its own.
Manifest opener_manifest() {
  Manifest manifest =
      manifest_from_commands({"opener", {"open_path", "open_url", "reveal_item_in_dir"}, {}});
  Scope urls;
  // Each scope value has the {"url": pattern} shape that the opener's scope reads.
  for (const char* pattern : {"mailto:*", "tel:*", "http://*", "https://*"})
    urls.allow.push_back(json{{"url", pattern}});
  // With no commands, this permission adds nothing to the allowed or denied maps; the resolver
  // merges its scope into the opener's global scope instead.
  manifest.permissions["allow-default-urls"] =
      Permission{"allow-default-urls", {}, {}, std::move(urls)};
  manifest.default_set.permissions = {"allow-open-url", "allow-reveal-item-in-dir",
                                      "allow-default-urls"};
  return manifest;
}

// The "core" manifest has no permissions of its own. Its default set only names the other core
// manifests' default sets by their full "manifest:id" references.
Manifest core_manifest() {
  Manifest manifest;
  manifest.default_set.identifier = "default";
  for (const char* id : {"core:path:default", "core:event:default", "core:window:default",
                         "core:webview:default", "core:app:default", "core:image:default",
                         "core:resources:default", "core:menu:default", "core:tray:default"})
    manifest.default_set.permissions.emplace_back(id);
  return manifest;
}

// "core:window" keys its commands as "plugin:window|...".
std::string key_plugin_name(std::string_view manifest) {
  // Example: "core:window" becomes "window", while "opener" stays "opener".
  constexpr std::string_view kCorePrefix = "core:";
  if (manifest.starts_with(kCorePrefix)) manifest.remove_prefix(kCorePrefix.size());
  return std::string(manifest);
}

// Copies one fixed grant into the table for every command that the granted permissions reach. It
// keeps a reference to the table, so the table must outlive the Resolver.
class Resolver {
 public:
  Resolver(PermissionTable& table, ResolvedGrant grant) : table_(table), grant_(std::move(grant)) {}

  // `id` is "manifest:permission" or "manifest:default"; "core:default" style
  // references inside the "core" manifest name other manifests.
  void grant(std::string_view manifest_name, std::string_view id) {
    // Every manifest named here must already be in the table, or at throws.
    const Manifest& manifest = table_.manifests.at(std::string(manifest_name));
    if (id == "default") {
      for (const std::string& member : manifest.default_set.permissions) {
        // The last colon separates the manifest from the id: "core:path:default" gives manifest
        // "core:path" and id "default". A member without a colon, such as "allow-version", names a
        // permission of the same manifest.
        const auto colon = member.rfind(':');
        if (colon == std::string::npos)
          grant(manifest_name, member);
        else
          grant(member.substr(0, colon), member.substr(colon + 1));
      }
      return;
    }
    // The permission must exist in that manifest, or at throws.
    const Permission& permission = manifest.permissions.at(std::string(id));
    const std::string plugin = key_plugin_name(manifest_name);
    for (const std::string& command : permission.commands_allow)
      add(table_.allowed, plugin, command);
    for (const std::string& command : permission.commands_deny) add(table_.denied, plugin, command);
    // A scope is made global only when the permission lists no commands, as the opener's
    // allow-default-urls does. Its values are appended, so a scope reached twice is added twice.
    if (permission.scope && permission.commands_allow.empty() && permission.commands_deny.empty()) {
      Scope& global = table_.global_scopes[plugin];
      global.allow.insert(global.allow.end(), permission.scope->allow.begin(),
                          permission.scope->allow.end());
      global.deny.insert(global.deny.end(), permission.scope->deny.begin(),
                         permission.scope->deny.end());
    }
  }

 private:
  void add(PermissionTable::GrantMap& target, const std::string& plugin,
           const std::string& command) {
    // operator[] creates the key's grant list on first use.
    auto& grants = target["plugin:" + plugin + "|" + command];
    // The same grant reached through two sets is stored once.
    if (std::find(grants.begin(), grants.end(), grant_) == grants.end()) grants.push_back(grant_);
  }

  PermissionTable& table_;
  ResolvedGrant grant_;
};

// A local grant needs a local request. A remote grant needs a remote request whose URL matches the
// grant's pattern. The sender must then match a webview pattern or a window pattern, so a grant
// with neither list never matches.
bool grant_matches(const ResolvedGrant& grant, std::string_view window_label,
                   std::string_view webview_label, const RequestOrigin& origin) {
  if (grant.context.kind == ContextKind::local) {
    if (!origin.local) return false;
  } else if (origin.local || !glob_match(grant.context.url_pattern, origin.url)) {
    return false;
  }
  for (const std::string& pattern : grant.webviews)
    if (glob_match(pattern, webview_label)) return true;
  for (const std::string& pattern : grant.windows)
    if (glob_match(pattern, window_label)) return true;
  return false;
}

// Keeps, in their stored order, only the grants that match this sender.
std::vector<ResolvedGrant> matching(const std::vector<ResolvedGrant>& grants,
                                    std::string_view window_label, std::string_view webview_label,
                                    const RequestOrigin& origin) {
  std::vector<ResolvedGrant> out;
  for (const ResolvedGrant& grant : grants)
    if (grant_matches(grant, window_label, webview_label, origin)) out.push_back(grant);
  return out;
}

}  // namespace

// A denial that matches the sender wins even when an allow also matches. The lookups use the
// transparent comparator, so the string_view key needs no copy.
std::optional<std::vector<ResolvedGrant>> PermissionTable::resolve_access(
    std::string_view key, std::string_view window_label, std::string_view webview_label,
    const RequestOrigin& origin) const {
  if (auto it = denied.find(key); it != denied.end()) {
    const bool refused = std::any_of(it->second.begin(), it->second.end(), [&](const auto& grant) {
      return grant_matches(grant, window_label, webview_label, origin);
    });
    if (refused) return std::nullopt;
  }
  auto it = allowed.find(key);
  if (it == allowed.end()) return std::nullopt;
  auto grants = matching(it->second, window_label, webview_label, origin);
  // A command that is allowed only for other senders is refused in the same way as an unknown one.
  if (grants.empty()) return std::nullopt;
  return grants;
}

// Returns a copy, so callers cannot alter the table, which lookups read without a lock.
Scope PermissionTable::global_scope(std::string_view plugin) const {
  auto it = global_scopes.find(plugin);
  return it == global_scopes.end() ? Scope{} : it->second;
}

// Every manifest is inserted before any granting, because the resolver looks manifests up by name
// and nested references cross manifests.
PermissionTable build_permission_table() {
  PermissionTable table;
  table.manifests["core"] = core_manifest();
  for (const ManifestSource& source : kCoreManifests)
    table.manifests[source.name] = manifest_from_commands(source);
  table.manifests["opener"] = opener_manifest();

  // The grant is local, names window "main" with no wildcard, and lists no webviews or scope id.
  // It therefore matches only local requests from the window labelled exactly "main".
  ResolvedGrant main_window;
  main_window.context.kind = ContextKind::local;
  main_window.windows = {"main"};
  Resolver resolver(table, main_window);
  // "core" expands through each core manifest's default set. For example, core:window:default
  // grants allow-title, which adds "plugin:window|title" to allowed.
  resolver.grant("core", "default");
  // This grants open_url and reveal_item_in_dir, and merges the default URL patterns into the
  // "opener" global scope.
  resolver.grant("opener", "default");
  return table;
}

}  // namespace quorvane::permissions
