#!/usr/bin/env bash
# Start-up of cenke-calc against a minimal Qt 6 window built by the same build, side by side in
# one Xvfb session: when the X server mapped each window, when the program first drew into it
# (its first damage), and the resident memory once the program has settled.
#   bench/startup_bench.sh [BUILD_DIR] [ROUNDS]
# A round starts each program once, in turn, so that a change in the machine's load meets both
# alike; the ratios are the medians of the rounds' own ratios.
set -euo pipefail
build=$(realpath "${1:-build}")
rounds=${2:-15}

if [ -z "${STARTUP_INNER:-}" ]; then
  STARTUP_INNER=1 exec "$(dirname "$0")/private_x_session.sh" "$0" "$build" "$rounds"
fi

probe="$build/bench/cenke_startup_probe"
floor="$build/bench/cenke_minimal_qt_window"
calc="$build/bin/cenke-calc"
# A warm-up run of each, so that both start from a warm file cache.
"$probe" 1 1 "$floor" > /dev/null
"$probe" 3 1 "$calc" > /dev/null
for _ in $(seq 1 "$rounds"); do
  echo "$("$probe" 1 1 "$floor") $("$probe" 3 1 "$calc")"
done | awk -v rounds="$rounds" '
  # Fields of a round: the floor (last map, last paint, KiB, map, paint), then cenke-calc
  # (last map, last paint, KiB, map and paint of each of its three windows).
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
    printf "%-30s %10s %12s %10s\n", "window", "map (ms)", "paint (ms)", "RSS (MiB)"
    printf "%-30s %10.1f %12.1f %10.1f\n", "minimal Qt window", column(4), column(5), column(3) / 1024
    split("first second third", nth, " ")
    for (w = 1; w <= 3; ++w)
      printf "%-30s %10.1f %12.1f\n", "cenke-calc, " nth[w] " window mapped", column(7 + 2 * w), column(8 + 2 * w)
    printf "%-30s %10.1f %12.1f %10.1f\n", "cenke-calc, last of the three", column(6), column(7), column(8) / 1024
    printf "cenke-calc against the minimal window (median of %d per-round ratios):\n", NR
    printf "  last map %.2fx, last paint %.2fx, resident memory %.2fx\n",
      ratio(6, 1), ratio(7, 2), ratio(8, 3)
  }'
