/*
 * Implements the GTK and WebKitGTK platform. It starts the process's event loop through
 * AppProcess, builds one web context per GtkPlatform with the registered URI schemes and download
 * handling, and creates top-level windows that each hold one web view wired with the registered
 * user scripts and message handlers, plus new-window, history, page-language and script-dialog
 * handling. Each window copies user scripts and message handlers when it is made, and schemes are
 * registered only when the context is first built, so registration has to come before the windows
 * that need it. Windows are kept by label in windows_, and script messages and committed loads
 * find a view's label by scanning that map.
 */
#include "platform/gtk/gtk_platform.h"

#include "platform/gtk/gtk_new_window.h"
#include "platform/gtk/gtk_downloads.h"
#include "platform/gtk/gtk_history_navigation.h"
#include "platform/gtk/gtk_page_language.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/drawing_path.h"
#include "platform/gtk/gtk_app.h"

namespace quorvane::platform {
namespace {

// On Linux the main thread's thread id equals the process id, so the test fails on any other
// thread.
bool on_main_thread() { return syscall(SYS_gettid) == getpid(); }

// WebKit runs pages in helper processes; without them no web view can be created.
bool web_process_present() {
  // QUORVANE_WEBKIT_EXEC_DIR is joined to the file name at compile time; X_OK asks whether the
  // helper exists and may be executed.
  return access(QUORVANE_WEBKIT_EXEC_DIR "/WebKitWebProcess", X_OK) == 0;
}

// Lives on run's stack for the whole loop; run_ready reaches it through the idle source's data
// pointer.
struct ReadyState {
  std::function<Status()> on_ready;
  std::optional<Error> failure;
  guint source = 0;  // 0 once it has run
};

gboolean run_ready(gpointer data) {
  auto* state = static_cast<ReadyState*>(data);
  // Cleared first, so run knows the source has fired and does not remove it a second time.
  state->source = 0;
  if (auto ready = state->on_ready(); !ready) {
    state->failure = ready.error();
    // A failing ready callback ends the loop with code 1; run then returns the stored error rather
    // than that code.
    AppProcess::get().request_exit(1);
  }
  return G_SOURCE_REMOVE;
}

// The content manager's link back to its web view, for telling which page posted a message.
constexpr const char* kViewKey = "quorvane-view";

// Keeps a message's reply (and the script context its answer is made in) until the core
// answers or lets go. WebKit answers "undefined" for a reply that is let go unanswered.
class PendingReply {
 public:
  // Takes a reference of its own on each object; the destructor gives both back.
  PendingReply(WebKitScriptMessageReply* reply, JSCContext* context)
      : reply_(webkit_script_message_reply_ref(reply)),
        context_(JSC_CONTEXT(g_object_ref(context))) {}
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;
  // The two pointers are copied into a heap pair because this object is already gone when the idle
  // callback runs.
  ~PendingReply() {
    // The core may let go of it on a worker thread; WebKit objects go on the main thread.
    g_idle_add(
        +[](gpointer data) {
          auto* parts = static_cast<std::pair<WebKitScriptMessageReply*, JSCContext*>*>(data);
          webkit_script_message_reply_unref(parts->first);
          g_object_unref(parts->second);
          delete parts;
          return G_SOURCE_REMOVE;
        },
        new std::pair<WebKitScriptMessageReply*, JSCContext*>(reply_, context_));
  }

  void answer(const std::string& text) {
    // Only the first answer reaches the page; later calls are ignored.
    if (answered_) return;
    answered_ = true;
    JSCValue* value = jsc_value_new_string(context_, text.c_str());
    webkit_script_message_reply_return_value(reply_, value);
    g_object_unref(value);
  }

