#include "core/folder_probe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quorvane {
namespace {

namespace fs = std::filesystem;

class FolderProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("folder-probe-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(FolderProbe, AWritableFolderIsCreatedAndLeftAsItWas) {
  const fs::path folder = root / "data" / "com.example.app";
  ASSERT_TRUE(probe_writable_folder(folder.string()));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));  // the probe file is gone again
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);  // it will hold the session
  fs::create_directories(folder / "kept");
  ASSERT_TRUE(probe_writable_folder(folder.string()));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(FolderProbe, AFolderThatTakesNoWritesFailsSayingWhichStep) {
  std::ofstream(root / "a-file") << "x";
  const std::pair<std::string, std::string> cases[] = {
      // A file where the folder (or one above it) should be.
      {(root / "a-file").string(), "cannot create the folder"},
      {(root / "a-file" / "data").string(), "cannot create the folder"},
      // An existing folder that refuses new files, whoever runs the test (root included).
      {"/proc", "cannot write in the folder"},
  };
  for (const auto& [folder, step] : cases) {
    const Status probed = probe_writable_folder(folder);
    ASSERT_FALSE(probed) << folder;
    EXPECT_TRUE(probed.error().text.starts_with(step + ": ")) << folder << ": " << probed.error().text;
  }
}

}  // namespace
}  // namespace quorvane
