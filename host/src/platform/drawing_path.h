#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::platform {

// How the web view puts its pages on screen. Without a GPU, accelerated compositing runs
// through a software OpenGL renderer and every animated frame costs whole cores; drawing
// without it is then both faster and far cheaper.
enum class DrawingPath { kAccelerated, kSoftware };

// "on" forces accelerated compositing, "off" forces drawing without it; unset, empty or
// "auto" lets the machine decide.
inline constexpr std::string_view kAccelerationVariable = "QUORVANE_ACCELERATION";

// A DRI render node: the device a GPU driver offers for rendering.
struct RenderNode {
  std::string driver;   // the kernel driver's name, empty when unknown
  bool usable = false;  // this user may open it for reading and writing
};

// What the choice depends on; gathered from the environment and /dev/dri by the platform.
struct DrawingFacts {
  std::optional<std::string> acceleration;           // kAccelerationVariable
  std::optional<std::string> libgl_always_software;  // LIBGL_ALWAYS_SOFTWARE
  std::optional<std::string> gallium_driver;         // GALLIUM_DRIVER
  std::vector<RenderNode> render_nodes;
};

DrawingPath choose_drawing_path(const DrawingFacts& facts);

// The facts of this machine and process.
DrawingFacts read_drawing_facts();

}  // namespace quorvane::platform
