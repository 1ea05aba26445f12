/*
 * Chooses the host's dialog and download wording from a page's declared lang value, and builds a
 * script dialog's view from that wording and the window's title.
 */
#include "core/page_words.h"

#include <cctype>

namespace quorvane {

PageLanguage page_language(std::string_view lang) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!lang.empty() && blank(lang.front())) lang.remove_prefix(1);
  while (!lang.empty() && blank(lang.back())) lang.remove_suffix(1);
  // find_first_of gives npos when there is no separator, so substr keeps the whole text. Example:
  // " FA-ir " trims to "FA-ir" and its primary subtag is "FA".
  const std::string_view primary = lang.substr(0, lang.find_first_of("-_"));
  // The check is case-insensitive and needs exactly two letters, so "fas", "f" and "" all fall
  // through to English.
  if (primary.size() == 2 && std::tolower(static_cast<unsigned char>(primary[0])) == 'f' &&
      std::tolower(static_cast<unsigned char>(primary[1])) == 'a') {
    return PageLanguage::kPersian;
  }
  return PageLanguage::kEnglish;
}

DialogWords dialog_words(PageLanguage language) {
  if (language == PageLanguage::kPersian) return {"تأیید", "انصراف"};
  return {"OK", "Cancel"};
}

DownloadWords download_words(PageLanguage language) {
  // The app's own phrasing: "… انجام نشد." for a failure, "دانلود" for a download.
  if (language == PageLanguage::kPersian) return {"دانلود کامل شد", "دانلود انجام نشد", "باز کردن پوشه"};
  return {"Download complete", "Download failed", "Open folder"};
}

ScriptDialogView script_dialog_view(ScriptDialogKind kind, std::string message,
                                    std::string_view page_lang, std::string window_title) {
  DialogWords words = dialog_words(page_language(page_lang));
  // An alert shows only the accept button, so its cancel text is emptied as the view's contract
  // requires.
  if (kind == ScriptDialogKind::kAlert) words.cancel.clear();
  return {std::move(window_title), std::move(message), std::move(words.accept),
          std::move(words.cancel)};
}

}  // namespace quorvane
