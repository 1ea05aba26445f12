/*
 * Gives header lookup for bridge calls, plus ASCII-only lower-casing that callers use to normalise
 * header names.
 */
#include "bridge/message.h"

namespace quorvane::bridge {

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::optional<std::string> InvokeRequest::header(std::string_view lower_name) const {
  // Exact map lookup: the name is not lowered here.
  auto it = headers.find(std::string(lower_name));
  if (it == headers.end()) return std::nullopt;
  return it->second;
}

}  // namespace quorvane::bridge
