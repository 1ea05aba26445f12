#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane::tools {

// SHA-256 (FIPS 180-4) for the build-time script hashes; not used at run time.
std::array<std::uint8_t, 32> sha256(std::string_view data);
std::string base64(const std::uint8_t* data, std::size_t size);

}  // namespace quorvane::tools
