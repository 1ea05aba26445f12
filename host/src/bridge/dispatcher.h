#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "bridge/message.h"
#include "bridge/plugin_list.h"
#include "permissions/permission_table.h"

namespace quorvane::bridge {

// The application's own command handler: returns false for commands it does
// not know, and answers through `call.respond` when it returns true.
using AppCommandHandler = std::function<bool(Invocation& call)>;

// True when `page_url` lies under `origin` ("app://localhost" covers
// "app://localhost/x" but not "app://localhost.evil/").
bool is_under_origin(std::string_view page_url, std::string_view origin);

// Checks and routes every bridge call. Lives on the thread that receives
// requests; plug-ins may answer from other threads.
class Dispatcher {
 public:
  Dispatcher(std::string invoke_key, std::string page_origin,
             const permissions::PermissionTable& table, const PluginList& plugins,
             AppCommandHandler app_handler, std::ostream& log);

  enum class Outcome { dispatched, dropped };

  // Dropped calls get no answer at all; every other call is answered exactly once.
  Outcome handle(InvokeRequest request, const Sender& sender, Responder respond) const;

  // True when `received` is the run's key; a wrong key is reported to the log. Transports
  // that carry the key outside the body ask this before they read the body.
  bool accepts_key(std::string_view received) const;

  permissions::RequestOrigin origin_of(const InvokeRequest& request, const Sender& sender) const;

 private:
  bool key_matches(std::string_view received) const;

  std::string invoke_key_;
  std::string page_origin_;
  const permissions::PermissionTable& table_;
  const PluginList& plugins_;
  AppCommandHandler app_handler_;
  std::ostream& log_;
};

}  // namespace quorvane::bridge
