#pragma once

#include <string>

#include "core/result.h"

namespace quorvane {

// Proves that `folder` takes writes: creates it when missing, writes a probe file of its
// own, reads it back and removes it. A read-only or immutable folder, a full disk or a file
// in the folder's place fails with a text that says which step went wrong and why.
Status probe_writable_folder(const std::string& folder);

}  // namespace quorvane
