#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::permissions {

// Allowed and denied values of a scope; each value is a JSON value whose shape
// belongs to the plug-in (the link opener uses {"url": pattern}).
struct Scope {
  std::vector<nlohmann::json> allow;
  std::vector<nlohmann::json> deny;
  bool operator==(const Scope&) const = default;
};

struct Permission {
  std::string identifier;
  std::vector<std::string> commands_allow;
  std::vector<std::string> commands_deny;
  std::optional<Scope> scope;
};

struct PermissionSet {
  std::string identifier;
  std::string description;
  std::vector<std::string> permissions;
};

struct Manifest {
  PermissionSet default_set;
  std::map<std::string, Permission> permissions;
  std::map<std::string, PermissionSet> permission_sets;
};

enum class ContextKind { local, remote };

struct ExecutionContext {
  ContextKind kind = ContextKind::local;
  std::string url_pattern;  // remote grants only
  bool operator==(const ExecutionContext&) const = default;
};

struct ResolvedGrant {
  ExecutionContext context;
  std::vector<std::string> windows;
  std::vector<std::string> webviews;
  std::optional<std::uint64_t> scope_id;
  bool operator==(const ResolvedGrant&) const = default;
};

// Where a request came from, as the host itself observed it.
struct RequestOrigin {
  bool local = false;
  std::string url;  // the sending page's address
};

// The compiled permission table. Built once and read-only afterwards, so
// lookups need no lock.
class PermissionTable {
 public:
  // Keyed by command ("plugin:window|title"); the transparent comparison lets each call look
  // its command up without building a string.
  using GrantMap = std::map<std::string, std::vector<ResolvedGrant>, std::less<>>;

  std::map<std::string, Manifest> manifests;
  GrantMap allowed;
  GrantMap denied;
  std::map<std::uint64_t, Scope> command_scopes;
  std::map<std::string, Scope, std::less<>> global_scopes;

  // The grants that let this sender run `key`, or nothing when it may not.
  std::optional<std::vector<ResolvedGrant>> resolve_access(std::string_view key,
                                                           std::string_view window_label,
                                                           std::string_view webview_label,
                                                           const RequestOrigin& origin) const;

  // A plug-in's global scope; empty when it has none.
  Scope global_scope(std::string_view plugin) const;
};

// The application's table: the core plug-ins' default sets and the link
// opener's default set, granted to window "main" for local pages only.
PermissionTable build_permission_table();

}  // namespace quorvane::permissions
