#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for building and testing, then the npm packages
# of each folder whose package-lock.json differs from the one last installed there. Prints one
# line per step it runs or skips.
#   QUORVANE_SKIP_PACKAGES=1  leave the Debian packages alone (tests of the stamp rules)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/stamps.sh

packages=(
  build-essential cmake pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libwebkit2gtk-4.1-dev libbrotli-dev brotli nlohmann-json3-dev
  xvfb xauth x11-utils imagemagick xdotool
  chromium nodejs npm
  # The web view's H.264 and AAC decoders, and the H.264 parser its media-source path (HLS
  # lessons through hls.js) builds into each stream (WebKitGTK only recommends them).
  gstreamer1.0-libav gstreamer1.0-plugins-bad
  # A session bus for the host's single-instance and notification tests.
  dbus dbus-x11
  # The accessibility bus and its Python reader, through which host tests see the focus.
  at-spi2-core python3-gi gir1.2-atspi-2.0
  # Checks of the Linux package: its desktop entry, metainfo and library dependencies.
  desktop-file-utils appstream file dpkg-dev
)
missing=()
[ -n "${QUORVANE_SKIP_PACKAGES:-}" ] && packages=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# node and npm may come from elsewhere on the machine; only ask Debian for them when absent.
command -v node >/dev/null && missing=("${missing[@]/nodejs}")
command -v npm >/dev/null && missing=("${missing[@]/npm}")
read -r -a missing <<<"${missing[*]}"
if ((${#missing[@]})); then
  say_step "packages" "installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
elif [ -z "${QUORVANE_SKIP_PACKAGES:-}" ]; then
  say_step "packages" "skipped (all Debian packages present)"
fi

export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 EXPO_NO_TELEMETRY=1
for dir in web backend e2e; do
  [ -f "$dir/package-lock.json" ] || continue
  reason=$(install_reason "$dir")
  if [ -z "$reason" ]; then
    say_step "npm $dir" "skipped (package-lock.json unchanged)"
    continue
  fi
  say_step "npm $dir" "npm ci ($reason)"
  (cd "$dir" && npm_cmd ci --no-audit --no-fund)
  record_install "$dir"
done
