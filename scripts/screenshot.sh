#!/usr/bin/env bash
# Usage: scripts/screenshot.sh PROGRAM [ARGS...]
# Starts PROGRAM (ostrevik or drumelt) under Xvfb, waits, and writes PROGRAM.png
# (or $SHOT if set) with the whole screen.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:?program name}; shift
out=${SHOT:-$PWD/$program.png}
delay=${DELAY:-3}
build=${BUILD_DIR:-build/release}
if [ ! -x "$build/bin/$program" ]; then
  ./scripts/install-deps.sh
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target "$program" -j"$(nproc)"
fi
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0" "${@:3}" & pid=$!
  sleep "$2"
  import -window root "$1"
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
' "$PWD/$build/bin/$program" "$out" "$delay" "$@"
echo "wrote $out"
