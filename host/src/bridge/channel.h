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
  // Parks an answer for the page of window `window_label`.
  std::string park(Payload value, std::string window_label = {});
  std::optional<Payload> take(const std::string& id);
  // Drops the answers parked for the page a window has just left.
  void forget_window(const std::string& window_label);

 private:
  struct Parked {
    Payload value;
    std::string window_label;
  };
  std::mutex mutex_;
  std::uint64_t next_id_ = 1;
  std::map<std::string, Parked> parked_;
};

Plugin make_channel_plugin(std::shared_ptr<ChannelStore> store);

}  // namespace quorvane::bridge
