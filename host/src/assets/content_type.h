#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvane::assets {

// The type that common file signatures give, if any.
std::optional<std::string_view> sniff_content_type(std::span<const std::uint8_t> bytes);

// The type for the text after the last "." of `path` (the whole path when it has none);
// unknown extensions give "text/html".
std::string_view content_type_for_extension(std::string_view path);

// The type of a served file: ".svg" by extension, else by signature, else by extension.
std::string_view content_type_for(std::string_view request_path,
                                  std::span<const std::uint8_t> bytes);

}  // namespace quorvane::assets
