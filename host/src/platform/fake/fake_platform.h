#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/system.h"

namespace quorvane::platform {

// A headless platform for tests: records what the core asks of it and answers as told.
class FakePlatform : public Platform {
 public:
  // What the test wants the platform to do.
  Status event_loop_result = Ok{};
  bool runtime = true;
  Status window_result = Ok{};
  DrawingPath drawing = DrawingPath::kAccelerated;
  int exit_code = 0;  // what the message loop returns once the windows exist
  // Runs inside the message loop, after the windows exist (tests drive requests here).
  std::function<void(FakePlatform&)> during_loop;

  // What happened, in order ("create_event_loop", "run", "create_window main", ...).
  std::vector<std::string> log;
  std::vector<std::pair<config::WindowConfig, WebViewSetup>> windows;
  std::map<std::string, SchemeHandler> schemes;
  std::vector<std::string> user_scripts;
  std::map<std::string, ScriptMessageHandler> message_handlers;
  std::vector<PageCommittedHandler> page_committed_handlers;
  std::vector<std::string> opened_uris;
  // Start-up error dialogs shown, and what the data folder check answers.
  std::vector<ErrorDialogText> error_dialogs;
  Status data_directory_result = Ok{};
  std::vector<std::string> checked_data_directories;
  ScriptDialogHandler script_dialog_handler;

  Status create_event_loop(const std::string& app_id) override;
  bool runtime_available() const override { return runtime; }
  void set_default_window_icon(const config::Icon& icon) override;
  Result<int> run(std::function<Status()> on_ready) override;
  Status create_window(const config::WindowConfig& window, const WebViewSetup& setup) override;
  void show_missing_runtime_dialog() override { log.push_back("missing_runtime_dialog"); }
  void show_error_dialog(const ErrorDialogText& text) override {
    log.push_back("error_dialog");
    error_dialogs.push_back(text);
  }
  Status check_data_directory(const std::string& folder) override {
    checked_data_directories.push_back(folder);
    return data_directory_result;
  }
  void set_script_dialog_handler(ScriptDialogHandler handler) override {
    script_dialog_handler = std::move(handler);
  }
  // Acts as if a page of the window asked for an alert or a confirmation: what it would show.
  std::optional<ScriptDialogView> raise_script_dialog(const ScriptDialogRequest& request) {
    if (!script_dialog_handler) return std::nullopt;
    return script_dialog_handler(request);
  }
  void request_exit(int code) override;
  void register_uri_scheme(const std::string& scheme, SchemeOptions options,
                           SchemeHandler handler) override;
  void add_user_script(std::string source, std::vector<std::string>) override {
    user_scripts.push_back(std::move(source));
  }
  void add_script_message_handler(const std::string& name, ScriptMessageHandler handler) override;
  void add_page_committed_handler(PageCommittedHandler handler) override {
    page_committed_handlers.push_back(std::move(handler));
  }
  // Acts as if the window's web view had committed to a new page.
  void commit_page(const std::string& window_label) {
    for (const auto& handler : page_committed_handlers) handler(window_label);
  }
  void evaluate_script(const std::string& window_label, std::string script) override;
  std::optional<WindowFacts> window_facts(const std::string& window_label) override;
  void toggle_maximize(const std::string& window_label) override;
  DrawingPath drawing_path() const override { return drawing; }
  Status open_with_default_handler(const std::string& uri) override;
  void post_to_main(std::function<void()> task) override { task(); }
  std::string page_origin() const override { return std::string(kLinuxPageOrigin); }
  std::string data_directory(const std::string& identifier) const override {
    return "/data/" + identifier;
  }

 private:
  std::optional<int> requested_exit_;
};

}  // namespace quorvane::platform
