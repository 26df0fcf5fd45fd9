#!/usr/bin/env bash
# Key to screen: how long a clicked and a typed key take until the display window's pixels
# change, through XTest and X damage in a private Xvfb session.
#   bench/key_latency_bench.sh [BUILD_DIR] [PRESSES] [WARM_UP]
set -euo pipefail
build=$(realpath "${1:-build}")
presses=${2:-200}
warm_up=${3:-20}

if [ -z "${KEY_LATENCY_INNER:-}" ]; then
  KEY_LATENCY_INNER=1 exec "$(dirname "$0")/private_x_session.sh" "$0" "$build" "$presses" "$warm_up"
fi

"$build/bench/cenke_key_latency_probe" "$build/bin/cenke-calc" "$presses" "$warm_up"
