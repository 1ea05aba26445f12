#include "platform/gtk/gtk_signals.h"

#include <glib-unix.h>

#include <csignal>

#include "platform/gtk/gtk_app.h"

namespace quorvane::platform {
namespace {

struct Ending {
  AppProcess* process;
  int signal;
};

gboolean on_ending_signal(gpointer data) {
  const auto* ending = static_cast<const Ending*>(data);
  if (ending->process->closing()) {
    // Asked twice: whatever still runs is given up.
    std::signal(ending->signal, SIG_DFL);
    std::raise(ending->signal);
    return G_SOURCE_REMOVE;
  }
  ending->process->close_all_windows();
  return G_SOURCE_CONTINUE;
}

}  // namespace

void end_on_signals(AppProcess& process) {
  // GLib turns each signal into an event of the main loop, where closing windows is safe.
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    g_unix_signal_add_full(G_PRIORITY_HIGH, signal, on_ending_signal, new Ending{&process, signal},
                           [](gpointer data) { delete static_cast<Ending*>(data); });
  }
}

}  // namespace quorvane::platform