 private:
  WebKitScriptMessageReply* reply_;
  JSCContext* context_;
  bool answered_ = false;
};

// Connected once per handler in every window, with the handler's MessageHandler entry as data.
gboolean on_script_message(WebKitUserContentManager* manager, JSCValue* value,
                           WebKitScriptMessageReply* reply, gpointer data) {
  auto* entry = static_cast<GtkPlatform::MessageHandler*>(data);
  // Set by create_window once the view exists; without it the message carries an empty label and
  // address.
  auto* view = static_cast<WebKitWebView*>(g_object_get_data(G_OBJECT(manager), kViewKey));
  // The transport posts JSON text. Any other value is not converted: turning a deeply
  // nested object into JSON would walk it recursively in this process.
  std::string body = "null";
  if (jsc_value_is_string(value)) {
    char* text = jsc_value_to_string(value);
    body = text ? text : "null";
    g_free(text);
  }
  // label_of gives "" for a view whose window has already been forgotten.
  ScriptMessage message{view ? entry->owner->label_of(view) : "",
                        view ? GtkPlatform::committed_page_uri(view) : "", std::move(body)};
  // The reply goes back to the frame that posted, whichever frame of the page that is.
  auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(value));
  message.reply = [pending](std::string text) { pending->answer(text); };
  entry->handler(message);
  return TRUE;
}

constexpr const char* kCommittedUriKey = "quorvane-committed-uri";

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  const char* uri = webkit_web_view_get_uri(view);
  // Stored only at commit, so committed_page_uri keeps the address of the last committed page
  // while a later load is still under way.
  g_object_set_data_full(G_OBJECT(view), kCommittedUriKey, g_strdup(uri ? uri : ""), g_free);
  static_cast<GtkPlatform*>(self)->page_committed(view);
}

void on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
  // The Scheme belongs to schemes_ for the platform's lifetime; the context holds only this raw
  // pointer.
  dispatch_scheme_request(*static_cast<GtkPlatform::Scheme*>(data), request);
}

// The window record's fields that GTK has a setting for; unset fields leave GTK's choice.
void apply_window_record(GtkWindow* window, const config::WindowConfig& config) {
  gtk_window_set_title(window, config.title.c_str());
  gtk_window_set_default_size(window, static_cast<int>(config.width),
                              static_cast<int>(config.height));
  GdkGeometry limits{};
  int hints = 0;
  // A bound left unset becomes 0; min_width 400 alone gives a minimum of 400 by 0.
  if (config.min_width || config.min_height) {
    limits.min_width = static_cast<int>(config.min_width.value_or(0));
    limits.min_height = static_cast<int>(config.min_height.value_or(0));
    hints |= GDK_HINT_MIN_SIZE;
  }
  if (config.max_width || config.max_height) {
    // An unset maximum becomes G_MAXSHORT (32767), so max_width 800 alone gives limits of 800 by
    // 32767.
    limits.max_width = static_cast<int>(config.max_width.value_or(G_MAXSHORT));
    limits.max_height = static_cast<int>(config.max_height.value_or(G_MAXSHORT));
    hints |= GDK_HINT_MAX_SIZE;
  }
  if (hints != 0) {
    gtk_window_set_geometry_hints(window, nullptr, &limits, static_cast<GdkWindowHints>(hints));
  }
  gtk_window_set_resizable(window, config.resizable);
  gtk_window_set_deletable(window, config.closable);
  gtk_window_set_decorated(window, config.decorations);
  gtk_window_set_focus_on_map(window, config.focus);
  gtk_window_set_accept_focus(window, config.focusable);
  gtk_window_set_keep_above(window, config.always_on_top);
  gtk_window_set_keep_below(window, config.always_on_bottom);
  gtk_window_set_skip_taskbar_hint(window, config.skip_taskbar);
  if (config.visible_on_all_workspaces) gtk_window_stick(window);
  if (config.center) gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  // A position is applied only when both coordinates are given; one alone is ignored.
  if (config.x && config.y) {
    gtk_window_move(window, static_cast<int>(*config.x), static_cast<int>(*config.y));
  }
  if (config.maximized) gtk_window_maximize(window);
  if (config.fullscreen) gtk_window_fullscreen(window);
}

gboolean run_posted(gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
  return G_SOURCE_REMOVE;
}

}  // namespace

GtkPlatform::~GtkPlatform() {
  // Windows go first: their destroy handlers still reach into this object.
  for (auto& [label, window] : std::map(windows_)) {
    g_signal_handlers_disconnect_by_data(window.window, this);
    gtk_widget_destroy(window.window);
  }
}

