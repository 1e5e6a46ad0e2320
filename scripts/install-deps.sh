#!/bin/sh
# Installs the Debian packages the build and the tests need; the window test
# runs the game in a virtual X server, sends it keys and takes screenshots.
# A machine that already has all of them is left alone, so a prepared machine
# starts fast. With the argument "fuzz" it also installs clang and libFuzzer
# for scripts/fuzz.sh.
set -eu

PACKAGES="g++ cmake make pkg-config libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev \
libsdl-ttf2.0-dev libsdl-gfx1.2-dev libsimpleini-dev libgtest-dev libgmock-dev \
libbenchmark-dev libpng-dev libvorbis-dev fonts-dejavu-core \
xvfb xauth xdotool imagemagick x11-utils"
if [ "${1:-}" = "fuzz" ]; then
    PACKAGES="$PACKAGES clang libclang-rt-14-dev"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    echo "Installing missing packages:$missing"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y $missing
fi
