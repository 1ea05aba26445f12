#!/usr/bin/env bash
# Builds the web export (when web/ exists) and then the desktop host that embeds it.
#   EXPO_PUBLIC_API_URL  API root compiled into the web app (default: the sample backend on loopback)
#   WEB_DIST             folder the host embeds (default: web/dist)
#   BUILD_DIR            CMake build folder (default: build)
set -euo pipefail
cd "$(dirname "$0")"
export EXPO_NO_TELEMETRY=1 EXPO_OFFLINE=1
if [ -d web ] && [ -f web/package.json ]; then
  # --clear: Metro caches transforms, and EXPO_PUBLIC_API_URL is inlined at transform time.
  (cd web && npm run --silent export -- --clear)
fi
if [ -f host/CMakeLists.txt ]; then
  build_dir=${BUILD_DIR:-build}
  cmake -S host -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DQUORVANE_WEB_DIST="$(realpath "${WEB_DIST:-web/dist}")"
  cmake --build "$build_dir" -j"$(nproc)"
fi
