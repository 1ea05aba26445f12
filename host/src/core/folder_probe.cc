#include "core/folder_probe.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>

namespace quorvane {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

Error failed(const std::string& step, const std::string& why) { return Error{step + ": " + why}; }

}  // namespace

Status probe_writable_folder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  const bool created = fs::create_directories(folder, error);
  if (error) return failed("cannot create the folder", error.message());
  // It will hold the user's session: made private, as the web engine makes the folders it creates.
  if (created) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
  if (!fs::is_directory(folder, error)) return failed("cannot use the folder", "it is not a folder");

  // A name of its own: two starts probing at once must not read or remove each other's file.
  std::random_device random;
  const std::string tag = std::to_string(random()) + std::to_string(random());
  const fs::path probe = fs::path(folder) / (".write-probe-" + tag);
  const std::string written = "quorvane write probe " + tag;
  {
    errno = 0;
    FilePtr file(std::fopen(probe.string().c_str(), "wb"));
    if (!file) return failed("cannot write in the folder", std::strerror(errno));
    const bool whole = std::fwrite(written.data(), 1, written.size(), file.get()) == written.size();
    // Buffered writes fail only when flushed (a full disk says so here).
    const bool flushed = std::fflush(file.get()) == 0;
    const int why = errno;
    if (!whole || !flushed) {
      file.reset();
      fs::remove(probe, error);
      return failed("cannot write in the folder", std::strerror(why));
    }
  }
  std::string read(written.size() + 1, '\0');
  std::size_t got = 0;
  {
    FilePtr file(std::fopen(probe.string().c_str(), "rb"));
    if (file) got = std::fread(read.data(), 1, read.size(), file.get());
  }
  read.resize(got);
  fs::remove(probe, error);
  if (read != written) return failed("cannot read back what was written in the folder", "the file differs");
  if (error) return failed("cannot remove a file from the folder", error.message());
  return Ok{};
}

}  // namespace quorvane
