/*
 * Reads the build-time file table: find hashes the key once, picks a slot through its bucket's
 * displacement pair and checks the stored key; get decompresses that body; script_hashes gathers a
 * page's hashes.
 */
#include "assets/file_table.h"

#include "assets/brotli_decode.h"
#include "assets/phf.h"

namespace quorvane::assets {

std::optional<FileBody> FileTableStore::find(std::string_view key) const {
  const auto& t = *table_;
  // An empty table would make the modulos below divide by zero.
  if (t.entries.empty() || t.displacements.empty()) return std::nullopt;
  const PhfHashes h = phf_hash(t.seed, key);
  const Displacement d = t.displacements[h.bucket % t.displacements.size()];
  const FileEntry& entry =
      t.entries[phf_slot(h, d.d1, d.d2, static_cast<std::uint32_t>(t.entries.size()))];
  // Every key lands on some slot, so this comparison is what turns unknown keys away.
  if (entry.key != key) return std::nullopt;
  return t.bodies[entry.body];
}

std::optional<std::vector<std::uint8_t>> FileTableStore::get(std::string_view key) const {
  const auto body = find(key);
  if (!body) return std::nullopt;
  return brotli_decompress({body->data, body->size});
}

std::vector<ScriptHash> FileTableStore::script_hashes(std::string_view page_key) const {
  std::vector<ScriptHash> out;
  for (const auto& page : table_->page_script_hashes) {
    // Assigning rather than appending means a page listed twice keeps only its last list.
    if (page.page == page_key) out.assign(page.hashes.begin(), page.hashes.end());
  }
  out.insert(out.end(), table_->global_script_hashes.begin(), table_->global_script_hashes.end());
  return out;
}

}  // namespace quorvane::assets
