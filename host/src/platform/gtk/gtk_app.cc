#include "platform/gtk/gtk_app.h"

#include <malloc.h>

#include <string>
#include <vector>

#include "platform/gtk/gtk_signals.h"
#include "platform/session_bus.h"

namespace quorvane::platform {

namespace {

// The web engine writes a file that a page keeps in IndexedDB to a temporary file first and
// then links it into the data folder. With the temporary folder on another disk the link
// becomes a copy whose failure on a full disk the engine does not report, and the page is
// told the copy was saved. On the data folder's own disk the first write fails instead, and
// the page is told. The engine's processes start later and take this folder with them.
void keep_engine_temporary_files_in(const std::string& data_directory) {
  const std::string folder = data_directory + "/tmp";
  if (g_mkdir_with_parents(folder.c_str(), 0700) == 0) g_setenv("TMPDIR", folder.c_str(), TRUE);
}

// The web engine sizes its JavaScript heap by the machine's memory: with several gigabytes it
// lets the heap grow to several times its live size between full collections, and the old
// objects of the app's screens (each screen's tree, its replies, the PDF viewer's pages) stay
// until then. Over an hour of use the web process so kept hundreds of megabytes of garbage.
// Sized as for 512 MB, the heap grows as before while the process is small, and by about a
// quarter between collections once the process holds more than half of that: memory stays
// level, and idle screens cost no more CPU. The web process starts later and takes this
// setting with it; a value set by whoever started us is kept.
void keep_script_heap_near_its_live_size() { g_setenv("JSC_forceRAMSize", "536870912", FALSE); }

// The C library's allocator, tuned for the web engine's many threads and big short-lived
// buffers (decoded pictures, video frames, drawing tiles). This process applies each setting to
// itself as it starts; the engine's processes start later and take it from the environment. A
// value set by whoever started us is kept.
struct AllocatorSetting {
  const char* variable;
  int option;
  int value;
};
constexpr AllocatorSetting kAllocatorSettings[] = {
    // A thread that allocates while another holds a heap gets a heap of its own, up to eight per
    // core, and each heap keeps what its threads freed for them. The web process's video,
    // picture and drawing threads so came to hold about 75 MB in some 45 heaps within the first
    // minutes. Two heaps serve the few threads that allocate at once.
    {"MALLOC_ARENA_MAX", M_ARENA_MAX, 2},
    // A block of 128 KB or more is a mapping of its own that goes back to the system when freed,
    // but each time one is freed the C library raises that size to the block's, so later big
    // buffers land in a heap and leave holes it cannot give back: the web process's heaps so
    // grew by some 10 MB in a quarter of an hour of use. Kept at 128 KB, they stay level and
    // the app runs as fast.
    {"MALLOC_MMAP_THRESHOLD_", M_MMAP_THRESHOLD, 128 * 1024},
};
void tune_allocator() {
  for (const auto& setting : kAllocatorSettings) {
    if (g_getenv(setting.variable) != nullptr) continue;
    g_setenv(setting.variable, std::to_string(setting.value).c_str(), TRUE);
    mallopt(setting.option, setting.value);
  }
}

}  // namespace

AppProcess& AppProcess::get() {
  static AppProcess process;
  return process;
}

Status AppProcess::start(const std::string& app_id) {
  if (started_) return *started_;
  keep_script_heap_near_its_live_size();
  tune_allocator();
  const bool session_bus = session_bus_present();
  if (!session_bus) start_no_session_bus();
  if (!gtk_init_check(nullptr, nullptr)) {
    started_ = Error{"failed to initialize GTK: no display could be opened"};
    return *started_;
  }
  // Without a session bus every start runs on its own.
  if (session_bus) {
    app_ = GObjectPtr<GtkApplication>(gtk_application_new(app_id.c_str(), G_APPLICATION_DEFAULT_FLAGS));
    g_signal_connect(app_.get(), "activate", G_CALLBACK(on_activate), this);
    GError* error = nullptr;
    if (!g_application_register(G_APPLICATION(app_.get()), nullptr, &error)) {
      started_ = Error{std::string("failed to register the application: ") +
                       (error ? error->message : "unknown error")};
      if (error) g_error_free(error);
      return *started_;
    }
  }
  if (!is_remote()) end_on_signals(*this);
  started_ = Ok{};
  return *started_;
}

bool AppProcess::is_remote() const {
  return app_.get() && g_application_get_is_remote(G_APPLICATION(app_.get()));
}

int AppProcess::hand_over() {
  g_application_activate(G_APPLICATION(app_.get()));
  // The request is only queued; it must leave before this process ends.
  if (GDBusConnection* bus = g_application_get_dbus_connection(G_APPLICATION(app_.get())))
    g_dbus_connection_flush_sync(bus, nullptr, nullptr);
  return 0;
}

void AppProcess::on_activate(GApplication*, gpointer self) {
  auto* process = static_cast<AppProcess*>(self);
  // A process that is closing opens nothing more; the later start has already ended.
  if (process->closing_ || process->exit_code_ || !process->later_start_) return;
  process->later_start_();
}

void AppProcess::add_window(GtkWindow* window) {
  windows_.push_back(window);
  g_signal_connect(window, "destroy", G_CALLBACK(on_window_destroyed), this);
  if (app_.get()) gtk_application_add_window(app_.get(), window);
}

void AppProcess::on_window_destroyed(GtkWidget* window, gpointer self) {
  auto* process = static_cast<AppProcess*>(self);
  std::erase(process->windows_, GTK_WINDOW(window));
  if (process->windows_.empty()) process->request_exit(0);
}

void AppProcess::close_all_windows() {
  closing_ = true;
  if (windows_.empty()) request_exit(0);
  // Closing may destroy a window at once, which changes the list.
  for (GtkWindow* window : std::vector(windows_)) gtk_window_close(window);
}

int AppProcess::run_loop() {
  if (!exit_code_) gtk_main();
  return exit_code_.value_or(0);
}

void AppProcess::request_exit(int code) {
  if (exit_code_) return;
  exit_code_ = code;
  if (gtk_main_level() > 0) gtk_main_quit();
}

WebKitWebsiteDataManager* AppProcess::data_manager(const std::string& data_directory) {
  if (data_managers_.empty()) keep_engine_temporary_files_in(data_directory);
  auto& manager = data_managers_[data_directory];
  if (!manager.get()) {
    const std::string cache = data_directory + "/cache";
    manager = GObjectPtr<WebKitWebsiteDataManager>(
        webkit_website_data_manager_new("base-data-directory", data_directory.c_str(),
                                        "base-cache-directory", cache.c_str(), nullptr));
  }
  return manager.get();
}

}  // namespace quorvane::platform
