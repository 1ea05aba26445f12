#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "bridge/plugin_list.h"

namespace quorvane::bridge {

// Long answers to posted calls wait here until the page fetches them with the
// channel data command.
class ChannelStore {
 public:
  std::string park(Payload value);
  std::optional<Payload> take(const std::string& id);

 private:
  std::mutex mutex_;
  std::uint64_t next_id_ = 1;
  std::map<std::string, Payload> parked_;
};

Plugin make_channel_plugin(std::shared_ptr<ChannelStore> store);

}  // namespace quorvane::bridge
