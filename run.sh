#!/bin/sh
# Installs what is missing, builds, stages the bundle and starts Verbarium 3.
set -e
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
    echo "No display found: run it under a virtual display with: xvfb-run -a -s '-screen 0 1600x1000x24' ./run.sh"
    exit 1
fi
exec build/bundle/bin/verbarium
