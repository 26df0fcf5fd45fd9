#!/usr/bin/env bash
# Start-up time and resident memory of cenke-calc against a minimal Qt 6 window built by the
# same build, side by side in one Xvfb session.   bench/startup_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-15}

if [ -z "${STARTUP_INNER:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/run" && chmod 700 "$work/run"
  export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    XDG_RUNTIME_DIR="$work/run" STARTUP_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$runs"
fi

probe="$build/bench/cenke_startup_probe"
# A warm-up run of each, so that both start from a warm file cache.
"$probe" 1 1 "$build/bench/cenke_minimal_qt_window" > /dev/null
"$probe" 3 1 "$build/bin/cenke-calc" > /dev/null
read -r floor_ms floor_kb <<< "$("$probe" 1 "$runs" "$build/bench/cenke_minimal_qt_window")"
read -r calc_ms calc_kb <<< "$("$probe" 3 "$runs" "$build/bin/cenke-calc")"

awk -v fm="$floor_ms" -v fk="$floor_kb" -v cm="$calc_ms" -v ck="$calc_kb" -v runs="$runs" 'BEGIN {
  printf "%-22s %12s %14s\n", "program", "start (ms)", "resident (MiB)"
  printf "%-22s %12.1f %14.1f\n", "minimal Qt window", fm, fk / 1024
  printf "%-22s %12.1f %14.1f\n", "cenke-calc", cm, ck / 1024
  printf "ratio: start %.2fx, memory %.2fx (median of %d runs)\n", cm / fm, ck / fk, runs
}'
