#include "platform/gtk/gtk_downloads.h"

#include <glib/gstdio.h>

#include <set>

#include "core/download_name.h"
#include "platform/download_notice.h"
#include "platform/gtk/desktop_notifier.h"
#include "platform/gtk/gtk_page_language.h"

namespace quorvane::platform {
namespace {

// Names handed to downloads still running: WebKit creates the file only when the
// download ends, so two downloads of one name must not both pick it.
std::set<std::string>& reserved_paths() {
  static std::set<std::string> paths;
  return paths;
}

constexpr const char* kReservedKey = "quorvane-reserved-path";
constexpr const char* kAnnouncementKey = "quorvane-announcement";

// One for the whole process: it must outlive every download and the main loop.
DownloadNotifier& notifier() {
  static const std::unique_ptr<DownloadNotifier> desktop = make_desktop_notifier("quorvane");
  return *desktop;
}

DownloadAnnouncement& announcement_of(WebKitDownload* download) {
  return *static_cast<DownloadAnnouncement*>(g_object_get_data(G_OBJECT(download), kAnnouncementKey));
}

void release_reservation(gpointer data) {
  auto* path = static_cast<std::string*>(data);
  reserved_paths().erase(*path);
  delete path;
}

gboolean on_decide_destination(WebKitDownload* download, const gchar* suggested, gpointer) {
  const std::string folder = download_folder();
  if (g_mkdir_with_parents(folder.c_str(), 0755) != 0) {
    webkit_download_cancel(download);
    return TRUE;
  }
  const std::string name = unique_download_name(suggested ? suggested : "", [&](const std::string& candidate) {
    const std::string path = folder + "/" + candidate;
    return reserved_paths().contains(path) || g_file_test(path.c_str(), G_FILE_TEST_EXISTS);
  });
  const std::string path = folder + "/" + name;
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  if (!uri) {
    webkit_download_cancel(download);
    return TRUE;
  }
  reserved_paths().insert(path);
  // Freed with the download, which also ends the reservation.
  g_object_set_data_full(G_OBJECT(download), kReservedKey, new std::string(path), release_reservation);
  webkit_download_set_allow_overwrite(download, FALSE);
  webkit_download_set_destination(download, uri);
  g_free(uri);
  announcement_of(download).destination_chosen(path);
  return TRUE;
}

void on_download_failed(WebKitDownload* download, GError*, gpointer) {
  announcement_of(download).failed();
}

// Also runs after a failure.
void on_download_finished(WebKitDownload* download, gpointer) {
  g_object_set_data(G_OBJECT(download), kReservedKey, nullptr);
  announcement_of(download).finished();
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  // The notice speaks the language of the page the download came from.
  WebKitWebView* view = webkit_download_get_web_view(download);
  const PageLanguage language = page_language(view ? page_language_of(view) : "");
  g_object_set_data_full(G_OBJECT(download), kAnnouncementKey,
                         new DownloadAnnouncement(notifier(), language),
                         [](gpointer data) { delete static_cast<DownloadAnnouncement*>(data); });
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(on_download_failed), nullptr);
  g_signal_connect(download, "finished", G_CALLBACK(on_download_finished), nullptr);
}

}  // namespace

std::string download_folder() {
  if (const gchar* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD); folder && *folder) {
    return folder;
  }
  return std::string(g_get_home_dir()) + "/Downloads";
}

void save_downloads_to_folder(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

}  // namespace quorvane::platform
