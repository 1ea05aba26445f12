#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// True when `uri` is an address of the page origin `origin` ("app://localhost"): the origin
// followed by the end, a path, a query or a fragment (not "app://localhost.evil").
bool is_own_page(std::string_view uri, std::string_view origin);

// Which history entry a back or forward step goes to: `entries` runs from the nearest entry
// in that direction outward. Entries of another origin (a payment gateway, its return page)
// are passed over; nothing when none of the app's own is left.
std::optional<std::size_t> own_history_step(const std::vector<std::string>& entries,
                                             std::string_view origin);

}  // namespace quorvane
