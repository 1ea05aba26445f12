#!/usr/bin/env bash
# Checks which install and export steps run again, in a temporary copy of the build scripts
# with a stub `npm` that only records what it was asked to do.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/copy" "$work/tmp"
cp -r "$repo/scripts" "$work/copy/"
cd "$work/copy"
mkdir -p web/app backend e2e
echo '{"name":"web"}' >web/package.json
for dir in web backend e2e; do echo "{\"lock\":\"$dir-1\"}" >"$dir/package-lock.json"; done
echo 'export default function Home() { return null; }' >web/app/index.tsx

cat >"$work/npm" <<'STUB'
#!/usr/bin/env bash
# Records "<folder> <args> [cache folder] [API URL]" and leaves what the real command would.
set -euo pipefail
case "$1" in
  ci) mkdir -p node_modules; echo "$(basename "$PWD") ci" >>"$STUB_LOG" ;;
  run)
    out=$(printf '%s\n' "$@" | sed -n '/^--output-dir$/{n;p}')
    mkdir -p "$out" public
    # Like the real export, it rewrites a file under web/ (a copied worker) on every run.
    date +%N >public/worker.mjs
    echo "<script>${EXPO_PUBLIC_API_URL:-}</script>" >"$out/index.html"
    clear=$(printf '%s\n' "$@" | grep -x -- --clear || true)
    echo "$(basename "$PWD") export ${clear:-keep} $(basename "$TMPDIR") ${EXPO_PUBLIC_API_URL:-unset}" >>"$STUB_LOG" ;;
  *) echo "unexpected npm $*" >&2; exit 1 ;;
esac
STUB
chmod +x "$work/npm"

export QUORVANE_NPM="$work/npm" QUORVANE_SKIP_PACKAGES=1 STUB_LOG="$work/log" TMPDIR="$work/tmp"
unset QUORVANE_FORCE_EXPORT WEB_EXPORT_DIR
while read -r name _; do unset "$name"; done < <(env | grep -o '^EXPO_PUBLIC_[A-Za-z0-9_]*=' | tr '=' ' ')

failures=0
# Runs both steps as ./run.sh does and compares what the stub was asked to do.
expect_run() {
  local title=$1 expected=$2 actual
  : >"$STUB_LOG"
  scripts/install-deps.sh >"$work/out" && scripts/export-web.sh >>"$work/out"
  actual=$(cut -d' ' -f1-3 "$STUB_LOG" | paste -sd ';' -)
  if [ "$actual" = "$expected" ]; then
    echo "ok   $title"
  else
    echo "FAIL $title: expected [$expected], ran [$actual]"; sed 's/^/     /' "$work/out"
    failures=$((failures + 1))
  fi
}
cache_of_last_export() { awk '$2 == "export" { print $4 }' "$STUB_LOG"; }

expect_run "first run installs everything and exports" "web ci;backend ci;e2e ci;web export keep"
first_cache=$(cache_of_last_export)
expect_run "second run skips install and export" ""
grep -q 'skipped (package-lock.json unchanged)' "$work/out" && grep -q 'web export: *skipped' "$work/out" ||
  { echo "FAIL the second run does not say what it skipped"; failures=$((failures + 1)); }

touch -d '+1 minute' web/app/index.tsx
expect_run "a touched web source exports again, keeping the bundler cache" "web export keep"
echo '// new screen' >web/app/about.tsx
expect_run "a new web source exports again" "web export keep"
rm web/app/about.tsx
expect_run "a removed web source exports again" "web export keep"

echo '{"lock":"backend-2"}' >backend/package-lock.json
expect_run "a changed backend lock file reinstalls only the backend" "backend ci"
echo '{"lock":"web-2"}' >web/package-lock.json
expect_run "a changed web lock file reinstalls and exports the web app" "web ci;web export keep"
rm -rf e2e/node_modules
expect_run "a missing node_modules is installed again" "e2e ci"

export EXPO_PUBLIC_API_URL=http://127.0.0.1:1/api
expect_run "a changed EXPO_PUBLIC_API_URL exports with a cleared cache" "web export --clear"
if [ "$(cache_of_last_export)" = "$first_cache" ]; then
  echo "FAIL another setting must use a cache folder of its own"; failures=$((failures + 1))
fi
expect_run "the same setting again skips the export" ""
unset EXPO_PUBLIC_API_URL
expect_run "going back to the default setting exports with a cleared cache" "web export --clear"
[ "$(cache_of_last_export)" = "$first_cache" ] ||
  { echo "FAIL the default setting must find its own cache folder again"; failures=$((failures + 1)); }

rm -rf web/dist
expect_run "a missing export is made again" "web export keep"
QUORVANE_FORCE_EXPORT=1 expect_run "a forced export runs from scratch" "web export --clear"

if ((failures)); then echo "$failures stamp rule(s) failed"; exit 1; fi
echo "stamp rules: all passed"
