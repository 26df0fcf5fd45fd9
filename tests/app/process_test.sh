#!/usr/bin/env bash
# The real program as processes meet it: two copies started at the same instant leave exactly
# one calculator, a termination signal ends it with status 0, and without a display (or with
# one it cannot reach) it says so.
set -euo pipefail
exe=$(realpath "$1")

source "$(dirname "$0")/../xvfb_sandbox.sh" "$0" "$@"
PROCESS_WORK=$SANDBOX

fail() { echo "process test: $*" >&2; exit 1; }

cp "$exe" "$PROCESS_WORK/cenke-calc-race"
exe="$PROCESS_WORK/cenke-calc-race"

visible_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }

# Waits until one copy shows the three windows of the calculator and the other its notice;
# prints the calculator's pid.
settle() {  # pid pid
  local i a b
  # Generous: on a loaded machine a copy may take seconds to show its windows.
  for i in $(seq 1 600); do
    a=$(visible_windows "$1"); b=$(visible_windows "$2")
    if [ "$a" -ge 3 ] && [ "$b" -eq 1 ]; then echo "$1"; return 0; fi
    if [ "$b" -ge 3 ] && [ "$a" -eq 1 ]; then echo "$2"; return 0; fi
    # Neither copy ends before its notice is answered: one that did has failed.
    { kill -0 "$1" && kill -0 "$2"; } 2>/dev/null || break
    sleep 0.05
  done
  echo "copies show $a and $b windows" >&2
  return 1
}

# Says how each copy ended (or that it still runs) and what it printed, then ends both.
report_copies() {  # pid pid
  local pid status log
  for pid in "$1" "$2"; do
    log=$PROCESS_WORK/first.log; [ "$pid" = "$2" ] && log=$PROCESS_WORK/second.log
    if kill -0 "$pid" 2>/dev/null; then
      echo "copy $pid still runs" >&2; kill -KILL "$pid" 2>/dev/null
    fi
    status=0; wait "$pid" || status=$?
    echo "copy $pid ended with status $status; it printed:" >&2
    tail -n 20 "$log" >&2
  done
}

for try in $(seq 1 ${RACE_TRIES:-20}); do
  "$exe" >"$PROCESS_WORK/first.log" 2>&1 & first=$!
  "$exe" >"$PROCESS_WORK/second.log" 2>&1 & second=$!
  calc=$(settle "$first" "$second") || { report_copies "$first" "$second"; fail "try $try"; }
  other=$first; [ "$calc" = "$first" ] && other=$second
  # The notice's OK button ends the refused copy with 0.
  for i in $(seq 1 50); do
    kill -0 "$other" 2>/dev/null || break
    id=$(xdotool search --onlyvisible --pid "$other" | head -1)
    if [ -n "$id" ]; then
      # Both copies centre their windows: bring the notice above the calculator first.
      xdotool windowraise "$id"
      eval "$(xdotool getwindowgeometry --shell "$id")"
      xdotool mousemove $((X + 116)) $((Y + 96)) click 1
    fi
    sleep 0.1
  done
  if kill -0 "$other" 2>/dev/null; then
    echo "calculator $calc shows $(visible_windows "$calc"), the other $(visible_windows "$other") windows:" >&2
    for id in $(xdotool search --onlyvisible --pid "$other"); do
      xdotool getwindowname "$id" >&2; xdotool getwindowgeometry "$id" >&2
    done
    kill "$other" "$calc"; fail "try $try: the notice did not close"
  fi
  status=0; wait "$other" || status=$?
  [ "$status" = 0 ] || fail "try $try: the refused copy ended with $status"
  # The calculator ends on SIGTERM as on a closing desktop session: status 0.
  kill -TERM "$calc"
  for i in $(seq 1 50); do kill -0 "$calc" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$calc" 2>/dev/null && { kill -KILL "$calc"; fail "try $try: SIGTERM did not end it"; }
  status=0; wait "$calc" || status=$?
  [ "$status" = 0 ] || fail "try $try: SIGTERM ended the calculator with $status"
done

# A lock left by a copy that was killed does not keep the next one out.
"$exe" >/dev/null 2>&1 & calc=$!
for i in $(seq 1 600); do [ "$(visible_windows "$calc")" -ge 3 ] && break; sleep 0.05; done
kill -KILL "$calc"; wait "$calc" 2>/dev/null || true
"$exe" >/dev/null 2>&1 & calc=$!
for i in $(seq 1 600); do [ "$(visible_windows "$calc")" -ge 3 ] && break; sleep 0.05; done
[ "$(visible_windows "$calc")" -ge 3 ] || fail "a stale lock kept the calculator out"
kill -INT "$calc"; status=0; wait "$calc" || status=$?
[ "$status" = 0 ] || fail "SIGINT ended the calculator with $status"

# A display that cannot be reached: two more attempts, then Qt's reason, one clear line and
# status 1, not an abort.
status=0
out=$(DISPLAY=:9999 "$exe" 2>&1) || status=$?
[ "$status" = 1 ] || fail "with an unreachable display the status was $status"
[ "$(grep -c 'did not accept the connection; trying again' <<<"$out")" = 2 ] ||
  fail "with an unreachable display it did not try twice more: $out"
grep -q 'cannot open a window on the desktop (DISPLAY=:9999)' <<<"$out" ||
  fail "with an unreachable display it said: $out"

# Without a display: one clear line and status 1, not Qt's abort.
status=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" 2>&1) || status=$?
[ "$status" = 1 ] || fail "without a display the status was $status"
grep -q 'needs a graphical desktop' <<<"$out" || fail "without a display it said: $out"
echo "process test: ${RACE_TRIES:-20} simultaneous starts left one calculator each; signals end it with 0"
