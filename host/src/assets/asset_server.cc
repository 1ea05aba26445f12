/*
 * Answers page-origin requests from the embedded file table: serve_asset reduces the address to a
 * path, tries its lookup keys in order and replies with the first that decodes.
 * AssetServer::handle runs that work as one pool task and calls the responder from there.
 */
#include "assets/asset_server.h"

#include "assets/content_type.h"
#include "assets/request_key.h"

namespace quorvane::assets {

platform::SchemeResponse serve_asset(const FileTableStore& store, std::string_view origin,
                                     std::string_view url) {
  const std::string path = request_path(url, origin);
  platform::SchemeResponse response;
  for (const std::string& key : lookup_keys(path)) {
    auto bytes = store.get(key);
    // Absent keys and bodies that fail to decompress both fall through to the next key.
    if (!bytes) continue;
    response.status = 200;
    response.headers = {{"Content-Type", std::string(content_type_for(path, *bytes))},
                        {"Access-Control-Allow-Origin", std::string(origin)}};
    response.body = std::move(*bytes);
    return response;
  }
  // Reached only when all four keys miss, the last being "/index.html"; the path goes into the
  // reply text.
  response.status = 500;
  response.headers = {{"Content-Type", "text/plain"},
                      {"Access-Control-Allow-Origin", std::string(origin)}};
  const std::string text = "asset not found: " + path;
  response.body.assign(text.begin(), text.end());
  return response;
}

AssetServer::AssetServer(FileTableStore store, std::string origin, std::size_t workers)
    : store_(store), origin_(std::move(origin)), pool_(workers) {}

void AssetServer::handle(platform::SchemeRequest request, platform::SchemeResponder respond) {
  // The task reaches store_ and origin_ through this, so the server has to outlive every queued
  // task.
  pool_.post([this, url = std::move(request.uri), respond = std::move(respond)]() mutable {
    respond(serve_asset(store_, origin_, url));
  });
}

}  // namespace quorvane::assets
