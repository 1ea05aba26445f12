#include "packer.h"

#include <brotli/encode.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <stdexcept>

#include "assets/phf.h"
#include "sha256.h"

namespace quorvane::tools {
namespace {

using assets::phf_hash;
using assets::phf_slot;

std::string compress(const std::string& bytes, int quality) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 64, '\0');
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    throw std::runtime_error("brotli compression failed");
  }
  out.resize(size);
  return out;
}

// Displacement search: the biggest buckets first, each given the first (d1, d2) that sends
// all its keys to free slots; a new seed when some bucket finds none.
bool try_seed(const std::vector<std::string>& keys, std::uint64_t seed, PackedTable& table,
              std::vector<std::uint32_t>& slot_of_key) {
  const auto n = static_cast<std::uint32_t>(keys.size());
  const std::uint32_t buckets = std::max<std::uint32_t>(1, (n + 4) / 5);
  std::vector<assets::PhfHashes> hashes;
  std::vector<std::vector<std::uint32_t>> members(buckets);
  for (std::uint32_t i = 0; i < n; ++i) {
    hashes.push_back(phf_hash(seed, keys[i]));
    members[hashes.back().bucket % buckets].push_back(i);
  }
  std::vector<std::uint32_t> order(buckets);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](auto a, auto b) { return members[a].size() > members[b].size(); });
  std::vector<bool> taken(n, false);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> displacements(buckets, {0, 0});
  slot_of_key.assign(n, 0);
  for (std::uint32_t bucket : order) {
    bool placed = members[bucket].empty();
    for (std::uint32_t d1 = 0; d1 < n && !placed; ++d1) {
      for (std::uint32_t d2 = 0; d2 < n && !placed; ++d2) {
        std::vector<std::uint32_t> slots;
        bool fits = true;
        for (std::uint32_t key : members[bucket]) {
          const std::uint32_t slot = phf_slot(hashes[key], d1, d2, n);
          if (taken[slot] || std::find(slots.begin(), slots.end(), slot) != slots.end()) {
            fits = false;
            break;
          }
          slots.push_back(slot);
        }
        if (!fits) continue;
        for (std::size_t i = 0; i < slots.size(); ++i) {
          taken[slots[i]] = true;
          slot_of_key[members[bucket][i]] = slots[i];
        }
        displacements[bucket] = {d1, d2};
        placed = true;
      }
    }
    if (!placed) return false;
  }
  table.seed = seed;
  table.displacements = std::move(displacements);
  return true;
}

// Inline scripts of a page: <script ...>text</script> without a src attribute.
void collect_inline_scripts(const std::string& html, std::set<std::string>& scripts) {
  std::size_t at = 0;
  while ((at = html.find("<script", at)) != std::string::npos) {
    const std::size_t open_end = html.find('>', at);
    if (open_end == std::string::npos) return;
    const std::size_t close = html.find("</script>", open_end);
    if (close == std::string::npos) return;
    const std::string open_tag = html.substr(at, open_end - at);
    const std::string text = html.substr(open_end + 1, close - open_end - 1);
    if (open_tag.find(" src=") == std::string::npos && !text.empty()) scripts.insert(text);
    at = close;
  }
}

void append_literal(std::ostringstream& out, std::string_view bytes) {
  std::size_t column = 0;
  out << '"';
  for (unsigned char c : bytes) {
    if (column > 100) {
      out << "\"\n\"";
      column = 0;
    }
    if (c == '"' || c == '\\') {
      out << '\\' << c;
      column += 2;
    } else if (c >= 0x20 && c < 0x7f && c != '?') {
      out << c;
      ++column;
    } else {
      // Octal escapes stop after three digits, so a following digit is never swallowed.
      out << '\\' << static_cast<char>('0' + (c >> 6)) << static_cast<char>('0' + ((c >> 3) & 7))
          << static_cast<char>('0' + (c & 7));
      column += 4;
    }
  }
  out << '"';
}

}  // namespace

PackedTable pack_files(std::vector<std::pair<std::string, std::string>> files, int quality) {
  std::sort(files.begin(), files.end());
  PackedTable table;
  std::map<std::string, std::uint32_t> body_of_content;
  std::vector<std::string> keys;
  std::vector<std::uint32_t> body_of_key;
  std::set<std::string> scripts;
  for (auto& [key, bytes] : files) {
    if (key.ends_with(".html")) collect_inline_scripts(bytes, scripts);
    auto [it, inserted] =
        body_of_content.emplace(bytes, static_cast<std::uint32_t>(table.bodies.size()));
    if (inserted) table.bodies.push_back(bytes);  // compressed below
    keys.push_back(key);
    body_of_key.push_back(it->second);
  }
  // Quality 11 is slow on large scripts; the bodies compress independently, so in parallel.
  std::vector<std::future<std::string>> compressed;
  for (const std::string& body : table.bodies) {
    compressed.push_back(std::async(std::launch::async, compress, std::cref(body), quality));
  }
  for (std::size_t i = 0; i < compressed.size(); ++i) table.bodies[i] = compressed[i].get();
  for (const std::string& script : scripts) {
    const auto digest = sha256(script);
    table.global_script_hashes.push_back("'sha256-" + base64(digest.data(), digest.size()) + "'");
  }
  if (keys.empty()) return table;
  std::vector<std::uint32_t> slot_of_key;
  std::uint64_t seed = 0x51ed270b7a3c9e4dULL;
  while (!try_seed(keys, seed, table, slot_of_key)) seed = assets::phf_mix(seed + 1);
  table.entries.resize(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    table.entries[slot_of_key[i]] = PackedEntry{keys[i], body_of_key[i]};
  }
  return table;
}

