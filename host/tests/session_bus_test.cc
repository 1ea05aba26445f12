#include "platform/session_bus.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace quorvane::platform {
namespace {

namespace fs = std::filesystem;

// A runtime folder holding "bus" as a listening socket, a plain file, or nothing.
class SessionBus : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("quorvane-bus-" + std::to_string(getpid()));
    fs::create_directories(root_ / "socket");
    fs::create_directories(root_ / "file");
    fs::create_directories(root_ / "empty");
    std::ofstream(root_ / "file" / "bus") << "not a socket";
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (root_ / "socket" / "bus").string();
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  }
  void TearDown() override {
    if (fd_ >= 0) close(fd_);
    fs::remove_all(root_);
  }
  std::string folder(const char* name) const { return (root_ / name).string(); }

  fs::path root_;
  int fd_ = -1;
};

TEST_F(SessionBus, IsPresentOnlyWhenNamedOrItsSocketExists) {
  const struct {
    std::string address, runtime_dir;
    bool present;
  } cases[] = {
      {"unix:path=/run/user/0/bus", "", true},
      {"unix:path=/elsewhere", folder("empty"), true},
      {"", folder("socket"), true},
      {"", folder("file"), false},  // a file called "bus" is no bus
      {"", folder("empty"), false},
      {"", "", false},
      // What the host sets when it found none: GLib takes the address and reaches nothing.
      {"disabled:", folder("socket"), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(session_bus_present(c.address, c.runtime_dir), c.present)
        << "address '" << c.address << "' runtime '" << c.runtime_dir << "'";
  }
}

}  // namespace
}  // namespace quorvane::platform
