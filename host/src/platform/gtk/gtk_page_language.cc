/*
 * Keeps on each web view the `lang` its main-frame document declares. A script added at document
 * start posts the value over a script-message channel each time it changes; on_language stores it
 * as data on the view, and a committed load clears it so the new page starts with none.
 * page_language_of reads that stored copy. track_page_language is meant to be called once per
 * view, with the content manager that view was built with.
 */
#include "platform/gtk/gtk_page_language.h"

namespace quorvane::platform {
namespace {

// Must match the handler name the script looks up on window.webkit.messageHandlers; renaming one
// without the other silently stops every update.
constexpr const char* kHandler = "__quorvaneDocumentLang";
constexpr const char* kLanguageKey = "quorvane-page-lang";

// Main frame only. The handler is taken before any page script runs; a page can only ever
// change the words of its own dialogs and notices.
constexpr const char* kScript = R"JS((function () {
  var channel = window.webkit && window.webkit.messageHandlers &&
      window.webkit.messageHandlers.__quorvaneDocumentLang;
  if (!channel) return;
  var told = null;
  function tell() {
    var root = document.documentElement;
    var lang = root ? String(root.lang || '') : '';
    if (lang === told) return;
    told = lang;
    try { channel.postMessage(lang); } catch (e) {}
  }
  new MutationObserver(tell).observe(document, { attributes: true, attributeFilter: ['lang'], subtree: true });
  document.addEventListener('DOMContentLoaded', tell);
  // A page restored from the back-forward cache runs no new script: tell again.
  window.addEventListener('pageshow', function (event) { if (event.persisted) { told = null; tell(); } });
})();)JS";

void remember(WebKitWebView* view, const char* lang) {
  // Each call replaces the stored copy, and g_object_set_data_full frees the previous string with
  // g_free.
  g_object_set_data_full(G_OBJECT(view), kLanguageKey, g_strdup(lang), g_free);
}

gboolean on_language(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply*,
                     gpointer data) {
  // A non-string value is ignored and the last known language stays.
  if (!jsc_value_is_string(value)) return FALSE;
  char* lang = jsc_value_to_string(value);
  remember(WEBKIT_WEB_VIEW(data), lang ? lang : "");
  g_free(lang);
  return FALSE;  // nothing to answer
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  // Cleared at commit so the previous page's language is never reported for the new page before
  // its own script posts.
  if (event == WEBKIT_LOAD_COMMITTED) remember(view, "");
}

}  // namespace

void track_page_language(WebKitWebView* view, WebKitUserContentManager* content) {
  WebKitUserScript* script =
      webkit_user_script_new(kScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  const std::string signal = std::string("script-message-with-reply-received::") + kHandler;
  // g_signal_connect_object drops this connection once the view is finalized, so on_language is
  // never called with a dead view as its data.
  g_signal_connect_object(content, signal.c_str(), G_CALLBACK(on_language), view,
                          static_cast<GConnectFlags>(0));
  webkit_user_content_manager_register_script_message_handler_with_reply(content, kHandler,
                                                                         nullptr);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
}

std::string page_language_of(WebKitWebView* view) {
  const auto* lang = static_cast<const char*>(g_object_get_data(G_OBJECT(view), kLanguageKey));
  return lang ? lang : "";
}

}  // namespace quorvane::platform
