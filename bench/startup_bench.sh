#!/usr/bin/env bash
# Start-up of cenke-calc against a minimal Qt 6 window built by the same build, side by side in
# one Xvfb session: when the X server mapped each window, when the program first drew into it
# (its first damage), and the resident memory once the program has settled.
#   bench/startup_bench.sh [BUILD_DIR] [ROUNDS] [OTHER_CENKE_CALC...]
# A round starts each program once, in turn, so that a change in the machine's load meets all
# alike (the order turns from round to round); the ratios are the medians of the rounds' own
# ratios. Other cenke-calc programs (a build of an earlier commit, say) are started in the same
# rounds and reported beside this build's, with the median and quartiles of the rounds' own
# differences from this build: on a noisy machine that is how a change to start-up is judged.
# With STARTUP_RAW=FILE each round's figures are also appended to FILE.
set -euo pipefail
build=$(realpath "${1:-build}")
rounds=${2:-15}

if [ -z "${STARTUP_INNER:-}" ]; then
  others=()
  for program in "${@:3}"; do others+=("$(realpath "$program")"); done
  STARTUP_INNER=1 exec "$(dirname "$0")/private_x_session.sh" "$0" "$build" "$rounds" \
    "${others[@]}"
fi

probe="$build/bench/cenke_startup_probe"
floor="$build/bench/cenke_minimal_qt_window"
calcs=("$build/bin/cenke-calc" "${@:3}")
# Each program keeps its start picture in a cache of its own: programs of other builds would
# otherwise take each other's picture for a stale one at every start.
start() { XDG_CACHE_HOME="$HOME/cache-$1" "$probe" 3 1 "${calcs[$1]}"; }
# A warm-up run of each, so that all start from a warm file cache.
"$probe" 1 1 "$floor" > /dev/null
for p in "${!calcs[@]}"; do start "$p" > /dev/null; done
# Programs started later in a round start measurably slower (the same program twice in a round
# differs by a fifth): each round starts them in an order turned by one from the round before, and
# the figures are put back in the fixed order.
programs=$((${#calcs[@]} + 1))
for round in $(seq 1 "$rounds"); do
  figures=()
  for step in $(seq 0 $((programs - 1))); do
    # The program before has ended, but the X server and the session bus may still be tidying
    # up after it.
    sleep 0.3
    p=$(((round + step) % programs))
    if [ "$p" -eq $((programs - 1)) ]; then
      figures[0]=$("$probe" 1 1 "$floor")
    else
      figures[$((p + 1))]=$(start "$p")
    fi
  done
  line="${figures[*]}"
  echo "$line"
  if [ -n "${STARTUP_RAW:-}" ]; then echo "$line" >> "$STARTUP_RAW"; fi
done | awk -v names="${calcs[*]}" -f "$(dirname "$0")/startup_report.awk"
