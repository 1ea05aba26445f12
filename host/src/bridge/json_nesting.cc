#include "bridge/json_nesting.h"

namespace quorvane::bridge {

BoundedJson parse_json_bounded(std::string_view text, std::size_t max_levels) {
  BoundedJson out;
  // `depth` counts the containers already open around the event, so a container that
  // starts at depth d is on level d + 1.
  const json::parser_callback_t keep_shallow = [&](int depth, json::parse_event_t event, json&) {
    if (event != json::parse_event_t::object_start && event != json::parse_event_t::array_start)
      return true;
    if (static_cast<std::size_t>(depth) < max_levels) return true;
    out.too_deep = true;
    return false;
  };
  out.value = json::parse(text.begin(), text.end(), keep_shallow, /*allow_exceptions=*/false);
  return out;
}

std::string nesting_refusal_text() {
  return "request body nests deeper than " + std::to_string(kMaxBodyNesting) + " levels";
}

}  // namespace quorvane::bridge
