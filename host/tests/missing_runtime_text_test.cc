/*
 * Checks the error-dialog text that missing_runtime_text builds when the web view runtime cannot
 * be found. Each platform gets a title and exactly three paragraphs, each with text and an
 * optional link, and only the Windows text carries a download link.
 */
#include "platform/missing_runtime_text.h"

#include <gtest/gtest.h>

namespace quorvane::platform {
namespace {

TEST(MissingRuntimeText, WindowsSendsTheUserToTheRuntimesDownloadPage) {
  // The Windows text names no folder, so the test checks every paragraph without looking for the
  // second argument.
  const MissingRuntimeText text = missing_runtime_text(RuntimePlatform::kWindows, "/unused");
  EXPECT_EQ(text.title, "Error");
  ASSERT_EQ(text.paragraphs.size(), 3u);
  EXPECT_EQ(text.paragraphs[0].text, "Could not find the WebView2 Runtime.");
  EXPECT_EQ(text.paragraphs[0].link, "");
  EXPECT_EQ(text.paragraphs[1].text, "Make sure it is installed or download it from ");
  EXPECT_EQ(text.paragraphs[1].link, "https://developer.microsoft.com/en-us/microsoft-edge/webview2/");
  EXPECT_EQ(text.paragraphs[2].text,
            "You may have it installed on another user account, but it is not available for this one.");
}

TEST(MissingRuntimeText, LinuxNamesWebKitGtksHelpersTheirPackageAndFolder) {
  const std::string folder = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1";
  const MissingRuntimeText text = missing_runtime_text(RuntimePlatform::kLinux, folder);
  EXPECT_EQ(text.title, "Error");
  ASSERT_EQ(text.paragraphs.size(), 3u);
  EXPECT_EQ(text.paragraphs[0].text,
            "Could not find WebKitGTK's helper programs (WebKitWebProcess and WebKitNetworkProcess).");
  // On Linux, the package name and the given folder only have to appear somewhere inside the
  // second paragraph; they do not have to make up its whole text.
  EXPECT_NE(text.paragraphs[1].text.find("libwebkit2gtk-4.1-0"), std::string::npos);
  EXPECT_NE(text.paragraphs[1].text.find(folder), std::string::npos);
  for (const DialogParagraph& p : text.paragraphs) {
    // Nothing to download from Microsoft on Linux.
    EXPECT_EQ(p.link, "");
    EXPECT_EQ(p.text.find("WebView2"), std::string::npos) << p.text;
  }
}

}  // namespace
}  // namespace quorvane::platform
