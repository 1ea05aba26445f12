#pragma once

#include <functional>
#include <string>
#include <variant>

#include "assets/file_table.h"
#include "config/context.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "shell/shell.h"

namespace quorvane::startup {

// A start-up failure: where it happened and what went wrong. It ends the process.
struct Fatal {
  std::string place;
  std::string text;
};

inline constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;

// What the bridge contributes to start-up; empty parts are simply left out.
struct BridgeParts {
  std::function<std::string(const std::string& invoke_key)> transport_script;
  shell::Plugin opener;
  shell::CommandHandler invoke_handler;
  // Connects the built shell to the bridge (its schemes, channel and remaining page
  // scripts); runs once, before the message loop.
  std::function<void(shell::Shell&)> attach;
};

struct RunOptions {
  BridgeParts bridge;
  // Called once the shell is built and the bridge attached, before the loop runs.
  std::function<void(shell::Shell&)> on_built;
};

// Start-up up to the built shell, in order: invoke key, transport script, link opener,
// command handler, configuration context on its own thread, shell build, bridge attached.
// Each call makes a new key and bridge: a window opened for a later start gets its own.
std::variant<std::unique_ptr<shell::Shell>, Fatal> build_shell(platform::Platform& platform,
                                                              const platform::SystemServices& system,
                                                              const assets::FileTableDescriptor& files,
                                                              RunOptions options = {});

// The whole start-up and run, in order: invoke key, transport script, link opener, command
// handler, configuration context on its own thread, shell build, message loop. Returns the
// loop's exit code, or the failure that must end the process.
std::variant<int, Fatal> run_sequence(platform::Platform& platform,
                                      const platform::SystemServices& system,
                                      const assets::FileTableDescriptor& files,
                                      RunOptions options = {});

// The body of the context thread: the configuration context, or the failure that ends the
// process.
std::variant<config::ConfigurationContext, Fatal> run_context_thread(
    const assets::FileTableDescriptor& files);

// The 20-character Z85 text of 16 random bytes.
Result<std::string> make_invoke_key(const platform::SystemServices& system);

}  // namespace quorvane::startup
