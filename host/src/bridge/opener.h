#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/plugin_list.h"
#include "permissions/permission_table.h"

namespace quorvane::bridge {

// Hands addresses and paths to the desktop. Each call returns an error text on
// failure. Implementations must never build a shell command line from the
// address.
class SystemOpener {
 public:
  virtual ~SystemOpener() = default;
  virtual std::optional<std::string> open_url(const std::string& url,
                                              const std::optional<std::string>& program) = 0;
  virtual std::optional<std::string> open_path(const std::string& path,
                                               const std::optional<std::string>& program) = 0;
  virtual std::optional<std::string> reveal_items(const std::vector<std::string>& paths) = 0;
};

// Runs a task on a worker thread.
using TaskRunner = std::function<void(std::function<void()>)>;

// The link opener's URL scope: allowed when the address matches no denied value
// and at least one allowed value. Values are {"url": glob, "app"?: program}; a
// value without "app" only matches calls that name no program.
bool url_scope_allows(const permissions::Scope& scope, const std::string& url,
                      const std::optional<std::string>& program);

Plugin make_opener_plugin(std::shared_ptr<SystemOpener> opener, TaskRunner run_task,
                          std::string page_script);

}  // namespace quorvane::bridge
