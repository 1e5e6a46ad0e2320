#!/bin/sh
# Builds the game in release mode, generates its data folder and starts it
# from there (the game reads its assets relative to the working directory).
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

BUILD=build/release
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release
cmake --build "$BUILD" -j "$(nproc)"

if [ ! -x "$BUILD/lumbrook" ]; then
    echo "The game is not built yet: only the engine exists so far."
    exit 0
fi
cd "$BUILD/data"
exec ../lumbrook "$@"
