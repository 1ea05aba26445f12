#include "platform/gtk/gtk_new_window.h"

#include "platform/new_window_policy.h"

namespace quorvane::platform {
namespace {

using Opener = std::function<void(const std::string&)>;

void hand_over(const char* uri, gpointer data) {
  if (!uri || decide_new_window(uri) != NewWindowAction::kOpenInBrowser) return;
  (*static_cast<const Opener*>(data))(uri);
}

const char* request_uri(WebKitNavigationAction* action) {
  WebKitURIRequest* request = action ? webkit_navigation_action_get_request(action) : nullptr;
  return request ? webkit_uri_request_get_uri(request) : nullptr;
}

// A link with a target arrives here first; deciding it ends it, so no window is asked for.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) return FALSE;
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  hand_over(request_uri(webkit_navigation_policy_decision_get_navigation_action(navigation)), data);
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// window.open asks for a new view; answering none keeps the page where it is.
GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction* action, gpointer data) {
  hand_over(request_uri(action), data);
  return nullptr;
}

}  // namespace

void install_new_window_handling(WebKitWebView* view, const Opener* open_in_browser) {
  auto* data = const_cast<Opener*>(open_in_browser);
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), data);
  g_signal_connect(view, "create", G_CALLBACK(on_create), data);
}

}  // namespace quorvane::platform
