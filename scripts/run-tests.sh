#!/bin/sh
# Builds everything with warnings as errors and AddressSanitizer plus
# UndefinedBehaviorSanitizer, then runs every test headless, one process each.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

JOBS="$(nproc)"
BUILD=build/test
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON -DVANTOR_WERROR=ON
cmake --build "$BUILD" -j "$JOBS"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Tests carry their own timeouts; --timeout covers any test added without one.
ctest --test-dir "$BUILD" -j "$JOBS" --output-on-failure --no-tests=error --timeout 120