namespace {

namespace fs = std::filesystem;

Error path_error(const fs::path& path, const std::string& what, const std::error_code& code = {}) {
  std::string text = path.string() + ": " + what;
  if (code) text += " (" + code.message() + ")";
  return Error{std::move(text)};
}

bool lies_inside(const fs::path& path, const fs::path& folder) {
  auto inner = path.begin();
  for (auto part = folder.begin(); part != folder.end(); ++part, ++inner) {
    if (part->empty()) continue;  // the trailing "" of a folder written with a final "/"
    if (inner == path.end() || *inner != *part) return false;
  }
  return true;
}

// The bytes a folder entry stands for. A link is stored under its own path, and only
// when it leads to a regular file inside the folder.
Result<std::optional<std::string>> read_entry(const fs::directory_entry& item,
                                              const fs::path& canonical_folder) {
  std::error_code code;
  const fs::path& path = item.path();
  const bool is_link = item.is_symlink(code);
  if (code) return path_error(path, "cannot read its type", code);
  if (is_link) {
    const fs::path target = fs::canonical(path, code);
    if (code) return path_error(path, "symbolic link cannot be resolved", code);
    if (!lies_inside(target, canonical_folder))
      return path_error(path, "symbolic link leads outside the folder, to " + target.string());
  }
  const fs::file_status status = item.status(code);
  if (code) return path_error(path, "cannot read its type", code);
  if (!fs::is_regular_file(status)) return std::optional<std::string>();
  std::ifstream in(path, std::ios::binary);
  if (!in) return path_error(path, "cannot open the file");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return path_error(path, "cannot read the file");
  return std::optional<std::string>(std::move(bytes));
}

}  // namespace

Result<std::vector<std::pair<std::string, std::string>>> read_folder(const fs::path& folder) {
  std::error_code code;
  if (!fs::is_directory(folder, code)) return path_error(folder, "not a folder", code);
  const fs::path canonical_folder = fs::canonical(folder, code);
  if (code) return path_error(folder, "cannot resolve the folder", code);

  std::vector<std::pair<std::string, std::string>> files;
  // Directory links are not descended into, so a loop of them cannot trap the walk.
  fs::recursive_directory_iterator walk(folder, fs::directory_options::none, code);
  if (code) return path_error(folder, "cannot read the folder", code);
  // A failed step leaves the walk at its end; the folder it failed on is the one it was
  // about to enter, or the folder of the last entry.
  fs::path last = folder;
  bool last_is_folder = true;
  for (; walk != fs::recursive_directory_iterator(); walk.increment(code)) {
    if (code) break;
    const fs::directory_entry& item = *walk;
    last = item.path();
    last_is_folder = item.is_directory(code) && !item.is_symlink(code);
    code.clear();
    auto bytes = read_entry(item, canonical_folder);
    if (!bytes) return bytes.error();
    if (!bytes.value()) continue;
    // The key comes from the path as it lies in the folder, never from a link's target.
    const std::string relative = item.path().lexically_relative(folder).generic_string();
    if (relative.find('\\') != std::string::npos)
      return path_error(item.path(), "a file name holding \"\\\" can never be served");
    files.emplace_back("/" + relative, std::move(*bytes.value()));
  }
  if (code)
    return path_error(last_is_folder ? last : last.parent_path(), "cannot read the folder", code);
  return files;
}

std::string emit_source(const PackedTable& table) {
  std::ostringstream out;
  out << "// Generated by pack_web_dist at build time; do not edit.\n"
         "#include \"assets/file_table.h\"\n\nnamespace quorvane::assets {\nnamespace {\n\n";
  std::vector<std::size_t> offsets;
  std::size_t total = 0;
  for (const auto& body : table.bodies) {
    offsets.push_back(total);
    total += body.size();
  }
  out << "alignas(16) const unsigned char kBodyBytes[" << total + 1 << "] =\n";
  if (table.bodies.empty()) out << "\"\"";
  for (const auto& body : table.bodies) {
    append_literal(out, body);
    out << '\n';
  }
  out << ";\n\nconst FileBody kBodies[] = {\n";
  for (std::size_t i = 0; i < table.bodies.size(); ++i) {
    out << "    {kBodyBytes + " << offsets[i] << ", " << table.bodies[i].size() << "},\n";
  }
  if (table.bodies.empty()) out << "    {kBodyBytes, 0},\n";
  out << "};\n\nconst FileEntry kEntries[] = {\n";
  for (const auto& entry : table.entries) {
    out << "    {";
    append_literal(out, entry.key);
    out << ", " << entry.body << "},\n";
  }
  if (table.entries.empty()) out << "    {\"\", 0},\n";
  out << "};\n\nconst Displacement kDisplacements[] = {\n";
  for (const auto& [d1, d2] : table.displacements) out << "    {" << d1 << ", " << d2 << "},\n";
  if (table.displacements.empty()) out << "    {0, 0},\n";
  out << "};\n\nconst ScriptHash kGlobalScriptHashes[] = {\n";
  for (const auto& hash : table.global_script_hashes)
    out << "    {\"script\", \"" << hash << "\"},\n";
  if (table.global_script_hashes.empty()) out << "    {\"\", \"\"},\n";
  out << "};\n\n}  // namespace\n\nconst FileTableDescriptor kEmbeddedFileTable{\n"
      << "    0x" << std::hex << table.seed << std::dec << "ULL,\n"
      << "    std::span(kDisplacements, " << table.displacements.size() << "),\n"
      << "    std::span(kEntries, " << table.entries.size() << "),\n"
      << "    std::span(kBodies, " << table.bodies.size() << "),\n"
      << "    std::span(kGlobalScriptHashes, " << table.global_script_hashes.size() << "),\n"
      << "    {},\n};\n\n}  // namespace quorvane::assets\n";
  return out.str();
}

}  // namespace quorvane::tools
