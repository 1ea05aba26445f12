// Checks the table compiled into the main executable, which embeds the web application's export:
// it holds only the export's own files, and serves the site icon that every page links.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <string_view>

#include "assets/asset_server.h"
#include "assets/file_table.h"

namespace quorvane::assets {
namespace {

// The kinds of file an export is made of. Anything else (a dot file from the public folder, an
// editor's backup, a stray note) is no part of the application and must not be packed.
const std::regex kExportFile(
    R"(^/(.+\.html)$)"                                                      // pre-rendered pages
    R"(|^/_expo/\.routes\.json$)"                                           // route manifest
    R"(|^/_expo/static/js/web/[A-Za-z0-9_]+-[0-9a-f]{32}\.js$)"             // entry and lazy chunks
    R"(|^/assets/[^.][^/]*(/[^./][^/]*)*\.[0-9a-f]{32}(@[0-9]x)?\.[a-z0-9]+$)"  // hashed assets
    R"(|^/pdfjs/pdf\.worker-[0-9.]+\.min\.mjs$)"                           // the pdf.js worker
    R"(|^/favicon\.ico$)");

std::string header(const platform::SchemeResponse& response, std::string_view name) {
  for (const auto& [key, value] : response.headers)
    if (key == name) return value;
  return {};
}

TEST(ExportTable, HoldsOnlyTheExportsOwnFiles) {
  const FileTableStore store(kEmbeddedFileTable);
  ASSERT_FALSE(store.list().empty());
  for (const FileEntry& entry : store.list()) {
    const std::string key(entry.key);
    EXPECT_TRUE(std::regex_match(key, kExportFile)) << key << " is not a file of the export";
  }
}

TEST(ExportTable, ServesTheSiteIconAsAnIcon) {
  const FileTableStore store(kEmbeddedFileTable);
  const auto reply = serve_asset(store, "app://localhost", "app://localhost/favicon.ico");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(header(reply, "Content-Type"), "image/vnd.microsoft.icon");
  // An icon directory (reserved 0, type 1) with at least one image.
  ASSERT_GE(reply.body.size(), 6u);
  EXPECT_EQ(reply.body[0], 0);
  EXPECT_EQ(reply.body[2], 1);
  EXPECT_GE(reply.body[4] | reply.body[5] << 8, 1);
}

TEST(ExportTable, EveryPageLinksTheSiteIcon) {
  const FileTableStore store(kEmbeddedFileTable);
  int pages = 0;
  for (const FileEntry& entry : store.list()) {
    if (!entry.key.ends_with(".html")) continue;
    ++pages;
    const auto bytes = store.get(entry.key);
    ASSERT_TRUE(bytes) << entry.key;
    const std::string page(bytes->begin(), bytes->end());
    EXPECT_NE(page.find(R"(<link rel="icon" href="/favicon.ico"/>)"), std::string::npos)
        << entry.key << " does not link the site icon";
  }
  EXPECT_GT(pages, 0);
}

}  // namespace
}  // namespace quorvane::assets
