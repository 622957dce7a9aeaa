#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer test build and runs every test headless.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/scripts/deps.sh"
corvanta_install_deps
build="$here/build/test"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCORVANTA_SANITIZE=ON -DCORVANTA_TESTS=ON -DCORVANTA_BENCH=ON >/dev/null
cmake --build "$build" -j "$(corvanta_jobs)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
cd "$build"
ctest --output-on-failure -j "$(corvanta_jobs)" --timeout 300

# ---- fuzz smoke run ---------------------------------------------------------
# Every fuzz target over its committed corpus for a few seconds (clang only).
"$here/scripts/fuzz.sh" 3
