#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/result.h"

namespace quorvane::tools {

struct PackedEntry {
  std::string key;
  std::uint32_t body;
};

// A file table ready to be written out: entries at their hash slots, distinct bodies
// Brotli-compressed, and the hashes of the inline scripts that the pages carry.
struct PackedTable {
  std::uint64_t seed = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> displacements;
  std::vector<PackedEntry> entries;
  std::vector<std::string> bodies;  // compressed
  std::vector<std::string> global_script_hashes;
};

// Files as (key, bytes); identical bytes share one body.
PackedTable pack_files(std::vector<std::pair<std::string, std::string>> files, int quality = 11);

// Every regular file below `folder`, keyed by its absolute path inside it ("/index.html").
// A folder that cannot be read whole, a link that cannot be resolved or leads outside the
// folder, and a name that can never be served fail with a text naming the path.
Result<std::vector<std::pair<std::string, std::string>>> read_folder(
    const std::filesystem::path& folder);

// C++ source that defines the table as quorvane::assets::kEmbeddedFileTable.
std::string emit_source(const PackedTable& table);

}  // namespace quorvane::tools
