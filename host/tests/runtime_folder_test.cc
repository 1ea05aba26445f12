#include "core/runtime_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/system.h"

namespace quorvane {
namespace {

// Relative to the executable's folder, so its one ".." climbs out of that folder:
// C:\Apps\Q\app.exe gives a runtime under C:\Apps.
constexpr std::string_view kFixed =
    "../webview2/fixed/x64/Microsoft.WebView2.FixedVersionRuntime.109.0.1518.78.x64";

// One executable path, its style, and the expected runtime folder, or nullopt where the executable
// has no parent folder to join onto.
struct FolderCase {
  std::string executable;
  PathStyle style;
  std::optional<std::string> expected;
};

TEST(RuntimeFolder, JoinsTheFixedRuntimePathToTheExecutablesFolder) {
  const FolderCase cases[] = {
      {R"(C:\Apps\Q\app.exe)", PathStyle::kWindows,
       R"(\\?\C:\Apps\webview2\fixed\x64\Microsoft.WebView2.FixedVersionRuntime.109.0.1518.78.x64)"},
      // At the root of a drive the ".." has nothing to remove and is dropped.
      {R"(D:\app.exe)", PathStyle::kWindows,
       R"(\\?\D:\webview2\fixed\x64\Microsoft.WebView2.FixedVersionRuntime.109.0.1518.78.x64)"},
      {R"(\\?\C:\Apps\Q\app.exe)", PathStyle::kWindows,
       R"(\\?\C:\Apps\webview2\fixed\x64\Microsoft.WebView2.FixedVersionRuntime.109.0.1518.78.x64)"},
      // A network share is a root of its own: ".." stops at the share, never at the server.
      {R"(\\srv\share\app.exe)", PathStyle::kWindows,
       R"(\\?\UNC\srv\share\webview2\fixed\x64\Microsoft.WebView2.FixedVersionRuntime.109.0.1518.78.x64)"},
      {R"(\\?\UNC\srv\share\Apps\Q\app.exe)", PathStyle::kWindows,
       R"(\\?\UNC\srv\share\Apps\webview2\fixed\x64\Microsoft.WebView2.FixedVersionRuntime.109.0.1518.78.x64)"},
      {"/opt/quorvane/bin/quorvane", PathStyle::kPosix,
       "/opt/quorvane/webview2/fixed/x64/Microsoft.WebView2.FixedVersionRuntime.109.0.1518.78.x64"},
      {"/quorvane", PathStyle::kPosix,
       "/webview2/fixed/x64/Microsoft.WebView2.FixedVersionRuntime.109.0.1518.78.x64"},
      {"/", PathStyle::kPosix, std::nullopt},  // no parent folder: the variable stays unset
      {"quorvane", PathStyle::kPosix, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto joined =
        runtime_folder_for(extended_length_path(c.executable, c.style), kFixed, c.style);
    // The executable is streamed into the failure message so a failing case names itself.
    EXPECT_EQ(joined, c.expected) << c.executable;
  }
}

TEST(RuntimeFolder, DotComponentsAndBothSeparatorsNormalise) {
  // Trace: the folder is \a\b\c, "." is skipped, ".." gives \a\b, the next ".." gives \a, then x,
  // "." again skipped, then y; both '/' and '\' split components in Windows style.
  EXPECT_EQ(runtime_folder_for(R"(\\?\C:\a\b\c\app.exe)", R"(./../..\x/./y)", PathStyle::kWindows),
            R"(\\?\C:\a\x\y)");
  // From /a the first ".." reaches the root and the other three have nothing to remove, so they
  // are dropped rather than failing, giving /x.
  EXPECT_EQ(runtime_folder_for("/a/app", "../../../../x", PathStyle::kPosix), "/x");
}

// The expected path is built from fs::canonical(dir) so it compares against the fully resolved
// form that canonical_path returns.
TEST(RuntimeFolder, AStartThroughALinkUsesTheRealFilesFolder) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "quorvane-link-test";
  // Clears what an earlier aborted run may have left, since create_symlink fails when the link
  // already exists.
  fs::remove_all(dir);
  fs::create_directories(dir / "real" / "bin");
  std::ofstream(dir / "real" / "bin" / "quorvane") << "";
  fs::create_directories(dir / "elsewhere");
  fs::create_symlink(dir / "real" / "bin" / "quorvane", dir / "elsewhere" / "quorvane");

  const auto executable = platform::canonical_path((dir / "elsewhere" / "quorvane").string());
  ASSERT_TRUE(executable);
  // "../rt" from real/bin climbs to real, giving real/rt; joining onto the link's own folder would
  // have given dir/rt instead.
  EXPECT_EQ(runtime_folder_for(*executable, "../rt", PathStyle::kPosix),
            (fs::canonical(dir) / "real" / "rt").string());
  // A path that does not exist has no canonical form, so the result is nullopt rather than the
  // path as given.
  EXPECT_EQ(platform::canonical_path((dir / "missing").string()), std::nullopt);
  fs::remove_all(dir);
}

// For index.html both origins give the bare origin with a trailing slash; any other page name is
// appended to the Linux origin.
TEST(PageOrigin, WindowsAndLinuxStartAtTheBareOrigin) {
  EXPECT_EQ(platform::start_url(platform::kWindowsPageOrigin, "index.html"),
            "http://app.localhost/");
  EXPECT_EQ(platform::start_url(platform::kLinuxPageOrigin, "index.html"), "app://localhost/");
  EXPECT_EQ(platform::start_url(platform::kLinuxPageOrigin, "cart.html"),
            "app://localhost/cart.html");
}

}  // namespace
}  // namespace quorvane
