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
  # A session bus, as on a desktop: without one, the first accessibility event of a program
  # makes the bus library try to launch a bus, a cost no desktop user pays.
  exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$0" "$build" "$runs"
fi

probe="$build/bench/cenke_startup_probe"
floor="$build/bench/cenke_minimal_qt_window"
calc="$build/bin/cenke-calc"
# A warm-up run of each, so that both start from a warm file cache.
"$probe" 1 1 "$floor" > /dev/null
"$probe" 3 1 "$calc" > /dev/null
# One run of each in turn, so that a change in the machine's load meets both alike.
for run in $(seq 1 "$runs"); do
  echo "floor $("$probe" 1 1 "$floor")"
  echo "calc $("$probe" 3 1 "$calc")"
done | awk -v runs="$runs" '
  function median(values, n,   i, j, t) {
    for (i = 2; i <= n; ++i)
      for (j = i; j > 1 && values[j - 1] > values[j]; --j) {
        t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
      }
    return values[int(n / 2) + 1]
  }
  { n[$1]++; ms[$1, n[$1]] = $2; kb[$1, n[$1]] = $3 }
  END {
    for (p in n) {
      for (i = 1; i <= n[p]; ++i) { m[i] = ms[p, i]; k[i] = kb[p, i] }
      startMs[p] = median(m, n[p]); residentKb[p] = median(k, n[p])
    }
    printf "%-22s %12s %14s\n", "program", "start (ms)", "resident (MiB)"
    printf "%-22s %12.1f %14.1f\n", "minimal Qt window", startMs["floor"], residentKb["floor"] / 1024
    printf "%-22s %12.1f %14.1f\n", "cenke-calc", startMs["calc"], residentKb["calc"] / 1024
    printf "ratio: start %.2fx, memory %.2fx (median of %d runs each, taken in turn)\n",
      startMs["calc"] / startMs["floor"], residentKb["calc"] / residentKb["floor"], runs
  }'
