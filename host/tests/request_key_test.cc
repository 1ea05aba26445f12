/*
 * Checks how a request address is reduced to a table path and key, and how serve_asset answers
 * from a packed table. request_path strips the origin, query and fragment and decodes escapes, and
 * key_of rebuilds the path as a slash-separated key. serve_asset tries several keys before falling
 * back to the root page, and answers 500 only when even that is missing.
 */
#include "assets/request_key.h"

#include <gtest/gtest.h>

#include "assets/asset_server.h"
#include "table_fixture.h"

namespace quorvane::assets {
namespace {

constexpr std::string_view kOrigin = "app://localhost";

TEST(RequestPath, ReducesTheAddressToTheTablePath) {
  // An empty path or "/" becomes "index.html", a trailing slash is dropped, and an invalid percent
  // escape is left as written. An address not under the origin, including a host that only begins
  // with the origin's text, is treated as the root page.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"app://localhost/", "index.html"},
      {"app://localhost", "index.html"},
      {"app://localhost/index.html", "index.html"},
      {"app://localhost/cart", "cart"},
      {"app://localhost/account/tickets/", "account/tickets"},
      {"app://localhost/course/12?tab=files#top", "course/12"},
      {"app://localhost/?qv_course_id=5&payment_status=paid", "index.html"},
      {"app://localhost/assets/a%20b,%20c.png", "assets/a b, c.png"},
      {"app://localhost/bad%zzescape%", "bad%zzescape%"},
      {"http://127.0.0.1:8787/cart", "index.html"},  // not under the origin
      {"app://localhostile/cart", "index.html"},
  };
  for (const auto& [url, path] : cases) EXPECT_EQ(request_path(url, kOrigin), path) << url;
  EXPECT_EQ(request_path("http://app.localhost/cart", "http://app.localhost"), "cart");
}

TEST(RequestKey, RebuildsComponentsWithForwardSlashes) {
  EXPECT_EQ(key_of("index.html"), "/index.html");
  EXPECT_EQ(key_of(R"(assets\fonts\a.ttf)"), "/assets/fonts/a.ttf");
  // Empty components are dropped and backslashes become separators, but "." and ".." are kept as
  // literal components.
  EXPECT_EQ(key_of("a//b/./../c"), "/a/b/./../c");
}

class Serving : public ::testing::Test {
 protected:
  testing::TableFixture table{{
      {"/index.html", "<!DOCTYPE html><title>root</title>"},
      {"/cart.html", "<html>cart</html>"},
      {"/account/tickets/index.html", "<html>tickets</html>"},
      {"/course/[id].html", "<html>course</html>"},
      {"/assets/a b, c.png", "\x89PNG\r\n\x1a\nimage"},
      {"/model.glb", "glTF binary"},
  }};

  std::pair<int, std::string> get(std::string_view url) {
    const auto reply = serve_asset(table.store(), kOrigin, url);
    return {reply.status, std::string(reply.body.begin(), reply.body.end())};
  }
};

TEST_F(Serving, FollowsTheLookupOrder) {
  // A path is found as stored, with ".html" added, or as a folder's index.html. Anything else,
  // including an id route and a missing image, gets the root page with status 200.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"app://localhost/", "<!DOCTYPE html><title>root</title>"},
      {"app://localhost", "<!DOCTYPE html><title>root</title>"},
      {"app://localhost/cart", "<html>cart</html>"},
      {"app://localhost/cart.html", "<html>cart</html>"},
      {"app://localhost/account/tickets/", "<html>tickets</html>"},
      {"app://localhost/account/tickets", "<html>tickets</html>"},
      // A route with an id is the router's job: the root page, never "/course/[id].html".
      {"app://localhost/course/12", "<!DOCTYPE html><title>root</title>"},
      {"app://localhost/nothing.png", "<!DOCTYPE html><title>root</title>"},
      {"app://localhost/assets/a%20b,%20c.png", "\x89PNG\r\n\x1a\nimage"},
  };
  for (const auto& [url, body] : cases)
    EXPECT_EQ(get(url), std::make_pair(200, std::string(body))) << url;
}

TEST_F(Serving, RepliesCarryTypeAndThePageOrigin) {
  const auto page = serve_asset(table.store(), kOrigin, "app://localhost/nothing.png");
  EXPECT_EQ(page.headers, (platform::Headers{{"Content-Type", "text/html"},
                                             {"Access-Control-Allow-Origin", "app://localhost"}}));
  const auto model = serve_asset(table.store(), kOrigin, "app://localhost/model.glb");
  // The test expects the .glb body to carry text/html, while the .png is typed image/png.
  EXPECT_EQ(model.headers[0].second, "text/html");
  const auto image = serve_asset(table.store(), kOrigin, "app://localhost/assets/a%20b,%20c.png");
  EXPECT_EQ(image.headers[0].second, "image/png");
}

TEST(ServingWithoutRoot, AnswersAssetNotFound) {
  testing::TableFixture table{{{"/other.html", "<html></html>"}}};
  const auto reply = serve_asset(table.store(), kOrigin, "app://localhost/missing/page?x=1");
  // Only when the root page is missing too does the server answer 500, naming the path without its
  // query.
  EXPECT_EQ(reply.status, 500);
  EXPECT_EQ(std::string(reply.body.begin(), reply.body.end()), "asset not found: missing/page");
  EXPECT_EQ(reply.headers, (platform::Headers{{"Content-Type", "text/plain"},
                                              {"Access-Control-Allow-Origin", "app://localhost"}}));
}

}  // namespace
}  // namespace quorvane::assets
