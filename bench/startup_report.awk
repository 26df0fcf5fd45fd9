# The report of bench/startup_bench.sh, from the rounds' figures on standard input, one line per
# round: the minimal window (last map, last paint, KiB, map, paint), then for each cenke-calc
# program (last map, last paint, KiB, then map and paint of each of its three windows), 9 fields
# each. Times in milliseconds from the fork.
#   awk -v names="PROGRAM..." -f startup_report.awk
function median(values, n,   i, j, t) {
  for (i = 2; i <= n; ++i)
    for (j = i; j > 1 && values[j - 1] > values[j]; --j) {
      t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
    }
  return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}
function column(c,   i) { for (i = 1; i <= NR; ++i) v[i] = f[i, c]; return median(v, NR) }
function ratio(a, b,   i) { for (i = 1; i <= NR; ++i) v[i] = f[i, a] / f[i, b]; return median(v, NR) }
# The differences a - b of the rounds: their median and quartiles, and in how many rounds a came
# later.
function difference(a, b,   i, m, later) {
  later = 0
  for (i = 1; i <= NR; ++i) { v[i] = f[i, a] - f[i, b]; if (v[i] > 0) ++later }
  m = median(v, NR)  # leaves v sorted
  return sprintf("%+.2f ms (quartiles %+.2f, %+.2f; later in %d)", m, v[int((NR + 3) / 4)],
                 v[int((3 * NR + 3) / 4)], later)
}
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
    if (p > 1) {
      printf "%s against cenke-calc (its own figure less cenke-calc's, in each of %d rounds):\n",
        label, NR
      printf "  last map %s\n  last paint %s\n", difference(o + 1, 6), difference(o + 2, 7)
    }
  }
}
