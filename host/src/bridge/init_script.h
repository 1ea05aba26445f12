#pragma once

#include <string>
#include <string_view>

#include "bridge/plugin_list.h"

namespace quorvane::bridge {

enum class Os { linux_desktop, windows };

// The system this host was built for.
Os build_os();

std::string os_name(Os os);  // "linux" / "windows"

// encodeURIComponent of the page scripts, byte for byte.
std::string encode_uri_component(std::string_view text);

// Where a page sends a bridge call: the `ipc` scheme's own form on Linux
// ("ipc://localhost/..."), the http form WebView2 needs on Windows.
std::string bridge_url(Os os, std::string_view command);

// The page-side convertFileSrc: "<scheme>://localhost/<path>" on Linux,
// "http://<scheme>.localhost/<path>" on Windows.
std::string convert_file_src(Os os, std::string_view path, std::string_view scheme = "asset");

// Replaces every occurrence of `placeholder` in `text`.
std::string replace_all(std::string text, std::string_view placeholder, std::string_view value);

// The bridge transport script, with its four placeholders filled.
std::string make_transport_script(Os os, std::string_view invoke_key);

// The path plug-in's page script with this system's separator and delimiter.
std::string path_plugin_script(Os os);

struct InitScriptOptions {
  Os os = build_os();
  std::string invoke_key;
  std::string window_label = "main";
  std::string webview_label = "main";
  std::string pattern = "brownfield";
  bool with_global_api = true;
  // The web view draws without a GPU (the platform's software drawing path).
  bool software_drawing = false;
};

// The bridge object and the transport that fills it: the first page script.
std::string build_prelude_script(const InitScriptOptions& options);

// How the web view draws, as the read-only page value `__SHELL_DRAWING__`: "software" or
// "accelerated".
std::string drawing_script(bool software_drawing);

// The global API (when switched on), the drawing value and the freeze: the last page script.
std::string build_closing_script(const InitScriptOptions& options);

// Everything a page receives before its own scripts: the bridge object, the
// transport, every plug-in's page script in list order, the global API and
// finally the freeze.
std::string build_init_script(const InitScriptOptions& options, const PluginList& plugins);

}  // namespace quorvane::bridge
