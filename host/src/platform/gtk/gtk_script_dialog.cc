/*
 * Replaces WebKit's alert and confirm dialogs with GTK message dialogs whose words come from the
 * platform's ScriptDialogHandler, shown without blocking the main loop. on_script_dialog returns
 * FALSE, leaving the dialog to WebKit, when no handler is set, the dialog is of another kind or
 * the view has no window. Otherwise it takes a reference to WebKit's dialog in a heap Open, which
 * lives until the GTK dialog is destroyed. on_response ends the page's wait and destroys the
 * dialog; on_destroy ends it too, as a refusal, when the parent window takes the dialog down
 * first.
 */
#include "platform/gtk/gtk_script_dialog.h"

#include "platform/gtk/gtk_page_language.h"

namespace quorvane::platform {
namespace {

// One open dialog: the page waits on `script` until it is closed.
struct Open {
  WebKitScriptDialog* script;
  bool closed = false;
};

// Ends the page's wait exactly once, whether a button, Escape, the close box or the window's
// end closes the dialog.
void finish(Open* open, bool confirmed) {
  // on_response calls finish and then destroys the dialog, which calls finish again from
  // on_destroy; the flag makes that second call do nothing.
  if (open->closed) return;
  open->closed = true;
  // Only a confirmation has a yes-or-no answer; an alert is just closed.
  if (webkit_script_dialog_get_dialog_type(open->script) == WEBKIT_SCRIPT_DIALOG_CONFIRM) {
    webkit_script_dialog_confirm_set_confirmed(open->script, confirmed);
  }
  webkit_script_dialog_close(open->script);
}

void set_direction_all(GtkWidget* widget, gpointer direction) {
  gtk_widget_set_direction(widget, static_cast<GtkTextDirection>(GPOINTER_TO_INT(direction)));
  if (GTK_IS_CONTAINER(widget)) {
    gtk_container_forall(GTK_CONTAINER(widget), set_direction_all, direction);
  }
}

void on_response(GtkDialog* dialog, gint response, gpointer data) {
  // Only the accept button gives GTK_RESPONSE_OK; cancel, Escape and the close box give other
  // codes, so a confirmation answers false.
  finish(static_cast<Open*>(data), response == GTK_RESPONSE_OK);
  gtk_widget_destroy(GTK_WIDGET(dialog));
}

void on_destroy(GtkWidget*, gpointer data) {
  auto* open = static_cast<Open*>(data);
  finish(open, false);
  // Drops the reference taken when the dialog was built; this is the last use of `open`.
  webkit_script_dialog_unref(open->script);
  delete open;
}

gboolean on_script_dialog(WebKitWebView* view, WebKitScriptDialog* script, gpointer data) {
  const auto* sink = static_cast<const ScriptDialogSink*>(data);
  const WebKitScriptDialogType type = webkit_script_dialog_get_dialog_type(script);
  // Both an unset pointer and an empty function leave the dialog to WebKit.
  if (!sink->handler || !*sink->handler) return FALSE;
  if (type != WEBKIT_SCRIPT_DIALOG_ALERT && type != WEBKIT_SCRIPT_DIALOG_CONFIRM) return FALSE;
  GtkWindow* parent = sink->window(view);
  if (!parent) return FALSE;

  const char* message = webkit_script_dialog_get_message(script);
  const ScriptDialogView shown = (*sink->handler)(ScriptDialogRequest{
      sink->window_label(view),
      type == WEBKIT_SCRIPT_DIALOG_CONFIRM ? ScriptDialogKind::kConfirm : ScriptDialogKind::kAlert,
      message ? message : "", page_language_of(view)});

  // The message goes through "%s", so a percent sign in the page's text is shown as written.
  GtkWidget* dialog = gtk_message_dialog_new(
      parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      type == WEBKIT_SCRIPT_DIALOG_CONFIRM ? GTK_MESSAGE_QUESTION : GTK_MESSAGE_INFO,
      GTK_BUTTONS_NONE, "%s", shown.message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), shown.title.c_str());
  // An empty cancel label gives a dialog with a single button.
  if (!shown.cancel.empty()) {
    gtk_dialog_add_button(GTK_DIALOG(dialog), shown.cancel.c_str(), GTK_RESPONSE_CANCEL);
  }
  gtk_dialog_add_button(GTK_DIALOG(dialog), shown.accept.c_str(), GTK_RESPONSE_OK);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  // Persian buttons read from the right, as the page does.
  if (page_language(page_language_of(view)) == PageLanguage::kPersian) {
    set_direction_all(dialog, GINT_TO_POINTER(GTK_TEXT_DIR_RTL));
  }

  // The reference keeps WebKit's dialog alive after this handler returns TRUE, since the page
  // waits until it is closed.
  auto* open = new Open{webkit_script_dialog_ref(script)};
  g_signal_connect(dialog, "response", G_CALLBACK(on_response), open);
  // The destroy handler also runs when the parent window's end destroys the dialog
  // (GTK_DIALOG_DESTROY_WITH_PARENT), so Open is always freed.
  g_signal_connect(dialog, "destroy", G_CALLBACK(on_destroy), open);
  gtk_widget_show(dialog);
  return TRUE;
}

}  // namespace

// `sink` must outlive the view; the cast is there only because GObject user data is not const, and
// on_script_dialog reads it as const.
void install_script_dialogs(WebKitWebView* view, const ScriptDialogSink* sink) {
  g_signal_connect(view, "script-dialog", G_CALLBACK(on_script_dialog),
                   const_cast<ScriptDialogSink*>(sink));
}

}  // namespace quorvane::platform
