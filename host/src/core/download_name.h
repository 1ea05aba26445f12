#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quorvane {

// The file name a page's download is saved under: the suggested name reduced to one safe
// path component ("download" when nothing usable is left).
std::string safe_download_name(std::string_view suggested);

// The first name in `folder` that `taken` does not claim: the name itself, then the name
// with " (1)", " (2)", … before its extension, as browsers do. Never overwrites a file.
std::string unique_download_name(std::string_view suggested,
                                 const std::function<bool(const std::string&)>& taken);

}  // namespace quorvane
