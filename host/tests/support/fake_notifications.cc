// fake_notifications LOG [--invoke ACTION]: a stand-in for the desktop's notification service
// on the session bus. It writes "ready" to LOG once it owns org.freedesktop.Notifications, then
// one JSON line per Notify call ({"app", "summary", "body", "actions", "category"}), answering
// ids from 1. With --invoke, it presses ACTION on each notification that offers it, as a user
// would, right after answering.
#include <gio/gio.h>

#include <cstdio>
#include <string>

namespace {

// Introspection data for the one object this program exports; on_bus parses it and registers
// interfaces[0], and the Notify argument list here must match the format string on_call reads the
// parameters with.
constexpr const char* kInterface = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
  </interface>
</node>)";

// Set from argv in main before the main loop runs; append reopens this file for every line.
std::string log_path;
// The action name to press; left empty, on_call never presses anything.
std::string invoke;
// Ids are handed out in call order from 1 and never reused; the replaces id a caller sends is read
// but has no effect.
guint32 next_id = 1;

std::string json_string(const char* text) {
  std::string out = "\"";
  for (const char* p = text; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      // Six characters and the terminator fit.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Each line is opened, written and closed on its own, so it is in the file as soon as append
// returns; a log that cannot be opened is skipped without error.
void append(const std::string& line) {
  if (FILE* file = std::fopen(log_path.c_str(), "a")) {
    std::fputs((line + "\n").c_str(), file);
    std::fclose(file);
  }
}

struct Press {
  GDBusConnection* bus;
  guint32 id;
};

// Runs from the main loop after on_call has queued the Notify reply, so the caller gets the id
// before ActionInvoked for it; a null destination broadcasts the signal. It frees the Press and
// drops the reference taken in on_call.
gboolean press(gpointer data) {
  auto* p = static_cast<Press*>(data);
  g_dbus_connection_emit_signal(p->bus, nullptr, "/org/freedesktop/Notifications",
                                "org.freedesktop.Notifications", "ActionInvoked",
                                g_variant_new("(us)", p->id, invoke.c_str()), nullptr);
  g_object_unref(p->bus);
  delete p;
  return G_SOURCE_REMOVE;
}

// Every method other than the three with fixed replies is handled as Notify.
void on_call(GDBusConnection* bus, const gchar*, const gchar*, const gchar*, const gchar* method,
             GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
  const std::string name = method;
  if (name == "GetCapabilities") {
    const gchar* caps[] = {"actions", "body", "body-markup", nullptr};
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
    return;
  }
  if (name == "GetServerInformation") {
    g_dbus_method_invocation_return_value(invocation,
                                          g_variant_new("(ssss)", "fake", "test", "1", "1.2"));
    return;
  }
  if (name == "CloseNotification") {
    // Replies with no value and emits no NotificationClosed signal.
    g_dbus_method_invocation_return_value(invocation, nullptr);
    return;
  }
  const gchar *app, *icon, *summary, *body;
  guint32 replaces;
  gint32 timeout;
  GVariantIter* actions;
  GVariant* hints;
  // The & forms borrow strings from parameters without copying; actions comes back as a new
  // iterator and hints as a new reference, both freed below.
  g_variant_get(parameters, "(&su&s&s&sas@a{sv}i)", &app, &replaces, &icon, &summary, &body,
                &actions, &hints, &timeout);
  std::string list = "[";
  bool offers = false;
  const gchar* action;
  while (g_variant_iter_loop(actions, "&s", &action)) {
    // A comma goes before every element but the first, since the list holds only "[" until one is
    // added.
    if (list.size() > 1) list += ",";
    list += json_string(action);
    if (!invoke.empty() && invoke == action) offers = true;
  }
  list += "]";
  g_variant_iter_free(actions);
  const gchar* category = "";
  // Without a string category hint, category stays "" and the log line shows an empty string.
  g_variant_lookup(hints, "category", "&s", &category);
  append("{\"app\":" + json_string(app) + ",\"summary\":" + json_string(summary) +
         ",\"body\":" + json_string(body) + ",\"actions\":" + list +
         ",\"category\":" + json_string(category) + "}");
  g_variant_unref(hints);
  const guint32 id = next_id++;
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
  // Deferred to an idle callback so the reply goes out first; the extra reference keeps the
  // connection alive until press runs.
  if (offers) g_idle_add(press, new Press{G_DBUS_CONNECTION(g_object_ref(bus)), id});
}

// GDBus calls this before the name is acquired, so the object is registered before "ready" is
// logged; registration errors are ignored.
void on_bus(GDBusConnection* bus, const gchar*, gpointer) {
  static const GDBusInterfaceVTable vtable = {on_call, nullptr, nullptr, {}};
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
  g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", node->interfaces[0],
                                    &vtable, nullptr, nullptr, nullptr);
  g_dbus_node_info_unref(node);
}

}  // namespace

// Exits 2 on bad usage and 1 once the loop ends, which happens when the name is lost or never
// obtained.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: fake_notifications LOG [--invoke ACTION]\n");
    return 2;
  }
  log_path = argv[1];
  // A lone --invoke without a name leaves invoke empty.
  if (argc >= 4 && std::string(argv[2]) == "--invoke") invoke = argv[3];
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  g_bus_own_name(
      G_BUS_TYPE_SESSION, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE, on_bus,
      [](GDBusConnection*, const gchar*, gpointer) { append("ready"); },
      [](GDBusConnection*, const gchar*, gpointer data) {
        // No bus, or the name is someone else's.
        g_main_loop_quit(static_cast<GMainLoop*>(data));
      },
      loop, nullptr);
  g_main_loop_run(loop);
  g_main_loop_unref(loop);
  return 1;
}
