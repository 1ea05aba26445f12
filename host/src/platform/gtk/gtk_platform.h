#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gtk/gobject_ptr.h"
#include "platform/gtk/gtk_script_dialog.h"
#include "platform/platform.h"
#include "platform/system.h"

namespace quorvane::platform {

// GTK 3 + WebKitGTK 4.1. The page origin is the app scheme's own, "app://localhost".
class GtkPlatform : public Platform {
 public:
  GtkPlatform() = default;
  ~GtkPlatform() override;
  GtkPlatform(const GtkPlatform&) = delete;
  GtkPlatform& operator=(const GtkPlatform&) = delete;

  Status create_event_loop(const std::string& app_id) override;
  bool runtime_available() const override { return runtime_; }
  void set_default_window_icon(const config::Icon& icon) override;
  Result<int> run(std::function<Status()> on_ready) override;
  Status create_window(const config::WindowConfig& window, const WebViewSetup& setup) override;
  void show_missing_runtime_dialog() override;
  void show_error_dialog(const ErrorDialogText& text) override;
  void set_script_dialog_handler(ScriptDialogHandler handler) override {
    script_dialog_handler_ = std::move(handler);
  }
  void request_exit(int code) override;
  void register_uri_scheme(const std::string& scheme, SchemeOptions options,
                           SchemeHandler handler) override;
  void add_user_script(std::string source, std::vector<std::string> allow_list) override;
  void add_script_message_handler(const std::string& name, ScriptMessageHandler handler) override;
  void on_later_start(std::function<void()> handler) override;
  std::unique_ptr<Platform> make_companion() const override;
  void add_page_committed_handler(PageCommittedHandler handler) override {
    page_committed_handlers_.push_back(std::move(handler));
  }
  void evaluate_script(const std::string& window_label, std::string script) override;
  std::optional<WindowFacts> window_facts(const std::string& window_label) override;
  void toggle_maximize(const std::string& window_label) override;
  DrawingPath drawing_path() const override;
  Status open_with_default_handler(const std::string& uri) override;
  void post_to_main(std::function<void()> task) override;
  std::string page_origin() const override { return std::string(kLinuxPageOrigin); }
  std::string data_directory(const std::string& identifier) const override;

  // The label of the window that holds `view`, or "" for a view of no window.
  std::string label_of(WebKitWebView* view) const;
  void page_committed(WebKitWebView* view);

  // The address of the page `view` last committed to, "" before its first commit. Requests are
  // judged by this, not by webkit_web_view_get_uri, which already names the next page while a
  // load is still starting and the old page still runs.
  static std::string committed_page_uri(WebKitWebView* view);

  struct Scheme {
    GtkPlatform* owner;
    std::string name;
    SchemeOptions options;
    SchemeHandler handler;
  };
  struct MessageHandler {
    GtkPlatform* owner;
    std::string name;
    ScriptMessageHandler handler;
  };
  struct UserScript {
    std::string source;
    std::vector<std::string> allow_list;
  };

 private:
  struct Window {
    GtkWidget* window;  // owned by GTK until destroyed
    WebKitWebView* view;
  };

  WebKitWebContext* web_context(const std::string& data_directory);
  void forget_window(GtkWidget* window);

  bool loop_created_ = false;
  bool runtime_ = false;
  std::vector<std::unique_ptr<Scheme>> schemes_;
  std::vector<std::unique_ptr<MessageHandler>> message_handlers_;
  std::vector<PageCommittedHandler> page_committed_handlers_;
  std::vector<UserScript> user_scripts_;
  // The data manager of its folder is the process's; schemes and scripts are this platform's.
  GObjectPtr<WebKitWebContext> context_;
  std::map<std::string, Window> windows_;
  // Where the views send addresses meant for a new window (gtk_new_window.cc).
  const std::function<void(const std::string&)> open_in_browser_ = [this](const std::string& uri) {
    (void)open_with_default_handler(uri);
  };
  ScriptDialogHandler script_dialog_handler_;
  // Where the views send their alerts and confirmations (gtk_script_dialog.cc).
  const ScriptDialogSink script_dialogs_{
      [this](WebKitWebView* view) { return label_of(view); },
      [this](WebKitWebView* view) -> GtkWindow* {
        for (const auto& [label, window] : windows_) {
          if (window.view == view) return GTK_WINDOW(window.window);
        }
        return nullptr;
      },
      &script_dialog_handler_};
};

// Hands one WebKit scheme request to `scheme`'s handler (gtk_scheme.cc).
void dispatch_scheme_request(GtkPlatform::Scheme& scheme, WebKitURISchemeRequest* request);
// Shows the dialog for a missing web view runtime and waits until it closes (gtk_dialog.cc).
void run_missing_runtime_dialog();
// Shows a start-up error dialog with no owner window and waits until it closes (gtk_dialog.cc).
void run_error_dialog(const ErrorDialogText& text);

}  // namespace quorvane::platform
