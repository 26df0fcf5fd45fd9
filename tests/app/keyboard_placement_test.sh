#!/usr/bin/env bash
# The real program under Xvfb at 1280 x 800, worked with xdotool, once without a window manager
# and once with openbox:
#  1. the characters keys type run their calculator keys, from the main keys and the keypad,
#     after the shortcuts (Shift+= is ＋, the keypad's - is －, Esc is AC, Delete is CE);
#  2. the 错误！ message closes with Return, keypad Enter, Space and Esc, and the keys then go to
#     the calculator again;
#  3. at either screen edge a long number keeps the display joined to the keypad and on the
#     screen, and AC puts it back over the keypad;
#  4. the tape and the side panel open on the side where they fit, at either edge.
set -euo pipefail
exe=$(realpath "$1")

if [ -z "${PLACE_INNER:-}" ]; then
  work=$(mktemp -d)
  status=0
  # A failed run keeps its folder: the screenshot and the program's output are in it.
  trap '[ "$status" = 0 ] && rm -rf "$work"' EXIT
  for wm in none openbox; do
    mkdir -p "$work/$wm/run" && chmod 700 "$work/$wm/run"
    HOME="$work/$wm" XDG_DATA_HOME="$work/$wm/data" XDG_CONFIG_HOME="$work/$wm/config" \
      XDG_RUNTIME_DIR="$work/$wm/run" PLACE_INNER=1 PLACE_WORK="$work/$wm" PLACE_WM=$wm \
      xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$exe" || status=1
  done
  exit "$status"
fi

screen_w=1280
screen_h=800
calc=""
helpers=()
fail() {
  echo "placement test ($PLACE_WM): $*" >&2
  [ -f "$PLACE_WORK/calc.log" ] && cat "$PLACE_WORK/calc.log" >&2
  import -window root "$PLACE_WORK/failure.png" 2> /dev/null &&
    echo "screenshot kept as $PLACE_WORK/failure.png" >&2
  exit 1
}
cleanup() {
  [ -n "$calc" ] && kill "$calc" 2> /dev/null || true
  for p in "${helpers[@]}"; do kill "$p" 2> /dev/null || true; done
}
trap cleanup EXIT

if [ "$PLACE_WM" = openbox ]; then
  command -v openbox > /dev/null || fail "openbox is missing (scripts/setup installs it)"
  openbox --sm-disable > "$PLACE_WORK/openbox.log" 2>&1 &
  helpers+=($!)
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id" && break
    sleep 0.1
  done
fi

cp "$exe" "$PLACE_WORK/cenke-calc-place"
# The audio module beside the copy, as beside the program.
cp "$(dirname "$exe")/libcenke_audio.so" "$PLACE_WORK/"
exe="$PLACE_WORK/cenke-calc-place"

windows_of() {  # pid: "id width height x y" lines
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2> /dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$id $WIDTH $HEIGHT $X $Y"
  done
}
window() { windows_of "$calc" | awk -v w="$1" -v h="$2" '($2 == w || w == "*") && $3 == h'; }

keypad_id="" keypad_x=0 keypad_y=0 title_x=0 title_y=0 display_w=0 display_x=0 display_y=0
read_stack() {
  local keypad title display
  keypad=$(window 232 295)
  title=$(window 232 17)
  display=$(window '*' 53)
  [ -n "$keypad" ] && [ -n "$title" ] && [ -n "$display" ] || fail "the stack is not mapped"
  read -r keypad_id _ _ keypad_x keypad_y <<< "$keypad"
  read -r _ _ _ title_x title_y <<< "$title"
  read -r _ display_w _ display_x display_y <<< "$display"
}

start_calculator() {
  "$exe" > "$PLACE_WORK/calc.log" 2>&1 &
  calc=$!
  for _ in $(seq 1 150); do
    [ "$(windows_of "$calc" | wc -l)" -ge 3 ] && break
    kill -0 "$calc" 2> /dev/null || fail "the calculator ended at start"
    sleep 0.1
  done
  sleep 0.5
  read_stack
  focus_keypad
}

