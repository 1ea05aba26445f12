/*
 * Encodes each group of four bytes, read big-endian, as five base-85 digits taken from
 * kZ85Alphabet, most significant digit first.
 */
#include "core/z85.h"

namespace quorvane {

std::optional<std::string> z85_encode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(bytes.size() / 4 * 5);
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    std::uint32_t value = (std::uint32_t{bytes[i]} << 24) | (std::uint32_t{bytes[i + 1]} << 16) |
                          (std::uint32_t{bytes[i + 2]} << 8) | std::uint32_t{bytes[i + 3]};
    char digits[5];
    // 2^32−1 is below 85^5, so five digits always suffice. Example: bytes 00 00 00 01 give the
    // value 1, which encodes as "00001".
    for (int d = 4; d >= 0; --d) {
      digits[d] = kZ85Alphabet[value % 85];
      value /= 85;
    }
    out.append(digits, 5);
  }
  return out;
}

}  // namespace quorvane
