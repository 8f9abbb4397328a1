#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests, first optimised and then under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh tests
find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run --Werror

build_and_test() {
  cmake --preset "$1" -DBUILD_TESTS=ON
  cmake --build "$2"
  env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir "$2" --output-on-failure --no-tests=error -j "$(nproc)"
}

build_and_test release build
build_and_test sanitize build-sanitize
