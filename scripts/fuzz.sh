#!/bin/bash
# Builds the fuzz targets (fuzz/, with clang and libFuzzer) and runs each for
# the given number of seconds (default 60), several side by side, then prints
# a table of executions and findings per target. Exits non-zero when any
# target found a crash, a hang, a leak, a sanitizer report or a broken
# property; the inputs that did are left in build/fuzz/findings/<target>/.
#
#   scripts/fuzz.sh [seconds] [most executions per target]
#
# FUZZ_JOBS sets how many run at once (default: the cores, at most 4);
# FUZZ_TARGETS picks targets by name (default: every fuzz/<target>.cpp).
set -eu
cd "$(dirname "$0")/.."
ROOT="$(pwd)"
SECONDS_EACH="${1:-60}"
MAX_RUNS="${2:-}"
./scripts/install-deps.sh fuzz

# Absolute paths: some targets make their scratch folder the working one.
BUILD="$ROOT/build/fuzz"
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_FUZZ=ON \
    -DVANTOR_TESTS=OFF -DVANTOR_BENCH=OFF -DVANTOR_WERROR=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)"

if [ -n "${FUZZ_TARGETS:-}" ]; then
    TARGETS="$FUZZ_TARGETS"
else
    TARGETS="$(for f in fuzz/*.cpp; do basename "$f" .cpp; done)"
fi
JOBS="${FUZZ_JOBS:-$(nproc)}"
if [ "$JOBS" -gt 4 ]; then JOBS=4; fi

# The seeds are written anew at every run beside what earlier runs found.
# shellcheck disable=SC2086
"$BUILD/fuzz/fuzz_seeds" "$BUILD/corpus" "$BUILD/data" $TARGETS
mkdir -p "$BUILD/logs"
# Targets that read files write every input to a scratch file: a file system
# in memory keeps that from waiting on the disk. The targets' scratch folders
# go into one folder of this run, removed at its end.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    SCRATCH="$(mktemp -d /dev/shm/vantor-fuzz-XXXXXX)"
else
    SCRATCH="$(mktemp -d)"
fi
trap 'rm -rf "$SCRATCH"' EXIT
export TMPDIR="$SCRATCH"

run_target() {
    t="$1"
    findings="$BUILD/findings/$t"
    rm -rf "$findings"
    mkdir -p "$findings"
    regressions=""
    if [ -d "$ROOT/fuzz/regressions/$t" ]; then regressions="$ROOT/fuzz/regressions/$t"; fi
    runs=""
    if [ -n "$MAX_RUNS" ]; then runs="-runs=$MAX_RUNS"; fi
    # Standard output is closed: some readers print diagnostics there.
    # shellcheck disable=SC2086
    "$BUILD/fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" $runs -timeout=5 -rss_limit_mb=2048 \
        -max_len=8192 -close_fd_mask=1 -print_final_stats=1 -dict="$ROOT/fuzz/dictionaries/$t.dict" \
        -artifact_prefix="$findings/" "$BUILD/corpus/$t" $regressions >"$BUILD/logs/$t.log" 2>&1 || true
}

# Keep JOBS targets running: the next starts as soon as one ends.
running=0
for t in $TARGETS; do
    if [ "$running" -ge "$JOBS" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    run_target "$t" &
    running=$((running + 1))
done
wait

status=0
printf '\n%-14s %14s %9s\n' target executions findings
for t in $TARGETS; do
    log="$BUILD/logs/$t.log"
    execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    if [ -z "$execs" ]; then
        execs="$(sed -n 's/^#\([0-9]*\).*/\1/p' "$log" | tail -n 1)"
    fi
    found="$(find "$BUILD/findings/$t" -type f | wc -l)"
    # A run that stopped for any reason but its time or execution limit is a
    # finding too (a sanitizer report that left no input, for example).
    if [ "$found" -eq 0 ] && ! grep -q "^Done [0-9]* runs in" "$log"; then
        found=1
    fi
    printf '%-14s %14s %9s\n' "$t" "${execs:-0}" "$found"
    if [ "$found" -ne 0 ]; then
        status=1
        echo "  see build/fuzz/logs/$t.log and build/fuzz/findings/$t/"
    fi
done
exit "$status"
