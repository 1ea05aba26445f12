/*
 * Packs the given files with tools::pack_files at quality 5, then copies the displacements,
 * entries and body views into vectors the fixture owns and points a FileTableDescriptor at them.
 * The descriptor, and every store made from it, borrows packed_'s strings and these vectors, so
 * the fixture must outlive both. Copying is deleted because a copy's descriptor would still point
 * into the original.
 */
#pragma once

// Turns a packed table into the descriptor the host would compile, so tests can serve from
// a table built in memory.

#include <string>
#include <utility>
#include <vector>

#include "assets/file_table.h"
#include "packer.h"

namespace quorvane::testing {

class TableFixture {
 public:
  explicit TableFixture(std::vector<std::pair<std::string, std::string>> files)
      : packed_(tools::pack_files(std::move(files), 5)) {
    for (const auto& [d1, d2] : packed_.displacements) displacements_.push_back({d1, d2});
    for (const auto& entry : packed_.entries) entries_.push_back({entry.key, entry.body});
    for (const auto& body : packed_.bodies) {
      bodies_.push_back({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
    }
    // The two trailing members are left empty, so the packed table's global script hashes are not
    // carried into the descriptor.
    descriptor_ = {packed_.seed, displacements_, entries_, bodies_, {}, {}};
  }
  TableFixture(const TableFixture&) = delete;
  TableFixture& operator=(const TableFixture&) = delete;

  const tools::PackedTable& packed() const { return packed_; }
  // Each call builds a new store over the same descriptor.
  assets::FileTableStore store() const { return assets::FileTableStore(descriptor_); }
  const assets::FileTableDescriptor& descriptor() const { return descriptor_; }

 private:
  tools::PackedTable packed_;
  std::vector<assets::Displacement> displacements_;
  std::vector<assets::FileEntry> entries_;
  std::vector<assets::FileBody> bodies_;
  assets::FileTableDescriptor descriptor_{};
};

}  // namespace quorvane::testing
