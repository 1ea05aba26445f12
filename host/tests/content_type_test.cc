#include "assets/content_type.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::assets {
namespace {

std::string_view type_of(std::string_view path, std::string_view bytes) {
  return content_type_for(path,
                          {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

TEST(ContentType, SniffsSignaturesThenFallsBackToTheExtension) {
  using namespace std::string_view_literals;
  struct Case {
    std::string_view path, bytes, type;
  } cases[] = {
      {"index.html", " \n\t<!doctype html><html>", "text/html"},
      {"page", "\r\n<DIV class=x>", "text/html"},
      {"notes.txt", "<!-- comment -->", "text/html"},
      {"script.js", "<abbr>not a tag we know</abbr>", "text/javascript"},
      // A tag also ends at a line break, a tab or the end of the body; a comment needs no gap.
      {"page.js", "<html\n<body>", "text/html"},
      {"page.js", "\n<HEAD\t>", "text/html"},
      {"page.js", "<!--[if IE]>", "text/html"},
      {"page.js", "  <p", "text/html"},
      {"page.js", "<Basic>", "text/javascript"},
      {"page.js", "<brx", "text/javascript"},
      {"a.png", "\x89PNG\r\n\x1a\n...."sv, "image/png"},
      {"a.jpg", "\xff\xd8\xff\xe0...."sv, "image/jpeg"},
      {"a.webp", "RIFF\x10\0\0\0WEBPVP8 "sv, "image/webp"},
      {"font.ttf", "\x00\x01\x00\x00\x00\x10"sv, "application/font-sfnt"},
      {"favicon.ico", "\x00\x00\x01\x00\x01\x00"sv, "image/vnd.microsoft.icon"},
      // ".svg" goes by its extension even when the bytes look like HTML.
      {"logo.svg", "<html><svg/>", "image/svg+xml"},
      {"model.glb", "glTF\x02\0\0\0"sv, "text/html"},
      {"routes.json", "{\"redirects\":[]}", "application/json"},
      {"entry.js", "var a=1;", "text/javascript"},
      {"style.css", "body{}", "text/css"},
      {"README", "plain words", "text/html"},
      {"data.bin", "\x01\x02"sv, "application/octet-stream"},
      {"UPPER.JS", "x", "text/html"},  // the table is case-sensitive
  };
  for (const auto& c : cases) EXPECT_EQ(type_of(c.path, c.bytes), c.type) << c.path;
}

}  // namespace
}  // namespace quorvane::assets
