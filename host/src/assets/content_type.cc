/*
 * Picks the Content-Type of a served file. sniff_content_type checks fixed byte signatures, mostly
 * at offset 0, then a loose HTML test; content_type_for_extension maps the text after the last dot
 * through a fixed table; content_type_for decides which of the two wins.
 */
#include "assets/content_type.h"

#include <array>
#include <utility>

namespace quorvane::assets {
namespace {

bool starts_with(std::span<const std::uint8_t> bytes, std::string_view prefix,
                 std::size_t offset = 0) {
  // Bodies shorter than offset plus prefix never match, so a short file is never read past its
  // end.
  if (bytes.size() < offset + prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (bytes[offset + i] != static_cast<std::uint8_t>(prefix[i])) return false;
  }
  return true;
}

// Not std::toupper: the window layer sets the user's locale, and in some locales "i" does
// not upper-case to "I".
std::uint8_t ascii_upper(std::uint8_t c) {
  return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c;
}

bool is_space(std::uint8_t c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool is_html(std::span<const std::uint8_t> bytes) {
  // Each entry is compared with the body upper-cased byte by byte, so it must be written in upper
  // case.
  static constexpr std::array<std::string_view, 17> kTags = {"<!DOCTYPE HTML",
                                                             "<HTML",
                                                             "<HEAD",
                                                             "<SCRIPT",
                                                             "<IFRAME",
                                                             "<H1",
                                                             "<DIV",
                                                             "<FONT",
                                                             "<TABLE",
                                                             "<A",
                                                             "<STYLE",
                                                             "<TITLE",
                                                             "<B",
                                                             "<BODY",
                                                             "<BR",
                                                             "<P",
                                                             "<!--"};
  std::size_t start = 0;
  while (start < bytes.size() && is_space(bytes[start])) ++start;
  for (std::string_view tag : kTags) {
    if (bytes.size() < start + tag.size()) continue;
    bool match = true;
    for (std::size_t i = 0; i < tag.size() && match; ++i) {
      match = ascii_upper(bytes[start + i]) == static_cast<std::uint8_t>(tag[i]);
    }
    if (!match) continue;
    // A comment may run straight into its text. A tag ends at white space, ">" or the
    // end of the body, so "<ABBR" or "<Basic" are not "<A" or "<B".
    if (tag == "<!--" || bytes.size() == start + tag.size()) return true;
    // E.g. "<b>" passes at ">" and "<b class" at the space, while "<br>" fails "<B" here and later
    // matches "<BR".
    const std::uint8_t next = bytes[start + tag.size()];
    if (next == '>' || is_space(next)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string_view> sniff_content_type(std::span<const std::uint8_t> bytes) {
  using namespace std::string_view_literals;
  // The binary signatures are all tried before the HTML test, so a file opening with one of them
  // is never typed as HTML.
  if (starts_with(bytes, "\x89PNG\r\n\x1a\n"sv)) return "image/png";
  if (starts_with(bytes, "\xff\xd8\xff"sv)) return "image/jpeg";
  if (starts_with(bytes, "GIF87a"sv) || starts_with(bytes, "GIF89a"sv)) return "image/gif";
  // RIFF containers name their format at offset 8, after the 4-byte tag and a 4-byte length.
  if (starts_with(bytes, "RIFF"sv) && starts_with(bytes, "WEBP"sv, 8)) return "image/webp";
  if (starts_with(bytes, "RIFF"sv) && starts_with(bytes, "WAVE"sv, 8)) return "audio/x-wav";
  if (starts_with(bytes, "\x00\x00\x01\x00"sv)) return "image/vnd.microsoft.icon";
  if (starts_with(bytes, "\x00\x01\x00\x00\x00"sv) || starts_with(bytes, "OTTO"sv)) {
    return "application/font-sfnt";
  }
  if (starts_with(bytes, "wOFF"sv) || starts_with(bytes, "wOF2"sv)) return "application/font-woff";
  if (starts_with(bytes, "%PDF"sv)) return "application/pdf";
  // MP4 files carry their "ftyp" box name at offset 4, after a 4-byte box size.
  if (starts_with(bytes, "ftyp"sv, 4)) return "video/mp4";
  if (starts_with(bytes, "\x1a\x45\xdf\xa3"sv)) return "video/webm";
  if (starts_with(bytes, "ID3"sv)) return "audio/mpeg";
  if (starts_with(bytes, "OggS"sv)) return "audio/ogg";
  if (starts_with(bytes, "\x1f\x8b"sv)) return "application/gzip";
  if (starts_with(bytes, "PK\x03\x04"sv)) return "application/zip";
  if (is_html(bytes)) return "text/html";
  return std::nullopt;
}

std::string_view content_type_for_extension(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kTable = {{
      {"bin", "application/octet-stream"},
      {"css", "text/css"},
      {"less", "text/css"},
      {"sass", "text/css"},
      {"styl", "text/css"},
      {"csv", "text/csv"},
      {"html", "text/html"},
      {"ico", "image/vnd.microsoft.icon"},
      {"js", "text/javascript"},
      {"mjs", "text/javascript"},
      {"json", "application/json"},
      {"jsonld", "application/ld+json"},
      {"mp4", "video/mp4"},
      {"rtf", "application/rtf"},
      {"svg", "image/svg+xml"},
      {"txt", "text/plain"},
  }};
  const auto dot = path.rfind('.');
  // rfind also looks across "/", so "v1.2/page" yields "2/page", which matches nothing and gives
  // text/html.
  const std::string_view extension = dot == std::string_view::npos ? path : path.substr(dot + 1);
  for (const auto& [ext, type] : kTable) {
    // The comparison is case-sensitive, so "STYLE.CSS" misses the table.
    if (ext == extension) return type;
  }
  // Unknown and empty extensions land here, e.g. "page." or "logo.png".
  return "text/html";
}

std::string_view content_type_for(std::string_view request_path,
                                  std::span<const std::uint8_t> bytes) {
  // An SVG opening with "<!--" would otherwise sniff as text/html, so it is typed by extension
  // first.
  if (request_path.ends_with(".svg")) return content_type_for_extension(request_path);
  const auto sniffed = sniff_content_type(bytes);
  // A sniffed type beats the extension, so a PNG saved as "x.txt" is served as image/png.
  if (sniffed && *sniffed != "text/plain") return *sniffed;
  return content_type_for_extension(request_path);
}

}  // namespace quorvane::assets
