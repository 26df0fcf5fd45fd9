#!/usr/bin/env bash
# --help and --version answer without a display: with none reachable, creating the
# application object would end the program with an error instead.
set -euo pipefail
exe=$1 version=$2
fail() { echo "information options: $*" >&2; exit 1; }

check() {  # option, pattern the whole output must match
  local out status=0
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$exe" "$1" 2>&1) || status=$?
  [ "$status" = 0 ] || fail "$1 ended with $status: $out"
  [[ "$out" =~ $2 ]] || fail "$1 printed '$out'"
}

check --version "^cenke-calc ${version//./\\.}$"
check --help "^Usage: cenke-calc .*--version"
check -h "^Usage: cenke-calc "
# The first information option decides, wherever it stands among Qt's own options.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$exe" -platform xcb --version --help)
[ "$out" = "cenke-calc $version" ] || fail "-platform xcb --version --help printed '$out'"

# Without an information option the program does need a display.
if env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$exe" >/dev/null 2>&1; then
  fail "without options and without a display the program claimed success"
fi
echo "information options: answered without a display"
