#!/usr/bin/env bash
# Builds the web export (when web/ exists) and then the desktop host that embeds it. Each step
# runs only when something it depends on changed, and prints one line saying so. Arguments
# name the host's targets to build (./run.sh: "quorvane", the program alone); without any,
# everything is built, test programs included.
#   EXPO_PUBLIC_API_URL    API root compiled into the web app (default: the sample backend on loopback)
#   QUORVANE_FORCE_EXPORT  set to 1 to export from scratch (./test.sh does)
#   WEB_DIST               folder the host embeds (default: web/dist)
#   BUILD_DIR              CMake build folder (default: build)
#   CMAKE_BUILD_PARALLEL_LEVEL  compile jobs at once (default: one per core)
set -euo pipefail
cd "$(dirname "$0")"
. scripts/stamps.sh
if [ -d web ] && [ -f web/package.json ]; then
  scripts/export-web.sh
fi
if [ -f host/CMakeLists.txt ]; then
  build_dir=${BUILD_DIR:-build}
  dist=$(realpath "${WEB_DIST:-web/dist}")
  # Configuring again is only needed for a new build folder or another embedded folder; the
  # build itself re-runs CMake when a CMakeLists.txt changed.
  configured=$(sed -n 's/^QUORVANE_WEB_DIST:PATH=//p' "$build_dir/CMakeCache.txt" 2>/dev/null || true)
  if [ "$configured" = "$dist" ]; then
    say_step "host configure" "skipped (build folder $build_dir already set up)"
  else
    say_step "host configure" "running (${configured:+embedded folder changed}${configured:-new build folder})"
    cmake -S host -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DQUORVANE_WEB_DIST="$dist" >/dev/null
  fi
  say_step "host build" "incremental (repacks and recompiles only what changed${*:+; targets: $*})"
  targets=()
  (($# == 0)) || targets=(--target "$@")
  cmake --build "$build_dir" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}" | { grep -v '^\[ *[0-9]*%\] Built target' || true; }
fi
