/*
 * Picks which history entry a back or forward step reaches by taking the first entry, nearest
 * first, that belongs to the app's own origin.
 */
#include "core/history_step.h"

namespace quorvane {

bool is_own_page(std::string_view uri, std::string_view origin) {
  // An empty origin is refused because every address starts with it.
  if (origin.empty() || !uri.starts_with(origin)) return false;
  const std::string_view rest = uri.substr(origin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

std::optional<std::size_t> own_history_step(const std::vector<std::string>& entries,
                                             std::string_view origin) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (is_own_page(entries[i], origin)) return i;
  }
  return std::nullopt;
}

}  // namespace quorvane
