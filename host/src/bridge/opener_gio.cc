#include "bridge/opener_gio.h"

#include <gio/gio.h>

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
    GError* error = nullptr;
    g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error);
    return message_of(error);
  }

  std::optional<std::string> open_path(const std::string& path,
                                       const std::optional<std::string>& program) override {
    if (program) return spawn_with(*program, path);
    FilePtr file(g_file_new_for_path(path.c_str()));
    gchar* uri = g_file_get_uri(file.get());
    GError* error = nullptr;
    g_app_info_launch_default_for_uri(uri, nullptr, &error);
    g_free(uri);
    return message_of(error);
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
