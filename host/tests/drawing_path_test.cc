/*
 * Tests choose_drawing_path, which picks accelerated or software drawing from DrawingFacts. Those
 * facts are the render nodes found, each marked as openable or not, plus three optional
 * environment values. In the cases, an acceleration override of on or ON forces acceleration, and
 * off or 0 forces software. auto or an unknown value falls back to detection. Detection wants an
 * openable node other than vgem, and gives software if libgl_always_software is "1" or
 * gallium_driver is "llvmpipe".
 */
#include "platform/drawing_path.h"

#include <gtest/gtest.h>

namespace quorvane::platform {
namespace {

// A real GPU node this user can open, so detection alone would pick acceleration.
const RenderNode kGpu{"amdgpu", true};
using Env = std::optional<std::string>;

// An empty optional stands for an environment value that is not set.
DrawingFacts facts(std::vector<RenderNode> nodes, Env acceleration = {}, Env libgl = {},
                   Env gallium = {}) {
  DrawingFacts out;
  out.render_nodes = std::move(nodes);
  out.acceleration = std::move(acceleration);
  out.libgl_always_software = std::move(libgl);
  out.gallium_driver = std::move(gallium);
  return out;
}

struct PathCase {
  const char* name;
  DrawingFacts facts;
  DrawingPath expected;
};

TEST(DrawingPath, FollowsTheMachineUnlessOverridden) {
  const PathCase cases[] = {
      {"a usable GPU render node", facts({kGpu}), DrawingPath::kAccelerated},
      {"no render node at all", facts({}), DrawingPath::kSoftware},
      {"a render node this user may not open", facts({{"i915", false}}), DrawingPath::kSoftware},
      {"only a virtual GEM node", facts({{"vgem", true}}), DrawingPath::kSoftware},
      {"a virtual node beside a real GPU", facts({{"vgem", true}, kGpu}),
       DrawingPath::kAccelerated},
      {"Mesa forced to llvmpipe", facts({kGpu}, {}, {}, "llvmpipe"), DrawingPath::kSoftware},
      {"Mesa forced to software rendering", facts({kGpu}, {}, "1"), DrawingPath::kSoftware},
      {"software rendering switched off explicitly", facts({kGpu}, {}, "0"),
       DrawingPath::kAccelerated},
      {"a hardware Gallium driver", facts({kGpu}, {}, {}, "radeonsi"), DrawingPath::kAccelerated},
      {"override on without a GPU", facts({}, "on"), DrawingPath::kAccelerated},
      {"override ON beats forced llvmpipe", facts({}, "ON", {}, "llvmpipe"),
       DrawingPath::kAccelerated},
      {"override off with a GPU", facts({kGpu}, "off"), DrawingPath::kSoftware},
      {"override 0 with a GPU", facts({kGpu}, "0"), DrawingPath::kSoftware},
      {"override auto detects", facts({kGpu}, "auto"), DrawingPath::kAccelerated},
      {"an unknown override value detects", facts({}, "fast"), DrawingPath::kSoftware},
  };
  // The case name is printed when a case fails.
  for (const auto& c : cases) {
    EXPECT_EQ(choose_drawing_path(c.facts), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace quorvane::platform
