/*
 * Keeps plug-ins with unique names in insertion order; page scripts and page-left notices follow
 * that order.
 */
#include "bridge/plugin_list.h"

#include <algorithm>

namespace quorvane::bridge {

void PluginList::add(Plugin plugin) {
  // Adding an existing name drops the old entry, so the replacement moves to the end.
  std::erase_if(plugins_, [&](const Plugin& p) { return p.name == plugin.name; });
  plugins_.push_back(std::move(plugin));
}

const Plugin* PluginList::find(std::string_view name) const {
  auto it = std::find_if(plugins_.begin(), plugins_.end(),
                         [&](const Plugin& p) { return p.name == name; });
  // The pointer stays valid only until the next add changes the vector.
  return it == plugins_.end() ? nullptr : &*it;
}

std::vector<std::string> PluginList::names() const {
  std::vector<std::string> out;
  for (const Plugin& p : plugins_) out.push_back(p.name);
  return out;
}

void PluginList::page_left(const std::string& window_label) const {
  for (const Plugin& p : plugins_)
    if (p.page_left) p.page_left(window_label);
}

std::string PluginList::page_scripts() const {
  std::string out;
  for (const Plugin& p : plugins_) {
    // Plug-ins with no script add nothing, not even a newline.
    if (p.page_script.empty()) continue;
    out += p.page_script;
    out += "\n";
  }
  return out;
}

}  // namespace quorvane::bridge
