/*
 * Provides the Linux start-up services: random bytes, the resolved path of the running program, an
 * environment setter, and a worker thread that is joined and has a chosen stack size.
 * system_services packs these into the replaceable SystemServices table with the POSIX path style.
 * Each service reports failure as an Error holding the C library's error text.
 */
#include <pthread.h>
#include <sys/random.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/system.h"

namespace quorvane::platform {
namespace {

Result<std::array<std::uint8_t, 16>> random16() {
  std::array<std::uint8_t, 16> bytes{};
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    // getrandom may return fewer bytes than asked, so the loop resumes at the offset reached. A
    // call interrupted with EINTR is retried, and any other error ends it.
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Error{std::strerror(errno)};
    }
    filled += static_cast<std::size_t>(got);
  }
  return bytes;
}

std::optional<std::string> executable_path() {
  // Found once per process: links are resolved, so a start through a link uses the real file.
  static const std::optional<std::string> path = canonical_path("/proc/self/exe");
  return path;
}

Status set_env(std::string_view name, std::string_view value) {
  // setenv takes C strings, so an embedded NUL would cut the name or value short. Such input is
  // refused before any copy is made.
  if (name.find('\0') != std::string_view::npos || value.find('\0') != std::string_view::npos) {
    return Error{"name or value contains a NUL character"};
  }
  if (setenv(std::string(name).c_str(), std::string(value).c_str(), 1) != 0) {
    return Error{std::strerror(errno)};
  }
  return Ok{};
}

Status run_thread(std::size_t stack_bytes, std::function<void()> body) {
  pthread_attr_t attr;
  if (int e = pthread_attr_init(&attr); e != 0) return Error{std::strerror(e)};
  struct AttrGuard {
    pthread_attr_t* attr;
    ~AttrGuard() { pthread_attr_destroy(attr); }
  } guard{&attr};
  if (int e = pthread_attr_setstacksize(&attr, stack_bytes); e != 0) {
    return Error{std::strerror(e)};
  }
  auto entry = [](void* arg) -> void* {
    pthread_setname_np(pthread_self(), "qv-config-ctx");
    (*static_cast<std::function<void()>*>(arg))();
    return nullptr;
  };
  pthread_t thread;
  // The thread receives the address of the local body. The join below keeps body alive until the
  // thread has returned.
  if (int e = pthread_create(&thread, &attr, entry, &body); e != 0) {
    return Error{std::strerror(e)};
  }
  if (int e = pthread_join(thread, nullptr); e != 0) return Error{std::strerror(e)};
  return Ok{};
}

}  // namespace

std::optional<std::string> canonical_path(const std::string& path) {
  std::error_code error;
  const auto canonical = std::filesystem::canonical(path, error);
  if (error) return std::nullopt;
  return canonical.string();
}

SystemServices system_services() {
  return SystemServices{random16, executable_path, set_env, run_thread, PathStyle::kPosix};
}

}  // namespace quorvane::platform
