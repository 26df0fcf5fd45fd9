# Sourced by the tests that run the real program. On its first run a script re-executes
# itself under Xvfb with a home, data, configuration and runtime folder of its own (removed
# afterwards), so that the user's own calculator, settings and tape are never touched; on the
# second run it sets SANDBOX to that folder and goes on.
#
#   source "$(dirname "$0")/../xvfb_sandbox.sh" "$0" "$@"
if [ -z "${CENKE_SANDBOX:-}" ]; then
  CENKE_SANDBOX=$(mktemp -d)
  trap 'rm -rf "$CENKE_SANDBOX"' EXIT
  mkdir -p "$CENKE_SANDBOX/run" && chmod 700 "$CENKE_SANDBOX/run"
  export HOME="$CENKE_SANDBOX" XDG_DATA_HOME="$CENKE_SANDBOX/data" \
    XDG_CONFIG_HOME="$CENKE_SANDBOX/config" XDG_RUNTIME_DIR="$CENKE_SANDBOX/run" CENKE_SANDBOX
  # Not exec: the trap above removes the folder once the inner run ends.
  status=0
  xvfb-run -a -s "-screen 0 1024x768x24" "$@" || status=$?
  exit "$status"
fi
SANDBOX=$CENKE_SANDBOX
