/*
 * Turns each start-up step's failure into a Fatal that names the step, so the caller can end the
 * process with one report. Each build_shell call draws one random invoke key, which feeds both the
 * transport script and the ShellBuilder. The configuration context is built on a joined thread and
 * handed back through a local optional before the builder consumes it. run_sequence then only runs
 * the built shell's loop.
 */
#include "startup/run_sequence.h"

#include <exception>
#include <memory>
#include <optional>

#include "config/context.h"
#include "core/z85.h"

namespace quorvane::startup {

Result<std::string> make_invoke_key(const platform::SystemServices& system) {
  auto bytes = system.random16();
  if (!bytes) return bytes.error();
  return *z85_encode(bytes.value());  // 16 bytes: always a multiple of four
}

std::variant<config::ConfigurationContext, Fatal> run_context_thread(
    const assets::FileTableDescriptor& files) {
  try {
    // A standard exception from building the context becomes a Fatal here, so it does not leave
    // the thread's body.
    return config::build_configuration_context(files);
  } catch (const std::exception& e) {
    return Fatal{"configuration context", e.what()};
  }
}

std::variant<std::unique_ptr<shell::Shell>, Fatal> build_shell(
    platform::Platform& platform, const platform::SystemServices& system,
    const assets::FileTableDescriptor& files, RunOptions options) {
  auto key = make_invoke_key(system);
  if (!key)
    return Fatal{"invoke key", "failed to read the system random source: " + key.error().text};

  // With no transport script function the script is empty, and the Shell then adds no transport
  // user script.
  std::string transport =
      options.bridge.transport_script ? options.bridge.transport_script(key.value()) : "";
  shell::ShellBuilder builder(key.value(), std::move(transport));
  shell::Plugin opener = std::move(options.bridge.opener);
  // An opener with no name is registered as "opener". An opener with an empty handler is still
  // registered.
  if (opener.name.empty()) opener.name = "opener";
  builder.plugin(std::move(opener));
  builder.invoke_handler(std::move(options.bridge.invoke_handler));

  // Building the context is deep work; a thread of its own keeps it off the main stack.
  std::optional<std::variant<config::ConfigurationContext, Fatal>> built;
  auto started =
      system.run_thread(kContextThreadStack, [&] { built.emplace(run_context_thread(files)); });
  if (!started) {
    return Fatal{"context thread",
                 "unable to create thread with 8MiB stack: " + started.error().text};
  }
  // run_thread can report success without the body having stored anything; that case is reported
  // rather than read.
  if (!built) return Fatal{"context thread", "the thread ended without a context"};
  if (auto* failure = std::get_if<Fatal>(&*built)) return *failure;

  auto shell = std::move(builder).build(std::move(std::get<config::ConfigurationContext>(*built)),
                                        platform, system);
  if (!shell) return Fatal{"build", shell.error().text};
  // attach runs before on_built. Each runs once, before any window is created or the loop starts.
  if (options.bridge.attach) options.bridge.attach(*shell.value());
  if (options.on_built) options.on_built(*shell.value());
  return std::move(shell.value());
}

std::variant<int, Fatal> run_sequence(platform::Platform& platform,
                                      const platform::SystemServices& system,
                                      const assets::FileTableDescriptor& files,
                                      RunOptions options) {
  auto built = build_shell(platform, system, files, std::move(options));
  if (auto* fatal = std::get_if<Fatal>(&built)) return *fatal;
  auto code = std::get<std::unique_ptr<shell::Shell>>(built)->run();
  if (!code) return Fatal{"run", code.error().text};
  return code.value();
}

}  // namespace quorvane::startup
