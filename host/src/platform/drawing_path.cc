/*
 * Chooses how the web view draws. The program's own variable decides when it holds a known on or
 * off word. Otherwise Mesa's switches that force software win. Failing both, acceleration needs at
 * least one render node that this user can open and whose driver is not a software one.
 */
#include "platform/drawing_path.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quorvane::platform {
namespace {

std::string lowered(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool one_of(std::string_view value, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, value) != names.end();
}

// Mesa's own switches that send all rendering to the CPU.
bool software_renderer_forced(const DrawingFacts& facts) {
  if (facts.libgl_always_software) {
    const std::string value = lowered(*facts.libgl_always_software);
    // Any value other than empty or a known false word forces software, so "1", "true" and even
    // "2" all count.
    if (!value.empty() && !one_of(value, {"0", "false", "no", "off"})) return true;
  }
  return facts.gallium_driver &&
         one_of(lowered(*facts.gallium_driver), {"llvmpipe", "softpipe", "swr"});
}

// Drivers that offer a render node but draw on the CPU (virtual GEM, virtual KMS).
bool software_driver(std::string_view driver) { return one_of(driver, {"vgem", "vkms"}); }

}  // namespace

DrawingPath choose_drawing_path(const DrawingFacts& facts) {
  if (facts.acceleration) {
    const std::string value = lowered(*facts.acceleration);
    if (one_of(value, {"on", "1", "true", "yes"})) return DrawingPath::kAccelerated;
    // Other values, such as "auto" or an empty one, fall through to the machine's facts.
    if (one_of(value, {"off", "0", "false", "no"})) return DrawingPath::kSoftware;
  }
  if (software_renderer_forced(facts)) return DrawingPath::kSoftware;
  const bool gpu = std::ranges::any_of(facts.render_nodes, [](const RenderNode& node) {
    // A usable "vkms" node does not count, while a usable node with an unknown, empty driver does.
    return node.usable && !software_driver(node.driver);
  });
  return gpu ? DrawingPath::kAccelerated : DrawingPath::kSoftware;
}

}  // namespace quorvane::platform
