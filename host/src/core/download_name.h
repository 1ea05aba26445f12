#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quorvane {

// The file name a page's download is saved under: the suggested name reduced to one safe
// path component ("download" when nothing usable is left), cut to 255 bytes at a UTF-8
// character boundary with its extension kept.
std::string safe_download_name(std::string_view suggested);

// The first name in `folder` that `taken` does not claim: the name itself, then the name
// with " (1)", " (2)", … before its extension, as browsers do, the name cut so that the
// whole stays within 255 bytes. Never overwrites a file.
std::string unique_download_name(std::string_view suggested,
                                 const std::function<bool(const std::string&)>& taken);

}  // namespace quorvane
