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

bool path_scope_allows(const permissions::Scope& scope, const std::string& path,
                       const std::optional<std::string>& program) {
  auto as_path_value = [](const json& value) {
    json out = value;
    if (!out.is_object() || !out.contains("path")) return json();
    out["url"] = out["path"];
    return out;
  };
  for (const json& value : scope.deny)
    if (value_matches(as_path_value(value), path, program)) return false;
  for (const json& value : scope.allow)
    if (value_matches(as_path_value(value), path, program)) return true;
  return false;
}

}  // namespace

bool url_scope_allows(const permissions::Scope& scope, const std::string& url,
                      const std::optional<std::string>& program) {
  for (const json& value : scope.deny)
    if (value_matches(value, url, program)) return false;
  for (const json& value : scope.allow)
    if (value_matches(value, url, program)) return true;
  return false;
}

Plugin make_opener_plugin(std::shared_ptr<SystemOpener> opener, TaskRunner run_task,
                          std::string page_script) {
  CommandHandler handler = [opener, run_task](const std::string& command, Invocation& call) {
    if (command == "open_url") {
      TextArg url = read_text(call, command, "url", true);
      if (!url.ok) return true;
      TextArg with = read_text(call, command, "with", false);
      if (!with.ok) return true;
      run_task([opener, url = *url.value, program = program_arg(with), scope = call.global_scope,
                respond = call.respond]() mutable {
        if (!url_scope_allows(scope, url, program)) {
          std::string text = "Not allowed to open url " + url;
          if (program) text += " with " + *program;
          respond(InvokeResponse::failure(text));
          return;
        }
        finish(respond, opener->open_url(url, program));
      });
      return true;
    }
    if (command == "open_path") {
      TextArg path = read_text(call, command, "path", true);
      if (!path.ok) return true;
      TextArg with = read_text(call, command, "with", false);
      if (!with.ok) return true;
      run_task([opener, path = *path.value, program = program_arg(with), scope = call.global_scope,
                respond = call.respond]() mutable {
        // Local paths need a path scope of their own; the URL scope never covers them.
        if (!path_scope_allows(scope, path, program)) {
          std::string text = "Not allowed to open path " + path;
          if (program) text += " with " + *program;
          respond(InvokeResponse::failure(text));
          return;
        }
        finish(respond, opener->open_path(path, program));
      });
      return true;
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
