#!/usr/bin/env bash
# Builds Debug with AddressSanitizer and UBSan and runs every test; window tests
# run under one Xvfb server for the whole run.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
BUILD=${BUILD_DIR:-build/debug}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DOSTREVIK_SANITIZE=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
xvfb-run -a -s "-screen 0 1600x1200x24" \
  ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" "$@"
