#include "core/download_name.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr std::string_view kFallbackStem = "download";
constexpr int kMaxAttempts = 10000;
// File systems refuse longer names ("File name too long").
constexpr std::size_t kMaxNameBytes = 255;
// An extension is kept only while it leaves at least this much of the name before it.
constexpr std::size_t kMinStemBytes = 16;

bool is_forbidden(unsigned char c) { return c < 0x20 || c == 0x7f || c == '/' || c == '\\'; }

// Length of the well-formed UTF-8 character at the start of `text`, or 0 when its first byte
// starts none (a stray continuation byte, an overlong form, a surrogate, past U+10FFFF, cut).
std::size_t utf8_character_length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// The code point of the well-formed UTF-8 character of `length` bytes at the start of `text`.
char32_t code_point(std::string_view text, std::size_t length) {
  const auto lead = static_cast<unsigned char>(text[0]);
  char32_t point = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  return point;
}

// The embeddings, overrides, isolates and marks that reorder the text around them while
// showing nothing: "evil\u202Efdp.exe" reads as "evilexe.pdf".
bool is_bidi_control(char32_t point) {
  return (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069) || point == 0x200E ||
         point == 0x200F || point == 0x061C;
}

// `text` without the bytes that belong to no UTF-8 character (a name the page sent in another
// encoding loses those letters rather than reaching the file system as bytes no one can show)
// and without bidi controls, so that a name shows in the order it is stored and its real
// extension shows last.
std::string shown_characters(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = utf8_character_length(text);
    if (length > 0 && !is_bidi_control(code_point(text, length))) kept.append(text.substr(0, length));
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return kept;
}

// At most `bytes` bytes of `text`, never ending inside a UTF-8 character.
std::string_view utf8_prefix(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// A name as saved: the stem is what gets cut; the extension (with its dot, or empty) is kept
// whole where it can be (see fitted).
struct NameParts {
  std::string stem;
  std::string extension;
};

// The suggested name reduced to one safe path component: "notes.tar.gz" is "notes.tar" and
// ".gz"; a name with nothing before its extension (".pdf", or only invalid bytes before it)
// gets the stem "download", so no saved file is hidden. Invalid bytes and bidi controls go
// first, so every later rule sees the name as it shows.
NameParts clean_parts(std::string_view suggested) {
  // Only the last component counts: a name never picks its own folder.
  const auto slash = suggested.find_last_of("/\\");
  if (slash != std::string_view::npos) suggested.remove_prefix(slash + 1);
  std::string name = shown_characters(suggested);
  std::replace_if(name.begin(), name.end(), [](char c) { return is_forbidden(static_cast<unsigned char>(c)); }, '_');
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  const auto dot = name.rfind('.');
  NameParts parts;
  if (dot != std::string::npos) {
    parts.extension = name.substr(dot);
    name.erase(dot);
  }
  // Leading dots would hide the file or name a folder ("." and "..").
  name.erase(0, std::min(name.find_first_not_of(". "), name.size()));
  parts.stem = name.empty() ? std::string(kFallbackStem) : std::move(name);
  return parts;
}

// `text` cut to at most `bytes` bytes at a character boundary, without the spaces and dots
// the cut may leave at its end ("a b" cut after the space): a saved name never ends so, and
// the rule applied to its own result finds nothing more to strip.
std::string cut(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return std::string(text);
  std::string_view kept = utf8_prefix(text, bytes);
  while (!kept.empty() && (kept.back() == ' ' || kept.back() == '.')) kept.remove_suffix(1);
  return std::string(kept);
}

// The stem, `tag` (" (2)" or nothing) and the extension, in at most 255 bytes. The extension
// is kept whole when the name fits without a cut, or when it leaves the stem room enough to
// stay recognisable; the tag then stands right before it, the stem giving way as long as one
// letter of it is left. Otherwise the extension is cut with the name and the tag ends it.
std::string fitted(const NameParts& parts, std::string_view tag) {
  const std::size_t whole = parts.stem.size() + parts.extension.size();
  const bool keeps_extension = !parts.extension.empty() &&
                               (whole <= kMaxNameBytes || parts.extension.size() + kMinStemBytes <= kMaxNameBytes);
  const std::size_t first_letter = utf8_character_length(parts.stem);
  if (keeps_extension && tag.size() + parts.extension.size() + first_letter <= kMaxNameBytes) {
    std::string name = cut(parts.stem, kMaxNameBytes - tag.size() - parts.extension.size());
    name += tag;
    name += parts.extension;
    return name;
  }
  std::string name = cut(parts.stem + parts.extension, kMaxNameBytes - tag.size());
  name += tag;
  return name;
}

}  // namespace

std::string safe_download_name(std::string_view suggested) { return fitted(clean_parts(suggested), ""); }

std::string unique_download_name(std::string_view suggested,
                                 const std::function<bool(const std::string&)>& taken) {
  const NameParts parts = clean_parts(suggested);
  const std::string name = fitted(parts, "");
  if (!taken(name)) return name;
  for (int n = 1; n < kMaxAttempts; ++n) {
    std::string candidate = fitted(parts, " (" + std::to_string(n) + ")");
    if (!taken(candidate)) return candidate;
  }
  // Unreachable in practice; a name no one uses still beats overwriting.
  return fitted(parts, " (" + std::to_string(kMaxAttempts) + ")");
}

}  // namespace quorvane
