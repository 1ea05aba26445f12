#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quorvane::assets {

// The request address reduced to the path the table is searched with: no query, fragment,
// origin, trailing "/" or leading "/"; percent-decoded; "index.html" when empty. An address
// outside `origin` gives "index.html".
std::string request_path(std::string_view url, std::string_view origin);

// "/" + the path's components joined with "/" ("\" counts as a separator too).
std::string key_of(std::string_view path);

// The keys to try, first hit wins: path, path.html, path/index.html, /index.html.
std::array<std::string, 4> lookup_keys(std::string_view path);

std::string percent_decode(std::string_view text);

}  // namespace quorvane::assets
