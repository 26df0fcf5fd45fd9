#!/usr/bin/env bash
# Start-up of cenke-calc with an empty paper tape against one with a full tape of 100,000
# lines, side by side in one Xvfb session: the time until the three windows are painted, and
# the resident memory once the program has settled.
#   bench/tape_startup_bench.sh [BUILD_DIR] [RUNS] [ROUNDS]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-5}
rounds=${3:-6}

if [ -z "${TAPE_STARTUP_INNER:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/run" && chmod 700 "$work/run"
  export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" \
    TAPE_STARTUP_INNER=1 TAPE_STARTUP_WORK="$work"
  # A session bus, as on a desktop: without one, the first accessibility event of a program
  # makes the bus library try to launch a bus, a cost no desktop user pays.
  exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$0" "$build" "$runs" "$rounds"
fi

work=$TAPE_STARTUP_WORK
probe="$build/bench/cenke_startup_probe"
calc="$build/bin/cenke-calc"
mkdir -p "$work/empty" "$work/full/cenke/cenke-calc"
# A day's worth of additions many times over, as the program writes them.
awk 'BEGIN {
  for (i = 0; i < 100000; i++) {
    v = sprintf("%d.25", 1000 + i % 9000)
    printf "2026-12-13T21:15:03+08:00\t＋\t＋\t%s\t\t%20s ＋\n", v, v
  }
}' > "$work/full/cenke/cenke-calc/tape.txt"

measure() {  # data directory; appends one line per start: last map, last paint, KiB, ...
  XDG_DATA_HOME="$1" "$probe" 3 "$runs" "$calc"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
XDG_DATA_HOME="$work/full" "$probe" 3 1 "$calc" > /dev/null  # warm file cache
# Rounds that alternate the two, so that a change in the machine's load falls on both alike.
: > "$work/empty.txt"; : > "$work/full.txt"
for _ in $(seq 1 "$rounds"); do
  measure "$work/full" >> "$work/full.txt"
  measure "$work/empty" >> "$work/empty.txt"
done
empty_ms=$(cut -d' ' -f2 "$work/empty.txt" | median); empty_kb=$(cut -d' ' -f3 "$work/empty.txt" | median)
full_ms=$(cut -d' ' -f2 "$work/full.txt" | median); full_kb=$(cut -d' ' -f3 "$work/full.txt" | median)
[ "$(wc -l < "$work/full/cenke/cenke-calc/tape.txt")" -eq 100000 ] || echo "the tape changed" >&2

awk -v em="$empty_ms" -v ek="$empty_kb" -v fm="$full_ms" -v fk="$full_kb" -v runs="$runs" \
  -v rounds="$rounds" 'BEGIN {
  printf "%-28s %12s %14s\n", "tape", "painted (ms)", "resident (MiB)"
  printf "%-28s %12.1f %14.1f\n", "empty", em, ek / 1024
  printf "%-28s %12.1f %14.1f\n", "100,000 lines", fm, fk / 1024
  printf "full against empty: painted %+.1f %% (median of %d starts each, %d rounds taken in turn)\n", (fm / em - 1) * 100, rounds * runs, rounds
}'
