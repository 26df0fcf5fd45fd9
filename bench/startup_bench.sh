#!/usr/bin/env bash
# Start-up of cenke-calc against a minimal Qt 6 window built by the same build, side by side in
# one Xvfb session: when the X server mapped each window, when the program first drew into it
# (its first damage), and the resident memory once the program has settled.
#   bench/startup_bench.sh [BUILD_DIR] [ROUNDS] [OTHER_CENKE_CALC...]
# A round starts each program once, in turn, so that a change in the machine's load meets all
# alike (the order turns from round to round); the ratios are the medians of the rounds' own
# ratios. Other cenke-calc programs (a build of an earlier commit, say) are started in the same
# rounds and reported beside this build's.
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
done | awk -v names="${calcs[*]}" '
  # Fields of a round: the floor (last map, last paint, KiB, map, paint), then per cenke-calc
  # (last map, last paint, KiB, map and paint of each of its three windows): 9 fields each.
  function median(values, n,   i, j, t) {
    for (i = 2; i <= n; ++i)
      for (j = i; j > 1 && values[j - 1] > values[j]; --j) {
        t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
      }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
  }
  function column(c,   i) { for (i = 1; i <= NR; ++i) v[i] = f[i, c]; return median(v, NR) }
  function ratio(a, b,   i) { for (i = 1; i <= NR; ++i) v[i] = f[i, a] / f[i, b]; return median(v, NR) }
  { for (c = 1; c <= NF; ++c) f[NR, c] = $c }
  END {
    count = split(names, name, " ")
    printf "%-30s %10s %12s %10s\n", "window", "map (ms)", "paint (ms)", "RSS (MiB)"
    printf "%-30s %10.1f %12.1f %10.1f\n", "minimal Qt window", column(4), column(5), column(3) / 1024
    split("first second third", nth, " ")
    for (p = 1; p <= count; ++p) {
      o = 5 + 9 * (p - 1)  # the field just before those of program p
      label = "cenke-calc"
      if (p > 1) label = "program " p
      if (p > 1) printf "%s: %s\n", label, name[p]
      for (w = 1; w <= 3; ++w)
        printf "%-30s %10.1f %12.1f\n", label ", " nth[w] " window mapped", column(o + 2 + 2 * w),
               column(o + 3 + 2 * w)
      printf "%-30s %10.1f %12.1f %10.1f\n", label ", last of the three", column(o + 1),
             column(o + 2), column(o + 3) / 1024
      printf "%s against the minimal window (median of %d per-round ratios):\n", label, NR
      printf "  last map %.2fx, last paint %.2fx, resident memory %.2fx\n",
        ratio(o + 1, 1), ratio(o + 2, 2), ratio(o + 3, 3)
    }
  }'
