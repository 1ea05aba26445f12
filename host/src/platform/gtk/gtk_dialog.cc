#include <string>

#include "platform/gtk/gtk_platform.h"
#include "platform/missing_runtime_text.h"

namespace quorvane::platform {
namespace {

// Opens the link with the system's default handler and keeps the dialog open.
gboolean open_link(GtkLabel*, const char* uri, gpointer) {
  g_app_info_launch_default_for_uri(uri, nullptr, nullptr);
  return TRUE;
}

std::string escaped(const std::string& text) {
  gchar* markup = g_markup_escape_text(text.c_str(), -1);
  std::string out = markup;
  g_free(markup);
  return out;
}

// The paragraphs as label markup, separated by empty lines; a link's text is its address.
std::string dialog_markup(const MissingRuntimeText& text) {
  std::string markup;
  for (const DialogParagraph& paragraph : text.paragraphs) {
    if (!markup.empty()) markup += "\n\n";
    markup += escaped(paragraph.text);
    if (!paragraph.link.empty()) {
      markup += "<a href=\"" + escaped(paragraph.link) + "\">" + escaped(paragraph.link) + "</a>";
    }
  }
  return markup;
}

}  // namespace

void run_missing_runtime_dialog() {
  run_error_dialog(missing_runtime_text(RuntimePlatform::kLinux, QUORVANE_WEBKIT_EXEC_DIR));
}

void run_error_dialog(const ErrorDialogText& words) {
  // Built by hand: a message dialog no longer shows its type's icon, and the error icon
  // belongs in this one.
  GtkWidget* dialog = gtk_dialog_new_with_buttons(words.title.c_str(), nullptr, GTK_DIALOG_MODAL,
                                                  "_OK", GTK_RESPONSE_OK, nullptr);
  gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
  GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
  gtk_container_set_border_width(GTK_CONTAINER(row), 12);
  GtkWidget* icon = gtk_image_new_from_icon_name("dialog-error", GTK_ICON_SIZE_DIALOG);
  gtk_widget_set_valign(icon, GTK_ALIGN_START);
  GtkWidget* text = gtk_label_new(nullptr);
  gtk_label_set_markup(GTK_LABEL(text), dialog_markup(words).c_str());
  gtk_label_set_line_wrap(GTK_LABEL(text), TRUE);
  gtk_label_set_max_width_chars(GTK_LABEL(text), 60);
  gtk_label_set_xalign(GTK_LABEL(text), 0);
  g_signal_connect(text, "activate-link", G_CALLBACK(open_link), nullptr);
  gtk_box_pack_start(GTK_BOX(row), icon, FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(row), text, TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), row);
  gtk_widget_show_all(dialog);
  gtk_dialog_run(GTK_DIALOG(dialog));  // OK, Escape and the close box all end it
  gtk_widget_destroy(dialog);
}

}  // namespace quorvane::platform
