#include "bridge/json_nesting.h"

namespace quorvane::bridge {
namespace {

bool opens(char c) { return c == '[' || c == '{'; }
bool closes(char c) { return c == ']' || c == '}'; }

// The index just past the string that starts with the quote at `quote`, or the end of
// `text` when the string never closes. An escape always covers the byte after it.
std::size_t string_end(std::string_view text, std::size_t quote) {
  std::size_t i = quote + 1;
  while (i < text.size()) {
    if (text[i] == '\\') {
      i += 2;
    } else if (text[i] == '"') {
      return i + 1;
    } else {
      ++i;
    }
  }
  return text.size();
}

}  // namespace

bool nests_deeper_than(std::string_view text, std::size_t max_levels) {
  std::size_t depth = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      i = string_end(text, i);
      continue;
    }
    if (opens(c) && ++depth > max_levels) return true;
    if (closes(c) && depth > 0) --depth;
    ++i;
  }
  return false;
}

std::string cut_deeper_than(std::string_view text, std::size_t max_levels) {
  std::string out;
  out.reserve(text.size());
  std::size_t depth = 0;
  bool cutting = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    std::size_t next = i + 1;
    bool keep = !cutting;
    if (c == '"') {
      next = string_end(text, i);
    } else if (opens(c)) {
      if (!cutting && depth == max_levels) {
        out += "null";
        cutting = true;
        keep = false;
      }
      ++depth;
    } else if (closes(c) && depth > 0) {
      --depth;
      // The bracket that closes the cut container is part of it.
      if (cutting && depth == max_levels) cutting = false;
    }
    if (keep) out.append(text.substr(i, next - i));
    i = next;
  }
  return out;
}

BoundedJson parse_json_bounded(std::string_view text, std::size_t max_levels) {
  BoundedJson out;
  out.too_deep = nests_deeper_than(text, max_levels);
  if (!out.too_deep) {
    out.value = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  } else {
    const std::string shallow = cut_deeper_than(text, max_levels);
    out.value = json::parse(shallow, nullptr, /*allow_exceptions=*/false);
  }
  return out;
}

std::string nesting_refusal_text() {
  return "request body nests deeper than " + std::to_string(kMaxBodyNesting) + " levels";
}

}  // namespace quorvane::bridge
