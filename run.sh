#!/usr/bin/env bash
# Installs what is missing, builds what changed (the web app and the desktop host), starts the
# sample backend on loopback and opens the app in its window. Closing the window stops both.
# Every step prints one line saying whether it ran or was skipped, and why.
#   BACKEND_PORT  the sample backend's port (default 8787; the export's EXPO_PUBLIC_API_URL must match)
set -euo pipefail
cd "$(dirname "$0")"
. scripts/stamps.sh
scripts/install-deps.sh
./build.sh
port=${BACKEND_PORT:-8787}
say_step "backend" "starting on 127.0.0.1:$port"
(cd backend && PORT=$port exec npm start) &
backend_pid=$!
trap 'kill "$backend_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  curl -fsS "http://127.0.0.1:$port/__test__/health" >/dev/null 2>&1 && break
  sleep 0.1
done
say_step "app" "opening"
./build/quorvane
