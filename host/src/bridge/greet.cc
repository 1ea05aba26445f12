/*
 * Answers the application's single `greet` command with a greeting built from its required `name`.
 */
#include "bridge/greet.h"

#include "bridge/args.h"

namespace quorvane::bridge {

bool handle_invoke(Invocation& call) {
  if (call.request.command != "greet") return false;
  TextArg name = read_text(call, "greet", "name", /*required=*/true);
  // A bad argument still counts as handled.
  if (!name.ok) return true;
  call.respond(InvokeResponse::success("Hello, " + *name.value +
                                       "! You've been greeted from the Quorvane desktop host!"));
  return true;
}

}  // namespace quorvane::bridge
