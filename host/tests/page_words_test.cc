/*
 * Checks how a page's language tag is read as Persian or English, and the dialog and download
 * wording returned for each language.
 */
#include "core/page_words.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(PageLanguage, OnlyAPersianPrimarySubtagIsPersian) {
  // The tag is trimmed and compared without regard to case. Only its primary subtag, split at "-"
  // or "_", must be exactly "fa", and an empty or unknown tag falls back to English.
  const std::pair<const char*, PageLanguage> cases[] = {
      {"fa", PageLanguage::kPersian},   {"fa-IR", PageLanguage::kPersian},
      {" FA ", PageLanguage::kPersian}, {"fa_IR", PageLanguage::kPersian},
      {"en", PageLanguage::kEnglish},   {"", PageLanguage::kEnglish},
      {"far", PageLanguage::kEnglish},  {"ar", PageLanguage::kEnglish},
      {"f", PageLanguage::kEnglish},    {"en-fa", PageLanguage::kEnglish},
  };
  for (const auto& [lang, expected] : cases) EXPECT_EQ(page_language(lang), expected) << lang;
}

// Each language must supply its own accept and cancel words for dialogs and its own three download
// notices.
TEST(PageWords, DialogsAndDownloadNoticesInBothLanguages) {
  const DialogWords fa = dialog_words(PageLanguage::kPersian);
  EXPECT_EQ(fa.accept, "تأیید");
  EXPECT_EQ(fa.cancel, "انصراف");
  const DialogWords en = dialog_words(PageLanguage::kEnglish);
  EXPECT_EQ(en.accept, "OK");
  EXPECT_EQ(en.cancel, "Cancel");

  const DownloadWords fa_download = download_words(PageLanguage::kPersian);
  EXPECT_EQ(fa_download.complete, "دانلود کامل شد");
  EXPECT_EQ(fa_download.failed, "دانلود انجام نشد");
  EXPECT_EQ(fa_download.open_folder, "باز کردن پوشه");
  const DownloadWords en_download = download_words(PageLanguage::kEnglish);
  EXPECT_EQ(en_download.complete, "Download complete");
  EXPECT_EQ(en_download.failed, "Download failed");
  EXPECT_EQ(en_download.open_folder, "Open folder");
}

}  // namespace
}  // namespace quorvane
