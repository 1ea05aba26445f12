/*
 * Exercises the packer that turns a folder of site files into a lookup table. read_folder walks a
 * folder into path and body pairs, pack_files shares identical bodies and hashes inline scripts,
 * and the store serves bodies by exact key. The folder tests build scratch trees with links,
 * loops, odd names and locked folders to check what is packed and what is refused with the
 * offending path.
 */
#include "packer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "sha256.h"
#include "table_fixture.h"

namespace quorvane::tools {
namespace {

TEST(Packer, RoundTripsEveryFileAndSharesIdenticalBodies) {
  std::vector<std::pair<std::string, std::string>> files;
  // Page i holds i % 7 x's, so the 120 pages have only seven distinct bodies (lengths 0 to 6). The
  // empty file differs from all of them because even page 0 keeps its html tags.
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
  // Entries with equal bodies must point at the same bytes, so collecting the body pointers of all
  // 121 entries yields one address per distinct body.
  std::set<const std::uint8_t*> shared;
  for (const auto& entry : store.list()) shared.insert(store.body(entry).data);
  EXPECT_EQ(shared.size(), 8u);
  // Keys match only exactly: no extension is added, the leading slash is required and case is
  // kept.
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
  // The page holds one inline script and one that loads a src file; only the inline one is
  // expected to yield a hash.
  std::ofstream(dir / "index.html") << "<html><script type=\"module\">globalThis.x=true;</script>"
                                       "<script src=\"/e.js\" defer></script></html>";
  // A dot-file inside an underscore folder must still be read, giving two entries in all.
  std::ofstream(dir / "_expo" / ".routes.json") << "{\"redirects\":[]}";
  const auto files = read_folder(dir);
  ASSERT_TRUE(files);
  const auto packed = pack_files(files.value(), 1);
  EXPECT_EQ(packed.entries.size(), 2u);
  ASSERT_EQ(packed.global_script_hashes.size(), 1u);
  // 53 characters is the 8 of the "'sha256-" prefix, 44 of base64 for a 32-byte digest and one
  // closing quote.
  EXPECT_EQ(packed.global_script_hashes[0].size(), 53u);
  EXPECT_TRUE(packed.global_script_hashes[0].starts_with("'sha256-"));
  EXPECT_NE(emit_source(packed).find("\"/_expo/.routes.json\""), std::string::npos);
  EXPECT_FALSE(read_folder(dir / "missing"));
  fs::remove_all(dir);
}

// A scratch folder "site" with one page, beside a file that lies outside it.
struct FolderFixture {
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("quorvane-pack-" + std::to_string(::getpid()));
  std::filesystem::path site = root / "site";
  FolderFixture() {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(site / "sub");
    std::ofstream(site / "index.html") << "<html></html>";
    std::ofstream(root / "secret.txt") << "outside";
  }
  ~FolderFixture() {
    std::error_code ignored;
    // A test may strip every permission from sub, so they are restored first to let remove_all
    // delete its contents. The error_code overloads keep cleanup from throwing inside a
    // destructor.
    std::filesystem::permissions(site / "sub", std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(root, ignored);
  }
  // Returns the walk's error text, or "<packed>" when the folder was read, so tests can search one
  // string either way.
  std::string failure() {
    auto files = read_folder(site);
    return files ? std::string("<packed>") : files.error().text;
  }
};

TEST(PackerFolder, ALinkIsStoredUnderItsOwnPathWhenItStaysInside) {
  namespace fs = std::filesystem;
  FolderFixture f;
  // A file link that resolves inside the site is stored under the link's own path, holding the
  // target's bytes.
  fs::create_symlink("../index.html", f.site / "sub" / "alias.html");
  fs::create_directory_symlink("..", f.site / "sub" / "up");  // not descended into
  auto files = read_folder(f.site);
  ASSERT_TRUE(files) << files.error().text;
  std::map<std::string, std::string> keyed(files.value().begin(), files.value().end());
  EXPECT_EQ(keyed, (std::map<std::string, std::string>{{"/index.html", "<html></html>"},
                                                       {"/sub/alias.html", "<html></html>"}}));
}

TEST(PackerFolder, RefusesWhatCannotBePackedSafelyNamingThePath) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::function<void(FolderFixture&)> arrange;
    std::string path_in_message;
    std::string problem;
  };
  const Case cases[] = {
      {"link outside",
       [](FolderFixture& f) { fs::create_symlink(f.root / "secret.txt", f.site / "a.txt"); },
       "site/a.txt", "symbolic link leads outside the folder"},
      {"relative link outside",
       [](FolderFixture& f) { fs::create_symlink("../../secret.txt", f.site / "sub" / "b.txt"); },
       "site/sub/b.txt", "symbolic link leads outside the folder"},
      {"link loop",
       [](FolderFixture& f) {
         fs::create_symlink("loop-b", f.site / "loop-a");
         fs::create_symlink("loop-a", f.site / "loop-b");
       },
       "site/loop-", "symbolic link cannot be resolved"},
      {"backslash name", [](FolderFixture& f) { std::ofstream(f.site / "sub" / "a\\b.js") << "x"; },
       "a\\b.js", "can never be served"},
      {"missing folder", [](FolderFixture& f) { fs::remove_all(f.site); }, "site", "not a folder"},
  };
  // Each case gets a fresh fixture, so links or removals from one case never reach the next.
  for (const Case& c : cases) {
    FolderFixture f;
    c.arrange(f);
    const std::string text = f.failure();
    EXPECT_NE(text.find(c.path_in_message), std::string::npos) << c.name << ": " << text;
    EXPECT_NE(text.find(c.problem), std::string::npos) << c.name << ": " << text;
  }
}

// Runs `read` where permissions bind: as this user, or as "nobody" in a child process
// when the tests run as the superuser. Returns what `read` returned.
std::string where_permissions_bind(const std::function<std::string()>& read) {
  // The superuser bypasses file permissions, so only then is the read moved into a child process
  // that gives up root.
  if (::geteuid() != 0) return read();
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return "<no pipe>";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    std::string text = "<could not drop privileges>";
    // The group is dropped first because once setuid has given up root, setgid would no longer be
    // permitted.
    if (::setgid(65534) == 0 && ::setuid(65534) == 0) text = read();
    // The child reports its result only through the pipe and leaves with _exit, so the parent's
    // test state is not run down a second time.
    const ssize_t written = ::write(pipe_ends[1], text.data(), text.size());
    ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
  }
  ::close(pipe_ends[1]);
  std::string text;
  char chunk[512];
  // Reads until end of file, which comes once the child's write end is closed. That is why the
  // parent closed its own copy of the write end above.
  for (ssize_t n; (n = ::read(pipe_ends[0], chunk, sizeof chunk)) > 0;) text.append(chunk, n);
  ::close(pipe_ends[0]);
  ::waitpid(child, nullptr, 0);
  return text;
}

TEST(PackerFolder, AnUnreadableFolderEndsTheWalkWithItsPath) {
  FolderFixture f;
  std::filesystem::permissions(f.site / "sub", std::filesystem::perms::none);
  const std::string text = where_permissions_bind([&] { return f.failure(); });
  EXPECT_NE(text.find("site/sub"), std::string::npos) << text;
  EXPECT_NE(text.find("cannot read the folder"), std::string::npos) << text;
}

}  // namespace
}  // namespace quorvane::tools
