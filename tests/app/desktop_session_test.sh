#!/usr/bin/env bash
# The real calculator on a desktop with a window manager (openbox) under Xvfb:
#  1. without a notification area, 最小 minimises to the taskbar; restoring the keypad brings
#     the stack back, and compact view and back maps the keypad normally, not iconic: all three
#     windows come back mapped, whatever place the window manager gives them;
#  2. with a notification area (trayer), "关闭计算器" in the tray icon's menu ends the program
#     with status 0 and no heap complaint.
set -euo pipefail
exe=$(realpath "$1")

if [ -z "${DESKTOP_INNER:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/run" && chmod 700 "$work/run"
  export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    XDG_RUNTIME_DIR="$work/run" DESKTOP_INNER=1 DESKTOP_WORK="$work"
  unset DBUS_SESSION_BUS_ADDRESS
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$exe"
fi

fail() { echo "desktop: $*" >&2; exit 1; }
for tool in openbox trayer xdotool xprop; do
  command -v "$tool" > /dev/null || fail "$tool is missing (scripts/setup installs it)"
done

cp "$exe" "$DESKTOP_WORK/cenke-calc-desktop"
exe="$DESKTOP_WORK/cenke-calc-desktop"
helpers=()
calc=""
cleanup() {
  [ -n "$calc" ] && kill "$calc" 2> /dev/null || true
  for p in "${helpers[@]}"; do kill "$p" 2> /dev/null || true; done
}
trap cleanup EXIT

until_true() {  # tries command...: up to 20 s
  local i
  for i in $(seq 1 200); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

openbox --sm-disable > "$DESKTOP_WORK/openbox.log" 2>&1 &
helpers+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id"; }
until_true wm_ready || fail "openbox did not start"

# "id width height x y" of a process's visible windows.
windows_of() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2> /dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$id $WIDTH $HEIGHT $X $Y"
  done
}
has_windows() { [ "$(windows_of "$1" | awk -v w="$3" '$2 <= w' | wc -l)" -ge "$2" ]; }
state_of() { xprop -id "$1" WM_STATE 2> /dev/null | sed -n 's/.*window state: //p'; }
is_state() { [ "$(state_of "$1")" = "$2" ]; }
viewable() { xwininfo -id "$1" 2> /dev/null | grep -q IsViewable; }
not_viewable() { ! viewable "$1"; }

start_calculator() {
  "$exe" > "$DESKTOP_WORK/calc.log" 2>&1 &
  calc=$!
  until_true has_windows "$calc" 3 1000 || { cat "$DESKTOP_WORK/calc.log"; fail "no stack in 20 s"; }
  sleep 0.5
  read -r keypad _ _ kx ky <<< "$(windows_of "$calc" | awk '$2 == 232 && $3 == 295')"
  [ -n "$keypad" ] || fail "no 232x295 keypad"
}
click_at() { xdotool mousemove "$1" "$2" click 1; sleep 0.2; }
end_status() {  # waits up to 10 s for the calculator to end; its exit status in $status
  local i
  for i in $(seq 1 100); do kill -0 "$calc" 2> /dev/null || break; sleep 0.1; done
  kill -0 "$calc" 2> /dev/null && { status=running; return; }
  status=0
  wait "$calc" || status=$?
  calc=""
}

# 1. A window manager and no notification area.
start_calculator
click_at $((kx + 198)) $((ky - 70 + 8))  # 最小 on the caption strip
until_true is_state "$keypad" Iconic || fail "最小 did not minimise the keypad"
xdotool windowactivate "$keypad" 2> /dev/null || xdotool windowmap "$keypad"
until_true is_state "$keypad" Normal || fail "the keypad did not come back from the taskbar"
until_true has_windows "$calc" 3 1000 || fail "the caption strip and display did not come back"
sleep 0.3
read -r _ _ _ dx dy <<< "$(windows_of "$calc" | awk '$3 == 53')"
xdotool mousemove $((dx + 100)) $((dy + 20)) click --repeat 2 --delay 80 1  # compact view
until_true not_viewable "$keypad" || fail "compact view left the keypad on screen"
sleep 0.3
read -r _ _ _ dx dy <<< "$(windows_of "$calc" | awk '$3 == 53')"
xdotool mousemove $((dx + 40)) $((dy + 20)) click --repeat 2 --delay 80 1  # and back
until_true viewable "$keypad" || fail "back from compact view the keypad stays $(state_of "$keypad")"
is_state "$keypad" Normal || fail "the keypad came back $(state_of "$keypad")"
until_true has_windows "$calc" 3 1000 || fail "the stack is not whole after compact view"
kill "$calc"
wait "$calc" 2> /dev/null || true
calc=""

# 2. A notification area: close from the tray icon's menu.
trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
  > "$DESKTOP_WORK/trayer.log" 2>&1 &
helpers+=($!)
sleep 1
start_calculator
until_true has_windows "$calc" 1 64 || { cat "$DESKTOP_WORK/calc.log"; fail "no tray icon"; }
read -r _ w h x y <<< "$(windows_of "$calc" | awk '$2 <= 64' | head -1)"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
sleep 0.5
xdotool key Up Return  # the last item: 关闭计算器
end_status
if grep -qiE "malloc|corrupt|double free|AddressSanitizer" "$DESKTOP_WORK/calc.log"; then
  cat "$DESKTOP_WORK/calc.log"
  fail "the tray exit complained about the heap"
fi
[ "$status" = 0 ] || { cat "$DESKTOP_WORK/calc.log"; fail "the tray menu's close ended with $status"; }
echo "desktop: minimise, restore and compact view keep the stack whole; the tray close ends with 0"