Status GtkPlatform::create_event_loop(const std::string& app_id) {
  // AppProcess must be started before any window or context is made; create_window refuses to run
  // until loop_created_ is set.
  if (!on_main_thread()) return Error{"the event loop must be created on the main thread"};
  if (auto started = AppProcess::get().start(app_id); !started) return started;
  loop_created_ = true;
  // The helper check is only recorded; a missing web process does not fail loop creation.
  runtime_ = web_process_present();
  return Ok{};
}

void GtkPlatform::set_default_window_icon(const config::Icon& icon) {
  // The pixels live for the whole process, so the image may borrow them.
  GObjectPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(
      icon.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(icon.width),
      static_cast<int>(icon.height), static_cast<int>(icon.width * 4), nullptr, nullptr));
  gtk_window_set_default_icon(pixbuf.get());
  // An installed copy has its icon in the theme under the application's identifier, in every
  // size a task bar asks for; it replaces the single built-in image there and only there.
  if (gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), QUORVANE_APP_ID)) {
    gtk_window_set_default_icon_name(QUORVANE_APP_ID);
  }
}

Result<int> GtkPlatform::run(std::function<Status()> on_ready) {
  AppProcess& process = AppProcess::get();
  // When AppProcess reports it is remote, run returns whatever hand_over gives, without running a
  // loop or calling on_ready.
  if (process.is_remote()) return process.hand_over();
  if (process.exit_code()) return *process.exit_code();  // requested before the loop ran
  ReadyState state{std::move(on_ready), std::nullopt};
  // The ready callback runs on the loop's first idle moment, once the loop is actually running.
  state.source = g_idle_add(run_ready, &state);
  const int code = process.run_loop();
  // The loop may end before it was ever idle; the source must not outlive `state`.
  if (state.source != 0) g_source_remove(state.source);
  if (state.failure) return *state.failure;
  return code;
}

void GtkPlatform::request_exit(int code) { AppProcess::get().request_exit(code); }

void GtkPlatform::on_later_start(std::function<void()> handler) {
  AppProcess::get().on_later_start(std::move(handler));
}

std::unique_ptr<Platform> GtkPlatform::make_companion() const {
  return std::make_unique<GtkPlatform>();
}

WebKitWebContext* GtkPlatform::web_context(const std::string& data_directory) {
  // Once built, the context is reused whatever data_directory later calls pass; only the first
  // call's folder counts.
  if (context_.get()) return context_.get();
  // Windows of one data folder share its data manager, and with it one storage, even when
  // each has a web context of its own.
  context_ = GObjectPtr<WebKitWebContext>(webkit_web_context_new_with_website_data_manager(
      AppProcess::get().data_manager(data_directory)));
  // Download handling is attached once, together with the context.
  save_downloads_to_folder(context_.get());
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_.get());
  for (auto& scheme : schemes_) {
    webkit_web_context_register_uri_scheme(context_.get(), scheme->name.c_str(), on_scheme_request,
                                           scheme.get(), nullptr);
    if (scheme->options.secure) {
      webkit_security_manager_register_uri_scheme_as_secure(security, scheme->name.c_str());
    }
    if (scheme->options.cors_enabled) {
      webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme->name.c_str());
    }
  }
  return context_.get();
}

