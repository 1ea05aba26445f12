#include "packer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "sha256.h"
#include "table_fixture.h"

namespace quorvane::tools {
namespace {

TEST(Packer, RoundTripsEveryFileAndSharesIdenticalBodies) {
  std::vector<std::pair<std::string, std::string>> files;
  for (int i = 0; i < 120; ++i) {
    files.emplace_back("/page" + std::to_string(i) + ".html",
                       "<html>" + std::string(i % 7, 'x') + "</html>");
  }
  files.emplace_back("/empty.txt", "");
  testing::TableFixture table(files);
  const auto store = table.store();

  EXPECT_EQ(table.packed().entries.size(), 121u);
  EXPECT_EQ(table.packed().bodies.size(), 8u);  // seven distinct pages and the empty file
  for (const auto& [key, bytes] : files) {
    const auto got = store.get(key);
    ASSERT_TRUE(got) << key;
    EXPECT_EQ(std::string(got->begin(), got->end()), bytes) << key;
  }
  std::set<const std::uint8_t*> shared;
  for (const auto& entry : store.list()) shared.insert(store.body(entry).data);
  EXPECT_EQ(shared.size(), 8u);
  EXPECT_FALSE(store.get("/page1"));
  EXPECT_FALSE(store.get("page1.html"));
  EXPECT_FALSE(store.get("/PAGE1.html"));
}

TEST(Packer, Sha256MatchesTheStandardVector) {
  const auto digest = sha256("abc");
  EXPECT_EQ(base64(digest.data(), digest.size()), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

TEST(Packer, EmptyFolderGivesATableThatFindsNothing) {
  testing::TableFixture table({});
  EXPECT_FALSE(table.store().get("/index.html"));
}

TEST(Packer, HashesInlinePageScriptsAndReadsHiddenFiles) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "quorvane-pack-test";
  fs::remove_all(dir);
  fs::create_directories(dir / "_expo");
  std::ofstream(dir / "index.html") << "<html><script type=\"module\">globalThis.x=true;</script>"
                                       "<script src=\"/e.js\" defer></script></html>";
  std::ofstream(dir / "_expo" / ".routes.json") << "{\"redirects\":[]}";
  const auto files = read_folder(dir);
  ASSERT_TRUE(files);
  const auto packed = pack_files(*files, 1);
  EXPECT_EQ(packed.entries.size(), 2u);
  ASSERT_EQ(packed.global_script_hashes.size(), 1u);
  EXPECT_EQ(packed.global_script_hashes[0].size(), 53u);
  EXPECT_TRUE(packed.global_script_hashes[0].starts_with("'sha256-"));
  EXPECT_NE(emit_source(packed).find("\"/_expo/.routes.json\""), std::string::npos);
  EXPECT_FALSE(read_folder(dir / "missing"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quorvane::tools
