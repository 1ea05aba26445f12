/*
 * Decodes one Brotli stream with the streaming decoder, growing the output buffer until the stream
 * ends.
 */
#include "assets/brotli_decode.h"

#include <brotli/decode.h>

#include <memory>

namespace quorvane::assets {

std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> input) {
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> state(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!state) return std::nullopt;
  // First guess is four times the input plus 1024 bytes; e.g. 10 000 input bytes start with a 41
  // 024-byte buffer.
  std::vector<std::uint8_t> out(input.size() * 4 + 1024);
  std::size_t available_in = input.size();
  const std::uint8_t* next_in = input.data();
  std::size_t written = 0;
  for (;;) {
    std::size_t available_out = out.size() - written;
    std::uint8_t* next_out = out.data() + written;
    const BrotliDecoderResult result = BrotliDecoderDecompressStream(
        state.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    // The decoder lowers available_out by what it wrote, so this gives the total written across
    // all resizes.
    written = out.size() - available_out;
    if (result == BROTLI_DECODER_RESULT_SUCCESS) {
      if (available_in != 0) return std::nullopt;  // trailing bytes: not one clean stream
      out.resize(written);
      return out;
    }
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
      // Doubling keeps the bytes already written; the next pass resumes at out.data() + written.
      out.resize(out.size() * 2);
      continue;
    }
    return std::nullopt;  // an error, or the input ended inside the stream
  }
}

}  // namespace quorvane::assets