Status GtkPlatform::create_window(const config::WindowConfig& config, const WebViewSetup& setup) {
  if (!loop_created_) return Error{"the event loop does not exist"};
  if (windows_.contains(config.label))
    return Error{"a window labelled " + config.label + " exists"};
  WebKitWebContext* context = web_context(setup.data_directory);

  GObjectPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
  // Each script's allow list is passed as a null-terminated array; an empty list passes nullptr,
  // which WebKit treats as every page.
  for (const UserScript& script : user_scripts_) {
    std::vector<const char*> allow;
    for (const auto& pattern : script.allow_list) allow.push_back(pattern.c_str());
    allow.push_back(nullptr);
    WebKitUserScript* user_script =
        webkit_user_script_new(script.source.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
                               script.allow_list.empty() ? nullptr : allow.data(), nullptr);
    webkit_user_content_manager_add_script(content.get(), user_script);
    webkit_user_script_unref(user_script);
  }
  for (auto& handler : message_handlers_) {
    const std::string signal = "script-message-with-reply-received::" + handler->name;
    // handler.get() belongs to message_handlers_, which has to outlive every content manager
    // connected here.
    g_signal_connect(content.get(), signal.c_str(), G_CALLBACK(on_script_message), handler.get());
    webkit_user_content_manager_register_script_message_handler_with_reply(
        content.get(), handler->name.c_str(), nullptr);
  }

  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                            "user-content-manager", content.get(), nullptr));
  // Plain data with no destroy notify: the manager does not own or keep the view alive.
  g_object_set_data(G_OBJECT(content.get()), kViewKey, view);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), this);
  // open_in_browser_ is a member, so it outlives the view as long as this platform does.
  install_new_window_handling(view, &open_in_browser_);
  install_history_navigation(view);
  track_page_language(view, content.get());
  install_script_dialogs(view, &script_dialogs_);
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_developer_extras(settings, config.devtools.value_or(false));
  webkit_settings_set_enable_javascript(settings, !config.javascript_disabled);
  if (config.user_agent) webkit_settings_set_user_agent(settings, config.user_agent->c_str());
  // Composited through software GL, an animated frame costs whole cores; draw directly instead.
  if (drawing_path() == DrawingPath::kSoftware) {
    webkit_settings_set_hardware_acceleration_policy(settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  apply_window_record(GTK_WINDOW(window), config);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  // The view is shown even when the window is not, so its page appears as soon as the window is.
  gtk_widget_show(GTK_WIDGET(view));  // a hidden window shows its page once it is shown
  // Removes the label on destroy, so the label can be used for a new window afterwards.
  g_signal_connect(window, "destroy", G_CALLBACK(+[](GtkWidget* w, gpointer self) {
                     static_cast<GtkPlatform*>(self)->forget_window(w);
                   }),
                   this);
  windows_[config.label] = Window{window, view};
  AppProcess::get().add_window(GTK_WINDOW(window));
  // The load starts only after the window is in windows_, so label_of finds it when load-changed
  // first reports a commit.
  webkit_web_view_load_uri(view, setup.start_url.c_str());
  if (config.visible) gtk_widget_show(window);
  return Ok{};
}

DrawingPath GtkPlatform::drawing_path() const {
  // One answer for the whole process: every web view, and every page told about it, agree.
  static const DrawingPath drawing = choose_drawing_path(read_drawing_facts());
  return drawing;
}

void GtkPlatform::forget_window(GtkWidget* window) {
  // The process ends with its last window, whichever platform made it (AppProcess).
  std::erase_if(windows_, [&](const auto& entry) { return entry.second.window == window; });
}

void GtkPlatform::show_missing_runtime_dialog() { run_missing_runtime_dialog(); }

void GtkPlatform::show_error_dialog(const ErrorDialogText& text) { run_error_dialog(text); }

void GtkPlatform::register_uri_scheme(const std::string& scheme, SchemeOptions options,
                                      SchemeHandler handler) {
  // Kept through unique_ptr so the address handed to WebKit as data stays fixed while the vector
  // grows.
  schemes_.push_back(std::make_unique<Scheme>(Scheme{this, scheme, options, std::move(handler)}));
}

void GtkPlatform::add_user_script(std::string source, std::vector<std::string> allow_list) {
  user_scripts_.push_back(UserScript{std::move(source), std::move(allow_list)});
}

void GtkPlatform::add_script_message_handler(const std::string& name,
                                             ScriptMessageHandler handler) {
  // Kept through unique_ptr so the address connected as signal data stays fixed while the vector
  // grows.
  message_handlers_.push_back(
      std::make_unique<MessageHandler>(MessageHandler{this, name, std::move(handler)}));
}

void GtkPlatform::evaluate_script(const std::string& window_label, std::string script) {
  const auto it = windows_.find(window_label);
  // An unknown label does nothing.
  if (it == windows_.end()) return;
  // No callback is given, so the script's result is not returned to the caller.
  webkit_web_view_evaluate_javascript(it->second.view, script.c_str(),
                                      static_cast<gssize>(script.size()), nullptr, nullptr, nullptr,
                                      nullptr, nullptr);
}

std::optional<WindowFacts> GtkPlatform::window_facts(const std::string& window_label) {
  const auto it = windows_.find(window_label);
  if (it == windows_.end()) return std::nullopt;
  GtkWindow* window = GTK_WINDOW(it->second.window);
  WindowFacts facts;
  facts.title = gtk_window_get_title(window) ? gtk_window_get_title(window) : "";
  gtk_window_get_size(window, &facts.inner_width, &facts.inner_height);
  // Outer size defaults to the inner size while the window has no GdkWindow yet, that is before it
  // is realized.
  facts.outer_width = facts.inner_width;
  facts.outer_height = facts.inner_height;
  if (GdkWindow* gdk = gtk_widget_get_window(it->second.window)) {
    GdkRectangle frame;
    gdk_window_get_frame_extents(gdk, &frame);
    facts.outer_width = frame.width;
    facts.outer_height = frame.height;
  }
  facts.scale_factor = gtk_widget_get_scale_factor(it->second.window);
  // Position is as GTK reports it for the window.
  gtk_window_get_position(window, &facts.x, &facts.y);
  facts.maximized = gtk_window_is_maximized(window);
  facts.focused = gtk_window_is_active(window);
  facts.visible = gtk_widget_get_visible(it->second.window);
  facts.decorated = gtk_window_get_decorated(window);
  facts.resizable = gtk_window_get_resizable(window);
  if (GdkWindow* gdk = gtk_widget_get_window(it->second.window)) {
    const GdkWindowState state = gdk_window_get_state(gdk);
    // Minimized and fullscreen stay false while the window has no GdkWindow.
    facts.minimized = (state & GDK_WINDOW_STATE_ICONIFIED) != 0;
    facts.fullscreen = (state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  }
  return facts;
}

void GtkPlatform::toggle_maximize(const std::string& window_label) {
  const auto it = windows_.find(window_label);
  if (it == windows_.end()) return;
  GtkWindow* window = GTK_WINDOW(it->second.window);
  if (gtk_window_is_maximized(window))
    gtk_window_unmaximize(window);
  else
    gtk_window_maximize(window);
}

Status GtkPlatform::open_with_default_handler(const std::string& uri) {
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) return Ok{};
  // The message comes from the GError, or names the address when no error was set.
  Error failure{error ? error->message : "no handler for " + uri};
  if (error) g_error_free(error);
  return failure;
}

void GtkPlatform::post_to_main(std::function<void()> task) {
  // Runs once at default priority; the destroy notify frees the function even when it never ran,
  // as when the loop ends first.
  g_idle_add_full(G_PRIORITY_DEFAULT, run_posted, new std::function<void()>(std::move(task)),
                  [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

// An identifier "notes" gives "<data dir>/notes", for example ~/.local/share/notes when
// XDG_DATA_HOME is unset.
std::string GtkPlatform::data_directory(const std::string& identifier) const {
  // $XDG_DATA_HOME, else ~/.local/share: where Linux keeps per-user application data.
  return std::string(g_get_user_data_dir()) + "/" + identifier;
}

std::string GtkPlatform::committed_page_uri(WebKitWebView* view) {
  const auto* uri = static_cast<const char*>(g_object_get_data(G_OBJECT(view), kCommittedUriKey));
  return uri ? uri : "";
}

void GtkPlatform::page_committed(WebKitWebView* view) {
  const std::string label = label_of(view);
  // A view not in windows_ has no label, and then no handler is called.
  if (label.empty()) return;
  for (const auto& handler : page_committed_handlers_) handler(label);
}

std::string GtkPlatform::label_of(WebKitWebView* view) const {
  // A linear scan over windows_; a view that is not or is no longer listed gives "".
  for (const auto& [label, window] : windows_) {
    if (window.view == view) return label;
  }
  return "";
}

}  // namespace quorvane::platform
