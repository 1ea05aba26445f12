#include "bridge/opener.h"

#include "bridge/args.h"
#include "permissions/glob.h"

namespace quorvane::bridge {
namespace {

bool value_matches(const json& value, const std::string& url,
                   const std::optional<std::string>& program) {
  if (!value.is_object()) return false;
  auto pattern = value.find("url");
  if (pattern == value.end() || !pattern->is_string()) return false;
  if (!permissions::glob_match(pattern->get<std::string>(), url)) return false;
  auto app = value.find("app");
  if (app == value.end() || app->is_null()) return !program.has_value();
  if (app->is_boolean()) return app->get<bool>() || !program.has_value();
  return app->is_string() && program && *program == app->get<std::string>();
}

std::optional<std::string> program_arg(const TextArg& with) {
  // "inAppBrowser" asks for the system's own handler, like no program at all.
  if (!with.value || *with.value == "inAppBrowser") return std::nullopt;
  return with.value;
}

void finish(Responder& respond, const std::optional<std::string>& error) {
  respond(error ? InvokeResponse::failure(*error) : InvokeResponse::success(nullptr));
}

// Local paths need a path scope of their own: a value counts only when it has "path", and
// the URL scope never covers them.
json as_path_value(const json& value) {
  if (!value.is_object() || !value.contains("path")) return json();
  json out = value;
  out["url"] = out["path"];
  return out;
}

// Allowed when no denied value matches and at least one allowed value does; `to_value`
// turns a scope value into the {"url", "app"} shape value_matches reads.
template <typename ToValue>
bool scope_allows(const permissions::Scope& scope, const std::string& target,
                  const std::optional<std::string>& program, ToValue to_value) {
  for (const json& value : scope.deny)
    if (value_matches(to_value(value), target, program)) return false;
  for (const json& value : scope.allow)
    if (value_matches(to_value(value), target, program)) return true;
  return false;
}

// open_url and open_path differ only in the argument's name, the scope they are checked
// against and the opener call; the check and the opening run on a worker.
template <typename Allows, typename Open>
bool open_target(Invocation& call, const std::string& command, const char* kind,
                 const TaskRunner& run_task, Allows allows, Open open) {
  TextArg target = read_text(call, command, kind, true);
  if (!target.ok) return true;
  TextArg with = read_text(call, command, "with", false);
  if (!with.ok) return true;
  run_task([kind, allows, open, target = *target.value, program = program_arg(with),
            scope = call.global_scope, respond = call.respond]() mutable {
    if (!allows(scope, target, program)) {
      std::string text = std::string("Not allowed to open ") + kind + " " + target;
      if (program) text += " with " + *program;
      respond(InvokeResponse::failure(text));
      return;
    }
    finish(respond, open(target, program));
  });
  return true;
}

}  // namespace

bool url_scope_allows(const permissions::Scope& scope, const std::string& url,
                      const std::optional<std::string>& program) {
  return scope_allows(scope, url, program, [](const json& value) -> const json& { return value; });
}

Plugin make_opener_plugin(std::shared_ptr<SystemOpener> opener, TaskRunner run_task,
                          std::string page_script) {
  CommandHandler handler = [opener, run_task](const std::string& command, Invocation& call) {
    if (command == "open_url") {
      return open_target(call, command, "url", run_task, url_scope_allows,
                         [opener](const std::string& url, const std::optional<std::string>& with) {
                           return opener->open_url(url, with);
                         });
    }
    if (command == "open_path") {
      return open_target(
          call, command, "path", run_task,
          [](const permissions::Scope& scope, const std::string& path,
             const std::optional<std::string>& with) {
            return scope_allows(scope, path, with, as_path_value);
          },
          [opener](const std::string& path, const std::optional<std::string>& with) {
            return opener->open_path(path, with);
          });
    }
    if (command == "reveal_item_in_dir") {
      auto paths = read_text_list(call, command, "paths");
      if (!paths) return true;
      run_task([opener, paths = std::move(*paths), respond = call.respond]() mutable {
        finish(respond, opener->reveal_items(paths));
      });
      return true;
    }
    return false;
  };
  return Plugin{"opener", std::move(page_script), std::move(handler)};
}

}  // namespace quorvane::bridge
