#!/bin/sh
# Builds the game in release mode, generates its data folder and starts it
# from there (the game reads its assets relative to the working directory).
# Arguments are passed on to the game, e.g. -F for full screen.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

BUILD=build/release
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release
# Only the game and its data folder: the tests and benchmarks have a command
# of their own, and nothing of theirs may keep the game from starting.
cmake --build "$BUILD" -j "$(nproc)" --target lumbrook assetgen_data

cd "$BUILD/data"
exec ../lumbrook "$@"
