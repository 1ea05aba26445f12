#!/usr/bin/env bash
# Prints the host's figures: serve throughput of the largest embedded file beside `brotli -d`
# on the same bytes, the bridge's time to judge request bodies of growing size, and the time
# from process start to the first page request.
#   BUILD_DIR  the main build (default: build), embedding web/dist
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${BUILD_DIR:-build}
rounds=${ROUNDS:-30}
cmake --build "$build_dir" --target quorvane_bench_serve >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build_dir/quorvane_bench_serve" --dump "$work/largest.br" "$rounds"
size=$(brotli -d -c "$work/largest.br" | wc -c)
start=$(date +%s.%N)
for _ in $(seq "$rounds"); do brotli -d -c "$work/largest.br" >/dev/null; done
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v n="$rounds" -v b="$size" \
  'BEGIN { printf "brotli -d: %.1f MB/s (%d rounds, %.2f ms each, process start included)\n", b*n/(e-s)/1e6, n, (e-s)*1000/n }'

cmake --build "$build_dir" --target quorvane_bench_body_nesting >/dev/null
"$build_dir/quorvane_bench_body_nesting"

fixture=build-fixtures/bench-beacon
cmake -S host -B "$fixture" -DCMAKE_BUILD_TYPE=Release -DQUORVANE_WEB_DIST="$PWD/host/bench/beacon-site" >/dev/null
cmake --build "$fixture" -j"$(nproc)" --target quorvane x11_close >/dev/null
node host/bench/startup_bench.mjs "$fixture/quorvane" "$fixture/tests/x11_close" "${RUNS:-7}"
