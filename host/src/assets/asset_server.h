#pragma once

#include <memory>
#include <string>

#include "assets/file_table.h"
#include "core/worker_pool.h"
#include "platform/scheme.h"

namespace quorvane::assets {

// The reply for one request address of the page origin, decompressed from the table.
platform::SchemeResponse serve_asset(const FileTableStore& store, std::string_view origin,
                                     std::string_view url);

// The handler of the page scheme: every request becomes one task on the worker pool.
class AssetServer {
 public:
  AssetServer(FileTableStore store, std::string origin, std::size_t workers = 4);

  void handle(platform::SchemeRequest request, platform::SchemeResponder respond);

 private:
  FileTableStore store_;
  std::string origin_;
  WorkerPool pool_;
};

}  // namespace quorvane::assets
