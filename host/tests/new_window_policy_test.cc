/*
 * Pins which addresses decide_new_window hands to the system browser and which it drops. Only http
 * and https addresses with a well-formed host are opened. Everything else is dropped, including
 * the app's own scheme, file, data, javascript, mailto and ftp.
 */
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
      // No host before the first slash, backslash, query or fragment, or a malformed one.
      {"http://:", NewWindowAction::kDrop},
      {"http://@", NewWindowAction::kDrop},
      {"https://user:pw@/x", NewWindowAction::kDrop},
      {"https://\\", NewWindowAction::kDrop},
      {"https://\\evil.example", NewWindowAction::kDrop},
      {"http://:80/x", NewWindowAction::kDrop},
      {"https://?q", NewWindowAction::kDrop},
      {"https://#f", NewWindowAction::kDrop},
      {"https://[]/", NewWindowAction::kDrop},
      {"https://example.com:port/", NewWindowAction::kDrop},
      {"https://example.com:99999/", NewWindowAction::kDrop},
      {"https://exa<mple.com/", NewWindowAction::kDrop},
      // With a host, user information and ports are fine.
      {"https://user:pw@example.com/x", NewWindowAction::kOpenInBrowser},
      {"http://example.com:8080", NewWindowAction::kOpenInBrowser},
      {"http://example.com:/", NewWindowAction::kOpenInBrowser},
      {"http://[::1]:9087/x", NewWindowAction::kOpenInBrowser},
      {"https://example.com\\path", NewWindowAction::kOpenInBrowser},
  };
  for (const Case& c : cases) {
    // Streams the address into the failure message so a failing row names itself.
    EXPECT_EQ(decide_new_window(c.uri), c.expected) << c.uri;
  }
}

}  // namespace
}  // namespace quorvane::platform
