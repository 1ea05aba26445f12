#include "core/download_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>

namespace quorvane {
namespace {

struct NameCase {
  const char* suggested;
  std::set<std::string> existing;
  const char* expected;
};

TEST(DownloadName, PicksTheFirstFreeNameWithTheNumberBeforeTheExtension) {
  const NameCase cases[] = {
      {"notes.pdf", {}, "notes.pdf"},
      {"notes.pdf", {"notes.pdf"}, "notes (1).pdf"},
      {"notes.pdf", {"notes.pdf", "notes (1).pdf"}, "notes (2).pdf"},
      {"README", {"README"}, "README (1)"},
      {"archive.tar.gz", {"archive.tar.gz"}, "archive.tar (1).gz"},
      {"فایل تمرین.zip", {"فایل تمرین.zip"}, "فایل تمرین (1).zip"},
  };
  for (const auto& c : cases) {
    const auto taken = [&](const std::string& name) { return c.existing.contains(name); };
    EXPECT_EQ(unique_download_name(c.suggested, taken), c.expected) << c.suggested;
  }
}

TEST(DownloadName, KeepsTheNameInsideTheFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"../../.bashrc", "download.bashrc"},
      {"a/b\\c.txt", "c.txt"},
      {"..", "download"},
      {"", "download"},
      {"   ", "download"},
      {"line\nbreak.txt", "line_break.txt"},
      {"trailing dot.", "trailing dot"},
      // Nothing before the extension: never a hidden file.
      {".pdf", "download.pdf"},
      {" . .pdf", "download.pdf"},
      {"..pdf", "download.pdf"},
  };
  for (const auto& [suggested, expected] : cases) {
    EXPECT_EQ(safe_download_name(suggested), expected) << suggested;
  }
}

TEST(DownloadName, StaysWithin255BytesKeepingTheExtension) {
  // Each long name with and without a name already taken, from just under the limit to
  // just over it.
  for (std::size_t stem_bytes = 246; stem_bytes <= 256; ++stem_bytes) {
    const std::string suggested = std::string(stem_bytes, 'a') + ".pdf";
    const std::string alone = unique_download_name(suggested, [](const std::string&) { return false; });
    EXPECT_EQ(alone.size(), std::min<std::size_t>(suggested.size(), 255)) << stem_bytes;
    EXPECT_TRUE(alone.ends_with(".pdf"));

    const std::string next = unique_download_name(suggested, [&](const std::string& n) { return n == alone; });
    EXPECT_LE(next.size(), 255u) << stem_bytes;
    EXPECT_TRUE(next.ends_with(" (1).pdf")) << next;
    EXPECT_EQ(next.substr(0, next.size() - 8), std::string(next.size() - 8, 'a'));
  }
  // Room is made for the number only when it is needed.
  const std::string fits = std::string(247, 'b') + ".pdf";
  EXPECT_EQ(unique_download_name(fits, [&](const std::string& n) { return n == fits; }),
            std::string(247, 'b') + " (1).pdf");
  const std::string full = std::string(251, 'b') + ".pdf";
  EXPECT_EQ(unique_download_name(full, [&](const std::string& n) { return n == full; }),
            std::string(247, 'b') + " (1).pdf");
  // No extension, and an "extension" too long to keep, are cut like the rest of the name.
  EXPECT_EQ(safe_download_name(std::string(300, 'c')), std::string(255, 'c'));
  EXPECT_EQ(safe_download_name("x." + std::string(300, 'e')), "x." + std::string(253, 'e'));
}

TEST(DownloadName, TheCutNeverEndsTheNameWithASpaceOrADot) {
  const std::string a254(254, 'a');
  const std::pair<std::string, std::string> cases[] = {
      {a254 + " b", a254},                             // the cut falls after a space
      {a254 + "." + std::string(240, 'e'), a254},       // after the dot of an extension too long to keep
      {std::string(249, 'a') + ". bb.pdf", std::string(249, 'a') + ".pdf"},  // the stem's cut before a kept extension
  };
  for (const auto& [suggested, expected] : cases) {
    EXPECT_EQ(safe_download_name(suggested), expected) << suggested;
    EXPECT_EQ(safe_download_name(expected), expected) << suggested;
  }
  // With a number, the cut stem loses its trailing spaces before the number.
  const std::string spaced = std::string(246, 'a') + " b.pdf";
  EXPECT_EQ(unique_download_name(spaced, [&](const std::string& n) { return n == spaced; }),
            std::string(246, 'a') + " (1).pdf");
}

TEST(DownloadName, CutsMultibyteNamesOnACharacterBoundary) {
  std::string stem;
  for (int i = 0; i < 130; ++i) stem += "ف";  // two bytes each: 260 in all
  const std::string alone = safe_download_name(stem + ".zip");
  // 251 bytes of room for the stem: 125 whole letters, not 125 and a half.
  EXPECT_EQ(alone.size(), 250u + 4);
  EXPECT_TRUE(alone.ends_with(".zip"));
  EXPECT_EQ(alone.substr(0, 250), stem.substr(0, 250));

  const std::string next = unique_download_name(stem + ".zip", [&](const std::string& n) { return n == alone; });
  // 247 bytes of room: 123 letters (246 bytes).
  EXPECT_EQ(next, stem.substr(0, 246) + " (1).zip");
}

