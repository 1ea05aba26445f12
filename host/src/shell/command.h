#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorvane::shell {

// A bridge call as it reaches a command handler, after the bridge has checked it.
struct CommandCall {
  std::string command;  // the whole name, e.g. "plugin:opener|open_url" or "greet"
  std::string content_type;
  std::vector<std::uint8_t> body;
  std::string window_label;
  std::string page_uri;
};

struct CommandReply {
  bool ok = true;
  std::string content_type = "application/json";
  std::vector<std::uint8_t> body;
};

using CommandResolver = std::function<void(CommandReply)>;
// Returns false when the handler does not know the command; otherwise answers through the
// resolver (now or later, from any thread).
using CommandHandler = std::function<bool(const CommandCall&, CommandResolver)>;

struct Plugin {
  std::string name;
  std::string page_script;  // may be empty
  CommandHandler handler;   // may be empty: the plug-in knows no command
};

}  // namespace quorvane::shell
