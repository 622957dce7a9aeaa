#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it.
# Every argument is passed to the game: ./play.sh --headless --frames 100
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/scripts/deps.sh"
corvanta_install_deps >&2
build="$here/build/release"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVANTA_TESTS=OFF -DCORVANTA_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target corvanta -j "$(corvanta_jobs)" 2>&1 | grep -Ev '^\[|^make|^-- |Built target|Consolidate' >&2 || true
[ -x "$build/corvanta" ] || { echo "build failed" >&2; exit 1; }
exec "$build/corvanta" --root "$build/game" "$@"
