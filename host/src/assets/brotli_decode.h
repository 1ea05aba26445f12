#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvane::assets {

// Decodes one whole Brotli stream into a new buffer; nothing when the stream is damaged.
std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> input);

}  // namespace quorvane::assets
