#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quorvane {

inline constexpr std::string_view kZ85Alphabet =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";

// Z85 as in ZeroMQ RFC 32; the input length must be a multiple of four.
std::optional<std::string> z85_encode(std::span<const std::uint8_t> bytes);

}  // namespace quorvane
