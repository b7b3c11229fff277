#!/usr/bin/env bash
# Usage: ./run.sh [ostrevik|drumelt] [program arguments...]
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
program=ostrevik
if [ $# -gt 0 ] && { [ "$1" = ostrevik ] || [ "$1" = drumelt ]; }; then program=$1; shift; fi
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target "$program" -j"$(nproc)"
exec "build/release/bin/$program" "$@"
