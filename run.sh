#!/usr/bin/env bash
# Installs what is missing, builds what changed (the web app and the desktop host), starts the
# sample backend on loopback and opens the app in its window. Closing the window stops both.
# Every step prints one line saying whether it ran or was skipped, and why. Only the host
# program is built; ./test.sh builds the test programs.
#   BACKEND_PORT  the sample backend's port (default 8787)
#   EXPO_PUBLIC_API_URL, EXPO_PUBLIC_FOREIGN_MEDIA_URL  the API root and the English lessons'
#                 media host the export names (default: that backend's API, and its stand-ins
#                 of the media host under /media/foreign)
#   BUILD_DIR     CMake build folder (default: build)
set -euo pipefail
cd "$(dirname "$0")"
. scripts/stamps.sh
port=${BACKEND_PORT:-8787}
mirror_port=${MEDIA_MIRROR_PORT:-$((port + 10))}
# The app talks to the backend started below, and the English lessons play its stand-ins:
# the platform's media host is not reachable from a machine that runs the sample backend.
export EXPO_PUBLIC_API_URL=${EXPO_PUBLIC_API_URL:-http://127.0.0.1:$port/api}
export EXPO_PUBLIC_FOREIGN_MEDIA_URL=${EXPO_PUBLIC_FOREIGN_MEDIA_URL:-http://127.0.0.1:$port/media/foreign}

# A backend left on the port by something else would answer this app with its own data.
port_held() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
for p in "$port" "$mirror_port"; do
  if port_held "$p"; then
    say_step "backend" "port $p on 127.0.0.1 is held by another program; stop it, or choose another port with BACKEND_PORT"
    exit 1
  fi
done

scripts/install-deps.sh
./build.sh quorvane

say_step "backend" "starting on 127.0.0.1:$port"
# Its own process group (job control on for this one start), so that ending the group ends
# npm and the server it started alike.
set -m
(cd backend && PORT=$port MEDIA_MIRROR_PORT=$mirror_port exec npm start) </dev/null &
backend_group=$!
set +m
host_pid=
stop() {
  [ -z "$host_pid" ] || kill "$host_pid" 2>/dev/null || true
  kill -TERM -- "-$backend_group" 2>/dev/null || true
  # Wait for the group to end, so the port is free when this script returns.
  for _ in $(seq 50); do kill -0 -- "-$backend_group" 2>/dev/null || return 0; sleep 0.1; done
  kill -KILL -- "-$backend_group" 2>/dev/null || true
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

for ((tries = 0; ; tries++)); do
  curl -fsS "http://127.0.0.1:$port/__test__/health" >/dev/null 2>&1 && break
  if ! kill -0 "$backend_group" 2>/dev/null; then
    say_step "backend" "ended before it answered; see its output above"
    exit 1
  fi
  if ((tries == 300)); then
    say_step "backend" "gave no answer on 127.0.0.1:$port within 30 s"
    exit 1
  fi
  sleep 0.1
done

say_step "app" "opening"
# In the background, so a signal to this script is handled at once, not after the window closes.
"${BUILD_DIR:-build}/quorvane" &
host_pid=$!
wait "$host_pid"