TEST(DownloadName, DropsBytesThatAreNoUtf8BeforeTheRules) {
  const std::pair<std::string, const char*> cases[] = {
      {std::string(300, '\x80'), "download"},         // only continuation bytes
      {"\x92\x93.pdf", "download.pdf"},                // Windows-1252 quotes before the extension
      {"r\xe9sum\xe9.pdf", "rsum.pdf"},                // Latin-1 letters
      {"a\xc0\xaf..\xc0\xaf" "b.txt", "a..b.txt"},     // an overlong "/" splits nothing
      {"\xed\xa0\x80x.txt", "x.txt"},                 // a surrogate
      {"\xf4\x90\x80\x80\xf8\x88\x80\x80\x80y", "y"},  // past U+10FFFF, a five-byte form
      {"notes.pdf\xe2\x82", "notes.pdf"},              // a character cut short at the end
      {"\xe2\x82.\xe2\x82pdf", "download.pdf"},        // and before the extension
      {".\xe2\x82", "download"},
      {"\xd9\x81\xd8\xa7\xdb\x8c\xd9\x84 \xf0\x9f\x93\x84.pdf", "\xd9\x81\xd8\xa7\xdb\x8c\xd9\x84 \xf0\x9f\x93\x84.pdf"},  // kept whole
  };
  for (const auto& [suggested, expected] : cases) {
    EXPECT_EQ(safe_download_name(suggested), expected) << suggested;
    // A taken name numbers the same clean name.
    const std::string next = unique_download_name(suggested, [&](const std::string& n) { return n == expected; });
    const std::string_view name(expected);
    const auto dot = name.rfind('.');
    const std::string numbered = dot == std::string_view::npos
                                     ? std::string(name) + " (1)"
                                     : std::string(name.substr(0, dot)) + " (1)" + std::string(name.substr(dot));
    EXPECT_EQ(next, numbered) << suggested;
  }
}

// The invisible characters that reorder the text around them, in UTF-8.
const std::pair<const char*, const char*> kBidiControls[] = {
    {"\xe2\x80\xaa", "U+202A left-to-right embedding"},
    {"\xe2\x80\xab", "U+202B right-to-left embedding"},
    {"\xe2\x80\xac", "U+202C pop directional formatting"},
    {"\xe2\x80\xad", "U+202D left-to-right override"},
    {"\xe2\x80\xae", "U+202E right-to-left override"},
    {"\xe2\x81\xa6", "U+2066 left-to-right isolate"},
    {"\xe2\x81\xa7", "U+2067 right-to-left isolate"},
    {"\xe2\x81\xa8", "U+2068 first strong isolate"},
    {"\xe2\x81\xa9", "U+2069 pop directional isolate"},
    {"\xe2\x80\x8e", "U+200E left-to-right mark"},
    {"\xe2\x80\x8f", "U+200F right-to-left mark"},
    {"\xd8\x9c", "U+061C Arabic letter mark"},
};

bool holds_bidi_control(std::string_view name) {
  // In valid UTF-8 a whole character's bytes can only match at a character boundary.
  return std::ranges::any_of(kBidiControls, [&](const auto& control) { return name.find(control.first) != std::string_view::npos; });
}

TEST(DownloadName, DropsBidiControlsSoTheRealExtensionShowsLast) {
  for (const auto& [control, what] : kBidiControls) {
    SCOPED_TRACE(what);
    const std::string c = control;
    const std::pair<std::string, std::string> cases[] = {
        // Saved as is, "evil\u202Efdp.exe" would read "evilexe.pdf".
        {"evil" + c + "fdp.exe", "evilfdp.exe"},
        {"notes.pdf" + c, "notes.pdf"},
        {c + "\xd9\x81\xd8\xa7\xdb\x8c\xd9\x84" + c + c + ".zip", "\xd9\x81\xd8\xa7\xdb\x8c\xd9\x84.zip"},
        // Removed before the other rules: nothing but controls is no name, and a dot they
        // hid behind is still a leading dot.
        {c, "download"},
        {c + c + c, "download"},
        {c + ".pdf", "download.pdf"},
        {c + "." + c + "bashrc", "download.bashrc"},
        {"trailing" + c + "." + c, "trailing"},
        // They take no room from the name.
        {c + c + c + c + std::string(251, 'a') + ".pdf", std::string(251, 'a') + ".pdf"},
    };
    for (const auto& [suggested, expected] : cases) {
      EXPECT_EQ(safe_download_name(suggested), expected) << testing::PrintToString(suggested);
    }
    // The numbered forms hold none either.
    const std::string spoof = "evil" + c + "fdp.exe";
    EXPECT_EQ(unique_download_name(spoof, [](const std::string& n) { return n == "evilfdp.exe"; }), "evilfdp (1).exe");
    EXPECT_EQ(unique_download_name(c + c, [](const std::string& n) { return n == "download" || n == "download (1)"; }),
              "download (2)");
  }
}

