/*
 * Checks the permission table built by build_permission_table, and how resolve_access decides
 * whether a command from a given window, webview and origin is allowed. The built table is checked
 * for its counts and for the single grant each allowed key holds. Hand-built tables then show deny
 * entries and remote URL patterns, and a last table pins the glob matcher used for names and URLs.
 */
#include "permissions/permission_table.h"

#include <gtest/gtest.h>

#include "permissions/glob.h"

namespace quorvane::permissions {
namespace {

// Built once on first use and shared by every test, since the tests only read it.
const PermissionTable& table() {
  static const PermissionTable t = build_permission_table();
  return t;
}

TEST(PermissionTable, HoldsElevenManifestsBuiltByTheAllowDenyRule) {
  const auto& t = table();
  EXPECT_EQ(t.manifests.size(), 11u);
  std::size_t permissions = 0;
  for (const auto& [name, manifest] : t.manifests) permissions += manifest.permissions.size();
  // The eleven manifests hold 333 permissions between them. Each allow-X entry lists its commands
  // in commands_allow and each deny-X entry in commands_deny, as the core:app pair shows.
  EXPECT_EQ(permissions, 333u);

  const Manifest& app = t.manifests.at("core:app");
  EXPECT_EQ(app.permissions.size(), 30u);
  EXPECT_EQ(app.permissions.at("allow-set-app-theme").commands_allow,
            std::vector<std::string>{"set_app_theme"});
  EXPECT_EQ(app.permissions.at("deny-set-app-theme").commands_deny,
            std::vector<std::string>{"set_app_theme"});
  EXPECT_EQ(t.manifests.at("core:window").permissions.size(), 156u);
  EXPECT_EQ(t.manifests.at("core:menu").default_set.permissions.size(), 22u);
  EXPECT_EQ(t.manifests.at("core").default_set.permissions.front(), "core:path:default");
  EXPECT_EQ(t.manifests.at("opener").default_set.permissions,
            (std::vector<std::string>{"allow-open-url", "allow-reveal-item-in-dir",
                                      "allow-default-urls"}));
  // The built table has no deny entries and no per-command scopes, so every refusal below comes
  // from a key being absent from allowed.
  EXPECT_TRUE(t.denied.empty());
  EXPECT_TRUE(t.command_scopes.empty());
}

TEST(PermissionTable, AllowsNinetyFourKeysEachWithOneLocalMainGrant) {
  const auto& t = table();
  ASSERT_EQ(t.allowed.size(), 94u);
  // allowed iterates in sorted key order, which the first and last keys pin.
  EXPECT_EQ(t.allowed.begin()->first, "plugin:app|bundle_type");
  EXPECT_EQ(t.allowed.rbegin()->first, "plugin:window|title");
  for (const auto& [key, grants] : t.allowed) {
    ASSERT_EQ(grants.size(), 1u) << key;
    EXPECT_EQ(grants[0].context.kind, ContextKind::local) << key;
    EXPECT_EQ(grants[0].windows, std::vector<std::string>{"main"}) << key;
    EXPECT_TRUE(grants[0].webviews.empty()) << key;
    EXPECT_FALSE(grants[0].scope_id) << key;
  }
  // Commands left out of every allowed set, such as opening a path or changing the title, must be
  // missing from allowed entirely.
  for (const char* refused :
       {"plugin:opener|open_path", "plugin:app|app_hide", "plugin:app|set_dock_visibility",
        "plugin:window|set_title", "plugin:webview|print"})
    EXPECT_FALSE(t.allowed.contains(refused)) << refused;
}

TEST(PermissionTable, OpenerGlobalScopeAllowsTheFourUrlForms) {
  const Scope scope = table().global_scope("opener");
  ASSERT_EQ(scope.allow.size(), 4u);
  EXPECT_EQ(scope.allow[0], (nlohmann::json{{"url", "mailto:*"}}));
  EXPECT_EQ(scope.allow[3], (nlohmann::json{{"url", "https://*"}}));
  EXPECT_TRUE(scope.deny.empty());
  // A plugin with no global scope yields an empty Scope rather than an error.
  EXPECT_EQ(table().global_scope("window"), Scope{});
}

TEST(ResolveAccess, TableOfSenders) {
  const RequestOrigin local{true, "app://localhost/"};
  const RequestOrigin remote{false, "http://127.0.0.1:9/gateway"};
  struct Case {
    const char* key;
    const char* window;
    const char* webview;
    RequestOrigin origin;
    bool allowed;
  };
  // Keys must match exactly, including case and the number of "|" parts, and remote origins never
  // match the local grants. Window names are matched with case, and only the window is checked
  // because the grant lists no webviews.
  const Case cases[] = {
      {"plugin:opener|open_url", "main", "main", local, true},
      {"plugin:opener|open_path", "main", "main", local, false},
      {"plugin:window|title", "main", "main", local, true},
      {"plugin:window|set_title", "main", "main", local, false},
      {"plugin:tray|new", "main", "main", local, true},
      {"plugin:nosuch|x", "main", "main", local, false},
      {"plugin:opener|open_url|extra", "main", "main", local, false},
      {"plugin:opener|open_url", "main", "main", remote, false},
      {"plugin:window|title", "main", "main", remote, false},
      {"plugin:window|title", "Main", "Main", local, false},
      {"plugin:window|title", "other", "other", local, false},
      {"plugin:window|title", "other", "main", local, false},  // the grant names windows only
      {"plugin:window|title", "main", "other", local, true},
      {"plugin:Window|title", "main", "main", local, false},
  };
  for (const Case& c : cases) {
    auto grants = table().resolve_access(c.key, c.window, c.webview, c.origin);
    EXPECT_EQ(grants.has_value(), c.allowed) << c.key << " from " << c.window;
    if (grants) {
      EXPECT_EQ(grants->size(), 1u);
    }
  }
}

TEST(ResolveAccess, DenyEntriesWinAndRemoteGrantsMatchTheirUrlPattern) {
  PermissionTable t;
  ResolvedGrant remote_grant;
  remote_grant.context.kind = ContextKind::remote;
  remote_grant.context.url_pattern = "https://pay.example/*";
  remote_grant.windows = {"main"};
  ResolvedGrant local_grant;
  // A local grant with a "ma*" window pattern, so "mail" matches as well as "main".
  local_grant.windows = {"ma*"};
  t.allowed["plugin:x|y"] = {remote_grant, local_grant};
  // The remote grant admits only origins that match its URL pattern, whose star spans the rest of
  // the path.
  EXPECT_TRUE(t.resolve_access("plugin:x|y", "main", "main", {false, "https://pay.example/a/b"}));
  EXPECT_FALSE(t.resolve_access("plugin:x|y", "main", "main", {false, "https://evil.example/"}));
  EXPECT_TRUE(t.resolve_access("plugin:x|y", "mail", "mail", {true, "app://localhost/"}));
  t.denied["plugin:x|y"] = {local_grant};
  EXPECT_FALSE(t.resolve_access("plugin:x|y", "main", "main", {true, "app://localhost/"}));
  EXPECT_TRUE(t.resolve_access("plugin:x|y", "main", "main", {false, "https://pay.example/"}));
}

TEST(GlobMatch, Cases) {
  struct Case {
    const char* pattern;
    const char* text;
    bool match;
  };
  // The star spans any run of characters, including "/" or none at all, and "?" stands for exactly
  // one character. Matching is case-sensitive, and a "*" in the text is an ordinary character.
  const Case cases[] = {
      {"main", "main", true},
      {"main", "Main", false},
      {"main", "main2", false},
      {"main", "mai", false},
      {"", "", true},
      {"", "x", false},
      {"*", "", true},
      {"*", "any/thing", true},
      {"https://*", "https://a.b/c/d?e#f", true},
      {"https://*", "HTTPS://a", false},
      {"https://*", "http://a", false},
      {"http://*", "https://a", false},
      {"mailto:*", "mailto:", true},
      {"tel:*", "tel:+98", true},
      {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXbYY", false},
      {"a*c", "abcbc", true},
      {"*.png", "x/y.png", true},
      {"m?in", "main", true},
      {"m?in", "min", false},
      {"**", "x", true},
      // A literal "*" in the text must not use up the pattern's star.
      {"*", "*x", true},
      {"https://*", "https://*evil", true},
      {"a*c", "a*bc", true},
      {"a*", "b*", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(glob_match(c.pattern, c.text), c.match) << c.pattern << " ~ " << c.text;
}

}  // namespace
}  // namespace quorvane::permissions
