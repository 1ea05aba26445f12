#pragma once

// The hash shared by the build-time packer and the run-time lookup of the file table: one
// 64-bit hash per key gives the bucket and the two values that the bucket's displacement
// pair turns into a slot, so a lookup costs one hash and one key comparison.

#include <cstdint>
#include <string_view>

namespace quorvane::assets {

struct PhfHashes {
  std::uint32_t bucket;
  std::uint32_t f1;
  std::uint32_t f2;
};

constexpr std::uint64_t phf_mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

constexpr PhfHashes phf_hash(std::uint64_t seed, std::string_view key) {
  std::uint64_t h = 0xcbf29ce484222325ULL ^ phf_mix(seed);
  for (char c : key) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  const std::uint64_t a = phf_mix(h);
  const std::uint64_t b = phf_mix(h ^ 0x9e3779b97f4a7c15ULL);
  return {static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(a),
          static_cast<std::uint32_t>(b)};
}

constexpr std::uint32_t phf_slot(const PhfHashes& h, std::uint32_t d1, std::uint32_t d2,
                                 std::uint32_t size) {
  return (d2 + h.f1 * d1 + h.f2) % size;
}

}  // namespace quorvane::assets
