/*
 * After the plugin prefix, text before the first "|" is the plugin and text up to the next "|" the
 * command; other names pass through as plain commands.
 */
#include "bridge/command_name.h"

namespace quorvane::bridge {

CommandName split_command(std::string_view name) {
  if (!name.starts_with(kPluginPrefix)) return {false, {}, std::string(name)};
  std::string_view rest = name.substr(kPluginPrefix.size());
  const auto first = rest.find('|');
  if (first == std::string_view::npos) return {true, std::string(rest), {}};
  std::string_view command = rest.substr(first + 1);
  command = command.substr(0, command.find('|'));
  return {true, std::string(rest.substr(0, first)), std::string(command)};
}

}  // namespace quorvane::bridge
