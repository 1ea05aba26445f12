#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// The host's own words on a page's behalf (its dialogs and download notices) follow the
// language the page declares on its document: Persian for "fa", English for anything else.
enum class PageLanguage { kEnglish, kPersian };

// Reads a document's `lang` ("fa", "fa-IR", " FA ", "en", ""): only the primary subtag counts.
PageLanguage page_language(std::string_view lang);

struct DialogWords {
  std::string accept;  // the alert's only button, the confirmation's yes
  std::string cancel;
};
DialogWords dialog_words(PageLanguage language);

struct DownloadWords {
  std::string complete;
  std::string failed;
  std::string open_folder;
};
DownloadWords download_words(PageLanguage language);

// A page's alert or confirmation, as the host draws it: titled with the window's title
// (not the page's address), its buttons in the page's language.
enum class ScriptDialogKind { kAlert, kConfirm };
struct ScriptDialogView {
  std::string title;
  std::string message;
  std::string accept;
  std::string cancel;  // empty for an alert, which has one button
};
ScriptDialogView script_dialog_view(ScriptDialogKind kind, std::string message,
                                    std::string_view page_lang, std::string window_title);

}  // namespace quorvane
