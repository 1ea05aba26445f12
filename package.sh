#!/usr/bin/env bash
# Builds the Debian package quorvane_<version>_amd64.deb into the repository's folder: installs
# what is missing, builds what changed (./build.sh), then packs the program, its desktop entry,
# metainfo and icons with CPack. No sample backend and no test file goes into it.
#   EXPO_PUBLIC_API_URL  the API root the embedded app talks to (default: the sample backend on
#                        loopback); set it to the real API's root for a package to hand out
#   BUILD_DIR            CMake build folder (default: build)
set -euo pipefail
cd "$(dirname "$0")"
. scripts/stamps.sh
scripts/install-deps.sh
./build.sh
build_dir=${BUILD_DIR:-build}
say_step "package" "packing with CPack"
rm -f "$build_dir"/package/quorvane_*.deb
(cd "$build_dir" && cpack >package.log 2>&1) || { cat "$build_dir/package.log"; exit 1; }
deb=$(ls "$build_dir"/package/quorvane_*.deb)
cp "$deb" .
say_step "package" "$(basename "$deb") (install: sudo apt install ./$(basename "$deb"))"
