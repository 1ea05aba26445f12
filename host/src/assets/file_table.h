#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::assets {

struct FileBody {
  const std::uint8_t* data;
  std::size_t size;
};

struct FileEntry {
  std::string_view key;  // absolute path in the exported folder, e.g. "/index.html"
  std::uint32_t body;    // index into the bodies; identical files share one
};

struct Displacement {
  std::uint32_t d1;
  std::uint32_t d2;
};

struct ScriptHash {
  std::string_view kind;   // "script"
  std::string_view value;  // "'sha256-<base64>'"
};

struct PageScriptHashes {
  std::string_view page;
  std::span<const ScriptHash> hashes;
};

// What the packer compiles into the executable. Entries sit at their hash slots.
struct FileTableDescriptor {
  std::uint64_t seed;
  std::span<const Displacement> displacements;
  std::span<const FileEntry> entries;
  std::span<const FileBody> bodies;
  std::span<const ScriptHash> global_script_hashes;
  std::span<const PageScriptHashes> page_script_hashes;
};

// The one table of this executable, generated at build time.
extern const FileTableDescriptor kEmbeddedFileTable;

// Read-only view over a descriptor; safe to share between threads.
class FileTableStore {
 public:
  explicit FileTableStore(const FileTableDescriptor& table) : table_(&table) {}

  // The stored (compressed) body under exactly this key.
  std::optional<FileBody> find(std::string_view key) const;
  // The decompressed bytes under exactly this key; nothing when absent or undecodable.
  std::optional<std::vector<std::uint8_t>> get(std::string_view key) const;
  std::span<const FileEntry> list() const { return table_->entries; }
  FileBody body(const FileEntry& entry) const { return table_->bodies[entry.body]; }
  // The page's own hashes followed by the global ones.
  std::vector<ScriptHash> script_hashes(std::string_view page_key) const;

 private:
  const FileTableDescriptor* table_;
};

}  // namespace quorvane::assets
