/*
 * Builds the page scripts a web view receives by filling placeholders in fixed script templates
 * with JSON-quoted values, and gives the URL forms the page-side transport uses to reach the host.
 * build_init_script joins three parts in a fixed order: the prelude (internals, then transport),
 * each plug-in's page script, then the closing script (global API, drawing value, freeze). Every
 * inserted value except the serializer code passes through js_string, so quotes or backslashes in
 * labels or keys cannot end the literal early.
 */
#include "bridge/init_script.h"

#include <nlohmann/json.hpp>

#include "bridge/command_name.h"
#include "scripts/page_scripts.h"

namespace quorvane::bridge {
namespace {

std::string js_string(std::string_view text) {
  // Dumps the text as a quoted JSON string with non-ASCII escaped, which is also a valid
  // JavaScript string literal: a"b becomes "a\"b".
  return nlohmann::json(std::string(text)).dump(-1, ' ', true);
}

}  // namespace

Os build_os() {
#ifdef _WIN32
  return Os::windows;
#else
  return Os::linux_desktop;
#endif
}

std::string os_name(Os os) { return os == Os::windows ? "windows" : "linux"; }

// Works on bytes, so a multi-byte UTF-8 character is encoded byte by byte: é (C3 A9) becomes
// %C3%A9.
std::string encode_uri_component(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    const bool unreserved =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
        std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
    if (unreserved) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      // High nibble then low nibble: '/' (0x2F) gives 2 and 15, so "%2F".
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

std::string bridge_url(Os os, std::string_view command) {
  return (os == Os::windows ? "http://ipc.localhost/" : "ipc://localhost/") +
         encode_uri_component(command);
}

std::string convert_file_src(Os os, std::string_view path, std::string_view scheme) {
  const std::string encoded = encode_uri_component(path);
  if (os == Os::windows) return "http://" + std::string(scheme) + ".localhost/" + encoded;
  return std::string(scheme) + "://localhost/" + encoded;
}

std::string replace_all(std::string text, std::string_view placeholder, std::string_view value) {
  std::size_t at = 0;
  while ((at = text.find(placeholder, at)) != std::string::npos) {
    text.replace(at, placeholder.size(), value);
    // Moving past the inserted value keeps a value that contains the placeholder from being
    // replaced again.
    at += value.size();
  }
  return text;
}

std::string make_transport_script(Os os, std::string_view invoke_key) {
  std::string script(scripts::kTransport);
  // The serialiser goes in last: it is code, and must not be scanned for placeholders.
  script = replace_all(std::move(script), "__QV_OS_NAME__", js_string(os_name(os)));
  script = replace_all(std::move(script), "__QV_CHANNEL_FETCH__", js_string(kChannelFetchCommand));
  script = replace_all(std::move(script), "__QV_INVOKE_KEY__", js_string(invoke_key));
  return replace_all(std::move(script), "__QV_SERIALIZE_FN__", scripts::kSerializer);
}

std::string path_plugin_script(Os os) {
  const bool windows = os == Os::windows;
  std::string script(scripts::kPathPlugin);
  // The C++ literal is one backslash; js_string turns it into the JavaScript literal "\\".
  script = replace_all(std::move(script), "__QV_PATH_SEP__", js_string(windows ? "\\" : "/"));
  return replace_all(std::move(script), "__QV_PATH_DELIMITER__", js_string(windows ? ";" : ":"));
}

std::string build_prelude_script(const InitScriptOptions& options) {
  std::string internals(scripts::kInternals);
  internals = replace_all(std::move(internals), "__QV_OS_NAME__", js_string(os_name(options.os)));
  internals =
      replace_all(std::move(internals), "__QV_WINDOW_LABEL__", js_string(options.window_label));
  internals =
      replace_all(std::move(internals), "__QV_WEBVIEW_LABEL__", js_string(options.webview_label));
  internals = replace_all(std::move(internals), "__QV_PATTERN__", js_string(options.pattern));
  // The internals come before the transport, each followed by a newline, so later scripts start on
  // a fresh line.
  return internals + "\n" + make_transport_script(options.os, options.invoke_key) + "\n";
}

std::string drawing_script(bool software_drawing) {
  return replace_all(std::string(scripts::kDrawing), "__QV_DRAWING__",
                     js_string(software_drawing ? "software" : "accelerated"));
}

std::string build_closing_script(const InitScriptOptions& options) {
  std::string out;
  if (options.with_global_api) {
    out += scripts::kGlobalApi;
    out += "\n";
    out += scripts::kOpenerApi;
    out += "\n";
  }
  // The drawing value is written in both modes; only the global API depends on with_global_api.
  out += drawing_script(options.software_drawing);
  out += "\n";
  out += scripts::kFreeze;
  return out;
}

std::string build_init_script(const InitScriptOptions& options, const PluginList& plugins) {
  // Plug-in scripts sit between the prelude and the freeze, so they can use the bridge object
  // before the closing script runs.
  return build_prelude_script(options) + plugins.page_scripts() + build_closing_script(options);
}

}  // namespace quorvane::bridge
