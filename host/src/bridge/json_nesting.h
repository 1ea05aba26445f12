#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "bridge/message.h"

namespace quorvane::bridge {

// Call bodies nested deeper than this are refused. Copying, dumping and comparing JSON
// values recurse once per level, so nothing deeper may ever be built.
inline constexpr std::size_t kMaxBodyNesting = 512;

struct BoundedJson {
  json value;             // discarded when the text is not JSON
  bool too_deep = false;  // some container lay deeper than allowed and was left out
};

// Parses `text` (the parser itself does not recurse) without building any container that
// lies more than `max_levels` containers deep; such parts are left out and reported.
BoundedJson parse_json_bounded(std::string_view text, std::size_t max_levels);

// The failure a call with a too deeply nested body gets.
std::string nesting_refusal_text();

}  // namespace quorvane::bridge
