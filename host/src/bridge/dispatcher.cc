#include "bridge/dispatcher.h"

#include "bridge/command_name.h"
#include "bridge/json_nesting.h"

namespace quorvane::bridge {
namespace {

// The table would hold a manifest under this name if application commands were
// permission-checked; this application's table has none.
constexpr std::string_view kAppManifest = "__app__";

// At most this much of a wrong key is reported, so a page cannot fill the log.
constexpr std::size_t kReportedKeyBytes = 64;

// The received key comes from the page: escape control characters so that it
// cannot break the report into several lines or forge lines of its own.
std::string printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const char ch : text.substr(0, kReportedKeyBytes)) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte == 0x7f || byte == '\\') {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += ch;
    }
  }
  if (text.size() > kReportedKeyBytes) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace

bool is_under_origin(std::string_view page_url, std::string_view origin) {
  if (!page_url.starts_with(origin)) return false;
  if (page_url.size() == origin.size()) return true;
  const char next = page_url[origin.size()];
  return next == '/' || next == '?' || next == '#';
}

Dispatcher::Dispatcher(std::string invoke_key, std::string page_origin,
                       const permissions::PermissionTable& table, const PluginList& plugins,
                       AppCommandHandler app_handler, std::ostream& log)
    : invoke_key_(std::move(invoke_key)),
      page_origin_(std::move(page_origin)),
      table_(table),
      plugins_(plugins),
      app_handler_(std::move(app_handler)),
      log_(log) {}

bool Dispatcher::key_matches(std::string_view received) const {
  // Compare without an early exit so the time taken says nothing about the key.
  if (received.size() != invoke_key_.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < received.size(); ++i)
    diff |= static_cast<unsigned char>(received[i] ^ invoke_key_[i]);
  return diff == 0;
}

permissions::RequestOrigin Dispatcher::origin_of(const InvokeRequest& request,
                                                 const Sender& sender) const {
  // The page address comes from the web view itself; the Origin header is set
  // by the engine for the frame that sent the request, so a foreign frame
  // inside a local page does not count as local either.
  bool local = is_under_origin(sender.page_url, page_origin_);
  if (local && request.origin_header) local = *request.origin_header == page_origin_;
  return {local, sender.page_url};
}

bool Dispatcher::accepts_key(std::string_view received) const {
  if (key_matches(received)) return true;
  // Name what arrived, never the run's own key: standard error may end up in logs.
  log_ << "__SHELL_INVOKE_KEY__ mismatch: received " << printable(received)
       << "; request dropped" << std::endl;
  return false;
}

Dispatcher::Outcome Dispatcher::handle(InvokeRequest request, const Sender& sender,
                                       Responder respond) const {
  if (!accepts_key(request.invoke_key)) return Outcome::dropped;
  if (request.body_too_deep) {
    respond(InvokeResponse::failure(nesting_refusal_text()));
    return Outcome::dispatched;
  }

  const CommandName name = split_command(request.command);
  Invocation call{std::move(request), sender, {}, {}, std::move(respond)};
  call.origin = origin_of(call.request, sender);

  const bool checked = name.is_plugin ? call.request.command != kChannelFetchCommand
                                      : table_.manifests.contains(std::string(kAppManifest));
  if (checked && !table_.resolve_access(call.request.command, sender.window_label,
                                        sender.webview_label, call.origin)) {
    call.respond(
        InvokeResponse::failure("Command " + call.request.command + " not allowed by ACL"));
    return Outcome::dispatched;
  }

  if (name.is_plugin) {
    const Plugin* plugin = plugins_.find(name.plugin);
    if (!plugin) {
      call.respond(InvokeResponse::failure("plugin " + name.plugin + " not found"));
      return Outcome::dispatched;
    }
    call.global_scope = table_.global_scope(name.plugin);
    // Keep a copy: the handler may take `call.respond` before it finds that it does not
    // know the command, and the not-found answer still needs a responder.
    Responder fallback = call.respond;
    if (!plugin->handler || !plugin->handler(name.command, call))
      fallback(InvokeResponse::failure("Command " + name.command + " not found"));
    return Outcome::dispatched;
  }

  Responder fallback = call.respond;
  if (!app_handler_ || !app_handler_(call))
    fallback(InvokeResponse::failure("Command " + call.request.command + " not found"));
  return Outcome::dispatched;
}

}  // namespace quorvane::bridge
