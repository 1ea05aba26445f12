#!/usr/bin/env bash
# Installs what is missing, builds what changed (the web app and the desktop host), starts the
# sample backend on loopback and opens the app in its window. Closing the window stops both.
# Every step prints one line saying whether it ran or was skipped, and why.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/stamps.sh
scripts/install-deps.sh
./build.sh
say_step "backend" "starting on 127.0.0.1:8787"
(cd backend && exec npm start) &
backend_pid=$!
trap 'kill "$backend_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  curl -fsS http://127.0.0.1:8787/__test__/health >/dev/null 2>&1 && break
  sleep 0.1
done
say_step "app" "opening"
./build/quorvane
