#!/usr/bin/env bash
# Starts the real calculator under Xvfb, waits for its windows to map, checks that the display
# and the keypad are drawn, checks that a second copy shows its notice and ends with 0, and
# ends the first copy.
set -euo pipefail
exe=$(realpath "$1")

source "$(dirname "$0")/../xvfb_sandbox.sh" "$0" "$@"
SMOKE_WORK=$SANDBOX

fail() { echo "smoke: $*" >&2; exit 1; }

# Run under a name of its own, so that a calculator the developer has open is not "another copy".
cp "$exe" "$SMOKE_WORK/cenke-calc-smoke"
exe="$SMOKE_WORK/cenke-calc-smoke"

# Visible windows of a process, as "id width height x y" lines.
windows_of() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$id $WIDTH $HEIGHT $X $Y"
  done
}

wait_for_windows() {  # pid count
  local i
  for i in $(seq 1 150); do
    [ "$(windows_of "$1" | wc -l)" -ge "$2" ] && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

"$exe" > "$SMOKE_WORK/calc.log" 2>&1 &
calc=$!
trap 'kill $calc 2>/dev/null || true' EXIT
wait_for_windows "$calc" 3 || { cat "$SMOKE_WORK/calc.log"; fail "the three windows did not map"; }
sleep 0.5
import -window root "$SMOKE_WORK/screen.png"

drawn_colours() {  # w h x y
  convert "$SMOKE_WORK/screen.png" -crop "$1x$2+$3+$4" +repage -format %k info:
}
keypad=$(windows_of "$calc" | awk '$2 == 232 && $3 == 295')
display=$(windows_of "$calc" | awk '$3 == 53')
[ -n "$keypad" ] || fail "no 232x295 keypad window"
[ -n "$display" ] || fail "no 53-pixel display window"
read -r _ w h x y <<< "$keypad"
colours=$(drawn_colours "$w" "$h" "$x" "$y")
[ "$colours" -gt 50 ] || fail "the keypad looks blank ($colours colours)"
read -r _ w h x y <<< "$display"
colours=$(drawn_colours "$w" "$h" "$x" "$y")
[ "$colours" -gt 8 ] || fail "the display looks blank ($colours colours)"

# A second copy shows the notice; its OK button ends it with exit code 0.
"$exe" > "$SMOKE_WORK/second.log" 2>&1 &
second=$!
wait_for_windows "$second" 1 || fail "the second copy showed no notice"
read -r _ w h x y <<< "$(windows_of "$second" | head -1)"
[ "$w" = 232 ] && [ "$h" = 115 ] || fail "the notice is ${w}x${h}, not 232x115"
xdotool mousemove $((x + 116)) $((y + 96)) click 1
status=0
wait "$second" || status=$?
[ "$status" = 0 ] || fail "the second copy ended with $status"
kill -0 "$calc" 2>/dev/null || fail "the first copy did not survive the second"

kill "$calc"
wait "$calc" 2>/dev/null || true
echo "smoke: windows mapped and drawn, second copy refused"