focus_keypad() { xdotool windowfocus --sync "$keypad_id" 2> /dev/null || true; }
keys() { xdotool key --delay 60 "$@"; sleep 0.4; }

number_picture() {
  read_stack
  import -window root -crop "${display_w}x40+${display_x}+${display_y}" +repage \
    "$PLACE_WORK/$1.png"
}
same_picture() {
  [ "$(compare -metric AE "$PLACE_WORK/$1.png" "$PLACE_WORK/$2.png" null: 2>&1 || true)" = 0 ]
}
# typed keys... -- default keys...: both sequences (each after AC) show the same number.
expect_same() {
  local typed=() bound=()
  while [ "$1" != -- ]; do typed+=("$1"); shift; done
  shift
  bound=("$@")
  keys Num_Lock "${typed[@]}"
  number_picture typed
  keys Num_Lock "${bound[@]}"
  number_picture bound
  same_picture typed bound || fail "'${typed[*]}' does not show what '${bound[*]}' shows"
}

# Drags the caption strip so that the keypad's left edge goes to x (the window manager may
# stop it at the screen edge).
drag_to() {
  read_stack
  local from_x=$((title_x + 60)) from_y=$((title_y + 8))
  xdotool mousemove "$from_x" "$from_y" mousedown 1
  sleep 0.2
  xdotool mousemove_relative -- 10 0
  sleep 0.2
  xdotool mousemove $(("$1" + 60)) "$from_y"
  sleep 0.3
  xdotool mouseup 1
  sleep 0.6
  read_stack
  focus_keypad
}

on_screen() {  # name x y w h
  [ "$2" -ge 0 ] && [ "$3" -ge 0 ] && [ $(($2 + $4)) -le $screen_w ] && [ $(($3 + $5)) -le $screen_h ] ||
    fail "$1 at $2,$3 (${4}x$5) is off the screen"
}

expect_joined() {  # what
  read_stack
  [ $((display_y + 53)) = "$keypad_y" ] || fail "$1: the display is not on the keypad"
  [ "$title_x" = "$keypad_x" ] && [ $((title_y + 17)) = "$display_y" ] ||
    fail "$1: the caption strip is not on the display"
  [ "$display_x" -le "$keypad_x" ] && [ $((display_x + display_w)) -ge $((keypad_x + 232)) ] ||
    fail "$1: the display (x $display_x, $display_w wide) does not cover the keypad at $keypad_x"
  on_screen "$1: the display" "$display_x" "$display_y" "$display_w" 53
  on_screen "$1: the keypad" "$keypad_x" "$keypad_y" 232 295
}

start_calculator

# 1. Typed characters.
expect_same 2 shift+equal 3 Return -- 2 KP_Add 3 Return
expect_same 6 shift+8 3 Return -- 6 KP_Multiply 3 Return
expect_same 8 KP_Subtract 3 Return -- 8 minus 3 Return
expect_same 9 KP_Divide 4 KP_Enter -- 9 slash 4 Return
expect_same 4 KP_Add 4 equal -- 4 KP_Add 4 Return
expect_same 2 0 0 shift+8 5 shift+5 -- 2 0 0 KP_Multiply 5 ctrl+b
expect_same 5 KP_Add 7 Delete 2 Return -- 2 Return  # CE starts the calculation afresh
expect_same 7 Escape -- 7 Num_Lock
keys Num_Lock 2 3 Return
number_picture twenty_three
keys Num_Lock 2 shift+equal 3 Return
number_picture typed_sum
same_picture twenty_three typed_sum && fail "Shift+= does not run ＋"

