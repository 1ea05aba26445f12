#include "bridge/opener_gio.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>
#include <vector>

namespace quorvane::bridge {
namespace {

struct ErrorDeleter {
  void operator()(GError* e) const { g_error_free(e); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorDeleter>;

struct FileDeleter {
  void operator()(GFile* f) const { g_object_unref(f); }
};
using FilePtr = std::unique_ptr<GFile, FileDeleter>;

std::optional<std::string> message_of(GError* raw) {
  ErrorPtr error(raw);
  if (!error) return std::nullopt;
  return std::string(error->message ? error->message : "unknown error");
}

// A handler that is found and started can still fail at once (a default browser that refuses
// to start). Its end within this time is the launch's answer; one still running then, or one
// that handed the address on and ended with 0, has succeeded.
constexpr auto kLaunchGrace = std::chrono::milliseconds(2000);
constexpr auto kExitPoll = std::chrono::milliseconds(20);

void collect_pid(GDesktopAppInfo*, GPid pid, gpointer data) {
  static_cast<std::vector<GPid>*>(data)->push_back(pid);
}

// Waits up to the grace time for each started process; a process still running is reaped
// in the background when it ends.
std::optional<std::string> wait_for_start(const std::vector<GPid>& pids, const std::string& name) {
  const auto deadline = std::chrono::steady_clock::now() + kLaunchGrace;
  std::optional<std::string> failure;
  for (GPid pid : pids) {
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(pid, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(kExitPoll);
    }
    if (ended == 0) {
      std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
      continue;
    }
    if (ended < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) continue;
    if (!failure) {
      failure = "the default handler " + name + " failed to start (" +
                (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                   : "signal " + std::to_string(WTERMSIG(status))) +
                ")";
    }
  }
  return failure;
}

// Opens `uri` with the default handler for its scheme (or, for a file, its content type) and
// reports a handler that cannot be found, cannot be started or fails as it starts.
std::optional<std::string> launch_default(const std::string& uri) {
  FilePtr file(g_file_new_for_uri(uri.c_str()));
  GError* error = nullptr;
  GAppInfo* found = g_file_query_default_handler(file.get(), nullptr, &error);
  if (!found) return message_of(error);
  struct AppDeleter {
    void operator()(GAppInfo* app) const { g_object_unref(app); }
  };
  std::unique_ptr<GAppInfo, AppDeleter> app(found);
  GList uris{const_cast<gchar*>(uri.c_str()), nullptr, nullptr};
  if (!G_IS_DESKTOP_APP_INFO(app.get())) {
    g_app_info_launch_uris(app.get(), &uris, nullptr, &error);
    return message_of(error);
  }
  std::vector<GPid> pids;
  const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD);
  if (!g_desktop_app_info_launch_uris_as_manager(G_DESKTOP_APP_INFO(app.get()), &uris, nullptr,
                                                 flags, nullptr, nullptr, collect_pid, &pids,
                                                 &error)) {
    // Processes started before the failure still need reaping.
    (void)wait_for_start(pids, "");
    return message_of(error);
  }
  const char* name = g_app_info_get_name(app.get());
  return wait_for_start(pids, name ? name : "");
}

// Runs `program` with `argument` as its only parameter, found on PATH; argv is
// passed as a vector so nothing in either text is interpreted.
std::optional<std::string> spawn_with(const std::string& program, const std::string& argument) {
  gchar* argv[] = {const_cast<gchar*>(program.c_str()), const_cast<gchar*>(argument.c_str()),
                   nullptr};
  GError* error = nullptr;
  g_spawn_async(nullptr, argv, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &error);
  return message_of(error);
}

class GioOpener final : public SystemOpener {
 public:
  std::optional<std::string> open_url(const std::string& url,
                                      const std::optional<std::string>& program) override {
    if (program) return spawn_with(*program, url);
    return launch_default(url);
  }

  std::optional<std::string> open_path(const std::string& path,
                                       const std::optional<std::string>& program) override {
    if (program) return spawn_with(*program, path);
    FilePtr file(g_file_new_for_path(path.c_str()));
    gchar* uri = g_file_get_uri(file.get());
    std::string text = uri;
    g_free(uri);
    return launch_default(text);
  }

  std::optional<std::string> reveal_items(const std::vector<std::string>& paths) override {
    if (paths.empty()) return std::string("no path to reveal");
    GVariantBuilder uris;
    g_variant_builder_init(&uris, G_VARIANT_TYPE("as"));
    for (const std::string& path : paths) {
      FilePtr file(g_file_new_for_path(path.c_str()));
      gchar* uri = g_file_get_uri(file.get());
      g_variant_builder_add(&uris, "s", uri);
      g_free(uri);
    }
    // The file manager's standard interface selects the items in their folder.
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (bus) {
      GVariant* reply = g_dbus_connection_call_sync(
          bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
          "org.freedesktop.FileManager1", "ShowItems", g_variant_new("(ass)", &uris, ""), nullptr,
          G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
      g_object_unref(bus);
      if (reply) {
        g_variant_unref(reply);
        return std::nullopt;
      }
    } else {
      g_variant_builder_clear(&uris);
    }
    g_clear_error(&error);
    // No file manager service: open the first item's folder instead.
    FilePtr file(g_file_new_for_path(paths.front().c_str()));
    FilePtr parent(g_file_get_parent(file.get()));
    if (!parent) return std::string("path has no parent folder: ") + paths.front();
    gchar* uri = g_file_get_uri(parent.get());
    g_app_info_launch_default_for_uri(uri, nullptr, &error);
    g_free(uri);
    return message_of(error);
  }
};

}  // namespace

std::shared_ptr<SystemOpener> make_gio_opener() { return std::make_shared<GioOpener>(); }

}  // namespace quorvane::bridge
