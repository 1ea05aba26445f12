/*
 * Keeps answers parked under numeric ids until the page fetches them: park stores a value and
 * returns its id, take hands it out once and erases it, forget_window drops a window's leftovers,
 * and the plugin serves fetch from the Shell-Channel-Id header. Every map access holds the one
 * mutex.
 */
#include "bridge/channel.h"

#include "bridge/command_name.h"

namespace quorvane::bridge {

std::string ChannelStore::park(Payload value, std::string window_label) {
  std::lock_guard lock(mutex_);
  // Ids come from a counter, so a stale id finds nothing instead of another answer.
  std::string id = std::to_string(next_id_++);
  parked_.emplace(id, Parked{std::move(value), std::move(window_label)});
  return id;
}

void ChannelStore::forget_window(const std::string& window_label) {
  std::lock_guard lock(mutex_);
  std::erase_if(parked_,
                [&](const auto& entry) { return entry.second.window_label == window_label; });
}

std::optional<Payload> ChannelStore::take(const std::string& id) {
  std::lock_guard lock(mutex_);
  auto it = parked_.find(id);
  if (it == parked_.end()) return std::nullopt;
  Payload value = std::move(it->second.value);
  parked_.erase(it);
  return value;
}

Plugin make_channel_plugin(std::shared_ptr<ChannelStore> store) {
  CommandHandler handler = [store](const std::string& command, Invocation& call) {
    if (command != "fetch") return false;
    auto id = call.request.header("shell-channel-id");
    if (!id) {
      call.respond(InvokeResponse::failure("missing Shell-Channel-Id header"));
      return true;
    }
    auto value = store->take(*id);
    if (!value) {
      call.respond(InvokeResponse::failure("channel " + *id + " not found"));
      return true;
    }
    call.respond(InvokeResponse{true, std::move(*value)});
    return true;
  };
  return Plugin{std::string(kChannelPlugin), {}, std::move(handler)};
}

}  // namespace quorvane::bridge
