#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvane::platform {

enum class RuntimePlatform { kWindows, kLinux };

// One paragraph of the dialog: its text, then (when not empty) a link whose text is its
// address.
struct DialogParagraph {
  std::string text;
  std::string link;
};

// The words of the error dialog shown when no web view can be created: the same title and
// three paragraphs on every platform, each naming what is missing there and where it comes
// from. The icon is the system's error icon and the one button is OK.
struct MissingRuntimeText {
  std::string title;
  std::vector<DialogParagraph> paragraphs;
};

// `helper_folder` is where this build's web engine looks for its helper programs (Linux).
MissingRuntimeText missing_runtime_text(RuntimePlatform platform, std::string_view helper_folder);

}  // namespace quorvane::platform
