#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
# The tests stay in a build folder that has them, and are left out of a new one.
[ -f build/build.ninja ] || cmake --preset release -DBUILD_TESTS=OFF
cmake --build build --target sekali-lagi sekali-lagi-demo
exec build/sekali-lagi
