/*
 * Turns a download's outcome into a notice, taking the file name and folder from the path's last
 * slash and the wording from the page's language. DownloadAnnouncement gathers a download's
 * destination and failure, and shows one notice on the first finished call.
 */
#include "platform/download_notice.h"

namespace quorvane::platform {
namespace {

std::string_view file_name(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view folder_of(std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  // A file at the root, such as "/a.txt", keeps "/" as its folder, while a path without a slash
  // gives an empty folder.
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

}  // namespace

DownloadNotice finished_download_notice(std::string_view path, PageLanguage language) {
  DownloadWords words = download_words(language);
  return {std::move(words.complete), std::string(file_name(path)), std::string(folder_of(path)),
          std::move(words.open_folder)};
}

DownloadNotice failed_download_notice(std::string_view path, PageLanguage language) {
  // Nothing was saved, so there is no folder worth opening.
  return {download_words(language).failed, std::string(file_name(path)), "", ""};
}

void DownloadAnnouncement::finished() {
  if (announced_) return;
  announced_ = true;
  sink_.show(failed_ || path_.empty() ? failed_download_notice(path_, language_)
                                      : finished_download_notice(path_, language_));
}

}  // namespace quorvane::platform
