#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/context.h"
#include "core/folder_probe.h"
#include "core/page_words.h"
#include "core/result.h"
#include "platform/drawing_path.h"
#include "platform/missing_runtime_text.h"
#include "platform/scheme.h"

namespace quorvane::platform {

struct WindowFacts {
  std::string title;
  int inner_width = 0, inner_height = 0;  // logical pixels
  int outer_width = 0, outer_height = 0;
  double scale_factor = 1.0;
  int x = 0, y = 0;
  // Window state, as the window system reports it.
  bool maximized = false, minimized = false, fullscreen = false, focused = false;
  bool visible = true, decorated = true, resizable = true;
};

// How a window's web view starts: its first address and where it keeps its data.
struct WebViewSetup {
  std::string start_url;
  std::string data_directory;
};

// Answers a posted message in the frame that posted it, with a text value. Call at most
// once, on the main thread.
using ScriptMessageReply = std::function<void(std::string text)>;

// A message the page posted over the web view's native channel.
struct ScriptMessage {
  std::string window_label;
  std::string page_uri;
  std::string body;  // the posted text (JSON), or "null" for a value that is not text
  // Empty when the web view cannot answer a message; the core then runs script in the page.
  ScriptMessageReply reply = {};
};
using ScriptMessageHandler = std::function<void(const ScriptMessage&)>;
// A page asked for an alert or a confirmation; `page_language` is its document's `lang`.
struct ScriptDialogRequest {
  std::string window_label;
  ScriptDialogKind kind = ScriptDialogKind::kAlert;
  std::string message;
  std::string page_language;
};
// What the dialog shows; the platform draws it modal to the window and tells the page.
using ScriptDialogHandler = std::function<ScriptDialogView(const ScriptDialogRequest&)>;

// Told the label of a window whose web view has committed to a new page.
using PageCommittedHandler = std::function<void(const std::string& window_label)>;

// The window-and-web-view layer. The core calls these from the main thread unless noted.
// Schemes, user scripts and message handlers apply to every web view created afterwards.
class Platform {
 public:
  virtual ~Platform() = default;

  // Creates the event loop on the calling thread, which must be the main thread, for the
  // application named `app_id`, and probes whether a web view can be created (see
  // runtime_available). Calling it again in the same process reuses the first loop.
  virtual Status create_event_loop(const std::string& app_id) = 0;
  virtual bool runtime_available() const = 0;
  virtual void set_default_window_icon(const config::Icon& icon) = 0;

  // Runs the message loop. `on_ready` runs once the loop is up; when it fails the loop stops
  // and its error is returned. Otherwise returns the exit code once exit is requested; the
  // last window of the process closing requests exit with 0. When the program already runs
  // in this session, hands over to that process instead and returns 0 at once.
  virtual Result<int> run(std::function<Status()> on_ready) = 0;
  virtual Status create_window(const config::WindowConfig& window, const WebViewSetup& setup) = 0;
  virtual void show_missing_runtime_dialog() = 0;
  // A start-up error dialog with no owner window (title, error icon, OK); returns once closed.
  virtual void show_error_dialog(const ErrorDialogText& text) = 0;
  // Whether the web views' data folder really takes writes (see probe_writable_folder).
  virtual Status check_data_directory(const std::string& folder) {
    return probe_writable_folder(folder);
  }
  virtual void request_exit(int code) = 0;

  // Hooks for the page bridge.
  virtual void register_uri_scheme(const std::string& scheme, SchemeOptions options,
                                   SchemeHandler handler) = 0;
  // Injected at document start into every frame of the pages whose address matches one of
  // `allow_list` (patterns such as "app://*/*"); an empty list means every page.
  virtual void add_user_script(std::string source, std::vector<std::string> allow_list) = 0;
  virtual void add_script_message_handler(const std::string& name,
                                          ScriptMessageHandler handler) = 0;
  // Called on the main thread each time a window's web view commits to a page (a
  // navigation, a reload or the first load).
  virtual void add_page_committed_handler(PageCommittedHandler handler) = 0;
  // Pages' alerts and confirmations are drawn by the host as `handler` says; without a
  // handler the web engine draws its own.
  virtual void set_script_dialog_handler(ScriptDialogHandler handler) = 0;
  virtual void evaluate_script(const std::string& window_label, std::string script) = 0;
  virtual std::optional<WindowFacts> window_facts(const std::string& window_label) = 0;
  // How this platform's web views put pages on screen; pages are told (see the bridge's
  // closing script), so that without a GPU they can spare pixels that each cost CPU time.
  virtual DrawingPath drawing_path() const { return DrawingPath::kAccelerated; }
  // Maximises the window, or restores it when it is maximised.
  virtual void toggle_maximize(const std::string& window_label) = 0;
  // Opens an address with the system's default handler for its scheme. Any thread.
  virtual Status open_with_default_handler(const std::string& uri) = 0;
  // Runs `task` on the main thread. Any thread.
  virtual void post_to_main(std::function<void()> task) = 0;

  // One process serves every start of the program in a session. `handler` runs on the main
  // thread when a later start hands over; it opens that start's windows through a platform
  // from make_companion, which shares this one's loop and data folders but has its own
  // schemes, scripts and windows (so each window keeps its own bridge and key).
  virtual void on_later_start(std::function<void()> handler) { (void)handler; }
  virtual std::unique_ptr<Platform> make_companion() const { return nullptr; }

  // The origin the page is served from and the folder where web views keep their data.
  virtual std::string page_origin() const = 0;
  virtual std::string data_directory(const std::string& identifier) const = 0;
};

// The real platform of this build (the only place that chooses one).
std::unique_ptr<Platform> make_platform();

}  // namespace quorvane::platform
