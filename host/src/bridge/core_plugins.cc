/*
 * Builds the bridge's core plug-ins. Each is a name, an optional page script and a handler. A
 * handler returns false for commands it does not know, so the dispatcher can answer "not found".
 * When it returns true it has already answered through `call.respond`, and that answer may itself
 * be a failure. The window, webview and event plug-ins share one WindowHost for reading windows
 * and running page scripts. The event plug-in also shares an EventHub between its handler and its
 * page-left hook.
 */
#include "bridge/core_plugins.h"

#include <cstdint>
#include <map>
#include <mutex>

#include "bridge/args.h"
#include "scripts/page_scripts.h"

namespace quorvane::bridge {
namespace {

// Accepts only integers from 0 to UINT32_MAX, the range of the stored handler number. The signed
// check runs first, so a negative value is rejected before it is read as unsigned. For example, -1
// and 4294967296 fail, while 4294967295 passes.
bool is_callback_number(const json& value) {
  return value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
         value.get<std::uint64_t>() <= UINT32_MAX;
}

json size_json(int width, int height) { return {{"width", width}, {"height", height}}; }
json position_json(int x, int y) { return {{"x", x}, {"y", y}}; }

// A string "label" in an object body names the target window. A missing or non-string label, or a
// non-object body, falls back to the calling window.
std::string label_of(const Invocation& call) {
  if (const json* args = call.request.json_body(); args && args->is_object()) {
    auto it = args->find("label");
    if (it != args->end() && it->is_string()) return it->get<std::string>();
  }
  return call.sender.window_label;
}

Plugin app_plugin(AppFacts app) {
  return {"app", {}, [app](const std::string& command, Invocation& call) {
            // Pointers to members let one lookup answer all four text commands from the captured
            // copy `app`. For example, "version" reads `app.version`.
            static const std::map<std::string, std::string AppFacts::*> kTexts = {
                {"name", &AppFacts::name},
                {"version", &AppFacts::version},
                {"identifier", &AppFacts::identifier},
                {"shell_version", &AppFacts::shell_version}};
            if (auto it = kTexts.find(command); it != kTexts.end()) {
              call.respond(InvokeResponse::success(app.*(it->second)));
            } else if (command == "bundle_type") {
              call.respond(InvokeResponse::success(nullptr));  // not installed from a bundle
            } else if (command == "supports_multiple_windows") {
              call.respond(InvokeResponse::success(true));
            } else if (command == "register_listener" || command == "remove_listener") {
              call.respond(InvokeResponse::success(nullptr));
            } else {
              return false;
            }
            return true;
          }};
}

Plugin window_plugin(std::shared_ptr<WindowHost> windows) {
  return {"window", std::string(scripts::kWindowPlugin),
          [windows](const std::string& command, Invocation& call) {
            // Answered before any label is read, because it concerns all windows.
            if (command == "get_all_windows") {
              call.respond(InvokeResponse::success(windows->window_labels()));
              return true;
            }
            if (command == "activity_name" || command == "scene_identifier") {
              call.respond(InvokeResponse::success(nullptr));  // mobile-only facts
              return true;
            }
            const std::string label = label_of(call);
            if (command == "internal_toggle_maximize") {
              // A false result falls through to the dispatcher's "not found" answer rather than
              // reporting success.
              if (!windows->toggle_maximize(label)) return false;
              call.respond(InvokeResponse::success(nullptr));
              return true;
            }
            using Reader = json (*)(const WindowFacts&);
            // The command is matched here before `window_facts` is called, so an unknown command
            // never queries the platform. The table is built once, and every window shares it.
            static const std::map<std::string, Reader> kReaders = {
                {"title", [](const WindowFacts& f) { return json(f.title); }},
                {"scale_factor", [](const WindowFacts& f) { return json(f.scale_factor); }},
                {"inner_size",
                 [](const WindowFacts& f) { return size_json(f.inner_width, f.inner_height); }},
                {"outer_size",
                 [](const WindowFacts& f) { return size_json(f.outer_width, f.outer_height); }},
                {"inner_position",
                 [](const WindowFacts& f) { return position_json(f.inner_x, f.inner_y); }},
                {"outer_position",
                 [](const WindowFacts& f) { return position_json(f.outer_x, f.outer_y); }},
                {"is_fullscreen", [](const WindowFacts& f) { return json(f.fullscreen); }},
                {"is_minimized", [](const WindowFacts& f) { return json(f.minimized); }},
                {"is_maximized", [](const WindowFacts& f) { return json(f.maximized); }},
                {"is_focused", [](const WindowFacts& f) { return json(f.focused); }},
                {"is_decorated", [](const WindowFacts& f) { return json(f.decorated); }},
                {"is_resizable", [](const WindowFacts& f) { return json(f.resizable); }},
                {"is_maximizable", [](const WindowFacts& f) { return json(f.maximizable); }},
                {"is_minimizable", [](const WindowFacts& f) { return json(f.minimizable); }},
                {"is_closable", [](const WindowFacts& f) { return json(f.closable); }},
                {"is_visible", [](const WindowFacts& f) { return json(f.visible); }},
                {"is_enabled", [](const WindowFacts& f) { return json(f.enabled); }},
                {"is_always_on_top", [](const WindowFacts& f) { return json(f.always_on_top); }},
                {"theme",
                 [](const WindowFacts& f) { return f.theme ? json(*f.theme) : json(nullptr); }},
            };
            auto reader = kReaders.find(command);
            if (reader == kReaders.end()) return false;
            auto facts = windows->window_facts(label);
            // A known command on an unknown label gets a failure answer, not "not found".
            if (!facts) {
              call.respond(InvokeResponse::failure("window not found"));
              return true;
            }
            call.respond(InvokeResponse::success(reader->second(*facts)));
            return true;
          }};
}

Plugin webview_plugin(std::shared_ptr<WindowHost> windows) {
  return {"webview", std::string(scripts::kWebviewPlugin),
          [windows](const std::string& command, Invocation& call) {
            if (command == "get_all_webviews") {
              json list = json::array();
              // One web view per window, labelled like its window.
              for (const std::string& label : windows->window_labels())
                list.push_back({{"windowLabel", label}, {"label", label}});
              call.respond(InvokeResponse::success(std::move(list)));
              return true;
            }
            if (command == "internal_toggle_devtools") {
              // Window "main" is built without developer tools; the toggle does nothing.
              call.respond(InvokeResponse::success(nullptr));
              return true;
            }
            // Only the two geometry commands remain. Anything else is left for "not found".
            if (command != "webview_position" && command != "webview_size") return false;
            // The label resolves as it does for window commands: a body "label" wins, otherwise
            // the caller's window.
            auto facts = windows->window_facts(label_of(call));
            if (!facts) {
              call.respond(InvokeResponse::failure("webview not found"));
              return true;
            }
            // The web view fills its window's content area.
            call.respond(InvokeResponse::success(
                command == "webview_size" ? size_json(facts->inner_width, facts->inner_height)
                                          : position_json(0, 0)));
            return true;
          }};
}

// Listeners registered by pages, delivered by evaluating the page's callback.
class EventHub {
 public:
  explicit EventHub(std::shared_ptr<WindowHost> windows) : windows_(std::move(windows)) {}

