#!/usr/bin/env bash
# Checks the Debian package that ./package.sh makes: its version and dependencies, that it holds
# the program, the desktop entry, the metainfo and the six icons and nothing else, that the entry
# and the metainfo validate, and that it installs, opens its window with its icon, and removes
# without leaving a file. Installing needs root (CI runs as root); it replaces an installed
# quorvane package and removes it at the end.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${BUILD_DIR:-build}
version=0.1.0
app_id=com.vantor.quorvane.windows7
sizes=(16 24 32 48 64 256)

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

./package.sh >/dev/null
deb=quorvane_${version}_amd64.deb
[ -f "$deb" ] || { echo "FAIL ./package.sh made no $deb"; exit 1; }
work=$(mktemp -d)
cleanup() { rm -rf "$work"; }
trap cleanup EXIT

# Control fields: the version from the project, computed library dependencies, the decoders.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libwebkit2gtk-4.1-0 libgtk-3-0 libbrotli1 gstreamer1.0-libav gstreamer1.0-plugins-bad; do
  [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "Depends lacks $dep: $depends"
done
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"

# What the app is, in English, where a package manager and a menu show it: the summary (the
# Description's first line) and the desktop entry's comment say it in one sentence; the long
# description follows the summary.
says_what_it_is() { [[ $2 == *"car electronics"* && $2 == *"ECU diagnostics"* && $2 == *shop* && $2 != *windows7* ]] ||
  fail "$1 does not say what the app is: $2"; }
summary=$(dpkg-deb -f "$deb" Description | head -n1)
says_what_it_is "the package summary" "$summary"
long_description=$(dpkg-deb -f "$deb" Description | tail -n +2 | sed 's/^ //')
says_what_it_is "the package's long description" "$long_description"

# Contents: exactly these files (folders aside).
expected=(/usr/bin/quorvane "/usr/share/applications/$app_id.desktop"
  "/usr/share/metainfo/$app_id.metainfo.xml")
for size in "${sizes[@]}"; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"); done
actual=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
[ "$actual" = "$wanted" ] || fail "contents differ from the expected files:
$(diff <(echo "$wanted") <(echo "$actual") || true)"

# Each icon's pixels are the size its folder names.
dpkg-deb -x "$deb" "$work/root"
for size in "${sizes[@]}"; do
  png="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  got=$(identify -format '%wx%h' "$png" 2>/dev/null || echo missing)
  [ "$got" = "${size}x${size}" ] || fail "the ${size} px icon is $got"
done

desktop="$work/root/usr/share/applications/$app_id.desktop"
metainfo="$work/root/usr/share/metainfo/$app_id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli validate"; }
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo names no release $version"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
says_what_it_is "the desktop entry's comment" "$(sed -n 's/^Comment=//p' "$desktop")"

if ((failures)); then exit 1; fi
if [ "$(id -u)" -ne 0 ]; then
  echo "package: contents checked; install, window and removal skipped (needs root)"
  exit 0
fi

# Install, open, remove.
apt=(apt-get -o DPkg::Lock::Timeout=300 -y -qq)
DEBIAN_FRONTEND=noninteractive "${apt[@]}" install --no-install-recommends "./$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; echo "FAIL apt-get install ./$deb"; exit 1; }
mapfile -t installed < <(dpkg -L quorvane | while read -r path; do [ -f "$path" ] && echo "$path"; done)
remove() { DEBIAN_FRONTEND=noninteractive "${apt[@]}" remove quorvane >"$work/apt.log" 2>&1 || cat "$work/apt.log"; }
trap 'remove; cleanup' EXIT

mkdir -p "$work/home"
xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  HOME=$1 XDG_DATA_HOME=$1/data quorvane >"$1/host.log" 2>&1 &
  host=$!
  for _ in $(seq 100); do
    "$2" quorvane >"$1/window" 2>/dev/null && grep -q "^icons ." "$1/window" && break
    sleep 0.1
  done
  "$3" quorvane || kill "$host"
  wait "$host"' _ "$work/home" "$build_dir/tests/x11_window_icon" "$build_dir/tests/x11_close" ||
  { cat "$work/home/host.log"; fail "the installed quorvane did not end cleanly"; }
if [ ! -s "$work/home/window" ]; then
  fail "the installed quorvane opened no window"
else
  icons=$(sed -n 's/^icons //p' "$work/home/window")
  for size in "${sizes[@]}"; do
    [[ " $icons " == *" ${size}x${size} "* ]] || fail "the window's icon lacks ${size}x${size}: $icons"
  done
  read -r _ res_name res_class < <(grep '^class ' "$work/home/window")
  [ "$wm_class" = "$res_name" ] || [ "$wm_class" = "$res_class" ] ||
    fail "StartupWMClass=$wm_class matches neither part of WM_CLASS ($res_name, $res_class)"
fi

remove
trap cleanup EXIT
for path in "${installed[@]}"; do [ ! -e "$path" ] || fail "$path is left after apt-get remove"; done
((${#installed[@]} == ${#expected[@]})) || fail "installed ${#installed[@]} files, expected ${#expected[@]}"

if ((failures)); then exit 1; fi
echo "package: $deb holds its ${#expected[@]} files, installs, opens with its icon (${sizes[*]} px) and removes cleanly"
