/*
 * Answers the test platform's calls by appending their names to log and returning the results the
 * test set. run calls the ready callback, then the during_loop hook, and returns the code from
 * request_exit, falling back to exit_code. Created windows are kept with their setup, so
 * window_facts answers from their configuration.
 */
#include "platform/fake/fake_platform.h"

namespace quorvane::platform {

Status FakePlatform::create_event_loop(const std::string&) {
  log.push_back("create_event_loop");
  return event_loop_result;
}

void FakePlatform::set_default_window_icon(const config::Icon& icon) {
  log.push_back("set_default_window_icon " + std::to_string(icon.width) + "x" +
                std::to_string(icon.height));
}

Result<int> FakePlatform::run(std::function<Status()> on_ready) {
  log.push_back("run");
  // A failing ready callback ends run with its error before "message_loop" is logged.
  if (auto ready = on_ready(); !ready) return ready.error();
  // An exit requested during start-up skips both the message loop and during_loop.
  if (requested_exit_) return *requested_exit_;
  log.push_back("message_loop");
  if (during_loop) during_loop(*this);
  return requested_exit_.value_or(exit_code);
}

Status FakePlatform::create_window(const config::WindowConfig& window, const WebViewSetup& setup) {
  log.push_back("create_window " + window.label);
  // The attempt is still logged, but a failed window is not kept, so window_facts will not find
  // it.
  if (!window_result) return window_result;
  windows.emplace_back(window, setup);
  return Ok{};
}

void FakePlatform::request_exit(int code) {
  log.push_back("request_exit " + std::to_string(code));
  requested_exit_ = code;
}

void FakePlatform::register_uri_scheme(const std::string& scheme, SchemeOptions,
                                       SchemeHandler handler) {
  log.push_back("register_uri_scheme " + scheme);
  schemes[scheme] = std::move(handler);
}

void FakePlatform::add_script_message_handler(const std::string& name,
                                              ScriptMessageHandler handler) {
  message_handlers[name] = std::move(handler);
}

void FakePlatform::evaluate_script(const std::string& window_label, std::string script) {
  log.push_back("evaluate_script " + window_label + " " + script);
}

std::optional<WindowFacts> FakePlatform::window_facts(const std::string& window_label) {
  for (const auto& [window, setup] : windows) {
    if (window.label == window_label) {
      WindowFacts facts;
      facts.title = window.title;
      // Inner and outer sizes alike come from the configured size, converted to int.
      facts.inner_width = facts.outer_width = static_cast<int>(window.width);
      facts.inner_height = facts.outer_height = static_cast<int>(window.height);
      return facts;
    }
  }
  return std::nullopt;
}

void FakePlatform::toggle_maximize(const std::string& window_label) {
  log.push_back("toggle_maximize " + window_label);
}

Status FakePlatform::open_with_default_handler(const std::string& uri) {
  opened_uris.push_back(uri);
  return Ok{};
}

}  // namespace quorvane::platform
