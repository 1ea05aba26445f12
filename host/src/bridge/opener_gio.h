#pragma once

#include <memory>

#include "bridge/opener.h"

namespace quorvane::bridge {

// Opens addresses with the desktop's default handler through GIO (the handler
// registered for the address's scheme in the user's MIME associations). The
// address is handed over as one argument; no shell ever parses it.
std::shared_ptr<SystemOpener> make_gio_opener();

}  // namespace quorvane::bridge
