#!/usr/bin/env bash
# Runs every test: installs what is missing, type-checks and unit-tests the web app,
# builds the export and the host, then runs the host's unit tests, the sample backend's
# tests, the checks of the Debian package and of run.sh, and the browser and host end-to-end
# tests.
set -euo pipefail
cd "$(dirname "$0")"
export CI=1 PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 EXPO_NO_TELEMETRY=1

# Each step line carries the seconds since the start, so a slow step shows in the log.
step() { printf '\n==== [%ss] %s\n' "$SECONDS" "$*"; }

step "install"
# SKIP_INSTALL=1 reuses what an earlier run installed (for runs without network access).
[ -n "${SKIP_INSTALL:-}" ] || scripts/install-deps.sh

step "web: type-check and unit tests"
# The unit tests expect the built-in API root, whatever the shell exports for a build.
(cd web && npx tsc --noEmit && env -u EXPO_PUBLIC_API_URL -u EXPO_PUBLIC_FOREIGN_MEDIA_URL npx jest --ci)

step "sample backend tests"
(cd backend && npm test)

step "build scripts: stamp rules"
scripts/tests/stamp-rules.sh

step "build: web export and host"
# The English lessons' media come from the test media host that the browser tests start on
# loopback (its port moves with the backend's, as every test port does).
export EXPO_PUBLIC_FOREIGN_MEDIA_URL="${EXPO_PUBLIC_FOREIGN_MEDIA_URL:-http://127.0.0.1:$((8790 + ${E2E_BACKEND_PORT:-8787} - 8787))}"
# From scratch: a stamp left by an earlier local run must never stand in for a build.
QUORVANE_FORCE_EXPORT=1 ./build.sh
(cd web && npm run --silent bundle-size)

step "export settings: a second export with another API root"
scripts/tests/export-settings.sh

if [ -f build/CTestTestfile.cmake ]; then
  step "host unit tests"
  (cd build && ctest --output-on-failure)
fi

step "Linux package: contents, desktop entry, metainfo, install, window icon, removal"
scripts/tests/package.sh

step "run.sh: a first start builds only the host and serves the English lessons' media; closing the window stops the sample backend"
scripts/tests/run-sh.sh

step "end-to-end: browser and host"
# The lessons under load (project host-load) keep every core busy: run by hand, alone.
(cd e2e && npx tsc --noEmit && npx playwright test --project web --project host)

step "done"
