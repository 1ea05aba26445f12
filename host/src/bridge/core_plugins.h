#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/init_script.h"
#include "bridge/plugin_list.h"

namespace quorvane::bridge {

// What the core plug-ins report about the application.
struct AppFacts {
  std::string name;
  std::string version;
  std::string identifier;
  std::string shell_version;
};

struct WindowFacts {
  std::string label;
  std::string title;
  int inner_width = 0, inner_height = 0;  // physical pixels
  int outer_width = 0, outer_height = 0;
  int inner_x = 0, inner_y = 0;
  int outer_x = 0, outer_y = 0;
  double scale_factor = 1.0;
  bool fullscreen = false, minimized = false, maximized = false, focused = false;
  bool decorated = true, resizable = true, maximizable = true, minimizable = true;
  bool closable = true, visible = true, enabled = true, always_on_top = false;
  std::optional<std::string> theme;  // "light" / "dark"
};

// Implemented by the platform; called on the thread that receives bridge calls.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual std::vector<std::string> window_labels() = 0;
  virtual std::optional<WindowFacts> window_facts(std::string_view label) = 0;
  // False when this platform cannot maximise windows.
  virtual bool toggle_maximize(std::string_view label) = 0;
  // Runs script in the page of the window's web view.
  virtual void evaluate_script(std::string_view label, std::string script) = 0;
};

// The core plug-ins in their registration order: path, event, window, webview,
// app, resources, image, menu.
std::vector<Plugin> make_core_plugins(Os os, AppFacts app, std::shared_ptr<WindowHost> windows);

}  // namespace quorvane::bridge
