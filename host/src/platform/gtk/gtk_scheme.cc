/*
 * Turns one WebKit request to a custom scheme into a SchemeRequest, hands it to the scheme's
 * handler with a responder, and finishes the WebKit request on the main thread once that handler
 * answers or drops the responder. dispatch_scheme_request gathers the method, address, headers,
 * body, the sender's committed page address and its window label. The responder shares one
 * PendingRequest, which holds a reference to the WebKit request. An answer and the destruction of
 * the last responder copy race through one atomic flag, so only the first of them finishes the
 * request.
 */
#include <libsoup/soup.h>

#include <atomic>
#include <memory>

#include "platform/gtk/gtk_platform.h"

namespace quorvane::platform {
namespace {

// One pending WebKit request. Answers may come from worker threads, but WebKit must be
// finished on the main thread, so every answer travels there through the main context.
class PendingRequest {
 public:
  explicit PendingRequest(WebKitURISchemeRequest* request)
      : request_(GObjectPtr<WebKitURISchemeRequest>::ref(request)) {}
  ~PendingRequest() {
    // exchange both tests and sets the flag, so an answer and this destructor, even on different
    // threads, never both finish the request.
    if (answered_.exchange(true)) return;
    // Dropped without an answer: fail it so the web view does not wait forever.
    on_main([request = request_.release()] {
      GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_CANCELLED, "request dropped");
      webkit_uri_scheme_request_finish_error(request, error);
      g_error_free(error);
      g_object_unref(request);
    });
  }
  PendingRequest(const PendingRequest&) = delete;
  PendingRequest& operator=(const PendingRequest&) = delete;

  void answer(SchemeResponse response) {
    if (answered_.exchange(true)) return;
    // The lambda is mutable so that finish can move the body out of the captured response.
    on_main([request = request_.release(), response = std::move(response)]() mutable {
      finish(request, std::move(response));
      g_object_unref(request);
    });
  }

 private:
  static void finish(WebKitURISchemeRequest* request, SchemeResponse response) {
    // The body moves to the heap and GBytes wraps its buffer without copying; the free function
    // deletes the vector once the last reference to the bytes goes.
    auto* body = new std::vector<std::uint8_t>(std::move(response.body));
    GBytes* bytes = g_bytes_new_with_free_func(
        body->data(), body->size(),
        [](gpointer p) { delete static_cast<std::vector<std::uint8_t>*>(p); }, body);
    GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
    const auto length = static_cast<gint64>(g_bytes_get_size(bytes));
    // The memory stream keeps its own reference to the bytes, so dropping this one does not free
    // the body.
    g_bytes_unref(bytes);
    GObjectPtr<WebKitURISchemeResponse> reply(webkit_uri_scheme_response_new(stream.get(), length));
    webkit_uri_scheme_response_set_status(reply.get(), static_cast<guint>(response.status),
                                          nullptr);
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    for (const auto& [name, value] : response.headers) {
      // Appending keeps every pair, so a header name sent twice (two Set-Cookie lines, say)
      // reaches the page twice.
      soup_message_headers_append(headers, name.c_str(), value.c_str());
      // The header alone does not reach fetch() callers' content type; set both.
      if (g_ascii_strcasecmp(name.c_str(), "Content-Type") == 0) {
        webkit_uri_scheme_response_set_content_type(reply.get(), value.c_str());
      }
    }
    webkit_uri_scheme_response_set_http_headers(reply.get(), headers);  // takes ownership
    webkit_uri_scheme_request_finish_with_response(request, reply.get());
  }

  template <typename F>
  static void on_main(F task) {
    // The callable is boxed on the heap because it crosses threads; the destroy function deletes
    // the box after it runs, and G_SOURCE_REMOVE makes it run once.
    auto* boxed = new F(std::move(task));
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          (*static_cast<F*>(data))();
          return G_SOURCE_REMOVE;
        },
        boxed, [](gpointer data) { delete static_cast<F*>(data); });
  }

  GObjectPtr<WebKitURISchemeRequest> request_;
  std::atomic<bool> answered_{false};
};

// Reads the whole request body at once, 16 KiB per read; a read that returns zero or an error ends
// the loop, and the body gathered so far is returned.
std::vector<std::uint8_t> read_body(WebKitURISchemeRequest* request) {
  std::vector<std::uint8_t> body;
  const GObjectPtr<GInputStream> stream(webkit_uri_scheme_request_get_http_body(request));
  // A request without a body yields no stream, and the body stays empty.
  if (!stream.get()) return body;
  std::uint8_t chunk[16384];
  for (;;) {
    const gssize got = g_input_stream_read(stream.get(), chunk, sizeof chunk, nullptr, nullptr);
    if (got <= 0) break;
    body.insert(body.end(), chunk, chunk + got);
  }
  return body;
}

}  // namespace

void dispatch_scheme_request(GtkPlatform::Scheme& scheme, WebKitURISchemeRequest* request) {
  SchemeRequest req;
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  // A request that reports no method is treated as a GET.
  req.method = method ? method : "GET";
  req.uri = webkit_uri_scheme_request_get_uri(request);
  if (SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request)) {
    soup_message_headers_foreach(
        headers,
        [](const char* name, const char* value, gpointer out) {
          // Each header becomes one pair in the order given; repeated names stay separate pairs.
          static_cast<Headers*>(out)->emplace_back(name, value);
        },
        &req.headers);
  }
  req.body = read_body(request);
  // A request with no web view leaves page_uri and window_label empty.
  if (WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request)) {
    req.page_uri = GtkPlatform::committed_page_uri(view);
    req.window_label = scheme.owner->label_of(view);
  }
  // Shared because the responder is a copyable std::function: every copy points at the same
  // PendingRequest, whose destructor runs only when the last copy is gone.
  auto pending = std::make_shared<PendingRequest>(request);
  scheme.handler(std::move(req),
                 [pending](SchemeResponse response) { pending->answer(std::move(response)); });
}

}  // namespace quorvane::platform
