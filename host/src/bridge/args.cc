/*
 * Reads typed arguments from an invocation's JSON body and, on failure, answers the call itself
 * with the invalid-args text, so a caller that gets nothing back only has to return. Missing and
 * null count the same; a body that is not a JSON object reads every key as missing.
 */
#include "bridge/args.h"

namespace quorvane::bridge {
namespace {

std::string missing_key(std::string_view command, std::string_view key) {
  return "command " + std::string(command) + " missing required key " + std::string(key);
}

std::string wrong_type(const json& value, std::string_view expected) {
  return "invalid type: " + std::string(value.type_name()) + ", expected " + std::string(expected);
}

const json* find_arg(const Invocation& call, std::string_view key) {
  const json* args = call.request.json_body();
  if (!args || !args->is_object()) return nullptr;
  auto it = args->find(std::string(key));
  return it == args->end() ? nullptr : &*it;
}

}  // namespace

std::string invalid_args_text(std::string_view command, std::string_view key,
                              std::string_view detail) {
  return "invalid args `" + std::string(key) + "` for command `" + std::string(command) +
         "`: " + std::string(detail);
}

TextArg read_text(Invocation& call, std::string_view command, std::string_view key, bool required) {
  const json* value = find_arg(call, key);
  if (!value || value->is_null()) {
    // An absent optional argument still succeeds: ok is true with no value.
    if (!required) return {true, std::nullopt};
    call.respond(
        InvokeResponse::failure(invalid_args_text(command, key, missing_key(command, key))));
    // {} gives ok false; the call has already been failed above.
    return {};
  }
  if (!value->is_string()) {
    call.respond(
        InvokeResponse::failure(invalid_args_text(command, key, wrong_type(*value, "a string"))));
    return {};
  }
  return {true, value->get<std::string>()};
}

std::optional<std::vector<std::string>> read_text_list(Invocation& call, std::string_view command,
                                                       std::string_view key) {
  const json* value = find_arg(call, key);
  if (!value || value->is_null()) {
    call.respond(
        InvokeResponse::failure(invalid_args_text(command, key, missing_key(command, key))));
    return std::nullopt;
  }
  std::vector<std::string> out;
  // The first item that is not text fails the whole call; an empty array yields an empty list.
  if (value->is_array()) {
    for (const json& item : *value) {
      if (!item.is_string()) {
        call.respond(
            InvokeResponse::failure(invalid_args_text(command, key, wrong_type(item, "a string"))));
        return std::nullopt;
      }
      out.push_back(item.get<std::string>());
    }
    return out;
  }
  // Any other non-null type, such as a single string, is refused as "a sequence" rather than
  // wrapped in a list.
  call.respond(
      InvokeResponse::failure(invalid_args_text(command, key, wrong_type(*value, "a sequence"))));
  return std::nullopt;
}

}  // namespace quorvane::bridge