  bool handle(const std::string& command, Invocation& call) {
    const json* args = call.request.json_body();
    static const json kNoArgs = json::object();
    // Non-object bodies are treated as an empty object, so the `find` calls below need no null
    // checks.
    const json& a = (args && args->is_object()) ? *args : kNoArgs;
    if (command == "listen") {
      TextArg event = read_text(call, command, "event", true);
      // A false `ok` ends the call as handled, with no further answer from here.
      if (!event.ok) return true;
      auto handler = a.find("handler");
      if (handler == a.end() || !is_callback_number(*handler)) {
        call.respond(InvokeResponse::failure(
            invalid_args_text(command, "handler", "command listen missing required key handler")));
        return true;
      }
      std::lock_guard lock(mutex_);
      // Ids start at 1 and only increase under the lock, so two `listen` calls get 1 and then 2.
      // The listener is bound to the sender's window, not to any label in the body.
      const std::uint64_t id = next_id_++;
      listeners_[id] = {*event.value, call.sender.window_label, handler->get<std::uint32_t>()};
      call.respond(InvokeResponse::success(id));
      return true;
    }
    if (command == "unlisten") {
      auto id = a.find("eventId");
      // A missing, negative, non-integer or unknown id is ignored. The call is still answered with
      // null.
      if (id != a.end() && id->is_number_integer() && id->get<std::int64_t>() >= 0) {
        std::lock_guard lock(mutex_);
        listeners_.erase(id->get<std::uint64_t>());
      }
      call.respond(InvokeResponse::success(nullptr));
      return true;
    }
    if (command == "emit" || command == "emit_to") {
      TextArg event = read_text(call, command, "event", true);
      if (!event.ok) return true;
      std::optional<std::string> only_label;
      // Without a usable string `target.label`, `only_label` stays empty and `emit_to` reaches the
      // same listeners as `emit`.
      if (command == "emit_to") {
        auto target = a.find("target");
        if (target != a.end() && target->is_object() && target->contains("label") &&
            (*target)["label"].is_string())
          only_label = (*target)["label"].get<std::string>();
      }
      // Written out once for every listener: the payload itself is never copied.
      auto payload = a.find("payload");
      // A missing payload is written as the script literal null.
      deliver(*event.value, payload == a.end() ? "null" : script_value(*payload), only_label);
      call.respond(InvokeResponse::success(nullptr));
      return true;
    }
    return false;
  }

