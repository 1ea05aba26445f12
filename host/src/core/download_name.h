#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quorvane {

// The file name a page's download is saved under: the suggested name reduced to one safe
// path component of valid UTF-8 (bytes that are no UTF-8 and bidi controls are dropped first,
// so the name shows in the order it is stored and its real extension last) that never starts
// with a dot ("download" when nothing is left before the extension, as in "download.pdf"), cut
// to 255 bytes at a character boundary with its extension kept, and never ending in a space or
// a dot. A name this gives is given back unchanged.
std::string safe_download_name(std::string_view suggested);

// The first name that `taken` does not claim: the name itself, then the name with " (1)",
// " (2)", … before its kept extension, as browsers do (at the end where an extension too long
// to keep was cut with the name), the name cut so that the whole stays within 255 bytes.
// Never overwrites a file.
std::string unique_download_name(std::string_view suggested,
                                 const std::function<bool(const std::string&)>& taken);

}  // namespace quorvane