# 2. The division-by-zero message closes from the keyboard; the keys then reach the calculator.
keys Num_Lock 7
number_picture seven
for key in Return KP_Enter space Escape; do
  keys Num_Lock 5 slash 0 Return
  dialog=$(window 232 115)
  [ -n "$dialog" ] || fail "5 / 0 Enter showed no message"
  read -r _ _ _ dialog_x dialog_y <<< "$dialog"
  on_screen "the message" "$dialog_x" "$dialog_y" 232 115
  [ "$dialog_x" -ge "$((keypad_x - 1))" ] && [ "$dialog_x" -le "$((keypad_x + 1))" ] ||
    fail "the message at x $dialog_x is not over the calculator at $keypad_x"
  keys "$key"
  [ -z "$(window 232 115)" ] || fail "$key left the message open"
  keys Num_Lock 7
  number_picture after_message
  same_picture seven after_message || fail "after $key the keys do not reach the calculator"
done

# 3. A long number at both screen edges, with the tape open at the right edge.
for edge in 0 $((screen_w - 232)); do
  drag_to "$edge"
  keys Num_Lock 1 2 3 4 5 6 7 8 9 0 1 2 3 period 4 5 6
  expect_joined "a long number at x $keypad_x"
  [ "$display_w" -gt 232 ] || fail "the long number did not widen the display"
  keys Num_Lock
  expect_joined "AC at x $keypad_x"
  [ "$display_w" = 232 ] && [ "$display_x" = "$keypad_x" ] ||
    fail "after AC the display (x $display_x, $display_w wide) is not back over the keypad"
done

# 4. The tape (Ctrl+T) and the side panel (设置) at both edges, with a long number.
for edge in 0 $((screen_w - 232)); do
  drag_to "$edge"
  keys Num_Lock 1 2 3 4 5 6 7 8 9 0 1 2 3 period 4 5 6 ctrl+t
  xdotool mousemove $((keypad_x + 159)) $((keypad_y + 18)) click 1
  sleep 0.6
  focus_keypad
  tape=$(window 232 365 | head -n 2)
  [ "$(echo "$tape" | wc -l)" = 2 ] || fail "the tape and the side panel did not both open"
  expect_joined "tape and panel at x $keypad_x"
  while read -r _ _ _ x y; do
    on_screen "a window beside the stack at edge $edge" "$x" "$y" 232 365
    # Beside the stack: clear of the display and of the keypad.
    if [ "$x" -lt "$keypad_x" ]; then
      [ $((x + 232)) -le "$display_x" ] || fail "a window at x $x overlaps the display at $display_x"
    else
      [ "$x" -ge $((display_x + display_w)) ] || fail "a window at x $x overlaps the display"
    fi
  done <<< "$tape"
  keys ctrl+t Num_Lock
  xdotool mousemove $((keypad_x + 159)) $((keypad_y + 18)) click 1
  sleep 0.6
  focus_keypad
  [ -z "$(window 232 365)" ] || fail "the tape or the side panel did not close"
done

# 5. Quiet: nothing on standard error with the sounds off; switched on (the keypad's switch)
# where no sound server runs, one line of the program's own at most; the caption strip's close
# button still ends the program at once.
[ -s "$PLACE_WORK/calc.log" ] && fail "the program wrote to standard error with sounds off"
read_stack
xdotool mousemove $((keypad_x + 106)) $((keypad_y + 17)) click 1
sleep 0.5
focus_keypad
keys 7 KP_Add 5 Return Escape
xdotool mousemove $((title_x + 222)) $((title_y + 8)) click 1
for _ in $(seq 1 30); do kill -0 "$calc" 2> /dev/null || break; sleep 0.1; done
kill -0 "$calc" 2> /dev/null && fail "the close button did not end the program within 3 s"
calc=""
[ "$(wc -l < "$PLACE_WORK/calc.log")" -le 1 ] || fail "more than one line on standard error"
if [ -s "$PLACE_WORK/calc.log" ]; then
  grep -q "^cenke-calc: " "$PLACE_WORK/calc.log" || fail "a line on standard error not our own"
fi

echo "placement test ($PLACE_WM): typed keys, message keys, display, tape and panel on the screen"
