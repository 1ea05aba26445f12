#pragma once

#include "bridge/message.h"

namespace quorvane::bridge {

// The application's command handler. Knows one command, `greet`; returns false
// for anything else so the bridge answers "Command ... not found".
bool handle_invoke(Invocation& call);

}  // namespace quorvane::bridge
