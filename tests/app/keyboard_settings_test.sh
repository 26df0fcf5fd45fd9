#!/usr/bin/env bash
# The real program under Xvfb, worked from the keyboard with xdotool: the default shortcuts
# reach the keys, the sound switch and the selectors are kept by the close button and by the
# end of the desktop session (SIGTERM), and the next start finds them; a combination taken by
# the capture dialog works once applied.
set -euo pipefail
exe=$(realpath "$1")

if [ -z "${KEYS_INNER:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/run" && chmod 700 "$work/run"
  export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    XDG_RUNTIME_DIR="$work/run" KEYS_INNER=1 KEYS_WORK="$work"
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$exe"
fi

fail() { echo "keyboard test: $*" >&2; [ -f "$KEYS_WORK/calc.log" ] && cat "$KEYS_WORK/calc.log" >&2; exit 1; }

cp "$exe" "$KEYS_WORK/cenke-calc-keys"
exe="$KEYS_WORK/cenke-calc-keys"
conf="$XDG_CONFIG_HOME/cenke/cenke-calc.conf"

windows_of() {  # pid: "id width height x y" lines
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$id $WIDTH $HEIGHT $X $Y"
  done
}

start_calculator() {
  "$exe" > "$KEYS_WORK/calc.log" 2>&1 &
  calc=$!
  local i
  for i in $(seq 1 150); do
    [ "$(windows_of "$calc" | wc -l)" -ge 3 ] && break
    kill -0 "$calc" 2>/dev/null || fail "the calculator ended at start"
    sleep 0.1
  done
  sleep 0.5
  keypad=$(windows_of "$calc" | awk '$2 == 232 && $3 == 295')
  title=$(windows_of "$calc" | awk '$3 == 17')
  [ -n "$keypad" ] && [ -n "$title" ] || fail "the windows did not map"
  read -r keypad_id _ _ keypad_x keypad_y <<< "$keypad"
  read -r _ _ _ title_x title_y <<< "$title"
  xdotool windowfocus --sync "$keypad_id" 2>/dev/null || true
}

keys() { xdotool key --delay 60 "$@"; sleep 0.4; }

click_at() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }

wait_for_end() {
  local i status=0
  for i in $(seq 1 50); do kill -0 "$calc" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$calc" 2>/dev/null && { kill -KILL "$calc"; fail "$1 did not end the program"; }
  wait "$calc" || status=$?
  [ "$status" = 0 ] || fail "$1 ended the program with $status"
}

# The number label: the top 40 rows of the display window, as a picture.
number_picture() {
  local display w h x y
  display=$(windows_of "$calc" | awk '$3 == 53')
  read -r _ w h x y <<< "$display"
  import -window root -crop "${w}x40+${x}+${y}" +repage "$KEYS_WORK/$1.png"
}

same_picture() {
  [ "$(compare -metric AE "$KEYS_WORK/$1.png" "$KEYS_WORK/$2.png" null: 2>&1 || true)" = 0 ]
}

# value group name: the stored text of one value of the settings file
stored() {
  awk -F= -v group="[$1]" -v name="$2" '
    /^\[/ { in_group = ($0 == group); next }
    in_group && $1 == name { sub(/^[^=]*=/, ""); print; exit }' "$conf"
}

expect_stored() {  # group name text
  local got
  got=$(stored "$1" "$2")
  [ "$got" = "$3" ] || fail "$1/$2 is '$got', not '$3'"
}

# First run: 7 + 5 = from the keyboard shows what typing 12 shows, and differs from 7.
start_calculator
keys 7 KP_Add 5 Return
number_picture sum
keys Num_Lock 1 2
number_picture typed
keys Num_Lock 7
number_picture seven
same_picture sum typed || fail "7 KP_Add 5 Return does not show 12"
same_picture sum seven && fail "the display does not follow the keys"
keys Num_Lock

# Sounds on (the keypad's switch), the selectors to UP and 2 from the keyboard, then the
# caption strip's close button.
click_at $((keypad_x + 106)) $((keypad_y + 17))
keys ctrl+s ctrl+w ctrl+w ctrl+w
click_at $((title_x + 222)) $((title_y + 8))
wait_for_end "the close button"
[ -f "$conf" ] || fail "the close button wrote no settings file"
expect_stored banbenxinxi banbenhao 1
expect_stored shengyinkaiguan kaiguan 真
expect_stored xiaoshudian sishewuru UP
expect_stored xiaoshudian baoliuweishu 2
expect_stored kuaijiejian sishewuru "Ctrl＋S"
expect_stored kuaijiejian deng Enter

# Second run: one more press of each selector moves on from what was kept (UP, 2).
start_calculator
keys ctrl+s ctrl+w
click_at $((title_x + 222)) $((title_y + 8))
wait_for_end "the close button"
expect_stored shengyinkaiguan kaiguan 真
expect_stored xiaoshudian sishewuru CUT
expect_stored xiaoshudian baoliuweishu 3

# Third run: the end of the desktop session keeps the change too.
start_calculator
keys ctrl+s
kill -TERM "$calc"
wait_for_end SIGTERM
expect_stored xiaoshudian sishewuru 5/4
expect_stored xiaoshudian baoliuweishu 3

# Fourth run: the capture dialog takes Ctrl+F5 for the backspace key (row 5 of the shortcut
# page); once applied, Ctrl+F5 runs it.
start_calculator
read -r settings_x settings_y <<< "$(windows_of "$calc" | awk '$2 == 232 && $3 == 365 {print $4, $5}')"
[ -z "$settings_x" ] || fail "the side panel shows at start"
click_at $((keypad_x + 159)) $((keypad_y + 18))   # 设置
read -r settings_x settings_y <<< "$(windows_of "$calc" | awk '$2 == 232 && $3 == 365 {print $4, $5}')"
[ -n "$settings_x" ] || fail "设置 did not open the side panel"
page_x=$((settings_x + 9)) page_y=$((settings_y + 80))
click_at $((page_x + 45)) $((page_y + 15))         # 设置快捷键
click_at $((page_x + 166)) $((page_y + 73))        # the value control of row 5
dialog=$(windows_of "$calc" | awk '$2 == 232 && $3 == 100')
[ -n "$dialog" ] || fail "the capture dialog did not open"
read -r dialog_id _ _ dialog_x dialog_y <<< "$dialog"
xdotool windowfocus --sync "$dialog_id" 2>/dev/null || true
keys ctrl+F5
click_at $((dialog_x + 209)) $((dialog_y + 46))    # 确定快捷键
[ -z "$(windows_of "$calc" | awk '$2 == 232 && $3 == 100')" ] || fail "OK left the dialog open"
click_at $((page_x + 164)) $((page_y + 262))       # 保存快捷键设置
xdotool windowfocus --sync "$keypad_id" 2>/dev/null || true
keys Num_Lock 7 8 ctrl+F5
number_picture captured
keys Num_Lock 7
number_picture seven_again
same_picture captured seven_again || fail "Ctrl+F5 did not run the backspace key"
# Back Space keeps working through the character it types ("\b" runs →) once its shortcut has
# gone to Ctrl+F5.
keys 8 BackSpace
number_picture backspace
same_picture backspace seven_again || fail "Back Space no longer runs the backspace key"
click_at $((title_x + 222)) $((title_y + 8))
wait_for_end "the close button"
expect_stored kuaijiejian tuiwei "Ctrl＋F5"

echo "keyboard test: keys reach the calculator, settings kept across runs"
