#pragma once

#include <string_view>

namespace quorvane::permissions {

// Case-sensitive glob match over the whole text. "*" matches any run of
// characters (slashes included), "?" matches exactly one character; every other
// character matches only itself, so a pattern without wildcards matches only
// the identical text.
bool glob_match(std::string_view pattern, std::string_view text);

}  // namespace quorvane::permissions
