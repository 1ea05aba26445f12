#include "core/download_name.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvane {
namespace {

struct NameCase {
  const char* suggested;
  std::set<std::string> existing;
  const char* expected;
};

TEST(DownloadName, PicksTheFirstFreeNameWithTheNumberBeforeTheExtension) {
  const NameCase cases[] = {
      {"notes.pdf", {}, "notes.pdf"},
      {"notes.pdf", {"notes.pdf"}, "notes (1).pdf"},
      {"notes.pdf", {"notes.pdf", "notes (1).pdf"}, "notes (2).pdf"},
      {"README", {"README"}, "README (1)"},
      {"archive.tar.gz", {"archive.tar.gz"}, "archive.tar (1).gz"},
      {"فایل تمرین.zip", {"فایل تمرین.zip"}, "فایل تمرین (1).zip"},
  };
  for (const auto& c : cases) {
    const auto taken = [&](const std::string& name) { return c.existing.contains(name); };
    EXPECT_EQ(unique_download_name(c.suggested, taken), c.expected) << c.suggested;
  }
}

TEST(DownloadName, KeepsTheNameInsideTheFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"../../.bashrc", "bashrc"},
      {"a/b\\c.txt", "c.txt"},
      {"..", "download"},
      {"", "download"},
      {"   ", "download"},
      {"line\nbreak.txt", "line_break.txt"},
      {"trailing dot.", "trailing dot"},
  };
  for (const auto& [suggested, expected] : cases) {
    EXPECT_EQ(safe_download_name(suggested), expected) << suggested;
  }
}

TEST(DownloadName, StaysWithin255BytesKeepingTheExtension) {
  // Each long name with and without a name already taken, from just under the limit to
  // just over it.
  for (std::size_t stem_bytes = 246; stem_bytes <= 256; ++stem_bytes) {
    const std::string suggested = std::string(stem_bytes, 'a') + ".pdf";
    const std::string alone = unique_download_name(suggested, [](const std::string&) { return false; });
    EXPECT_EQ(alone.size(), std::min<std::size_t>(suggested.size(), 255)) << stem_bytes;
    EXPECT_TRUE(alone.ends_with(".pdf"));

    const std::string next = unique_download_name(suggested, [&](const std::string& n) { return n == alone; });
    EXPECT_LE(next.size(), 255u) << stem_bytes;
    EXPECT_TRUE(next.ends_with(" (1).pdf")) << next;
    EXPECT_EQ(next.substr(0, next.size() - 8), std::string(next.size() - 8, 'a'));
  }
  // Room is made for the number only when it is needed.
  const std::string fits = std::string(247, 'b') + ".pdf";
  EXPECT_EQ(unique_download_name(fits, [&](const std::string& n) { return n == fits; }),
            std::string(247, 'b') + " (1).pdf");
  const std::string full = std::string(251, 'b') + ".pdf";
  EXPECT_EQ(unique_download_name(full, [&](const std::string& n) { return n == full; }),
            std::string(247, 'b') + " (1).pdf");
  // No extension, and an "extension" too long to keep, are cut like the rest of the name.
  EXPECT_EQ(safe_download_name(std::string(300, 'c')), std::string(255, 'c'));
  EXPECT_EQ(safe_download_name("x." + std::string(300, 'e')), "x." + std::string(253, 'e'));
}

TEST(DownloadName, CutsMultibyteNamesOnACharacterBoundary) {
  std::string stem;
  for (int i = 0; i < 130; ++i) stem += "ف";  // two bytes each: 260 in all
  const std::string alone = safe_download_name(stem + ".zip");
  // 251 bytes of room for the stem: 125 whole letters, not 125 and a half.
  EXPECT_EQ(alone.size(), 250u + 4);
  EXPECT_TRUE(alone.ends_with(".zip"));
  EXPECT_EQ(alone.substr(0, 250), stem.substr(0, 250));

  const std::string next = unique_download_name(stem + ".zip", [&](const std::string& n) { return n == alone; });
  // 247 bytes of room: 123 letters (246 bytes).
  EXPECT_EQ(next, stem.substr(0, 246) + " (1).zip");
}

}  // namespace
}  // namespace quorvane
