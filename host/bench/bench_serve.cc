// bench_serve [--dump <file>] [rounds]: decompress-and-serve throughput of the largest file in
// the embedded table, through the same code path as a page request. --dump writes that file's
// stored Brotli bytes so `brotli -d` can be timed on exactly the same input.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "assets/asset_server.h"
#include "assets/file_table.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  using namespace quorvane;
  std::string dump;
  int rounds = 30;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--dump" && i + 1 < argc) {
      dump = argv[++i];
    } else {
      rounds = std::max(1, std::stoi(arg));
    }
  }
  const assets::FileTableStore store(assets::kEmbeddedFileTable);
  if (store.list().empty()) {
    std::fprintf(stderr, "the embedded table is empty\n");
    return 1;
  }
  const assets::FileEntry* largest = nullptr;
  std::size_t largest_size = 0;
  for (const auto& entry : store.list()) {
    const auto bytes = store.get(entry.key);
    if (bytes && bytes->size() >= largest_size) {
      largest = &entry;
      largest_size = bytes->size();
    }
  }
  const auto body = store.body(*largest);
  if (!dump.empty()) {
    std::ofstream(dump, std::ios::binary)
        .write(reinterpret_cast<const char*>(body.data), static_cast<std::streamsize>(body.size));
  }
  const std::string url = std::string(platform::kLinuxPageOrigin) + std::string(largest->key);
  std::size_t served = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) {
    served += assets::serve_asset(store, platform::kLinuxPageOrigin, url).body.size();
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("largest file: %s (%zu bytes, %zu stored)\n", std::string(largest->key).c_str(),
              largest_size, body.size);
  std::printf("host serve: %.1f MB/s (%d rounds, %.2f ms each)\n", served / seconds / 1e6, rounds,
              seconds * 1000 / rounds);
  return 0;
}
