#!/usr/bin/env bash
# Checks ./run.sh's promise under Xvfb: a first start, in a build folder and an export folder of
# its own, builds the host program and no test program, and its export names a loopback media
# host for the English lessons that answers for a lesson's file; closing the window, or ending the
# host, stops the sample backend with every process it started and frees its ports; a second start
# then builds nothing and runs cleanly; and a start refuses, with a clear line, when another
# program holds the port. Takes its X11 tools from the build that ./test.sh makes.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${BUILD_DIR:-build}
port=${E2E_BACKEND_PORT:-8787}
mirror_port=$((port + 10))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# run.sh's own choices are under test, not the settings of a test build.
unset EXPO_PUBLIC_API_URL EXPO_PUBLIC_FOREIGN_MEDIA_URL
export BUILD_DIR="$work/build" WEB_EXPORT_DIR="$work/dist" WEB_DIST="$work/dist"
# A lesson's file on the English media host (its path under that host's root).
lesson=$(cd backend/media/foreign && ls car/*/*.mp4 | head -n1)

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# Inside one X server: start run.sh, wait for the window and the backend (a first start builds
# for minutes), then end the run the given way ("close": the window's close box; "host": the host
# process ends). Prints the pids that listened on the two ports, the answer of each loopback
# address in the export for the lesson's file, then run.sh's exit status.
cat >"$work/one-run.sh" <<'EOF'
set -u
log=$1 how=$2 x11=$3 port=$4 mirror_port=$5 lesson=$6
BACKEND_PORT=$port setsid ./run.sh >"$log" 2>&1 </dev/null &
run=$!
listeners() { ss -ltnpH "( sport = :$port or sport = :$mirror_port )" | grep -o 'pid=[0-9]*' | cut -d= -f2 | sort -u; }
for _ in $(seq 9000); do
  "$x11/x11_window_icon" quorvane >/dev/null 2>&1 && [ -n "$(listeners)" ] && break
  kill -0 "$run" 2>/dev/null || break
  sleep 0.1
done
echo "listeners $(listeners | tr '\n' ' ')"
for url in $(cat "$WEB_DIST"/_expo/static/js/web/*.js 2>/dev/null |
    grep -oE "[\"'\`]http://(127\.0\.0\.1|localhost):[0-9]+[^\"'\`]*" | cut -c2- | sort -u); do
  echo "media $url $(curl -s -o /dev/null -w '%{http_code} %{content_type}' "$url/$lesson")"
done
case $how in
  close) "$x11/x11_close" quorvane ;;
  host) kill "$(ps -o pid= --ppid "$run" | while read -r p; do
          [ "$(cat /proc/$p/comm 2>/dev/null)" = quorvane ] && echo "$p"; done)" ;;
esac
for _ in $(seq 200); do kill -0 "$run" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$run" 2>/dev/null; then echo "status still-running"; kill -- "-$run"; else
  wait "$run"; echo "status $?"; fi
EOF

# check_run <name> <close|host>
check_run() {
  out=$(xvfb-run -a -s '-screen 0 1024x768x24' bash "$work/one-run.sh" "$work/$1.log" "$2" \
    "$build_dir/tests" "$port" "$mirror_port" "$lesson")
  local pids status
  pids=$(sed -n 's/^listeners //p' <<<"$out")
  status=$(sed -n 's/^status //p' <<<"$out")
  if [ -z "${pids// /}" ]; then
    cat "$work/$1.log"; fail "$1: the backend never listened on $port"; return
  fi
  grep -q 'EADDRINUSE' "$work/$1.log" && fail "$1: the backend found its port in use"
  [ "$status" = 0 ] || [ "$2" = host ] || fail "$1: run.sh ended with status $status"
  [ "$status" != still-running ] || fail "$1: run.sh outlived the window"
  for pid in $pids; do
    if kill -0 "$pid" 2>/dev/null; then fail "$1: backend process $pid outlived the window"; kill "$pid"; fi
  done
  port_free "$port" || fail "$1: port $port is still held"
  port_free "$mirror_port" || fail "$1: port $mirror_port is still held"
}

port_free "$port" && port_free "$mirror_port" || { echo "FAIL port $port or $mirror_port is busy before the test"; exit 1; }
check_run first close
# The first start builds the host program (and the packer it needs), nothing else.
built=$(cd "$BUILD_DIR" && find . -path ./CMakeFiles -prune -o -type f -perm -u+x -print | sed 's|^\./||' | LC_ALL=C sort)
[ "$built" = "$(printf 'pack_web_dist\nquorvane')" ] || fail "the first run.sh built more than the host: $(echo $built)"
# Its English lessons come from a loopback media host that serves the lesson's file.
grep -qE "^media http://127\.0\.0\.1:$port/[^ ]* 20[06] video/mp4" <<<"$out" ||
  fail "the export names no loopback English media host that serves $lesson:
$(grep '^media' <<<"$out")"
check_run second close
grep -qE 'Building|Linking' "$work/second.log" && fail "the second run.sh built again: $(grep -E 'Building|Linking' "$work/second.log")"
check_run host-ended host

# Another program on the port: a clear refusal, and no window opened.
node -e "require('net').createServer().listen($port, '127.0.0.1')" &
holder=$!
for _ in $(seq 50); do port_free "$port" || break; sleep 0.1; done
if BACKEND_PORT=$port timeout 30 ./run.sh >"$work/held.log" 2>&1; then
  fail "run.sh started although port $port was held"
fi
grep -q "port $port on 127.0.0.1 is held by another program" "$work/held.log" ||
  { cat "$work/held.log"; fail "no clear line about the held port"; }
kill "$holder"
wait "$holder" 2>/dev/null || true

if ((failures)); then exit 1; fi
echo "run.sh: a first start builds only the host and plays the English lessons from the backend; closing the window or ending the host stops the backend and frees port $port; a held port is refused"
