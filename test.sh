#!/bin/sh
# Installs what is missing, builds, and runs the whole test suite (windows on
# the offscreen platform, no display needed).
set -e
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
