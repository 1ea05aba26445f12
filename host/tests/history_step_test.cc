#include "core/history_step.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

constexpr const char* kOrigin = "app://localhost";

TEST(HistoryStep, PassesOverOtherOriginsToTheNearestOwnPage) {
  struct Case {
    std::vector<std::string> entries;  // nearest first
    std::optional<std::size_t> step;
  };
  const Case cases[] = {
      {{"app://localhost/search"}, 0},
      // Back after a payment: the return page and the gateway lie between.
      {{"http://127.0.0.1:9187/payments/shell-return/?x=1", "http://127.0.0.1:9187/gateway/7/",
        "app://localhost/course/5?type=online", "app://localhost/"},
       2},
      {{"http://127.0.0.1:9187/gateway/7/", "https://example.test/"}, std::nullopt},
      {{}, std::nullopt},
      // Only the origin itself counts, not a host that merely begins with its name.
      {{"app://localhost.evil/", "app://localhostx", "app://localhost"}, 2},
      {{"app://localhost?x=1"}, 0},
      {{"app://localhost#top"}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(own_history_step(c.entries, kOrigin), c.step)
        << (c.entries.empty() ? "(empty)" : c.entries.front());
  }
}

}  // namespace
}  // namespace quorvane
