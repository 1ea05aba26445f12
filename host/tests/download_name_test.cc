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

}  // namespace
}  // namespace quorvane
