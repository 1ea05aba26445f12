#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/message.h"

namespace quorvane::bridge {

// Returns false when the plug-in does not know `command`; when it returns true
// it answers through `call.respond`, now or later.
using CommandHandler = std::function<bool(const std::string& command, Invocation& call)>;

// Called when the page of a window is replaced by another; the plug-in drops what it
// kept for the old page.
using PageLeftHandler = std::function<void(const std::string& window_label)>;

struct Plugin {
  std::string name;
  std::string page_script;  // empty when the plug-in has none
  CommandHandler handler;
  PageLeftHandler page_left = {};
};

// Plug-ins in registration order; registering a name again moves it to the end.
class PluginList {
 public:
  void add(Plugin plugin);
  const Plugin* find(std::string_view name) const;
  std::vector<std::string> names() const;
  // The page scripts of every plug-in, in list order.
  std::string page_scripts() const;
  // Tells every plug-in that the page of `window_label` was replaced.
  void page_left(const std::string& window_label) const;

 private:
  std::vector<Plugin> plugins_;
};

}  // namespace quorvane::bridge
