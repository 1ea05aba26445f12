#!/usr/bin/env bash
# Checks that the API root an export is built with is the one in its entry script: web/dist
# (exported by ./build.sh with this environment) must hold this environment's value, and a
# second export with another value, right after it, must hold that other value.
set -euo pipefail
cd "$(dirname "$0")/../.."
entry_of() { ls "$1"/_expo/static/js/web/entry-*.js 2>/dev/null | head -n1; }

default_url=$(sed -n "s/^const DEFAULT_API_URL = '\(.*\)';/\1/p" web/services/env.ts)
first=${EXPO_PUBLIC_API_URL:-$default_url}
second="http://127.0.0.1:1/export-check-$$/api"
first_entry=$(entry_of web/dist)
[ -n "$first_entry" ] || { echo "FAIL no export in web/dist: run ./build.sh first"; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
WEB_EXPORT_DIR="$out/dist" EXPO_PUBLIC_API_URL="$second" scripts/export-web.sh >"$out/log" 2>&1 ||
  { cat "$out/log"; echo "FAIL the second export failed"; exit 1; }
second_entry=$(entry_of "$out/dist")

failures=0
# check <label> <entry script> <value> present|absent
check() {
  if grep -qF -- "\"$3\"" "$2"; then [ "$4" = present ]; else [ "$4" = absent ]; fi && return
  echo "FAIL the $1 export's entry script: \"$3\" should be $4"
  failures=$((failures + 1))
}
check first "$first_entry" "$first" present
check second "$second_entry" "$second" present
# The default also stands in the code as the fallback; any other first value must be gone.
[ "$first" = "$default_url" ] || check second "$second_entry" "$first" absent

if ((failures)); then exit 1; fi
echo "export settings: each export holds its own API root ($first, $second)"
