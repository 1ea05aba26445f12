#pragma once

#include <array>
#include <cstdint>

namespace quorvane::config {

inline constexpr std::uint32_t kDefaultIconSize = 32;

// 32 x 32 RGBA, fully opaque: a dark square with a lighter ring, laid out at compile time.
inline constexpr std::array<std::uint8_t, kDefaultIconSize* kDefaultIconSize* 4> kDefaultIcon = [] {
  std::array<std::uint8_t, kDefaultIconSize * kDefaultIconSize * 4> pixels{};
  for (std::uint32_t y = 0; y < kDefaultIconSize; ++y) {
    for (std::uint32_t x = 0; x < kDefaultIconSize; ++x) {
      const int dx = static_cast<int>(x) * 2 - 31;
      const int dy = static_cast<int>(y) * 2 - 31;
      const int d2 = dx * dx + dy * dy;
      const bool ring = d2 >= 18 * 18 && d2 <= 26 * 26;
      const std::size_t i = (y * kDefaultIconSize + x) * 4;
      pixels[i + 0] = ring ? 0x4f : 0x12;
      pixels[i + 1] = ring ? 0xd1 : 0x1e;
      pixels[i + 2] = ring ? 0xc5 : 0x2b;
      pixels[i + 3] = 0xff;
    }
  }
  return pixels;
}();

}  // namespace quorvane::config
