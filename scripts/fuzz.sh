#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [TARGET|all] [SECONDS]
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer, UBSan) in
# build/fuzz and runs TARGET (default: all, one after the other) for SECONDS
# each (default 60). New inputs go to build/fuzz/corpus/<target>; a crash is
# written to build/fuzz/findings/<target>/ — copy it into fuzz/corpus/<target>/
# once it is fixed, so the replay in ctest keeps it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
target=${1:-all}
seconds=${2:-60}
BUILD=build/fuzz
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DOSTREVIK_FUZZ=ON -DOSTREVIK_TESTS=OFF -DOSTREVIK_BENCH=OFF >/dev/null
targets=()
if [ "$target" = all ]; then
  for d in fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
else
  targets=("$target")
fi
cmake --build "$BUILD" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for t in "${targets[@]}"; do
  work="$BUILD/corpus/$t"; findings="$BUILD/findings/$t"
  mkdir -p "$work" "$findings"
  echo "== $t for ${seconds}s"
  if ! "$BUILD/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$findings/" -print_final_stats=1 "$work" "fuzz/corpus/$t"; then
    echo "!! $t found something: $findings"
    status=1
  fi
done
exit $status
