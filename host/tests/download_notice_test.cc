/*
 * Tests DownloadAnnouncement, which turns one download's events (destination_chosen, failed,
 * finished) into a single DownloadNotice handed to a DownloadNotifier. The notice goes out only on
 * finished, and a repeated finished adds none. A failed call before finished makes it a failure
 * notice. The body is the chosen file's name, and the folder is its parent, offered only on
 * success. The texts follow the PageLanguage passed in, English by default.
 */
#include "platform/download_notice.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane::platform {
namespace {

// Keeps every notice in the order it was shown, so the tests can count the notices and read them.
struct RecordingNotifier : DownloadNotifier {
  std::vector<DownloadNotice> shown;
  void show(const DownloadNotice& notice) override { shown.push_back(notice); }
};

TEST(DownloadNotice, AFinishedDownloadNamesTheFileAndOffersItsFolder) {
  RecordingNotifier sink;
  DownloadAnnouncement download(sink);
  download.destination_chosen("/home/u/Downloads/notes (1).pdf");
  download.finished();
  download.finished();  // told twice, announced once
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].summary, "Download complete");
  EXPECT_EQ(sink.shown[0].body, "notes (1).pdf");
  EXPECT_EQ(sink.shown[0].folder, "/home/u/Downloads");
  EXPECT_EQ(sink.shown[0].open_folder, "Open folder");
}

TEST(DownloadNotice, APersianPagesDownloadIsToldInPersian) {
  RecordingNotifier sink;
  DownloadAnnouncement done(sink, PageLanguage::kPersian);
  done.destination_chosen("/home/u/Downloads/فاکتور.pdf");
  done.finished();
  DownloadAnnouncement failed(sink, PageLanguage::kPersian);
  failed.failed();
  // Failure first, then the end: one failure notice, with no open-folder text.
  failed.finished();
  ASSERT_EQ(sink.shown.size(), 2u);
  EXPECT_EQ(sink.shown[0].summary, "دانلود کامل شد");
  EXPECT_EQ(sink.shown[0].body, "فاکتور.pdf");
  EXPECT_EQ(sink.shown[0].open_folder, "باز کردن پوشه");
  EXPECT_EQ(sink.shown[1].summary, "دانلود انجام نشد");
  EXPECT_EQ(sink.shown[1].open_folder, "");
}

TEST(DownloadNotice, AFailedDownloadSaysItFailedOnce) {
  struct Case {
    const char* path;  // "" when it failed before it had a name
    const char* body;
  };
  for (const Case& c : {Case{"/home/u/Downloads/notes.pdf", "notes.pdf"}, Case{"", ""}}) {
    RecordingNotifier sink;
    DownloadAnnouncement download(sink);
    // An empty path skips destination_chosen, so the failure notice has an empty body.
    if (*c.path) download.destination_chosen(c.path);
    download.failed();
    EXPECT_TRUE(sink.shown.empty()) << "the failure is announced when the download ends";
    download.finished();
    ASSERT_EQ(sink.shown.size(), 1u) << c.path;
    EXPECT_EQ(sink.shown[0].summary, "Download failed");
    EXPECT_EQ(sink.shown[0].body, c.body);
    // A failed download offers no folder.
    EXPECT_EQ(sink.shown[0].folder, "");
  }
}

}  // namespace
}  // namespace quorvane::platform
