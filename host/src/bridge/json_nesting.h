#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "bridge/message.h"

namespace quorvane::bridge {

// Call bodies nested deeper than this are refused. Copying, dumping and comparing JSON
// values recurse once per level, so nothing deeper may ever be built.
inline constexpr std::size_t kMaxBodyNesting = 512;

// True when some array or object of `text` lies more than `max_levels` containers deep.
// One pass over the bytes, linear in their number: brackets inside strings (escaped
// quotes included) do not count. Text that is not JSON gets an answer too; the parser
// judges it afterwards.
bool nests_deeper_than(std::string_view text, std::size_t max_levels);

// `text` with every container that lies more than `max_levels` deep replaced by `null`,
// everything else byte for byte; one linear pass, like nests_deeper_than.
std::string cut_deeper_than(std::string_view text, std::size_t max_levels);

struct BoundedJson {
  json value;             // discarded when the text is not JSON
  bool too_deep = false;  // some container lay deeper than allowed and was left out
};

// Parses `text` once, with no per-value callback (the parser itself does not recurse).
// When it nests deeper than `max_levels`, the deep containers are cut out first (they
// read as null) and `too_deep` says so: the caller refuses such a text whole and uses
// only its shallow parts, such as the key and callbacks of a posted call.
BoundedJson parse_json_bounded(std::string_view text, std::size_t max_levels);

// The failure a call with a too deeply nested body gets.
std::string nesting_refusal_text();

}  // namespace quorvane::bridge
