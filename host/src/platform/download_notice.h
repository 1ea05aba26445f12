#pragma once

#include <string>
#include <string_view>

#include "core/page_words.h"

namespace quorvane::platform {

// What the desktop is told when a download ends, in the language of the page it came from.
struct DownloadNotice {
  std::string summary;  // "Download complete" or "Download failed"
  std::string body;     // the saved file's name (plain text), or empty when it never had one
  std::string folder;   // the folder the notice offers to open; empty when there is none
  std::string open_folder;  // the label of the action that opens it
};

DownloadNotice finished_download_notice(std::string_view path,
                                        PageLanguage language = PageLanguage::kEnglish);
// `path` is where the file was to go; empty when the download failed before it had a name.
DownloadNotice failed_download_notice(std::string_view path,
                                      PageLanguage language = PageLanguage::kEnglish);

// Where notices go: the desktop's notification service, or a recording in tests.
class DownloadNotifier {
 public:
  virtual ~DownloadNotifier() = default;
  virtual void show(const DownloadNotice& notice) = 0;
};

// Turns one download's events, in the order the web engine reports them, into exactly one
// notice: a failed download reports "failed" and then "finished" as well.
class DownloadAnnouncement {
 public:
  explicit DownloadAnnouncement(DownloadNotifier& sink,
                                PageLanguage language = PageLanguage::kEnglish)
      : sink_(sink), language_(language) {}

  void destination_chosen(std::string path) { path_ = std::move(path); }
  void failed() { failed_ = true; }
  void finished();

 private:
  DownloadNotifier& sink_;
  PageLanguage language_;
  std::string path_;
  bool failed_ = false;
  bool announced_ = false;
};

}  // namespace quorvane::platform
