#pragma once

#include <string>
#include <string_view>

namespace quorvane::bridge {

inline constexpr std::string_view kPluginPrefix = "plugin:";
inline constexpr std::string_view kChannelPlugin = "__SHELL_CHANNEL__";
inline constexpr std::string_view kChannelFetchCommand = "plugin:__SHELL_CHANNEL__|fetch";

struct CommandName {
  bool is_plugin = false;
  std::string plugin;   // text between "plugin:" and the first "|"
  std::string command;  // text between the first and second "|"; the whole name for app commands
  bool operator==(const CommandName&) const = default;
};

CommandName split_command(std::string_view name);

}  // namespace quorvane::bridge
