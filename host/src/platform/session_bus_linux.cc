/*
 * Decides whether a D-Bus session bus can be reached, and can turn the bus off for this process. A
 * set address decides alone; only when no address is set does a socket named "bus" in the runtime
 * folder count.
 */
#include "platform/session_bus.h"

#include <sys/stat.h>

#include <cstdlib>

namespace quorvane::platform {

namespace {
// An address no client connects to and none autolaunches for.
constexpr const char* kNoBusAddress = "disabled:";
}  // namespace

bool session_bus_present(const std::string& address, const std::string& runtime_dir) {
  // Any address except the disabled marker counts as present, without checking that a bus answers
  // there.
  if (!address.empty()) return address != kNoBusAddress;
  if (runtime_dir.empty()) return false;
  struct stat info {};
  const std::string socket = runtime_dir + "/bus";
  return stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

bool session_bus_present() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return session_bus_present(address ? address : "", runtime ? runtime : "");
}

void start_no_session_bus() {
  setenv("DBUS_SESSION_BUS_ADDRESS", kNoBusAddress, 1);
  // Overwrite flag 0 keeps a NO_AT_BRIDGE value that is already set.
  setenv("NO_AT_BRIDGE", "1", 0);
}

}  // namespace quorvane::platform
