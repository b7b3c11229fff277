#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [TARGET[,TARGET...]|all] [SECONDS]
#        scripts/fuzz.sh coverage [TARGET[,TARGET...]|all]
#
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer with leak
# detection, UBSan) in build/fuzz and runs TARGET (default: all) for SECONDS
# each (default 60). New inputs go to build/fuzz/corpus/<target>; a finding is
# written to build/fuzz/findings/<target>/ — copy it into
# fuzz/corpus/<target>/ once it is fixed, so the replay in ctest keeps it.
# Each run's log, with its execution count, is build/fuzz/logs/<target>.log.
#
# "coverage" builds the targets with clang's source-based coverage in
# build/fuzz-coverage, runs each once over its corpus (fuzz/corpus/<target>
# and build/fuzz/corpus/<target>) and prints the line coverage of the
# reader's own sources.
#
# The machine is shared: JOBS (default 4) bounds the build, PARALLEL (default
# 1) the targets fuzzed at once. FUZZ_ARGS adds libFuzzer options (for example
# "-fork=1 -ignore_crashes=1" to go on past a known finding).
# Temporary files of the targets go to a folder of this run, removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=${JOBS:-4}
parallel=${PARALLEL:-1}

mode=fuzz
if [ "${1:-}" = coverage ]; then
  mode=coverage
  shift
fi
target=${1:-all}
seconds=${2:-60}
targets=()
if [ "$target" = all ]; then
  for d in fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
else
  IFS=, read -ra targets <<<"$target"
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/ostrevik-fuzz-run.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The sources each target reads with, for the coverage figures: the reader,
# not its window.
sources() {
  case "$1" in
    report) echo ostrevik/report/report_reader.cpp ostrevik/report/report_keywords.cpp \
                 ostrevik/report/report_repair.cpp ostrevik/report/fault_code_index.cpp ;;
    vehicle_road) ls ostrevik/vehicle/*.cpp ;;
    hv_battery) echo ostrevik/hvbattery/channel_map.cpp ostrevik/hvbattery/gateway_reader.cpp \
                     ostrevik/hvbattery/hv_battery.cpp ostrevik/hvbattery/hv_battery_view.cpp \
                     ostrevik/hvbattery/old_cell_table.cpp ostrevik/hvbattery/new_cell_table.cpp ;;
    battery_history) ls ostrevik/battery12v/*.cpp | grep -v -e _window.cpp -e history_printout.cpp ;;
    lamp_hex) ls ostrevik/lampconv/*.cpp ;;
    service_history|adaptation_compare|log_analyser|injector_code) echo "ostrevik/viewers/$1.cpp" ;;
    ini) echo ostrevik/platform/ini_file.cpp ;;
    rtf) echo ostrevik/platform/rtf_reader.cpp ;;
    cp1252) echo ostrevik/platform/cp1252.cpp ;;
    drumelt_text) echo drumelt/drumelt_text.cpp drumelt/drumelt_settings.cpp ;;
    drumelt_post) ls drumelt/*.cpp | grep -v -e drumelt_frame -e drumelt_app -e drumelt_dialogs -e drumelt_messages \
                    -e map_folder_picker -e wx_clipboard_target -e drumelt_text -e drumelt_settings ;;
  esac
}

if [ "$mode" = coverage ]; then
  BUILD=build/fuzz-coverage
  flags="-fprofile-instr-generate -fcoverage-mapping -O0 -g"
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" \
    -DOSTREVIK_FUZZ=ON -DOSTREVIK_TESTS=OFF -DOSTREVIK_BENCH=OFF >/dev/null
  cmake --build "$BUILD" -j"$jobs" --target "${targets[@]/#/fuzz_}"
  export ASAN_OPTIONS=detect_leaks=0
  for t in "${targets[@]}"; do
    profiles="$scratch/$t"
    mkdir -p "$profiles"
    corpora=("fuzz/corpus/$t")
    [ -d "build/fuzz/corpus/$t" ] && corpora+=("build/fuzz/corpus/$t")
    LLVM_PROFILE_FILE="$profiles/%p.profraw" "$BUILD/fuzz/fuzz_$t" -runs=0 -max_len=65536 -timeout=60 \
      "${corpora[@]}" >"$profiles/run.log" 2>&1 || { cat "$profiles/run.log"; exit 1; }
    llvm-profdata merge -sparse "$profiles"/*.profraw -o "$profiles/merged.profdata"
    inputs=$(find "${corpora[@]}" -maxdepth 1 -type f | wc -l)
    echo "== $t ($inputs inputs)"
    # The report names files as the compiler saw them (relative where ccache
    # rewrote them); only the reader's own sources count.
    llvm-cov report "$BUILD/fuzz/fuzz_$t" -instr-profile="$profiles/merged.profdata" |
      awk -v root="$PWD/" -v want=" $(sources "$t" | tr '\n' ' ') " '
        NR > 2 && $1 !~ /^-/ && $1 != "TOTAL" {
          f = $1; sub(root, "", f); while (sub(/^\.\.\//, "", f)) {}
          if (index(want, " " f " ")) {
            printf "  %-48s %6d lines %6d missed %8s\n", f, $8, $9, $10; lines += $8; missed += $9
          }
        }
        END { if (lines) printf "  %-48s %6d lines %6d missed %7.2f%%\n", "reader", lines, missed, 100 * (lines - missed) / lines }'
  done
  exit 0
fi

BUILD=build/fuzz
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DOSTREVIK_FUZZ=ON -DOSTREVIK_TESTS=OFF -DOSTREVIK_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"$jobs" --target "${targets[@]/#/fuzz_}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1

run() {
  local t=$1 work="$BUILD/corpus/$1" findings="$BUILD/findings/$1" log="$BUILD/logs/$1.log"
  mkdir -p "$work" "$findings" "$BUILD/logs"
  echo "== $t for ${seconds}s"
  # shellcheck disable=SC2086
  if ! "$BUILD/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
        -detect_leaks=1 -artifact_prefix="$findings/" -print_final_stats=1 ${FUZZ_ARGS:-} \
        "$work" "fuzz/corpus/$t" >"$log" 2>&1; then
    echo "!! $t found something: $findings (log: $log)"
    return 1
  fi
  # With -fork the children's statistics stay in their own logs; the
  # parent's last status line counts every input.
  local runs
  runs=$(grep -h 'stat::number_of_executed_units' "$log" | awk '{ s += $2 } END { if (NR) print s }')
  [ -n "$runs" ] || runs=$(grep -ao '^#[0-9]*' "$log" | tail -1 | tr -d '#')
  echo "== $t: $runs inputs run"
}

status=0
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  run "$t" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
