#include "bridge/message.h"

namespace quorvane::bridge {

std::optional<std::string> InvokeRequest::header(std::string_view lower_name) const {
  auto it = headers.find(std::string(lower_name));
  if (it == headers.end()) return std::nullopt;
  return it->second;
}

}  // namespace quorvane::bridge
