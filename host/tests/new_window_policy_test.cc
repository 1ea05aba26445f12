#include "platform/new_window_policy.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::platform {
namespace {

struct Case {
  std::string uri;
  NewWindowAction expected;
};

TEST(NewWindowPolicy, WebAddressesGoToTheBrowserEverythingElseIsDropped) {
  const Case cases[] = {
      {"https://example.com/ecu-guide", NewWindowAction::kOpenInBrowser},
      {"http://127.0.0.1:9087/media/files/handout.pdf", NewWindowAction::kOpenInBrowser},
      {"HTTPS://Example.com", NewWindowAction::kOpenInBrowser},
      {"https://example.com/a?b=c#d", NewWindowAction::kOpenInBrowser},
      {"", NewWindowAction::kDrop},
      {"about:blank", NewWindowAction::kDrop},
      {"javascript:alert(1)", NewWindowAction::kDrop},
      {"file:///etc/passwd", NewWindowAction::kDrop},
      {"data:text/html,<b>x</b>", NewWindowAction::kDrop},
      {"app://localhost/course/4", NewWindowAction::kDrop},
      {"mailto:a@example.com", NewWindowAction::kDrop},
      {"ftp://example.com/file", NewWindowAction::kDrop},
      {"http:example.com", NewWindowAction::kDrop},
      {"https:///path", NewWindowAction::kDrop},
      {"https://", NewWindowAction::kDrop},
      {"httpsx://example.com", NewWindowAction::kDrop},
      {"https://exa mple.com", NewWindowAction::kDrop},
      {"https://example.com/\n", NewWindowAction::kDrop},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decide_new_window(c.uri), c.expected) << c.uri;
  }
}

}  // namespace
}  // namespace quorvane::platform
