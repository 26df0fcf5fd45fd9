#!/usr/bin/env bash
# Runs a command in its own Xvfb with a private session bus and a scratch home, as a desktop
# session would start a program, and removes the scratch home afterwards.
#   bench/private_x_session.sh COMMAND [ARGS...]
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/run" && chmod 700 "$work/run"
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  XDG_RUNTIME_DIR="$work/run"
# A session bus, as on a desktop: without one, the first accessibility event of a program
# makes the bus library try to launch a bus, a cost no desktop user pays.
xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$@"