// An extension of `bytes` bytes, its dot included.
std::string extension_of(std::size_t bytes) {
  std::string extension(bytes, 'e');
  extension.front() = '.';
  return extension;
}

TEST(DownloadName, PutsTheNumberBeforeAKeptLongExtensionOrAfterACutOne) {
  const auto free_after = [](const std::string& first) {
    return [first](const std::string& n) { return n == first; };
  };
  // Extensions that are kept whole, up to the longest that leaves room for one letter and the
  // number, stay after the number.
  for (std::size_t extension_bytes = 230; extension_bytes <= 250; ++extension_bytes) {
    const std::string extension = extension_of(extension_bytes);
    const std::string name = "x" + extension;
    ASSERT_EQ(safe_download_name(name), name);
    const std::string next = unique_download_name(name, free_after(name));
    EXPECT_EQ(next, "x (1)" + extension) << extension_bytes;
  }
  // A name kept whole keeps its extension whole with the number too, giving up its stem for it.
  const std::string near_full = std::string(10, 's') + extension_of(244);
  ASSERT_EQ(safe_download_name(near_full), near_full);
  EXPECT_EQ(unique_download_name(near_full, free_after(near_full)), std::string(7, 's') + " (1)" + extension_of(244));
  // Only when no letter of the stem would be left is the extension cut and numbered at its end.
  const std::string longest = extension_of(250);
  const std::string no_room = "x" + longest;
  std::set<std::string> first_nine{no_room};
  for (char n = '1'; n <= '9'; ++n) first_nine.insert(std::string("x (") + n + ")" + longest);
  EXPECT_EQ(unique_download_name(no_room, [&](const std::string& n) { return first_nine.contains(n); }),
            no_room.substr(0, 250) + " (10)");
  // A long stem gives way to the number and the extension.
  const std::string long_extension = extension_of(239);
  const std::string crowded = std::string(40, 's') + long_extension;
  EXPECT_EQ(unique_download_name(crowded, free_after(safe_download_name(crowded))),
            std::string(12, 's') + " (1)" + long_extension);
  // An extension too long to keep is cut with the name, and the number ends the cut name, even
  // where the cut leaves something that looks like a shorter extension.
  for (const std::size_t stem_bytes : {1, 20, 100}) {
    const std::string name = std::string(stem_bytes, 's') + extension_of(301);
    const std::string alone = safe_download_name(name);
    ASSERT_EQ(alone, name.substr(0, 255));
    const std::string next = unique_download_name(name, free_after(alone));
    EXPECT_EQ(next, name.substr(0, 251) + " (1)") << stem_bytes;
  }
}

// A well-formed UTF-8 string, decoded by code point.
bool is_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= text.size()) return false;
    std::uint32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (point < least[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

TEST(DownloadName, AnyBytesGiveAShownNameWithin255Bytes) {
  // Names of up to 600 bytes drawn from pieces that stress the rules: dots, spaces, separators,
  // control bytes, stray and cut UTF-8, whole multi-byte letters, bidi controls and long
  // extensions.
  const std::string pieces[] = {".", " ", "/", "\\", "\n", std::string(1, '\0'), "a", "pdf",
                                "\x80", "\xc3", "\xe2\x82", "\xf0\x9f", "\xff", "\xd9\x81",
                                "\xf0\x9f\x93\x84", extension_of(121), extension_of(245),
                                "\xe2\x80\xae", "\xe2\x81\xa7", "\xe2\x80\x8f", "\xd8\x9c"};
  std::mt19937 random(20261214);
  for (int run = 0; run < 20000; ++run) {
    std::string suggested;
    const int count = std::uniform_int_distribution<int>(0, 80)(random);
    for (int i = 0; i < count && suggested.size() < 600; ++i) {
      suggested += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
    }
    // The name and its first few numbered forms are taken.
    const int taken_count = std::uniform_int_distribution<int>(0, 3)(random);
    std::set<std::string> seen;
    const auto taken = [&](const std::string& n) {
      if (static_cast<int>(seen.size()) >= taken_count) return false;
      seen.insert(n);
      return true;
    };
    const std::string name = unique_download_name(suggested, taken);
    SCOPED_TRACE(testing::PrintToString(suggested));
    ASSERT_FALSE(name.empty());
    ASSERT_NE(name.front(), '.');
    ASSERT_LE(name.size(), 255u);
    ASSERT_TRUE(is_utf8(name)) << testing::PrintToString(name);
    ASSERT_EQ(name.find_first_of(std::string("/\\\0", 3)), std::string::npos);
    ASSERT_FALSE(seen.contains(name));
    ASSERT_FALSE(holds_bidi_control(name)) << testing::PrintToString(name);
    // Saved names go through the rule again (a file downloaded twice, a name read back).
    ASSERT_EQ(safe_download_name(name), name);
  }
}

}  // namespace
}  // namespace quorvane
