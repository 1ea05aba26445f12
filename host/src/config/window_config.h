/*
 * Describes one window as a record of options whose defaults apply wherever a builder such as
 * main_window leaves a field unset. The optional fields let "not given" differ from any real
 * value.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace quorvane::config {

enum class TitleBarStyle { kVisible, kTransparent, kOverlay };
enum class ScrollBarStyle { kDefault, kFluentOverlay };

// A window record; fields left empty leave the choice to the platform.
struct WindowConfig {
  std::string label;
  bool create = true;
  // Relative to the application's pages.
  std::string url;  // application page; "index.html" opens as the bare page origin
  std::optional<std::string> user_agent;
  bool drag_drop_enabled = true;
  bool center = false;
  std::optional<double> x, y;
  // The same 800 by 600 that main_window sets explicitly.
  double width = 800;
  double height = 600;
  std::optional<double> min_width, min_height, max_width, max_height;
  std::optional<bool> prevent_overflow;
  // Each name in these declarations gets its own initializer; the ones on this line all start
  // true.
  bool resizable = true, maximizable = true, minimizable = true, closable = true;
  std::string title;
  bool fullscreen = false;
  bool focus = true, focusable = true;
  bool transparent = false;
  bool maximized = false;
  bool visible = true;
  bool decorations = true;
  // Both start false, and the record itself does not stop both from being set.
  bool always_on_bottom = false, always_on_top = false;
  bool visible_on_all_workspaces = false;
  bool skip_taskbar = false;
  std::optional<std::string> window_classname;
  std::optional<std::string> theme;
  TitleBarStyle title_bar_style = TitleBarStyle::kVisible;
  std::optional<std::pair<double, double>> traffic_light_position;
  bool hidden_title = false;
  bool accept_first_mouse = false;
  std::optional<std::string> tabbing_identifier;
  std::optional<std::string> additional_browser_args;
  bool shadow = true;
  std::optional<std::string> window_effects;
  bool incognito = false;
  std::optional<std::string> parent;
  std::optional<std::string> proxy_url;
  bool zoom_hotkeys_enabled = false;
  bool browser_extensions_enabled = false;
  bool use_https_scheme = false;
  // A plain bool could not tell "off" from "not given", which is why main_window's explicit false
  // differs from leaving it unset.
  std::optional<bool> devtools;  // unset: the platform decides
  std::optional<std::string> background_color;
  std::optional<std::string> background_throttling;
  bool javascript_disabled = false;
  bool allow_link_preview = true;
  bool disable_input_accessory_view = false;
  std::optional<std::string> data_directory;
  std::optional<std::string> data_store_identifier;
  ScrollBarStyle scroll_bar_style = ScrollBarStyle::kDefault;
  std::optional<std::string> activity_name;
  std::optional<std::string> created_by_activity_name;
  std::optional<std::string> requested_by_scene_identifier;
  bool general_autofill_enabled = true;
};

}  // namespace quorvane::config
