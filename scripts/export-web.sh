#!/usr/bin/env bash
# Exports the web app to web/dist when a web source or an EXPO_PUBLIC_* setting changed since
# the last export (or when forced), and prints one line saying which and why.
#   QUORVANE_FORCE_EXPORT=1  export from scratch whatever the stamp says (CI, ./test.sh)
#   WEB_EXPORT_DIR           output folder (default web/dist); each folder has its own stamp
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/stamps.sh
export EXPO_NO_TELEMETRY=1 EXPO_OFFLINE=1

out=${WEB_EXPORT_DIR:-web/dist}
out=$(realpath -m "$out")
stamp="$(dirname "$out")/.export-$(basename "$out").stamp"
settings_key=$(expo_settings | short_hash)
sources_key=$(web_sources_fingerprint web)

last_settings='' last_sources=''
if [ -f "$stamp" ]; then
  { read -r last_settings; read -r last_sources; } <"$stamp" || true
fi

clear=()
if [ -n "${QUORVANE_FORCE_EXPORT:-}" ]; then
  reason="forced"; clear=(--clear)
elif [ "$settings_key" != "$last_settings" ] && [ -n "$last_settings" ]; then
  reason="EXPO_PUBLIC_* settings changed"; clear=(--clear)
elif [ ! -f "$out/index.html" ] || [ -z "$last_settings" ]; then
  reason="no earlier export"
elif [ "$sources_key" != "$last_sources" ]; then
  reason="web sources changed"
else
  say_step "web export" "skipped (web sources and EXPO_PUBLIC_* settings unchanged)"
  exit 0
fi

say_step "web export" "running (${reason}${clear:+, bundler cache cleared})"
rm -f "$stamp"
# The bundler caches compiled modules under the temporary folder, and an inlined setting can
# come out of that cache unchanged: each set of settings gets a cache folder of its own.
cache_root="${TMPDIR:-/tmp}/quorvane-metro-$settings_key"
mkdir -p "$cache_root"
(cd web && TMPDIR="$cache_root" npm_cmd run --silent export -- --output-dir "$out" "${clear[@]}")
# Taken again after the export: files the export writes under web/ itself (such as copied
# workers) belong to this state, or every later start would export again.
printf '%s\n%s\n' "$settings_key" "$(web_sources_fingerprint web)" >"$stamp"
