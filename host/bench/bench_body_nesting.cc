// bench_body_nesting [rounds]: how long the bridge takes to judge request bodies of growing
// size through both transports: flat bodies of empty objects ("[{},{},…]"), bodies nested
// exactly to the limit and bodies one level too deep, and a flat body with a wrong key.
// The work is linear when the time per megabyte stays level as the size grows.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "bridge/json_nesting.h"
#include "bridge/posted_transport.h"
#include "bridge/scheme_transport.h"

namespace {

using namespace quorvane::bridge;

std::string flat_objects(std::size_t bytes) {
  std::string body = "[{}";
  while (body.size() + 4 < bytes) body += ",{}";
  return body + "]";
}

// Arrays nested `levels` deep side by side until the body reaches `bytes`.
std::string nested(std::size_t bytes, std::size_t levels) {
  const std::string one = std::string(levels - 1, '[') + std::string(levels - 1, ']');
  std::string body = "[" + one;
  while (body.size() + one.size() + 2 < bytes) body += "," + one;
  return body + "]";
}

SchemeRequest scheme_call(std::string body, std::string key) {
  return {"POST",
          "ipc://localhost/greet",
          {{"Content-Type", "application/json"},
           {"Shell-Callback", "1"},
           {"Shell-Error", "2"},
           {"Shell-Invoke-Key", std::move(key)},
           {"Origin", "app://localhost"}},
          std::move(body)};
}

std::string posted_call(const std::string& payload) {
  return R"({"cmd":"greet","callback":1,"error":2,"__SHELL_INVOKE_KEY__":"k","payload":)" +
         payload + "}";
}

double best_ms(int rounds, const std::function<void()>& work) {
  double best = 1e300;
  for (int i = 0; i < rounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const KeyCheck right = [](std::string_view key) { return key == "k"; };
  std::printf("%-34s %8s %10s %10s\n", "body", "size", "ms", "ms per MB");
  for (const std::size_t size : {std::size_t{256} << 10, std::size_t{1} << 20, std::size_t{4} << 20}) {
    struct Shape {
      const char* name;
      std::string body;
      const char* key;
      bool posted;
    };
    const Shape shapes[] = {
        {"flat objects, scheme", flat_objects(size), "k", false},
        {"flat objects, posted", flat_objects(size), "k", true},
        {"flat objects, scheme, wrong key", flat_objects(size), "x", false},
        {"512 deep, scheme", nested(size, kMaxBodyNesting), "k", false},
        {"512 deep, posted", nested(size, kMaxBodyNesting), "k", true},
        {"513 deep (refused), scheme", nested(size, kMaxBodyNesting + 1), "k", false},
        {"513 deep (refused), posted", nested(size, kMaxBodyNesting + 1), "k", true},
    };
    for (const Shape& shape : shapes) {
      const std::string posted = posted_call(shape.body);
      const double ms = best_ms(rounds, [&] {
        if (shape.posted) {
          auto parsed = parse_posted_message(posted);
          (void)parsed;
        } else {
          auto parsed = parse_scheme_request(scheme_call(shape.body, shape.key), right);
          (void)parsed;
        }
      });
      const double mb = static_cast<double>(shape.body.size()) / (1 << 20);
      std::printf("%-34s %7.2fM %10.2f %10.2f\n", shape.name, mb, ms, ms / mb);
    }
  }
  return 0;
}
