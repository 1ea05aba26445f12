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

// The words of a start-up error dialog: a title and paragraphs. The icon is the system's
// error icon and the one button is OK.
struct ErrorDialogText {
  std::string title;
  std::vector<DialogParagraph> paragraphs;
};

// When no web view can be created: the same title and three paragraphs on every platform,
// each naming what is missing there and where it comes from.
using MissingRuntimeText = ErrorDialogText;

// `helper_folder` is where this build's web engine looks for its helper programs (Linux).
MissingRuntimeText missing_runtime_text(RuntimePlatform platform, std::string_view helper_folder);

// When the data folder takes no writes: everything the app keeps would be lost, so the host
// says so instead of starting. Names the folder and why the write failed.
ErrorDialogText unwritable_data_folder_text(std::string_view folder, std::string_view reason);

}  // namespace quorvane::platform
