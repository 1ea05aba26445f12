/*
 * Gathers the facts for choosing the drawing path. It reads three environment variables, each left
 * unset when absent. It adds one RenderNode for each "renderD" entry of /dev/dri, with the kernel
 * driver name from its sysfs driver link and whether this user may read and write it.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/drawing_path.h"

namespace quorvane::platform {
namespace {

std::optional<std::string> env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

DrawingFacts read_drawing_facts() {
  namespace fs = std::filesystem;
  DrawingFacts facts;
  facts.acceleration = env(kAccelerationVariable.data());
  facts.libgl_always_software = env("LIBGL_ALWAYS_SOFTWARE");
  facts.gallium_driver = env("GALLIUM_DRIVER");
  std::error_code error;
  // Without /dev/dri the error code is set and the loop has nothing to visit, so render_nodes
  // stays empty.
  for (const auto& entry : fs::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("renderD")) continue;
    RenderNode node;
    std::error_code link_error;
    const fs::path driver =
        fs::read_symlink("/sys/class/drm/" + name + "/device/driver", link_error);
    if (!link_error) node.driver = driver.filename().string();
    node.usable = access(entry.path().c_str(), R_OK | W_OK) == 0;
    facts.render_nodes.push_back(std::move(node));
  }
  return facts;
}

}  // namespace quorvane::platform
