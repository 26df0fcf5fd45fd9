#!/usr/bin/env bash
# The real program killed with SIGKILL in the middle of its work keeps its paper tape: every
# line printed before the kill is in the tape file and comes back in the tape window at the
# next start. A number corrected on the restored tape adds its correction block below the
# lines, which stay as they were, and the block too outlives a SIGKILL.
#   tape_kill_test.sh CENKE_CALC CENKE_KEYS
set -euo pipefail
exe=$(realpath "$1")
keys_tool=$(realpath "$2")

if [ -z "${TAPE_INNER:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/run" && chmod 700 "$work/run"
  export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    XDG_RUNTIME_DIR="$work/run" TAPE_INNER=1 TAPE_WORK="$work"
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$exe" "$keys_tool"
fi

fail() { echo "tape kill test: $*" >&2; exit 1; }
tape_file="$XDG_DATA_HOME/cenke/cenke-calc/tape.txt"
calc=""
trap '[ -n "$calc" ] && kill -9 "$calc" 2>/dev/null; true' EXIT

# Starts the calculator and sets kx ky to the keypad's place (found by its 232 x 295 size).
start_calculator() {
  "$exe" >>"$TAPE_WORK/calc.log" 2>&1 &
  calc=$!
  local i id
  for i in $(seq 1 100); do
    [ "$(xdotool search --onlyvisible --pid "$calc" 2>/dev/null | wc -l)" -ge 3 ] && break
    sleep 0.1
  done
  kx=""
  for id in $(xdotool search --onlyvisible --pid "$calc"); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$WIDTH" = 232 ] && [ "$HEIGHT" = 295 ]; then kx=$X; ky=$Y; fi
  done
  [ -n "$kx" ] || fail "no keypad window"
}

lines_in() { [ -f "$1" ] && wc -l < "$1" || echo 0; }
# The printed lines without the dated line that heads each run (the key-replay tool prints none).
printed_lines() { grep -v ' 开始$' "$1" || true; }

# Key centres within the keypad (src/engine/key_table.h); the tape key of the top row.
declare -A place=(
  [1]="73 200" [2]="116 200" [3]="159 200" [5]="116 155" [7]="73 109" [8]="116 109"
  [0]="73 245" [.]="116 245" [+]="30 245" [×]="30 155" [=]="180 245" [AC]="202 41"
  [M+]="73 70" [tape]="140 17"
)
click() { local xy=(${place[$1]}); xdotool mousemove $((kx + xy[0])) $((ky + xy[1])) click 1; }

sequence=(7 + 5 = 1 2 3 . 5 × 2 = M+ AC 8 0 +)
"$keys_tool" --tape-only "${sequence[@]}" > "$TAPE_WORK/expected.txt"
expected=$(lines_in "$TAPE_WORK/expected.txt")
[ "$expected" -ge 10 ] || fail "cenke-keys printed only $expected tape lines"

start_calculator
for key in "${sequence[@]}"; do click "$key"; sleep 0.05; done
# Each line is on disk as soon as it is printed: wait for the last, then kill at once.
for i in $(seq 1 100); do
  [ "$(lines_in "$tape_file")" -ge "$expected" ] && break
  sleep 0.05
done
kill -9 "$calc"
wait "$calc" 2>/dev/null || true
calc=""

file_matches() {
  cut -f6 "$tape_file" > "$TAPE_WORK/file-all.txt"
  printed_lines "$TAPE_WORK/file-all.txt" > "$TAPE_WORK/file.txt"
  diff -u "$1" "$TAPE_WORK/file.txt" || fail "the tape file differs from the keys ($2)"
}
file_matches "$TAPE_WORK/expected.txt" "first run"

# Opens the tape window and sets tx ty to its place.
open_tape() {
  click tape
  tape_window=""
  for i in $(seq 1 50); do
    for id in $(xdotool search --onlyvisible --pid "$calc"); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      if [ "$WIDTH" = 232 ] && [ "$HEIGHT" = 365 ]; then tape_window="$X $Y"; fi
    done
    [ -n "$tape_window" ] && break
    sleep 0.1
  done
  [ -n "$tape_window" ] || fail "the tape key showed no tape window"
  read -r tx ty <<< "$tape_window"
  [ $((tx + 232 + 2)) -eq "$kx" ] || fail "the tape window is at $tx, the keypad at $kx"
}

# The tape window's copy button puts its lines on the clipboard.
window_matches() {
  xdotool mousemove $((tx + 28)) $((ty + 347)) click 1
  sleep 0.3
  xclip -o -selection clipboard > "$TAPE_WORK/window-all.txt"
  printed_lines "$TAPE_WORK/window-all.txt" > "$TAPE_WORK/window.txt"
  diff -u "$1" "$TAPE_WORK/window.txt" || fail "the tape window differs ($2)"
}

# Started again, the tape window shows the same lines.
start_calculator
sleep 0.3
open_tape
window_matches "$TAPE_WORK/expected.txt" "after the kill"

# The first number keyed (7, on the line after the first run's heading) corrected to 9: a
# click chooses a line, ↑ goes to the top, ↓ to the 7, F2 opens the editor.
"$keys_tool" --tape-only "${sequence[@]}" --correct 1=9 > "$TAPE_WORK/corrected.txt"
xdotool mousemove $((tx + 60)) $((ty + 40)) click 1
sleep 0.2
for i in $(seq 1 40); do xdotool key Up; done
xdotool key Down F2
sleep 0.2
xdotool key ctrl+a type 9
xdotool key Return
corrected=$(( $(lines_in "$TAPE_WORK/corrected.txt") + 2 ))  # and the two runs' headings
for i in $(seq 1 100); do
  [ "$(lines_in "$tape_file")" -ge "$corrected" ] && break
  sleep 0.05
done
kill -9 "$calc"
wait "$calc" 2>/dev/null || true
calc=""
file_matches "$TAPE_WORK/corrected.txt" "after the correction"

start_calculator
sleep 0.3
open_tape
window_matches "$TAPE_WORK/corrected.txt" "after the correction and the kill"
kill "$calc"
wait "$calc" 2>/dev/null || true
calc=""
echo "tape kill test: $expected lines and a correction block kept through SIGKILL, in the file and the window"