  // Listeners belong to the page that registered them; its callbacks die with it.
  void forget_window(const std::string& window_label) {
    std::lock_guard lock(mutex_);
    std::erase_if(listeners_,
                  [&](const auto& entry) { return entry.second.window_label == window_label; });
  }

 private:
  struct Listener {
    std::string event;
    std::string window_label;
    std::uint32_t handler;
  };

  // The replace handler turns invalid UTF-8 inside strings into U+FFFD instead of throwing, so a
  // bad payload cannot abort delivery.
  static std::string script_value(const json& value) {
    // ASCII-only output keeps U+2028/U+2029 and friends out of the evaluated source.
    return value.dump(-1, ' ', true, json::error_handler_t::replace);
  }

  // Builds one script per matching listener. For example, event "a", listener id 3, handler 7 and
  // payload text 5 give `window.__SHELL_INTERNALS__.runCallback(7,
  // {"event":"a","id":3,"payload":5});`.
  void deliver(const std::string& event, const std::string& payload_text,
               const std::optional<std::string>& only_label) {
    std::vector<std::pair<std::string, std::string>> scripts;
    {
      // Scripts are gathered under the lock and evaluated only after it is released. This way
      // `evaluate_script` never runs while `mutex_` is held.
      std::lock_guard lock(mutex_);
      for (const auto& [id, listener] : listeners_) {
        if (listener.event != event) continue;
        if (only_label && listener.window_label != *only_label) continue;
        const std::string message = "{\"event\":" + script_value(event) +
                                    ",\"id\":" + std::to_string(id) +
                                    ",\"payload\":" + payload_text + "}";
        scripts.emplace_back(listener.window_label, "window.__SHELL_INTERNALS__.runCallback(" +
                                                        std::to_string(listener.handler) + ", " +
                                                        message + ");");
      }
    }
    for (auto& [label, script] : scripts) windows_->evaluate_script(label, std::move(script));
  }

