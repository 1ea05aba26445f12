/*
 * Sends download notices to the desktop's notification service over the session bus. Until the bus
 * is known, the first show asks for it without blocking and later notices wait in a queue. on_bus
 * then subscribes to the service's signals and sends that queue. on_sent remembers the folder each
 * returned notification id offers, and on_signal opens it when the action is invoked and forgets
 * it when the notification closes.
 */
#include "platform/gtk/desktop_notifier.h"

#include <gio/gio.h>

#include <map>
#include <vector>

#include "platform/gtk/gobject_ptr.h"

namespace quorvane::platform {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kOpenFolder = "open-folder";

std::string markup_escaped(const std::string& text) {
  // Most services read the body as markup: a file named "<b>x" must show as it is.
  gchar* escaped = g_markup_escape_text(text.c_str(), -1);
  std::string out = escaped;
  g_free(escaped);
  return out;
}

void open_folder(const std::string& folder) {
  GObjectPtr<GFile> file(g_file_new_for_path(folder.c_str()));
  gchar* uri = g_file_get_uri(file.get());
  g_app_info_launch_default_for_uri(uri, nullptr, nullptr);
  g_free(uri);
}

class DesktopNotifier final : public DownloadNotifier {
 public:
  explicit DesktopNotifier(std::string app_name) : app_name_(std::move(app_name)) {}
  ~DesktopNotifier() override {
    // A zero id means no subscription was made, which is the case whenever no bus was obtained.
    if (subscription_ != 0) g_dbus_connection_signal_unsubscribe(bus_.get(), subscription_);
  }
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  void show(const DownloadNotice& notice) override {
    if (bus_.get()) {
      send(notice);
      return;
    }
    // After a failed bus request, notices are dropped rather than queued without end.
    if (no_bus_) return;
    waiting_.push_back(notice);
    if (asked_for_bus_) return;
    asked_for_bus_ = true;
    // Asked for once, without blocking the window; notices wait for the answer.
    g_bus_get(G_BUS_TYPE_SESSION, nullptr, on_bus, this);
  }

 private:
  static void on_bus(GObject*, GAsyncResult* result, gpointer data) {
    auto* self = static_cast<DesktopNotifier*>(data);
    self->bus_ = GObjectPtr<GDBusConnection>(g_bus_get_finish(result, nullptr));
    // The queue is emptied whether or not a bus came, so queued notices are lost on failure.
    std::vector<DownloadNotice> waiting = std::move(self->waiting_);
    self->waiting_.clear();
    if (!self->bus_.get()) {
      self->no_bus_ = true;  // no session bus: nothing to tell, now or later
      return;
    }
    // With no member filter, both ActionInvoked and NotificationClosed from the service's
    // interface and path reach on_signal.
    self->subscription_ = g_dbus_connection_signal_subscribe(
        self->bus_.get(), kService, kService, nullptr, kPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
        on_signal, self, nullptr);
    for (const DownloadNotice& notice : waiting) self->send(notice);
  }

  void send(const DownloadNotice& notice) {
    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
    // Actions are pairs of identifier and label, and an empty folder, which every failed notice
    // has, offers none.
    if (!notice.folder.empty()) {
      g_variant_builder_add(&actions, "s", kOpenFolder);
      g_variant_builder_add(&actions, "s", notice.open_folder.c_str());
    }
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    // The hint follows the folder, not the summary: a finished download whose path has no slash
    // has no folder either, so it is marked as an error.
    g_variant_builder_add(&hints, "{sv}", "category",
                          g_variant_new_string(notice.folder.empty() ? "transfer.error"
                                                                     : "transfer.complete"));
    // Zero as the replaced id asks for a new notification, and -1 as the timeout lets the service
    // choose how long it stays.
    GVariant* parameters = g_variant_new("(susssasa{sv}i)", app_name_.c_str(), 0u, "",
                                         notice.summary.c_str(), markup_escaped(notice.body).c_str(),
                                         &actions, &hints, -1);
    g_dbus_connection_call(bus_.get(), kService, kPath, kService, "Notify", parameters,
                           G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, on_sent,
                           new Sent{this, notice.folder});
  }

  struct Sent {
    DesktopNotifier* self;
    std::string folder;
  };

  static void on_sent(GObject* bus, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Sent> sent(static_cast<Sent*>(data));
    GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, nullptr);
    if (!reply) return;  // no notification service
    guint32 id = 0;
    g_variant_get(reply, "(u)", &id);
    g_variant_unref(reply);
    // The map is keyed by the id the service assigned, which its signals carry.
    if (!sent->folder.empty()) sent->self->folders_[id] = std::move(sent->folder);
  }

  static void on_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                        const gchar* signal, GVariant* parameters, gpointer data) {
    auto* self = static_cast<DesktopNotifier*>(data);
    const std::string name = signal;
    if (name == "ActionInvoked" && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
      guint32 id = 0;
      const gchar* action = nullptr;
      g_variant_get(parameters, "(u&s)", &id, &action);
      const auto it = self->folders_.find(id);
      // Only ids this notifier recorded, together with the open-folder action, open anything.
      if (it != self->folders_.end() && std::string(action) == kOpenFolder) open_folder(it->second);
    } else if (name == "NotificationClosed" &&
               g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
      guint32 id = 0;
      guint32 reason = 0;
      g_variant_get(parameters, "(uu)", &id, &reason);
      // Closing a notification this notifier did not record changes nothing.
      self->folders_.erase(id);
    }
  }

  std::string app_name_;
  GObjectPtr<GDBusConnection> bus_;
  bool asked_for_bus_ = false;
  bool no_bus_ = false;
  guint subscription_ = 0;
  std::vector<DownloadNotice> waiting_;
  // The folder each of this run's notifications offers to open, until it is closed.
  std::map<guint32, std::string> folders_;
};

}  // namespace

std::unique_ptr<DownloadNotifier> make_desktop_notifier(std::string app_name) {
  return std::make_unique<DesktopNotifier>(std::move(app_name));
}

}  // namespace quorvane::platform
