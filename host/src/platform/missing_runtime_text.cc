/*
 * Builds the fixed words of two start-up error dialogs as ErrorDialogText values. The
 * missing-runtime text depends on the platform; the unwritable-folder text names the folder and
 * why the write failed.
 */
#include "platform/missing_runtime_text.h"

namespace quorvane::platform {

MissingRuntimeText missing_runtime_text(RuntimePlatform platform, std::string_view helper_folder) {
  // The Windows text ignores `helper_folder`; its second paragraph is the only one with a link.
  if (platform == RuntimePlatform::kWindows) {
    return {"Error",
            {{"Could not find the WebView2 Runtime.", ""},
             {"Make sure it is installed or download it from ",
              "https://developer.microsoft.com/en-us/microsoft-edge/webview2/"},
             {"You may have it installed on another user account, but it is not available for "
              "this one.",
              ""}}};
  }
  // WebKitGTK comes with the system's packages, not from a download page.
  const std::string folder(helper_folder);
  // Every platform other than kWindows gets this text, with the helper folder named twice and
  // every link empty.
  return {"Error",
          {{"Could not find WebKitGTK's helper programs (WebKitWebProcess and "
            "WebKitNetworkProcess).",
            ""},
           {"Make sure the package that carries them is installed: libwebkit2gtk-4.1-0 on Debian "
            "and Ubuntu, webkit2gtk4.1 on Fedora. It puts them in " + folder + ".",
            ""},
           {"You may have WebKitGTK installed in another folder or in another version, but this "
            "program looks for its helper programs only in " + folder + ".",
            ""}}};
}

ErrorDialogText unwritable_data_folder_text(std::string_view folder, std::string_view reason) {
  // The reason follows the folder in parentheses: folder "/srv/q" and reason "disk full" give
  // "Could not save in the data folder /srv/q (disk full)."
  return {"Error",
          {{"Could not save in the data folder " + std::string(folder) + " (" + std::string(reason) +
                ").",
            ""},
           {"The program keeps everything it stores there (your sign-in, settings and downloaded "
            "lessons), and would lose it all without telling you.",
            ""},
           {"Make sure the folder can be written: it is not read-only or immutable, and the disk "
            "has free space. Then start the program again.",
            ""}}};
}

}  // namespace quorvane::platform