  std::shared_ptr<WindowHost> windows_;
  std::mutex mutex_;
  std::uint64_t next_id_ = 1;
  std::map<std::uint64_t, Listener> listeners_;
};

Plugin event_plugin(std::shared_ptr<WindowHost> windows) {
  // The hub is shared by the command handler and the page-left hook, so listeners registered
  // through one can be removed by the other.
  auto hub = std::make_shared<EventHub>(std::move(windows));
  return {
      "event", std::string(scripts::kEventPlugin),
      [hub](const std::string& command, Invocation& call) { return hub->handle(command, call); },
      [hub](const std::string& window_label) { hub->forget_window(window_label); }};
}

// Trailing slashes are trimmed except for a lone "/", then the text after the last slash is kept.
// So "/a/b/" gives "b", "file" gives "file", and "/" gives an empty name.
std::string base_name(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

Plugin path_plugin(Os os) {
  return {"path", path_plugin_script(os), [](const std::string& command, Invocation& call) {
            // All four commands split paths on '/' only; `os` changes only the page script.
            if (command == "basename" || command == "dirname" || command == "extname" ||
                command == "is_absolute") {
              TextArg path = read_text(call, command, "path", true);
              if (!path.ok) return true;
              const std::string& p = *path.value;
              if (command == "is_absolute") {
                call.respond(InvokeResponse::success(!p.empty() && p.front() == '/'));
              } else if (command == "basename") {
                std::string name = base_name(p);
                TextArg ext = read_text(call, command, "ext", false);
                if (!ext.ok) return true;
                // The suffix is removed only when it matches exactly. Basename "a.txt" with ext
                // ".txt" gives "a", and with ext ".md" stays "a.txt".
                if (ext.value && name.ends_with(*ext.value))
                  name.resize(name.size() - ext.value->size());
                call.respond(InvokeResponse::success(name));
              } else if (command == "extname") {
                const std::string name = base_name(p);
                const auto dot = name.rfind('.');
                // A dot at index 0 means no extension, so ".bashrc" fails, "a.tar.gz" gives "gz"
                // and "a." gives an empty extension.
                if (dot == std::string::npos || dot == 0)
                  call.respond(InvokeResponse::failure("Couldn't get the extension of the file"));
                else
                  call.respond(InvokeResponse::success(name.substr(dot + 1)));
              } else {
                // Trailing slashes are trimmed as in base_name, then everything before the last
                // slash is kept. "/a/b/" gives "/a", "/a" gives "/", "/" gives "/" and "a" fails.
                std::string_view view(p);
                while (view.size() > 1 && view.back() == '/') view.remove_suffix(1);
                const auto slash = view.rfind('/');
                if (slash == std::string_view::npos)
                  call.respond(InvokeResponse::failure("Couldn't get the parent directory"));
                else
                  call.respond(InvokeResponse::success(
                      std::string(slash == 0 ? "/" : view.substr(0, slash))));
              }
              return true;
            }
            return false;
          }};
}

Plugin resources_plugin() {
  return {"resources", {}, [](const std::string& command, Invocation& call) {
            if (command != "close") return false;
            // No command of this host hands out resources, so there is nothing to close.
            call.respond(InvokeResponse::success(nullptr));
            return true;
          }};
}

Plugin unimplemented_plugin(std::string name) {
  // The name is registered, so the plug-in is found, but every command falls through to "not
  // found".
  return {std::move(name), {}, [](const std::string&, Invocation&) { return false; }};
}

}  // namespace

// The three window-facing plug-ins receive the same WindowHost.
std::vector<Plugin> make_core_plugins(Os os, AppFacts app, std::shared_ptr<WindowHost> windows) {
  std::vector<Plugin> plugins;
  plugins.push_back(path_plugin(os));
  plugins.push_back(event_plugin(windows));
  plugins.push_back(window_plugin(windows));
  plugins.push_back(webview_plugin(windows));
  plugins.push_back(app_plugin(std::move(app)));
  plugins.push_back(resources_plugin());
  plugins.push_back(unimplemented_plugin("image"));
  plugins.push_back(unimplemented_plugin("menu"));
  return plugins;
}

}  // namespace quorvane::bridge
