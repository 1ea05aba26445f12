#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/gtk/gobject_ptr.h"

namespace quorvane::platform {

// What the whole process shares between its windows: the GTK application that makes it the
// only process of the program in the user's session (when there is a session bus), the end
// of the message loop, and one web data manager per data folder (so every window of a folder
// sees one storage).
class AppProcess {
 public:
  static AppProcess& get();
  AppProcess(const AppProcess&) = delete;
  AppProcess& operator=(const AppProcess&) = delete;

  // Opens the display and registers the application once per process; later calls only
  // report the first outcome.
  Status start(const std::string& app_id);
  // True when another process of the program already runs in this session.
  bool is_remote() const;
  // Asks the running process for another set of windows; the exit code for this process.
  int hand_over();
  // Called when a later start handed over to this process.
  void on_later_start(std::function<void()> handler) { later_start_ = std::move(handler); }

  // Windows count for the process's life: the loop ends once the last one is gone.
  void add_window(GtkWindow* window);
  // Closes every window as its close button would; with none open, ends the loop at once.
  void close_all_windows();
  bool closing() const { return closing_; }

  // Runs the message loop until exit is requested, then returns its code.
  int run_loop();
  void request_exit(int code);
  std::optional<int> exit_code() const { return exit_code_; }

  WebKitWebsiteDataManager* data_manager(const std::string& data_directory);

 private:
  AppProcess() = default;
  static void on_activate(GApplication* app, gpointer self);
  static void on_window_destroyed(GtkWidget* window, gpointer self);

  std::optional<Status> started_;
  GObjectPtr<GtkApplication> app_;  // none without a session bus
  std::vector<GtkWindow*> windows_;  // every open window of the process
  std::function<void()> later_start_;
  bool closing_ = false;
  std::optional<int> exit_code_;
  std::map<std::string, GObjectPtr<WebKitWebsiteDataManager>> data_managers_;
};

}  // namespace quorvane::platform
