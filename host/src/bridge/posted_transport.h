#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "bridge/channel.h"
#include "bridge/message.h"

namespace quorvane::bridge {

// Answers longer than this travel through the channel store instead of the
// evaluated script.
inline constexpr std::size_t kInlineReplyLimit = 8192;

// A call posted to the web view's native channel, or the reason it is unreadable.
using ParsedPost = std::variant<InvokeRequest, std::string>;
ParsedPost parse_posted_message(std::string_view text);

// Script that hands `response` to the page's callback registry. Long values are
// parked in `store` and fetched by the page, unless `inline_only` (the channel
// fetch itself must never be parked again).
std::string posted_reply_script(const InvokeRequest& request, const InvokeResponse& response,
                                ChannelStore& store, bool inline_only,
                                const std::string& window_label = {});

// The same answer as the JSON text that goes back to the frame that posted the call, for
// its transport to deliver: {"callback": n} with "value" (JSON), "bytes" (a list of byte
// values) or "channel" (the id of the parked value).
std::string posted_reply_message(const InvokeRequest& request, const InvokeResponse& response,
                                 ChannelStore& store, bool inline_only,
                                 const std::string& window_label);

// Script, or reply message {"console": text}, that writes an unreadable posted request's
// problem to the page console.
std::string console_error_script(std::string_view text);
std::string console_error_message(std::string_view text);

}  // namespace quorvane::bridge
