# Stamp helpers shared by install-deps.sh and export-web.sh (sourced, not run).
# A stamp records what a step last ran on; the step is skipped while the inputs match it.

# One line per step so a user sees why a start is slow or fast.
say_step() { printf '%-16s %s\n' "$1:" "$2"; }

# The `npm` to run; tests of the stamp rules put a stub here.
npm_cmd() { "${QUORVANE_NPM:-npm}" "$@"; }

# Where `npm ci` in <dir> records the lock file it installed: inside node_modules, so that
# removing node_modules also removes the stamp.
lock_stamp() { printf '%s/node_modules/.quorvane-installed-lock' "$1"; }

# Prints why <dir> needs `npm ci`, or nothing when its node_modules matches its lock file.
install_reason() {
  local dir=$1
  if [ ! -d "$dir/node_modules" ]; then echo "node_modules missing"
  elif [ ! -f "$(lock_stamp "$dir")" ]; then echo "never installed by this script"
  elif ! cmp -s "$dir/package-lock.json" "$(lock_stamp "$dir")"; then echo "package-lock.json changed"
  fi
}

record_install() { cp "$1/package-lock.json" "$(lock_stamp "$1")"; }

# The EXPO_PUBLIC_* settings of this environment, one sorted line each: the bundler inlines
# them into the export.
expo_settings() { env | LC_ALL=C grep '^EXPO_PUBLIC_' | LC_ALL=C sort || true; }

short_hash() { sha256sum | cut -c1-16; }

# Every file under web/ but node_modules, dist and the export stamps, with its size and
# modification time: adding, removing, renaming, editing or touching a file changes it.
web_sources_fingerprint() {
  (cd "$1" && find . \( -path ./node_modules -o -path ./dist -o -path './.export-*' -o -path ./.expo \) -prune \
    -o -type f -printf '%p %s %T@\n' | LC_ALL=C sort | short_hash)
}
