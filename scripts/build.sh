#!/bin/sh
# Configures and builds the project into build/, staging the runnable bundle
# build/bundle (bin/ and Resources/ side by side).
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
