#include "platform/gtk/gtk_history_navigation.h"

#include <gdk/gdkkeysyms.h>

#include <string>
#include <vector>

#include "core/history_step.h"
#include "platform/system.h"

namespace quorvane::platform {
namespace {

enum class Step { kNone, kBack, kForward };

// Goes to the nearest entry of the app's own pages in that direction, passing over pages of
// other origins (a payment gateway must not come back with its pay button). False when there
// was nowhere to go.
bool take(WebKitWebView* view, Step step) {
  if (step == Step::kNone) return false;
  WebKitBackForwardList* history = webkit_web_view_get_back_forward_list(view);
  const int direction = step == Step::kBack ? -1 : 1;
  std::vector<WebKitBackForwardListItem*> entries;  // nearest first
  std::vector<std::string> uris;
  for (int distance = 1;; ++distance) {
    WebKitBackForwardListItem* entry =
        webkit_back_forward_list_get_nth_item(history, direction * distance);
    if (!entry) break;
    const char* uri = webkit_back_forward_list_item_get_uri(entry);
    entries.push_back(entry);
    uris.emplace_back(uri ? uri : "");
  }
  const auto target = own_history_step(uris, kLinuxPageOrigin);
  if (!target) return false;
  webkit_web_view_go_to_back_forward_list_item(view, entries[*target]);
  return true;
}

Step key_step(const GdkEventKey* event) {
  // Alt alone: Ctrl+Alt+Left and friends belong to the desktop or the page.
  const GdkModifierType modifiers =
      static_cast<GdkModifierType>(event->state & gtk_accelerator_get_default_mod_mask());
  if (modifiers != GDK_MOD1_MASK) return Step::kNone;
  if (event->keyval == GDK_KEY_Left) return Step::kBack;
  if (event->keyval == GDK_KEY_Right) return Step::kForward;
  return Step::kNone;
}

Step button_step(const GdkEventButton* event) {
  if (event->button == 8) return Step::kBack;
  if (event->button == 9) return Step::kForward;
  return Step::kNone;
}

// Connected before WebKit's own handlers, which pass every event to the page and claim it.
gboolean on_key_press(GtkWidget* widget, GdkEventKey* event, gpointer) {
  return take(WEBKIT_WEB_VIEW(widget), key_step(event));
}

gboolean on_button_press(GtkWidget* widget, GdkEventButton* event, gpointer) {
  if (event->type != GDK_BUTTON_PRESS) return FALSE;  // not the double- and triple-click repeats
  return take(WEBKIT_WEB_VIEW(widget), button_step(event));
}

}  // namespace

void install_history_navigation(WebKitWebView* view) {
  g_signal_connect(view, "key-press-event", G_CALLBACK(on_key_press), nullptr);
  g_signal_connect(view, "button-press-event", G_CALLBACK(on_button_press), nullptr);
}

}  // namespace quorvane::platform
