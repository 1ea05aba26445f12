#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/message.h"

namespace quorvane::bridge {

// "invalid args `key` for command `command`: detail"
std::string invalid_args_text(std::string_view command, std::string_view key,
                              std::string_view detail);

// Reads argument `key` of a call as text. Fails the call with the
// invalid-arguments text (and returns nothing) when it is missing or not text;
// an optional argument that is absent or null reads as an empty optional.
struct TextArg {
  bool ok = false;
  std::optional<std::string> value;
};
TextArg read_text(Invocation& call, std::string_view command, std::string_view key, bool required);

// Same for a list of texts.
std::optional<std::vector<std::string>> read_text_list(Invocation& call, std::string_view command,
                                                       std::string_view key);

}  // namespace quorvane::bridge
