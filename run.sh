#!/usr/bin/env bash
# Installs what is missing, builds the web app and the desktop host, starts the sample
# backend on loopback and opens the app in its window. Closing the window stops both.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
./build.sh
(cd backend && exec npm start) &
backend_pid=$!
trap 'kill "$backend_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  curl -fsS http://127.0.0.1:8787/__test__/health >/dev/null 2>&1 && break
  sleep 0.1
done
./build/quorvane
